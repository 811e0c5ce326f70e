// A value too wide for its box on a layout that names a narrowest share is
// drawn narrower before smaller: condensed at its size down to 80 % of its
// width, then smaller at 80 % down to its floor, then condensed on down to
// the narrowest share; only beyond that is it cut, at the floor and the
// narrowest share. It is drawn so on paper and in a PDF, whose text reads
// whole.

#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"

#include "PageProbe.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace reports;

namespace narrowingtest {

const QString kNarrowAddress = QStringLiteral("อาคารสาทรซิตี้ทาวเวอร์ ห้อง 1205/17 ชั้น 12 เลขที่ 175/1234");
const FontSetting kNarrowFont{QStringLiteral("TH SarabunPSK"), 14};

std::unique_ptr<Report> oneNarrowValue(double width, double height, const QString& text, const QString& attributes = {})
{
    auto report = std::make_unique<Report>(LayoutParser::parse(QStringLiteral(R"(layout 1
page A4 portrait
margins 0 0 0 0
shrink 70
narrow 60
font "TH SarabunPSK" 14
section Details height=100
  text Value 20 20 %1 %2 valign=bottom %3
)")
                                                                   .arg(width)
                                                                   .arg(height)
                                                                   .arg(attributes),
                                                               QStringLiteral("narrow.rpt")));
    report->SetText(QStringLiteral("Value"), text);
    return report;
}

const DrawItem& narrowValueItem(Report& report)
{
    const auto& items = report.page(0).items;
    const auto it = std::find_if(items.begin(), items.end(), [](const DrawItem& i) { return i.kind == DrawKind::Text; });
    EXPECT_NE(it, items.end());
    return *it;
}

}  // namespace narrowingtest

using namespace narrowingtest;

TEST(Narrowing, ATooWideValueIsDrawnNarrowerThenSmallerThenNarrowerAgain)
{
    const double natural = TextMetrics::width(kNarrowFont, kNarrowAddress);
    const double line = TextMetrics::lineHeight(kNarrowFont);
    const struct {
        const char* what;
        double box;  // a share of the value's natural width
        double minSize, maxSize;
        double minStretch, maxStretch;
        bool cut;
    } cases[] = {
        {"fits: as it is", 1.02, 14, 14, 1, 1, false},
        {"a tenth too wide: narrower at its size", 0.9, 14, 14, 0.87, 0.9, false},
        {"a fifth too wide: 80 % at its size", 0.81, 14, 14, 0.79, 0.81, false},
        {"then smaller at 80 %", 0.64, 14 * 0.78, 14 * 0.8, 0.8, 0.8, false},
        {"down to the floor at 80 %", 0.57, 14 * 0.7, 14 * 0.72, 0.8, 0.8, false},
        {"then narrower at the floor", 0.49, 14 * 0.7, 14 * 0.7, 0.68, 0.7, false},
        {"at the floor and 60 %", 0.43, 14 * 0.7, 14 * 0.7, 0.6, 0.62, false},
        {"beyond both: cut at the floor and 60 %", 0.35, 14 * 0.7, 14 * 0.7, 0.6, 0.6, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double width = natural * c.box;
        auto report = oneNarrowValue(width, line, kNarrowAddress);
        const DrawItem& item = narrowValueItem(*report);
        EXPECT_GE(item.font.size, c.minSize - 0.05);
        EXPECT_LE(item.font.size, c.maxSize + 0.05);
        EXPECT_GE(item.stretch, c.minStretch - 0.001);
        EXPECT_LE(item.stretch, c.maxStretch + 0.001);
        EXPECT_FALSE(item.text.contains(u'\n')) << "one line";
        EXPECT_EQ(item.clip, c.cut);
        EXPECT_EQ(report->printsWhole(QStringLiteral("Value"), kNarrowAddress), !c.cut);
        if (!c.cut) {
            EXPECT_EQ(item.text, kNarrowAddress);
            EXPECT_LE(TextMetrics::width(item.font, item.text) * item.stretch, width + 0.05);
        }
        // On paper the ink keeps to the box's sides, its height that of the size drawn.
        const double dots = 10;
        const QRectF ink = pageprobe::inkOf(pageprobe::renderToImage(*report, 0, dots * 25.4), dots);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 20 - 0.3);
        EXPECT_LE(ink.right(), 20 + width + 0.3);
    }
}

// Condensed, a text keeps its height: its ink is as tall as at its size,
// and narrower.
TEST(Narrowing, ACondensedTextKeepsItsHeight)
{
    const double natural = TextMetrics::width(kNarrowFont, kNarrowAddress);
    const double line = TextMetrics::lineHeight(kNarrowFont);
    const double dots = 10;
    auto whole = oneNarrowValue(natural * 1.05, line, kNarrowAddress);
    auto condensed = oneNarrowValue(natural * 0.8, line, kNarrowAddress);
    ASSERT_LT(narrowValueItem(*condensed).stretch, 0.85);
    const QRectF wholeInk = pageprobe::inkOf(pageprobe::renderToImage(*whole, 0, dots * 25.4), dots);
    const QRectF condensedInk = pageprobe::inkOf(pageprobe::renderToImage(*condensed, 0, dots * 25.4), dots);
    EXPECT_NEAR(condensedInk.height(), wholeInk.height(), 0.15);
    EXPECT_NEAR(condensedInk.width(), wholeInk.width() * narrowValueItem(*condensed).stretch, 0.5);
}

// Lines end at blanks while narrowing keeps every line so: a wrapped
// address is drawn narrower rather than broken inside a word or a number.
TEST(Narrowing, AWrappedValueIsDrawnNarrowerBeforeAWordIsBroken)
{
    const QString address = QStringLiteral("แขวงบางกระเจ้า เขตบางคอแหลม กรุงเทพมหานคร");
    const double widest = TextMetrics::width(kNarrowFont, QStringLiteral("กรุงเทพมหานคร"));
    const double line = TextMetrics::lineHeight(kNarrowFont);
    // The widest word is a little wider than the box: condensed, it fits.
    auto report = oneNarrowValue(widest * 0.9, line * 3.2, address, QStringLiteral("wrap"));
    const DrawItem& item = narrowValueItem(*report);
    EXPECT_FALSE(item.clip);
    EXPECT_LT(item.stretch, 0.95);
    EXPECT_GE(item.stretch, 0.8);
    EXPECT_EQ(item.font.size, 14) << "narrower before smaller";
    EXPECT_EQ(item.text.split(u'\n'),
              (QStringList{QStringLiteral("แขวงบางกระเจ้า"), QStringLiteral("เขตบางคอแหลม"), QStringLiteral("กรุงเทพมหานคร")}));
}

// In a PDF a condensed value stays text, and reads whole.
TEST(Narrowing, ACondensedValueReadsWholeInAPdf)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";
    const QString value = QStringLiteral("175/1234 Robinson Road #10-01");
    auto report = oneNarrowValue(TextMetrics::width(kNarrowFont, value) * 0.7, 10, value);
    ASSERT_LT(narrowValueItem(*report).stretch, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("narrow.pdf"));
    report->exportPdf(pdf);
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).simplified(), value);
}
