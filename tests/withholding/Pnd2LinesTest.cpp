// The lines of the PND2 and PND2K returns without a window: the totals of
// the types each return files, its duplicate key, and its type list.

#include "Pnd1LineTestSupport.h"

#include "core/lines/LineTable.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/returns/LineEntryLines.h"

#include <gtest/gtest.h>

#include <algorithm>

using pnd1test::MapBoxes;

namespace {

// One return's side of a table case: its data and where its cells are.
struct Pnd2LinesForm {
    const char* name;
    // Kept as a reference because the tests tell the yearly return by comparing this address with
    // that of AnnualData(). A copy held here would make every form look monthly.
    const lineentry::LineEntryLineData& data;
    // Rate and bank sit at different indexes on the two forms, so they are carried here, while the
    // other cells are found through `data`.
    int rate;
    int bank;
};

// The order matters: the type list test takes PND2 as entry 0 and PND2K as entry 1.
std::vector<Pnd2LinesForm> pnd2LinesForms()
{
    return {{"PND2", pnd2lines::MonthlyData(), pnd2lines::ColRate, pnd2lines::ColBank},
            {"PND2K", pnd2lines::AnnualData(), pnd2lines::KColRate, pnd2lines::KColBank}};
}

struct Pnd2GridLine {
    int type;
    const char* name;
    const char* rate;
    const char* income;
    const char* tax;
    const char* bank;
    // Last and with a default, so that only the case about dates has to give one. It reaches the
    // table on PND2 alone.
    const char* date = "01/02/68";
};

// Builds a table of either form from the same short lines, by taking each cell's index from the
// form. Cells not named here stay as a new row has them.
LineTable tableOf(const Pnd2LinesForm& f, const std::vector<Pnd2GridLine>& lines)
{
    LineTable t(f.data.columns, f.data.keyColumn);
    std::vector<LineRow> rows;
    for (const Pnd2GridLine& l : lines) {
        LineRow row(f.data.columns.size());
        // The type cell holds the text shown in the list, such as "ประเภท 2", and not the bare
        // code.
        row[size_t(f.data.typeColumn)] = QStringLiteral("ประเภท %1").arg(l.type);
        row[size_t(f.data.keyColumn)] = QString::fromUtf8(l.name);
        row[size_t(f.rate)] = QString::fromUtf8(l.rate);
        row[size_t(f.data.incomeColumn)] = QString::fromUtf8(l.income);
        row[size_t(f.data.taxColumn)] = QString::fromUtf8(l.tax);
        row[size_t(f.bank)] = QString::fromUtf8(l.bank);
        // The column count tells the forms apart. ColPayDate is an index of the monthly layout,
        // and writing it to a PND2K row would overwrite some other cell.
        if (f.data.columns.size() == pnd2lines::ColumnCount)
            row[pnd2lines::ColPayDate] = QString::fromUtf8(l.date);
        row[size_t(f.data.conditionColumn)] = pnd2lines::Conditions().front();
        rows.push_back(row);
    }
    t.assign(std::move(rows));
    return t;
}

}  // namespace

TEST(Pnd2Totals, TwoLinesOfType2GiveTheirSumsAndTheGrandTotalWithTheSurcharge)
{
    for (const Pnd2LinesForm& f : pnd2LinesForms()) {
        SCOPED_TRACE(f.name);
        for (const char* surcharge : {"100", "0.00"}) {
            SCOPED_TRACE(surcharge);
            const LineTable t = tableOf(f, {{2, "นาย ก", "15.00", "1,000.00", "150.00", "111"},
                                           {2, "นาง ข", "15.00", "500.50", "75.08", "222"}});
            MapBoxes boxes;
            // Marks type 1's boxes with text no total could give, so that a box left alone can be
            // told from one written with zero.
            for (int box = 15; box <= 17; ++box)
                boxes.setBoxText(box, QStringLiteral("stored %1").arg(box));
            boxes.setBoxText(lineentry::BoxSurcharge, QString::fromLatin1(surcharge));
            lineentry::ComputeTotals(f.data, t, boxes);
            EXPECT_EQ(boxes.boxText(18), QStringLiteral("2"));
            EXPECT_EQ(boxes.boxText(19), QStringLiteral("1,500.50"));
            EXPECT_EQ(boxes.boxText(20), QStringLiteral("225.08"));
            EXPECT_EQ(boxes.boxText(30), QStringLiteral("2"));
            EXPECT_EQ(boxes.boxText(31), QStringLiteral("1,500.50"));
            EXPECT_EQ(boxes.boxText(32), QStringLiteral("225.08"));
            EXPECT_EQ(boxes.boxText(lineentry::BoxGrandTotal),
                      QString::fromLatin1(surcharge) == QLatin1String("100") ? QStringLiteral("325.08")
                                                                             : QStringLiteral("225.08"));
            const bool annual = &f.data == &pnd2lines::AnnualData();
            EXPECT_EQ(boxes.boxText(15), annual ? QStringLiteral("stored 15") : QStringLiteral("0"))
                << "PND2K leaves type 1's boxes alone";
            EXPECT_EQ(boxes.boxText(17), annual ? QStringLiteral("stored 17") : QStringLiteral("0.00"));
        }
    }
}

// The type 1 line counts on PND2 only: the tax is 40.00 + 80.00 = 120.00 there and 80.00 on PND2K,
// with 2 lines against 1. The type 3 line lands in box 21 on both.
TEST(Pnd2Totals, TheYearlyReturnSkipsType1AndAnyReturnKeepsTheGrandTotalWhileTheSurchargeIsNoAmount)
{
    for (const Pnd2LinesForm& f : pnd2LinesForms()) {
        SCOPED_TRACE(f.name);
        const bool annual = &f.data == &pnd2lines::AnnualData();
        const LineTable t = tableOf(f, {{1, "นาย ก", "5.00", "800.00", "40.00", ""},
                                       {3, "นาง ข", "10.00", "800.00", "80.00", ""}});
        const QString tax = annual ? QStringLiteral("80.00") : QStringLiteral("120.00");
        for (const char* surcharge : {"", "abc"}) {
            SCOPED_TRACE(surcharge);
            MapBoxes boxes;
            boxes.setBoxText(lineentry::BoxSurcharge, QString::fromLatin1(surcharge));
            // A grand total that matches neither 80.00 nor 120.00, so that a kept value cannot be
            // mistaken for a computed one. With "abc" as the surcharge it stays, though the tax in
            // box 32 is still brought up to date.
            boxes.setBoxText(lineentry::BoxGrandTotal, QStringLiteral("99.00"));
            lineentry::ComputeTotals(f.data, t, boxes);
            EXPECT_EQ(boxes.boxText(30), annual ? QStringLiteral("1") : QStringLiteral("2"));
            EXPECT_EQ(boxes.boxText(32), tax);
            EXPECT_EQ(boxes.boxText(21), QStringLiteral("1"));
            // An empty surcharge counts as 0; one of letters leaves it.
            EXPECT_EQ(boxes.boxText(lineentry::BoxGrandTotal), *surcharge ? QStringLiteral("99.00") : tax);
        }
        // ClearTotals differs from ComputeTotals on PND2K: it writes type 1's boxes as well, and
        // it also resets the surcharge.
        MapBoxes cleared;
        lineentry::ClearTotals(f.data, cleared);
        EXPECT_EQ(cleared.boxText(15), QStringLiteral("0")) << "a new return zeroes type 1 too";
        EXPECT_EQ(cleared.boxText(lineentry::BoxSurcharge), QStringLiteral("0.00"));
    }
}

// The first line is the same throughout and `second` varies from it. The first case also changes
// income and tax, which shows that amounts are no part of either key. Names are compared as they
// stand, so a trailing blank makes another payee.
TEST(Pnd2Duplicates, TheMonthlyKeyIsBankTypeNameAndRateTheYearlyOneTypeAndName)
{
    struct Case {
        const char* name;
        Pnd2GridLine second;
        bool monthly;
        bool yearly;
    } cases[] = {
        {"the same line on another date", {2, "นาย ก", "15.00", "1.00", "0.15", "111", "02/02/68"}, true, true},
        {"another bank account", {2, "นาย ก", "15.00", "100.00", "15.00", "999"}, false, true},
        {"another rate", {2, "นาย ก", "10.00", "100.00", "10.00", "111"}, false, true},
        {"another type", {3, "นาย ก", "15.00", "100.00", "15.00", "111"}, false, false},
        {"a name differing in a trailing blank", {2, "นาย ก ", "15.00", "100.00", "15.00", "111"}, false, false},
    };
    for (const Pnd2LinesForm& f : pnd2LinesForms()) {
        SCOPED_TRACE(f.name);
        const bool annual = &f.data == &pnd2lines::AnnualData();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            LineEntryLines lines(f.data);
            // CheckDuplicate works on the lines' own table, so the rows must be put in before it
            // is called.
            lines.table() = tableOf(f, {{2, "นาย ก", "15.00", "100.00", "15.00", "111"}, c.second});
            EXPECT_EQ(lines.CheckDuplicate(), annual ? c.yearly : c.monthly);
        }
    }
}

TEST(Pnd2Lines, EachReturnListsTheTypesItFilesAndEditsRateAndBank)
{
    struct Case {
        // Held by value because it is copied out of a temporary vector that is gone after the
        // initializer; a reference to the element would dangle. The data it refers to is not part
        // of that vector.
        const Pnd2LinesForm form;
        size_t columns;
        std::vector<int> typeCodes;
        const char* firstType;
    } cases[] = {
        {pnd2LinesForms()[0], 14, {1, 2, 3, 4, 5}, "ประเภท 1"},
        {pnd2LinesForms()[1], 15, {2, 3, 4, 5}, "ประเภท 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form.name);
        const auto& d = c.form.data;
        ASSERT_EQ(d.columns.size(), c.columns);
        std::vector<int> codes;
        // The list offers only the types the return files, so type 1 cannot be picked on PND2K.
        for (const LineListEntry& e : d.columns[size_t(d.typeColumn)].entries)
            codes.push_back(e.code);
        EXPECT_EQ(codes, c.typeCodes);
        // The rate, income and tax columns each have a refusal code of their own, the same on both
        // forms.
        EXPECT_EQ(d.columns[size_t(c.form.rate)].refusalCode, QStringLiteral("11017"));
        EXPECT_EQ(d.columns[size_t(d.incomeColumn)].refusalCode, QStringLiteral("11052"));
        EXPECT_EQ(d.columns[size_t(d.taxColumn)].refusalCode, QStringLiteral("11053"));
        EXPECT_EQ(d.columns[size_t(c.form.bank)].editor, LineEditorKind::Text);
        EXPECT_EQ(d.columns[size_t(d.conditionColumn)].entries.size(), 3u);
        // Finds the type given to a newly added payee's line. It must be one the return files, so
        // PND2K starts at type 2 where PND2 starts at type 1. The assertion below guards the
        // dereference when no such cell is listed.
        const auto first = std::find_if(d.payees.cells.begin(), d.payees.cells.end(),
                                        [&d](const lineentry::NewCell& cell) { return cell.column == d.typeColumn; });
        ASSERT_NE(first, d.payees.cells.end());
        EXPECT_EQ(first->value, QString::fromUtf8(c.firstType));
    }
}
