// The PND1 attachment pages from the grid's lines and the header boxes:
// the 101 columns, eight lines a page by income type with running entry
// numbers, the baht and satang split and the page sums, the filing date,
// and the lines and dates that cannot be printed, refused by name.
#include "LinePageChecks.h"
#include "Pnd1TestLines.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd1test;

namespace {

// The builder takes its lines as a grid and its header as named boxes, both made by the test
// helpers. changes is keyed by box name, such as PRINT_DATE, so a case states just the boxes it
// varies.
lineentry::PageBuild buildPnd1Pages(const std::vector<Line>& lines, const QHash<QString, QString>& changes = {})
{
    return pnd1::createRecordset(grid(lines), boxes(header(changes)));
}

// Passes when run throws a vb::Error with the type mismatch number and a description that holds
// all the texts in named. A run that returns normally is a failure, and an exception of another
// type is not caught here.
void expectRefusalNaming(const std::function<void()>& run, const QStringList& named)
{
    try {
        run();
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        for (const QString& text : named)
            EXPECT_TRUE(e.description().contains(text)) << e.description().toStdString() << " / " << text.toStdString();
    }
}

}  // namespace

// The expected list is built by hand in the order the columns must have: 4 leading columns, 8
// slots of 11 and 9 at the foot, 4 + 88 + 9 = 101. Columns are compared by position, so one that
// has moved fails just as one with another name does.
TEST(Pnd1Pages, TheFormsColumnsInOrderWithTheirKindsAndSizes)
{
    struct Declared {
        QString name;
        int type;
        int size;
    };
    const int text = ado::adVarWChar;
    const int currency = ado::adCurrency;
    const int integer = ado::adInteger;
    std::vector<Declared> expected = {
        {"id", integer, 0}, {"vat_id", text, 20}, {"branch_id", text, 5}, {"Gtype", text, 100}};
    for (int n = 1; n <= 8; ++n) {
        const QString s = QString::number(n);
        // One slot for each line of the page, with the slot number after the stem: gid1 to case1,
        // then gid2 to case2. The satang columns carry it in the middle, as in salary1c.
        const Declared slot[] = {{"gid" + s, integer, 0},        {"type" + s, text, 100},    {"name" + s, text, 100},
                                 {"cardid" + s, text, 20},       {"vatid" + s, text, 20},    {"date" + s, text, 20},
                                 {"salary" + s, currency, 0},    {"salary" + s + "c", text, 2},
                                 {"employee" + s, currency, 0},  {"employee" + s + "c", text, 2},
                                 {"case" + s, text, 1}};
        expected.insert(expected.end(), std::begin(slot), std::end(slot));
    }
    const Declared foot[] = {{"salarysum", currency, 0}, {"salarysumc", text, 2}, {"employeesum", currency, 0},
                             {"employeesumc", text, 2},  {"pay_day", integer, 0}, {"pay_month", text, 20},
                             {"pay_year", integer, 0},   {"pay_name", text, 100}, {"pay_position", text, 100}};
    expected.insert(expected.end(), std::begin(foot), std::end(foot));
    ASSERT_EQ(expected.size(), 101u);

    // The page set is built from no lines at all, so the columns must be there even when there is
    // no row to fill.
    const auto rs = buildPnd1Pages({}).rs;
    ASSERT_EQ(rs->fieldCount(), 101);
    for (int i = 0; i < 101; ++i) {
        const Declared& column = expected[size_t(i)];
        SCOPED_TRACE(column.name.toStdString());
        EXPECT_EQ(rs->Fields(i).Name(), column.name);
        EXPECT_EQ(rs->Fields(i).Type(), column.type);
        // Sizes count for the text columns alone; the 0 given for the integer and currency columns
        // is not compared.
        if (column.type == text) {
            EXPECT_EQ(rs->Fields(i).DefinedSize(), column.size);
        }
    }
}

// start is a character position in the list, counted from 1, while count is a number of entries.
// In 1:2:3:4:5:6:7:8:9:10 the entries 1 to 8 take two characters each with their colon, so 9
// stands at character 17 and a count of 2 gives 9:10. In 10:11:12 the first entry takes three
// characters, so 11 starts at 4.
TEST(Pnd1Pages, CutPositionsTakesARunOfRowNumbers)
{
    struct Case {
        const char* list;
        qint16 start;
        qint16 count;
        const char* cut;
    } cases[] = {
        {"3:4:9", 1, 3, "3:4:9"},  {"3:4:9", 1, 2, "3:4"},          {"3:4:9", 5, 1, "9"},
        {"7", 1, 1, "7"},          {"1:2:3:4:5:6:7:8:9:10", 17, 2, "9:10"},
        {"10:11:12", 4, 2, "11:12"}, {"1:2:3:4:5:6:7:8:9", 1, 8, "1:2:3:4:5:6:7:8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        SCOPED_TRACE(c.start);
        EXPECT_EQ(lineentry::cutPositions(QString::fromLatin1(c.list), c.start, c.count), QString::fromLatin1(c.cut));
    }
}

// Pages go type by type, eight lines at most, the numbers running on over
// the pages; a page never mixes types, a row without a type is on none.
TEST(Pnd1Pages, EightLinesAPageByIncomeType)
{
    using Page = ExpectedPage;
    // 3 lines of type 1, 1 of type 2 and 10 of type 4, mixed in the grid
    // with a row that has no type.
    std::vector<Line> mixed;
    // Row numbers in the expected pages are positions in this array, counted from 1. Type 1 stands
    // at 2, 6 and 11 and type 2 at 5. The 0 at position 7 is the row without a type, which is why
    // 7 is in no expected page.
    const int types[] = {4, 1, 4, 4, 2, 1, 0, 4, 4, 4, 1, 4, 4, 4, 4};
    for (int type : types) {
        Line l;
        l.type = type;
        mixed.push_back(l);
    }
    // A page is given as its type, its first entry number, its line count and the grid rows it
    // takes. In the mixed case types 1 and 2 use entries 1 to 4, so type 4 starts at 5; its first
    // page takes eight and the second goes on at 13. typeLineCount has one place for each of the
    // types 1 to 5, with 0 for a type that has no line.
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<Page> pages;
        std::vector<qint16> typeLineCount;
    } cases[] = {
        {"no lines", {}, {}, {0, 0, 0, 0, 0}},
        {"3 of type 1, 1 of type 2, 10 of type 4",
         mixed,
         {{"1", 1, 3, "2:6:11"}, {"2", 4, 1, "5"}, {"4", 5, 8, "1:3:4:8:9:10:12:13"}, {"4", 13, 2, "14:15"}},
         {3, 1, 0, 10, 0}},
        {"8 of type 1", linesOfType(1, 8), {{"1", 1, 8, "1:2:3:4:5:6:7:8"}}, {8, 0, 0, 0, 0}},
        {"9 of type 1", linesOfType(1, 9), {{"1", 1, 8, "1:2:3:4:5:6:7:8"}, {"1", 9, 1, "9"}}, {9, 0, 0, 0, 0}},
        {"16 of type 4",
         linesOfType(4, 16),
         {{"4", 1, 8, "1:2:3:4:5:6:7:8"}, {"4", 9, 8, "9:10:11:12:13:14:15:16"}},
         {0, 0, 0, 16, 0}},
        {"type 5 only", linesOfType(5, 2), {{"5", 1, 2, "1:2"}}, {0, 0, 0, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lineentry::PageBuild b = buildPnd1Pages(c.lines);
        EXPECT_EQ(b.pages.typeLineCount, c.typeLineCount);
        expectLinePages(b, c.pages, 8, {"gid", "type", "name", "cardid", "salary", "salary#c", "case"});
    }
}

TEST(Pnd1Pages, ASlotHoldsItsLinesCells)
{
    // Income and tax are left at the defaults of Line, which the table below expects as 15000 and
    // 250. With a single line on the page, the page sums must equal the slot's own amounts.
    Line l;
    l.type = 3;
    l.name = QStringLiteral("นางสาวทดสอบ ระบบ");
    l.payDate = QStringLiteral("05/03/67");
    l.condition = 3;
    l.cardId = QStringLiteral("3100500123456");
    l.vatId = QStringLiteral("1234567890");
    const lineentry::PageBuild b = buildPnd1Pages({l});
    ado::Recordset& rs = *b.rs;
    rs.MoveFirst();
    const std::pair<const char*, const char*> cells[] = {
        {"id", "1"},           {"vat_id", "0105551234567"}, {"branch_id", "0001"},    {"Gtype", "3"},
        {"gid1", "1"},         {"type1", "3"},              {"name1", "นางสาวทดสอบ ระบบ"}, {"cardid1", "3100500123456"},
        {"vatid1", "1234567890"}, {"date1", "05/03/67"},    {"salary1", "15000"},     {"salary1c", "00"},
        {"employee1", "250"},  {"employee1c", "00"},        {"case1", "3"},           {"salarysum", "15000"},
        {"salarysumc", "00"},  {"employeesum", "250"},      {"employeesumc", "00"},   {"pay_day", "15"},
        {"pay_month", "มีนาคม"}, {"pay_year", "2567"},       {"pay_name", "นางผู้จ่าย เงินเดือน"},
        {"pay_position", "ผู้จัดการ"},
    };
    for (const auto& [column, text] : cells)
        EXPECT_EQ(pageRowCell(rs, QString::fromLatin1(column)), QString::fromUtf8(text)) << column;
    // The condition editor is left showing the last printed line's.
    EXPECT_EQ(b.lastCondition, QStringLiteral("ออกให้ครั้งเดียว"));
}

// Amounts are split by their "#,##0.00" text; an empty cell (an employee
// without a monthly tax) reads as 0.00; each page sums its own lines.
TEST(Pnd1Pages, BahtAndSatangAndThePageSums)
{
    // The amount is brought to two decimals before it is cut at the point, so 1234.5 gives 1234
    // and 50. Grouping commas are dropped from the baht, and the sign stays with it: -12.30 gives
    // -12 and 30.
    struct Case {
        const char* income;
        const char* baht;
        const char* satang;
    } cases[] = {
        {"1,234.50", "1234", "50"}, {"0.00", "0", "00"},        {"", "0", "00"},
        {"1,234,567.89", "1234567", "89"}, {"1234.5", "1234", "50"}, {"-12.30", "-12", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        Line l;
        l.income = QString::fromLatin1(c.income);
        l.tax = QString();
        const auto rs = buildPnd1Pages({l}).rs;
        rs->MoveFirst();
        EXPECT_EQ(pageRowCell(*rs, "salary1"), QString::fromLatin1(c.baht));
        EXPECT_EQ(pageRowCell(*rs, "salary1c"), QString::fromLatin1(c.satang));
        EXPECT_EQ(pageRowCell(*rs, "employee1"), QStringLiteral("0"));
        EXPECT_EQ(pageRowCell(*rs, "employee1c"), QStringLiteral("00"));
        EXPECT_EQ(pageRowCell(*rs, "employeesumc"), QStringLiteral("00"));
    }

    // Two lines of type 1 on the first page, one of type 2 on the next.
    std::vector<Line> lines(3);
    // The first page's income is 1,000.25 + 2,000.80 = 3,001.05, so the satang carry into the baht
    // and the 5 left over is written 05. Summing the two columns apart would give 3000 and 105.
    // The empty tax adds nothing to 10.10.
    lines[0].income = QStringLiteral("1,000.25");
    lines[0].tax = QStringLiteral("10.10");
    lines[1].income = QStringLiteral("2,000.80");
    lines[1].tax = QString();
    lines[2].type = 2;
    lines[2].income = QStringLiteral("500.00");
    lines[2].tax = QStringLiteral("5.05");
    const auto rs = buildPnd1Pages(lines).rs;
    rs->MoveFirst();
    EXPECT_EQ(pageRowCell(*rs, "salarysum"), QStringLiteral("3001"));
    EXPECT_EQ(pageRowCell(*rs, "salarysumc"), QStringLiteral("05"));
    EXPECT_EQ(pageRowCell(*rs, "employeesum"), QStringLiteral("10"));
    EXPECT_EQ(pageRowCell(*rs, "employeesumc"), QStringLiteral("10"));
    // The second page begins its sums afresh: 500.00 and 5.05 are the type 2 line's own amounts,
    // with nothing brought over from type 1.
    rs->MoveNext();
    EXPECT_EQ(pageRowCell(*rs, "salarysum"), QStringLiteral("500"));
    EXPECT_EQ(pageRowCell(*rs, "salarysumc"), QStringLiteral("00"));
    EXPECT_EQ(pageRowCell(*rs, "employeesum"), QStringLiteral("5"));
    EXPECT_EQ(pageRowCell(*rs, "employeesumc"), QStringLiteral("05"));
}

TEST(Pnd1Pages, TheFilingDateOnEveryPage)
{
    // A year of either calendar is taken: 2024 becomes 2024 + 543 = 2567, while 2567 stays as it
    // is. The day is a number, so 05 is read back as 5.
    struct Case {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
    } cases[] = {
        {"15/03/2567", "15", "มีนาคม", "2567"},
        {"15/03/2024", "15", "มีนาคม", "2567"},
        {"05/12/2566", "5", "ธันวาคม", "2566"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // Nine lines of one type make two pages, so the loop below meets the date on a full page
        // and on the one after it.
        const auto rs = buildPnd1Pages(linesOfType(1, 9), {{"PRINT_DATE", QString::fromLatin1(c.date)}}).rs;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            EXPECT_EQ(pageRowCell(*rs, "pay_day"), QString::fromLatin1(c.day));
            EXPECT_EQ(pageRowCell(*rs, "pay_month"), QString::fromUtf8(c.month));
            EXPECT_EQ(pageRowCell(*rs, "pay_year"), QString::fromLatin1(c.year));
        }
    }
}

// A line or a date the pages cannot hold stops the build with a message
// naming it; nothing is built.
TEST(Pnd1Pages, WhatCannotBePrintedIsNamed)
{
    struct Case {
        const char* name;
        Line line;
        const char* date;
        QStringList named;
    };
    Line badIncome;
    badIncome.income = QStringLiteral("หนึ่งพัน");
    Line badTax;
    badTax.tax = QStringLiteral("12.3.4");
    Line noCondition;
    noCondition.condition = 0;
    const Case cases[] = {
        {"an income that is no amount", badIncome, "15/03/2567", {"บรรทัดที่ 2", "เงินได้", "หนึ่งพัน"}},
        {"a tax that is no amount", badTax, "15/03/2567", {"บรรทัดที่ 2", "ภาษี", "12.3.4"}},
        {"no condition", noCondition, "15/03/2567", {"บรรทัดที่ 2", "เงื่อนไข"}},
        {"an empty filing date", Line{}, "", {"วันที่ยื่นแบบ"}},
        {"a filing date of two parts", Line{}, "15/2567", {"วันที่ยื่นแบบ", "15/2567"}},
        {"a filing date with a word", Line{}, "สิบห้า/03/2567", {"วันที่ยื่นแบบ", "สิบห้า/03/2567"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A default line goes ahead of the case's own, so a refused line must be named as row 2.
        // The date cases have default lines in both places, because the date is read once there is
        // something to print.
        expectRefusalNaming([&] { buildPnd1Pages({Line{}, c.line}, {{"PRINT_DATE", QString::fromUtf8(c.date)}}); },
                            c.named.isEmpty() ? QStringList() : c.named);
    }
    // With no line to print the filing date is not read.
    EXPECT_EQ(buildPnd1Pages({}, {{"PRINT_DATE", ""}}).pageCount, 0);
}

// Texts longer than their page column are cut to it, as every page builder
// cuts; the branch's column takes the five digits of a branch number.
TEST(Pnd1Pages, LongTextsAreCutToTheirColumns)
{
    Line l;
    // The letter is a single UTF-16 unit, so size() counts characters here: 150 go in and 100, the
    // declared width of name1, come out.
    l.name = QString(150, QChar(0x0E01));
    const auto rs = buildPnd1Pages({l}, {{"PUHARK_BRANCH", "123456"}}).rs;
    rs->MoveFirst();
    EXPECT_EQ(pageRowCell(*rs, "name1").size(), 100);
    EXPECT_EQ(pageRowCell(*rs, "branch_id"), QStringLiteral("12345"));
}
