// The PND2 and PND2K attachment pages from the grid's lines and the header
// boxes, as tables over both returns: the 104 and 78 columns, seven or five
// lines a page by income type with entry numbers running over the pages,
// the slots' cells from each grid's columns (PND2K's rate formatted, its
// address), the page sums and the empty slots.
#include "LinePageChecks.h"
#include "PageRows.h"
#include "Pnd2TestLines.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd2test;

namespace {

// Turns the lines into a grid and the header into boxes, the two inputs the page builder takes,
// and returns the whole build: the recordset rs and the wording in lastCondition. The entries in
// changes alter header values by name; without them the header stays as its helper makes it.
lineentry::PageBuild buildPnd2Pages(Pnd2Form form, const std::vector<Pnd2Line>& lines,
                                    const QHash<QString, QString>& changes = {})
{
    return pnd2::createRecordset(form, grid(form, lines), boxes(form, header(form, changes)));
}

}  // namespace

TEST(Pnd2Pages, TheFormsColumnsInOrderWithTheirKindsAndSizes)
{
    // The five columns that open a slot on both returns. The plain names take the slot number at
    // their end, so gid becomes gid1.
    const std::vector<PageColumn> common = {{"gid", ado::adInteger}, {"type", ado::adVarChar, 100},
                                            {"name", ado::adVarChar, 100}, {"cardid", ado::adVarChar, 20},
                                            {"vatid", ado::adVarChar, 20}};
    // The # marks where the slot number goes: salary#c is read as salary1c in the cell test below.
    // Baht and satang have columns of their own, the baht as currency and the satang as a
    // two-character text.
    const PageColumn salary[] = {{"salary", ado::adCurrency}, {"salary#c", ado::adVarChar, 2},
                                 {"employee", ado::adCurrency}, {"employee#c", ado::adVarChar, 2},
                                 {"case", ado::adVarChar, 1}};
    const PageColumn rate{"rate", ado::adVarChar, 20};
    const PageColumn bankbook{"bankbook", ado::adVarChar, 20};
    struct Case {
        Pnd2Form form;
        int slotCount;
        // A slot has 13 columns on either return, and 13 more belong to the page itself (ids,
        // type, sums and signing details). PND2 gives 7 * 13 + 13 = 104 and PND2K 5 * 13 + 13 =
        // 78.
        int fields;
        std::vector<PageColumn> slot;
    } cases[] = {{Pnd2Form::PND2, 7, 104, common}, {Pnd2Form::PND2K, 5, 78, common}};
    // The order of the pushes is the order under test. PND2 puts the date before the amounts and
    // the rate after them; PND2K puts the rate and the address before the amounts. Both end with
    // the bank book.
    cases[0].slot.push_back({"date", ado::adVarChar, 20});
    cases[0].slot.insert(cases[0].slot.end(), std::begin(salary), std::end(salary));
    cases[0].slot.insert(cases[0].slot.end(), {rate, bankbook});
    cases[1].slot.insert(cases[1].slot.end(), {rate, {"address", ado::adVarChar, 255}});
    cases[1].slot.insert(cases[1].slot.end(), std::begin(salary), std::end(salary));
    cases[1].slot.push_back(bankbook);
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        EXPECT_EQ(pnd2::linesPerPage(c.form), c.slotCount);
        const std::vector<PageColumn> expected = slottedPageColumns(c.slotCount, c.slot);
        // The loop below indexes expected by field number up to c.fields, so a wrong count has to
        // stop the test here; the recordset's own count is asserted for the same reason.
        ASSERT_EQ(int(expected.size()), c.fields);
        // A return without lines still gets a recordset with all its fields, just no record in it.
        const auto rs = buildPnd2Pages(c.form, {}).rs;
        ASSERT_EQ(rs->fieldCount(), c.fields);
        EXPECT_EQ(rs->RecordCount(), 0);
        for (int i = 0; i < c.fields; ++i) {
            const PageColumn& column = expected[size_t(i)];
            SCOPED_TRACE(column.name.toStdString());
            EXPECT_EQ(rs->Fields(i).Name(), column.name);
            // Texts are kept as wide text of their defined size.
            const bool text = column.type == ado::adVarChar;
            EXPECT_EQ(rs->Fields(i).Type(), text ? int(ado::adVarWChar) : int(column.type));
            if (text) {
                EXPECT_EQ(rs->Fields(i).DefinedSize(), column.size);
            }
        }
    }
}

// Pages go type by type, seven (PND2) or five (PND2K) lines at most, each
// type's lines in grid order; the entry numbers run on over the pages and
// the slots after a page's last line hold nothing.
TEST(Pnd2Pages, LinesGoOnPagesByIncomeType)
{
    using Page = ExpectedPage;
    // Rows 1 to 9 of type 2, rows 10 and 11 of type 4.
    const std::vector<Pnd2Line> nineAndTwo = linesOfTypes({2, 2, 2, 2, 2, 2, 2, 2, 2, 4, 4});
    // A page is given as its income type, its first entry number, how many lines it holds and the
    // grid rows they come from. For types 3, 2, 3 the type 2 line is row 2 with entry 1; the type
    // 3 page then starts at entry 2 with rows 1 and 3. Entry numbers therefore follow the printed
    // order, not the grid order. In the last case the rows of type 0 go on no page and take no
    // entry number, so row 2 becomes entry 1.
    struct Case {
        const char* name;
        Pnd2Form form;
        std::vector<Pnd2Line> lines;
        std::vector<Page> pages;
    } cases[] = {
        {"no lines", Pnd2Form::PND2, {}, {}},
        {"no lines", Pnd2Form::PND2K, {}, {}},
        {"9 of type 2, 2 of type 4", Pnd2Form::PND2, nineAndTwo,
         {{"2", 1, 7, "1:2:3:4:5:6:7"}, {"2", 8, 2, "8:9"}, {"4", 10, 2, "10:11"}}},
        {"9 of type 2, 2 of type 4", Pnd2Form::PND2K, nineAndTwo,
         {{"2", 1, 5, "1:2:3:4:5"}, {"2", 6, 4, "6:7:8:9"}, {"4", 10, 2, "10:11"}}},
        {"types 3, 2, 3", Pnd2Form::PND2, linesOfTypes({3, 2, 3}), {{"2", 1, 1, "2"}, {"3", 2, 2, "1:3"}}},
        {"types 3, 2, 3", Pnd2Form::PND2K, linesOfTypes({3, 2, 3}), {{"2", 1, 1, "2"}, {"3", 2, 2, "1:3"}}},
        {"15 of type 1", Pnd2Form::PND2, pnd2LinesOfType(1, 15),
         {{"1", 1, 7, "1:2:3:4:5:6:7"}, {"1", 8, 7, "8:9:10:11:12:13:14"}, {"1", 15, 1, "15"}}},
        {"11 of type 2", Pnd2Form::PND2K, pnd2LinesOfType(2, 11),
         {{"2", 1, 5, "1:2:3:4:5"}, {"2", 6, 5, "6:7:8:9:10"}, {"2", 11, 1, "11"}}},
        {"a row without a type", Pnd2Form::PND2K, linesOfTypes({0, 5, 0}), {{"5", 1, 1, "2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        SCOPED_TRACE(c.name);
        // The page list is counted apart from the recordset built from it, so a page lost or added
        // in either step shows up.
        EXPECT_EQ(pnd2::createPages(c.form, grid(c.form, c.lines)).pages.size(), c.pages.size());
        expectLinePages(buildPnd2Pages(c.form, c.lines), c.pages, pnd2::linesPerPage(c.form),
                        {"gid", "type", "name", "rate", "salary", "salary#c", "case", "bankbook"});
    }
}

TEST(Pnd2Pages, ASlotHoldsItsLinesCells)
{
    // The card number and the address are not set here: the cells expected for them come from the
    // defaults of Pnd2Line.
    Pnd2Line l;
    l.type = 3;
    l.name = QStringLiteral("นางสาวผู้รับ เงินปันผล");
    l.payDate = QStringLiteral("05/03/67");
    l.rate = QStringLiteral("10");
    l.income = QStringLiteral("1,234,567.89");
    l.tax = QStringLiteral("123,456.79");
    l.condition = 3;
    l.bank = QStringLiteral("987-6-54321-0");
    l.vatId = QStringLiteral("1234567890");
    struct Case {
        Pnd2Form form;
        // Holds just the cells that differ between the returns: the payment date and the rate as
        // typed on PND2, the formatted rate and the address on PND2K. The shared cells are
        // appended in the loop.
        std::vector<std::pair<const char*, const char*>> cells;
    } cases[] = {
        {Pnd2Form::PND2, {{"date1", "05/03/67"}, {"rate1", "10"}}},
        {Pnd2Form::PND2K, {{"rate1", "10.00"}, {"address1", "1 ถนนสุขุมวิท กรุงเทพมหานคร"}}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        // The income 1,234,567.89 is split into 1234567 and 89 with its grouping commas gone. As
        // the page has one line, its sums repeat that line's amounts. The filing date is split
        // into day, Thai month name and Buddhist Era year.
        c.cells.insert(c.cells.end(), {
            {"id", "1"}, {"vat_id", "0105551234567"}, {"branch_id", "0001"}, {"Gtype", "3"}, {"gid1", "1"},
            {"type1", "3"}, {"name1", "นางสาวผู้รับ เงินปันผล"}, {"cardid1", "3100500123456"},
            {"vatid1", "1234567890"}, {"salary1", "1234567"}, {"salary1c", "89"}, {"employee1", "123456"},
            {"employee1c", "79"}, {"case1", "3"}, {"bankbook1", "987-6-54321-0"}, {"salarysum", "1234567"},
            {"salarysumc", "89"}, {"employeesum", "123456"}, {"employeesumc", "79"}, {"pay_day", "15"},
            {"pay_month", "มีนาคม"}, {"pay_year", "2567"}, {"pay_name", "นางผู้จ่าย ดอกเบี้ย"},
            {"pay_position", "ผู้จัดการ"},
        });
        const lineentry::PageBuild b = buildPnd2Pages(c.form, {l});
        ado::Recordset& rs = *b.rs;
        rs.MoveFirst();
        for (const auto& [column, text] : c.cells)
            EXPECT_EQ(pageRowCell(rs, QString::fromLatin1(column)), QString::fromUtf8(text)) << column;
        // The slot's case1 cell holds the condition as its number 3, while the build hands back
        // the wording for it.
        EXPECT_EQ(b.lastCondition, QStringLiteral("ออกให้ครั้งเดียว"));
    }
}

// Each page sums its own lines, split in baht and satang after the sum.
TEST(Pnd2Pages, ThePageSums)
{
    for (Pnd2Form form : kPnd2Forms) {
        SCOPED_TRACE(formName(form));
        // Two lines more than a page holds make a full first page and a second page with two
        // lines. Those two are the ones given their own amounts below, so the first page keeps the
        // default amounts.
        std::vector<Pnd2Line> lines = pnd2LinesOfType(2, pnd2::linesPerPage(form) + 2);
        // The satang are chosen to carry: 1,000.50 + 2,000.75 = 3,001.25, so the sum prints as
        // 3001 and 25. Adding baht and satang separately would give 3000 and 125, which does not
        // fit two characters.
        lines[lines.size() - 2].income = QStringLiteral("1,000.50");
        lines[lines.size() - 2].tax = QStringLiteral("150.08");
        lines.back().income = QStringLiteral("2,000.75");
        lines.back().tax = QStringLiteral("0.00");
        const auto rs = buildPnd2Pages(form, lines).rs;
        ASSERT_EQ(rs->RecordCount(), 2);
        rs->MoveFirst();
        const int full = pnd2::linesPerPage(form);
        // The untouched lines have 10,000 income and 1,500 tax each: 70000 and 10500 on a PND2
        // page of seven, 50000 and 7500 on a PND2K page of five.
        EXPECT_EQ(pageRowCell(*rs, "salarysum"), QString::number(10000 * full));
        EXPECT_EQ(pageRowCell(*rs, "employeesum"), QString::number(1500 * full));
        rs->MoveNext();
        EXPECT_EQ(pageRowCell(*rs, "salarysum"), QStringLiteral("3001"));
        EXPECT_EQ(pageRowCell(*rs, "salarysumc"), QStringLiteral("25"));
        EXPECT_EQ(pageRowCell(*rs, "employeesum"), QStringLiteral("150"));
        // The satang keep their leading zero: 150.08 gives 08, since a bare 8 would read as 80
        // satang beside the baht.
        EXPECT_EQ(pageRowCell(*rs, "employeesumc"), QStringLiteral("08"));
        // Slot numbers start again on each page, so the last line of the grid is slot 2 here.
        EXPECT_EQ(pageRowCell(*rs, "salary2"), QStringLiteral("2000"));
        EXPECT_EQ(pageRowCell(*rs, "salary2c"), QStringLiteral("75"));
    }
}

// PND2K prints its rate "#,##0.00"; PND2 prints the cell as it stands.
TEST(Pnd2Pages, TheRateOfEachReturn)
{
    // An empty rate stays empty on PND2K and does not become 0.00. A rate that already has two
    // decimals comes out unchanged, and 1250 gains its grouping comma.
    struct Case {
        Pnd2Form form;
        const char* rate;
        const char* printed;
    } cases[] = {
        {Pnd2Form::PND2K, "5", "5.00"},         {Pnd2Form::PND2K, "10.5", "10.50"},
        {Pnd2Form::PND2K, "3.00", "3.00"},      {Pnd2Form::PND2K, "", ""},
        {Pnd2Form::PND2K, "1250", "1,250.00"},  {Pnd2Form::PND2, "3.00", "3.00"},
        {Pnd2Form::PND2, "5", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        SCOPED_TRACE(c.rate);
        Pnd2Line l;
        l.rate = QString::fromLatin1(c.rate);
        const auto rs = buildPnd2Pages(c.form, {l}).rs;
        rs->MoveFirst();
        EXPECT_EQ(pageRowCell(*rs, "rate1"), QString::fromLatin1(c.printed));
    }
}

// A line the pages cannot hold stops the build with a message naming the
// line and the box; long texts are cut to their columns.
TEST(Pnd2Pages, WhatCannotBePrintedIsNamedAndLongTextsAreCut)
{
    // The named texts must all occur in the error's description: the line number, the box and,
    // where there is one, the text that could not be read.
    struct Case {
        Pnd2Form form;
        Pnd2Line line;
        QStringList named;
    };
    // The rate, fifteen written as a word, is tried on PND2K alone: PND2K has to read it as a
    // number to format it, while PND2 prints the cell as it stands. The income is summed on both
    // returns, so a word there is tried on both.
    Pnd2Line badRate;
    badRate.rate = QStringLiteral("สิบห้า");
    Pnd2Line badIncome;
    badIncome.income = QStringLiteral("หนึ่งพัน");
    Pnd2Line noCondition;
    noCondition.condition = 0;
    const Case cases[] = {
        {Pnd2Form::PND2K, badRate, {"บรรทัดที่ 2", "อัตราภาษี", "สิบห้า"}},
        {Pnd2Form::PND2, badIncome, {"บรรทัดที่ 2", "เงินได้", "หนึ่งพัน"}},
        {Pnd2Form::PND2K, badIncome, {"บรรทัดที่ 2", "เงินได้", "หนึ่งพัน"}},
        {Pnd2Form::PND2K, noCondition, {"บรรทัดที่ 2", "เงื่อนไข"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        SCOPED_TRACE(c.named.join(u' ').toStdString());
        try {
            buildPnd2Pages(c.form, {Pnd2Line{}, c.line});
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            for (const QString& text : c.named)
                EXPECT_TRUE(e.description().contains(text)) << e.description().toStdString();
        }
    }

    Pnd2Line l;
    // Thai letters take one QChar each but three bytes in UTF-8, so the 100 expected below shows
    // that the cut counts characters and not bytes.
    l.name = QString(150, QChar(0x0E01));
    l.address = QString(300, QChar(0x0E02));
    l.bank = QString(30, QLatin1Char('9'));
    for (Pnd2Form form : kPnd2Forms) {
        SCOPED_TRACE(formName(form));
        const auto rs = buildPnd2Pages(form, {l}).rs;
        rs->MoveFirst();
        EXPECT_EQ(pageRowCell(*rs, "name1").size(), 100);
        EXPECT_EQ(pageRowCell(*rs, "bankbook1").size(), 20);
        // A PND2 slot has no address column, so there is nothing to read on that return.
        if (form == Pnd2Form::PND2K) {
            EXPECT_EQ(pageRowCell(*rs, "address1").size(), 255);
        }
    }
}
