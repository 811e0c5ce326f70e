// Where a line of a value may end: at a blank first; between words only
// where no blank serves, never inside a number; anywhere as a last resort.

#include "platform/reports/LineBreaker.h"
#include "platform/reports/TextMetrics.h"

#include <gtest/gtest.h>

using namespace reports;

namespace linebreakertest {

const FontSetting kBreakFont{QStringLiteral("TH SarabunPSK"), 14};

double breakWidthOf(const QString& text)
{
    return TextMetrics::width(kBreakFont, text);
}

}  // namespace linebreakertest

using namespace linebreakertest;

TEST(LineBreaker, LinesEndAtBlanksBeforeInsideWordsAndNeverInsideNumbers)
{
    const QString address = QStringLiteral("เลขที่ 175/1234 ซอยสุขุมวิท 101/1 เขตบางคอแหลม");
    const QString word = QStringLiteral("บรรจุภัณฑ์อาหารแช่แข็งสำเร็จรูป");
    const struct {
        const char* what;
        QString text;
        double width;  // mm
        LineBreaks breaks;
        bool broken;  // some line can be made
        QStringList lines;  // trimmed; empty: only checked as below
    } cases[] = {
        {"at blanks", address, breakWidthOf(QStringLiteral("เลขที่ 175/1234 ซอย")), LineBreaks::Blanks, true,
         {QStringLiteral("เลขที่ 175/1234"), QStringLiteral("ซอยสุขุมวิท 101/1"), QStringLiteral("เขตบางคอแหลม")}},
        {"a number wider than the line: no blank serves", QStringLiteral("ทะเบียน 0105551234567"),
         breakWidthOf(QStringLiteral("010555123")), LineBreaks::Blanks, false, {}},
        {"a number wider than the line: never inside it between words", QStringLiteral("ทะเบียน 0105551234567"),
         breakWidthOf(QStringLiteral("010555123")), LineBreaks::Words, false, {}},
        {"a word wider than the line: between Thai words", word, breakWidthOf(word) * 0.6, LineBreaks::Words, true, {}},
        {"anywhere: always", QStringLiteral("0105551234567"), breakWidthOf(QStringLiteral("0105")), LineBreaks::Anywhere,
         true, {}},
        {"a line break kept", QStringLiteral("บรรทัดแรก\nบรรทัดสอง"), 200, LineBreaks::Blanks, true,
         {QStringLiteral("บรรทัดแรก"), QStringLiteral("บรรทัดสอง")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto lines = breakLines(kBreakFont, c.width, c.text, c.breaks);
        ASSERT_EQ(lines.has_value(), c.broken);
        if (!lines)
            continue;
        // Joined, the lines give the text (a line break as a blank).
        EXPECT_EQ(lines->join(QString()), QString(c.text).replace(u'\n', u' '));
        for (const QString& l : *lines)
            EXPECT_LE(breakWidthOf(l.trimmed()), c.width + 0.05) << qPrintable(l);
        if (!c.lines.isEmpty()) {
            QStringList trimmed;
            for (const QString& l : *lines)
                trimmed << l.trimmed();
            EXPECT_EQ(trimmed, c.lines);
        }
    }
}

// Between words, a blank within reach is taken before a break inside a
// run of letters: the line up to it fills half the line.
TEST(LineBreaker, ABlankWithinReachIsTakenBeforeAWordIsBroken)
{
    const QString text = QStringLiteral("บริษัท ศรีสยามการพิมพ์");
    const double width = breakWidthOf(QStringLiteral("บริษัท ศรีส"));
    const auto lines = breakLines(kBreakFont, width, text, LineBreaks::Words);
    ASSERT_TRUE(lines);
    ASSERT_GE(lines->size(), 2);
    EXPECT_EQ(lines->first().trimmed(), QStringLiteral("บริษัท"));
}
