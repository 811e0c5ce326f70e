// The totals of a PND1 return per income type and overall, as the header's
// boxes show them: counts "#,##0", amounts "#,##0.00" summed exactly, the
// grand total the overall tax plus the surcharge, an empty tax cell (an
// employee without a monthly tax) read as 0.00.

#include "Pnd1LineTestSupport.h"

#include <gtest/gtest.h>

using namespace pnd1test;

namespace {

// The lineentry functions are told which return they work on by this argument; passing the same
// data throughout keeps every test on PND1's columns and boxes.
const lineentry::LineEntryLineData& data()
{
    return pnd1lines::Data();
}

// Count, income and tax boxes of type t (1..5), or of the overall row (0).
int firstBoxOf(int type)
{
    // Each type takes three boxes in a row, so type 3 starts 6 after type 1. The type is not
    // checked: 6 would land beyond the five types' boxes.
    return type == 0 ? lineentry::BoxAllCount : lineentry::BoxFirstTypeTotal + 3 * (type - 1);
}

}  // namespace

// Each case builds its own table and boxes, so no total carries over into the next. Only the rows
// named in `sums` are checked; a type left out of a case is not looked at.
TEST(Pnd1Totals, SumsEachIncomeTypeIntoItsBoxes)
{
    struct Sum {
        int type;  // 0: the overall row
        const char* count;
        const char* income;
        const char* tax;
    };
    struct Case {
        const char* name;
        // The thousand-line case guards against binary rounding: 1,000 times 0.10 and 0.01 must
        // give exactly 100.00 and 10.00, where adding doubles would drift.
        std::vector<LineRow> lines;
        const char* surcharge;
        std::vector<Sum> sums;
        // Overall tax plus surcharge: 1,234.50 + 5 = 1,239.50, and 0.75 + 1,234.50 = 1,235.25.
        const char* grandTotal;
    } cases[] = {
        {"no line",
         {},
         "0.00",
         {{1, "0", "0.00", "0.00"}, {5, "0", "0.00", "0.00"}, {0, "0", "0.00", "0.00"}},
         "0.00"},
        {"two incomes of type 1",
         {line(1, "ก", "1,500.50", "10.00"), line(1, "ข", "2,000.00", "20.00")},
         "0.00",
         {{1, "2", "3,500.50", "30.00"}, {2, "0", "0.00", "0.00"}, {0, "2", "3,500.50", "30.00"}},
         "30.00"},
        {"one employee twice under one type counts twice",
         {line(3, "ก", "100.00", "1.00"), line(3, "ก", "100.00", "1.00")},
         "0.00",
         {{3, "2", "200.00", "2.00"}, {0, "2", "200.00", "2.00"}},
         "2.00"},
        {"a row without a type counts nowhere",
         {line(0, "ก", "100.00", "1.00"), line(4, "ข", "50.00", "0.50")},
         "0.00",
         {{4, "1", "50.00", "0.50"}, {0, "1", "50.00", "0.50"}},
         "0.50"},
        {"an empty tax cell reads as 0.00",
         {line(1, "ก", "15,000.00", ""), line(1, "ข", "20,000.00", "500.25")},
         "0.00",
         {{1, "2", "35,000.00", "500.25"}, {0, "2", "35,000.00", "500.25"}},
         "500.25"},
        {"a surcharge of 5 on a tax of 1,234.50",
         {line(2, "ก", "41,150.00", "1,234.50")},
         "5",
         {{2, "1", "41,150.00", "1,234.50"}, {0, "1", "41,150.00", "1,234.50"}},
         "1,239.50"},
        {"a surcharge with a thousands separator",
         {line(5, "ก", "100.00", "0.75")},
         "1,234.50",
         {{5, "1", "100.00", "0.75"}, {0, "1", "100.00", "0.75"}},
         "1,235.25"},
        {"satang summed exactly over many lines",
         std::vector<LineRow>(1000, line(1, "ก", "0.10", "0.01")),
         "0.00",
         {{1, "1,000", "100.00", "10.00"}, {0, "1,000", "100.00", "10.00"}},
         "10.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LineTable lines = table(c.lines);
        MapBoxes boxes;
        // The surcharge is input, read from its box during the computation, so it has to be there
        // before ComputeTotals runs.
        boxes.setBoxText(lineentry::BoxSurcharge, QString::fromUtf8(c.surcharge));
        lineentry::ComputeTotals(data(), lines, boxes);
        for (const Sum& s : c.sums) {
            SCOPED_TRACE(s.type);
            // The row's income and tax follow its count, at first + 1 and first + 2.
            const int first = firstBoxOf(s.type);
            EXPECT_EQ(boxes.boxText(first), QString::fromUtf8(s.count));
            EXPECT_EQ(boxes.boxText(first + 1), QString::fromUtf8(s.income));
            EXPECT_EQ(boxes.boxText(first + 2), QString::fromUtf8(s.tax));
        }
        EXPECT_EQ(boxes.boxText(lineentry::BoxGrandTotal), QString::fromUtf8(c.grandTotal));
        EXPECT_EQ(boxes.boxText(lineentry::BoxSurcharge), QString::fromUtf8(c.surcharge)) << "the surcharge keeps what was typed";
    }
}

TEST(Pnd1Totals, ATypeChangeMovesTheLineToItsNewTypeAtOnce)
{
    // Both lines start under type 1, giving 1,000.00 + 500.00 = 1,500.00. Moving the first leaves
    // 500.00 there and takes its 30.00 tax to type 3, while the overall tax stays 30.00 + 5.00 =
    // 35.00.
    LineTable lines = table({line(1, "ก", "1,000.00", "30.00"), line(1, "ข", "500.00", "5.00")});
    MapBoxes boxes;
    boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
    lineentry::ComputeTotals(data(), lines, boxes);
    EXPECT_EQ(boxes.boxText(firstBoxOf(1) + 1), QStringLiteral("1,500.00"));

    lines.setValue(0, pnd1lines::ColType, LineCode{3});
    // The same boxes are used again on purpose: the second run has to replace the old totals, not
    // add to them.
    lineentry::ComputeTotals(data(), lines, boxes);
    EXPECT_EQ(boxes.boxText(firstBoxOf(1)), QStringLiteral("1"));
    EXPECT_EQ(boxes.boxText(firstBoxOf(1) + 1), QStringLiteral("500.00"));
    EXPECT_EQ(boxes.boxText(firstBoxOf(3)), QStringLiteral("1"));
    EXPECT_EQ(boxes.boxText(firstBoxOf(3) + 2), QStringLiteral("30.00"));
    EXPECT_EQ(boxes.boxText(firstBoxOf(0) + 2), QStringLiteral("35.00"));
}

TEST(Pnd1Totals, AGrandTotalKeepsItsTextWhileTheSurchargeIsNoAmountAndIsTheTaxWhileItIsEmpty)
{
    // "5x" shows that the whole text must be an amount, since reading just its leading digit would
    // give 8.00. Empty and blank text count as no surcharge, which leaves the tax of 3.00.
    const struct {
        const char* surcharge;
        const char* grandTotal;
    } cases[] = {{"abc", "99.00"}, {"5x", "99.00"}, {"", "3.00"}, {" ", "3.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.surcharge);
        MapBoxes boxes;
        boxes.setBoxText(lineentry::BoxSurcharge, QString::fromUtf8(c.surcharge));
        // 99.00 differs from any total these lines could give, so finding it afterwards proves the
        // box was not written.
        boxes.setBoxText(lineentry::BoxGrandTotal, QStringLiteral("99.00"));
        lineentry::ComputeTotals(data(), table({line(1, "ก", "100.00", "3.00")}), boxes);
        // The overall tax is still filled in when the surcharge cannot be read; only the grand
        // total is held back.
        EXPECT_EQ(boxes.boxText(firstBoxOf(0) + 2), QStringLiteral("3.00"));
        EXPECT_EQ(boxes.boxText(lineentry::BoxGrandTotal), QString::fromLatin1(c.grandTotal));
    }
}

TEST(Pnd1Totals, ClearingGivesANewReturnZeroCountsAndAmounts)
{
    MapBoxes boxes;
    // 7 is neither of the cleared texts, so a box that ClearTotals passes over shows up as a
    // failure.
    for (int box = 15; box <= 34; ++box)
        boxes.setBoxText(box, QStringLiteral("7"));
    lineentry::ClearTotals(data(), boxes);
    for (int box = 15; box <= 34; ++box) {
        SCOPED_TRACE(box);
        // Boxes 15 to 29 are five groups of count, income and tax, so the counts are 15, 18, 21,
        // 24 and 27, with the overall count at 30. The box < 30 test is needed because 33 also
        // divides evenly, (33 - 15) % 3 = 0, yet holds an amount.
        const bool count = box == 30 || (box < 30 && (box - 15) % 3 == 0);
        EXPECT_EQ(boxes.boxText(box), count ? QStringLiteral("0") : QStringLiteral("0.00"));
    }
}

TEST(Pnd1Lines, CodesAndColumnsAreTheFormsOwn)
{
    EXPECT_EQ(pnd1lines::IncomeTypes().size(), 5u);
    EXPECT_EQ(pnd1lines::Conditions(), (std::vector<QString>{QStringLiteral("หักภาษี ณ ที่จ่าย"), QStringLiteral("ออกให้ตลอดไป"),
                                                  QStringLiteral("ออกให้ครั้งเดียว")}));
    for (int code = 1; code <= 5; ++code) {
        SCOPED_TRACE(code);
        // Codes run from 1 and the list from 0, so code 5 is entry 4.
        EXPECT_EQ(pnd1lines::IncomeTypes()[size_t(code - 1)], QStringLiteral("ประเภท %1").arg(code));
        // A cell set by code has to give the same code back, which ties the numbers used in these
        // tests to the type that is filed.
        EXPECT_EQ(lineentry::FiledType(data(), table({line(code, "ก", "1.00", "0")}), 0), code);
        EXPECT_TRUE(pnd1lines::LegendCaptions()[size_t(code - 1)].startsWith(QStringLiteral("%1. ").arg(code)));
    }
    LineTable other = table({line(1, "ก", "1.00", "0")});
    // There are five types, so this text matches none of them and yields no type at all, just as
    // the empty value below does.
    other.setValue(0, pnd1lines::ColType, QStringLiteral("ประเภท 6"));
    EXPECT_EQ(lineentry::FiledType(data(), other, 0), std::nullopt);
    other.setValue(0, pnd1lines::ColType, LineValue());
    EXPECT_EQ(lineentry::FiledType(data(), other, 0), std::nullopt);
    EXPECT_TRUE(pnd1lines::LegendCaptions()[4].endsWith(QStringLiteral("ไทย            "))) << "the runs of blanks stay";

    const std::vector<LineColumn> columns = pnd1lines::Columns();
    // An ASSERT, since the checks below index into the list and must not run if it is short.
    ASSERT_EQ(columns.size(), size_t(pnd1lines::ColumnCount));
    EXPECT_EQ(columns[pnd1lines::ColName].width, 2950);
    EXPECT_EQ(columns[pnd1lines::ColName].narrowWidth, 2720);
    EXPECT_EQ(columns[pnd1lines::ColSelect].width, 23);
    EXPECT_EQ(columns[pnd1lines::ColType].entries.size(), 5u);
    // The third condition carries code 3, so its codes count from 1 as the income types do.
    EXPECT_EQ(columns[pnd1lines::ColCondition].entries[2].code, 3);
    // Income and tax each have a refusal code of their own, so swapping the two columns' settings
    // would fail here.
    EXPECT_EQ(columns[pnd1lines::ColIncome].refusalCode, QStringLiteral("11052"));
    EXPECT_EQ(columns[pnd1lines::ColTax].refusalCode, QStringLiteral("11053"));
}
