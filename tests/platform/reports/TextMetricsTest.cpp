#include "platform/os/MeasureDevice.h"
#include "platform/reports/ReportFonts.h"
#include "platform/reports/TextMetrics.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <vector>

using namespace reports;

namespace {

constexpr double kMmPerDot = os::MeasureDevice::millimetresPerDot;

struct Case {
    FontSetting font;
    double width;
    QString text;
};

double measuredWidth(const Case& c)
{
    return QFontMetricsF(ReportFonts::font(c.font), os::MeasureDevice::device()).horizontalAdvance(c.text)
           * kMmPerDot;
}

double measuredHeight(const Case& c)
{
    return QFontMetricsF(ReportFonts::font(c.font), os::MeasureDevice::device())
               .boundingRect(QRectF(0, 0, c.width / kMmPerDot, 1e9), Qt::TextWordWrap, c.text)
               .height()
           * kMmPerDot;
}

// Cases that share all but one of font, size, style, width and text: a
// measure kept for one must never answer for another.
std::vector<Case> cases()
{
    const QString address = QStringLiteral("99/1 ซอยสุขุมวิท 21 ถนนสุขุมวิท แขวงคลองเตยเหนือ เขตวัฒนา กรุงเทพมหานคร");
    const FontSetting plain{QStringLiteral("TH SarabunPSK"), 14};
    FontSetting bold = plain;
    bold.bold = true;
    FontSetting smaller = plain;
    smaller.size = 10;
    FontSetting other = plain;
    other.family = QStringLiteral("Tahoma");
    return {{plain, 40, address},         {plain, 20, address},         {bold, 40, address},
            {smaller, 40, address},       {other, 40, address},         {plain, 40, address.left(20)},
            {plain, 40, QStringLiteral("1,234,567.89")}, {bold, 40, QStringLiteral("1,234,567.89")}};
}

}  // namespace

TEST(TextMetrics, AKeptMeasureIsTheFontsOwnForThatFontWidthAndText)
{
    const std::vector<Case> all = cases();
    // Twice over, the second time from kept measures, then again after
    // enough other texts to make the store start afresh.
    for (int round = 0; round < 3; ++round) {
        if (round == 2) {
            for (int i = 0; i < 10000; ++i)
                TextMetrics::width(all[0].font, QString::number(i));
        }
        for (size_t i = 0; i < all.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", case " << i);
            EXPECT_DOUBLE_EQ(TextMetrics::width(all[i].font, all[i].text), measuredWidth(all[i]));
            EXPECT_DOUBLE_EQ(TextMetrics::wrappedHeight(all[i].font, all[i].width, all[i].text),
                             measuredHeight(all[i]));
        }
    }
}

// Each font measured keeps its engines loaded; kept for every font ever
// measured, they would crowd the engines a page is drawn with out of Qt's
// font cache, and every page would load its fonts again.
TEST(TextMetrics, KeepsTheMetricsOfABoundedNumberOfFonts)
{
    const QString text = QStringLiteral("ภาษีหัก ณ ที่จ่าย 1,234.50");
    for (int i = 0; i < 3 * TextMetrics::MaxFontsHeld; ++i) {
        const FontSetting font{QStringLiteral("TH SarabunPSK"), 8 + 0.5 * i, i % 2 == 1};
        const Case c{font, 40, text};
        EXPECT_DOUBLE_EQ(TextMetrics::lineHeight(font),
                         QFontMetricsF(ReportFonts::font(font), os::MeasureDevice::device()).height()
                             * kMmPerDot);
        EXPECT_DOUBLE_EQ(TextMetrics::width(font, text), measuredWidth(c));
        ASSERT_LE(TextMetrics::fontsHeld(), TextMetrics::MaxFontsHeld) << "after font " << i;
    }
}
