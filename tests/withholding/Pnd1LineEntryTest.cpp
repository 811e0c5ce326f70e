// New PND1 lines copied from the employees, removal, the duplicate check
// and the name column's width as the lines grow: the chooser's entries,
// all employees by number then name, one employee by name (a quote in the
// name is a value), a last line without a type taken first, the only line
// removed.

#include "Pnd1LineTestSupport.h"
#include "Pnd1ShownGrid.h"
#include "WindowFixture.h"

#include "core/linegrid/LineGridView.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "withholding/returns/LineEntryLines.h"

#include <gtest/gtest.h>

using namespace pnd1test;
namespace p1 = pnd1lines;

namespace {

// Checks how lines get into and out of a return's table. FillPayeeCombo reads the chooser's
// entries from EMPLOYEE; AddGrid takes an entry's index and text, copies the matching employees
// into the table and returns the index of the last line it wrote, or -1 for an empty chooser.
// CmdDelete takes a line out by its index, and CheckDuplicate looks over the lines held. Tests
// that read employees use the three rows set up here; the duplicate and removal tests fill the
// table directly.
struct Pnd1LineEntry : windowtest::WindowFixture {
    void SetUp() override
    {
        WindowFixture::SetUp();
        // Inserted out of number order, so that sorting shows. E01's tax is NULL and E03's is 0:
        // the first must give an empty cell, the second "0.00".
        db->run(QStringLiteral(
            "INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, SALARY, HARKPASE, CARDID, VATID) VALUES "
            "('E02', 'นาย ข', 20000, 500.5, '3100500123456', NULL),"
            "('E01', 'นาง ก', 15000.25, NULL, NULL, '0105550000001'),"
            "('E03', 'Mr O''Neil', 1234.5, 0, NULL, NULL)"));
    }
    // Shown in the lines as 05/03/67, the year being Buddhist: 2024 + 543 = 2567.
    const QDate today{2024, 3, 5};
};

// A line's cells as "type|name|date|income|tax|condition|return|number|card|vat|id".
QString lineCellsOf(const LineEntryLines& lines, int line)
{
    // An empty cell still gives its separator, so a value in the wrong column cannot pass.
    QStringList cells;
    for (int c = p1::ColType; c < p1::ColumnCount; ++c)
        cells << lines.table().shownText(line, c);
    return cells.join(QLatin1Char('|'));
}

}  // namespace

TEST_F(Pnd1LineEntry, TheChooserOffersAllEmployeesThenEachName)
{
    LineEntryLines lines(p1::Data());
    const QStringList entries = lines.FillPayeeCombo();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], QStringLiteral(" พนักงานทุกคน"));
    EXPECT_TRUE(entries.contains(QStringLiteral("Mr O'Neil")));

    // A row made outside the program, without a name: it cannot be picked
    // by name, and all employees still take it in.
    db->run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, SALARY) VALUES ('E00', 100)"));
    EXPECT_EQ(lines.FillPayeeCombo().size(), 4);
    // Four employees take the blank first row and three more, so the last line is index 3. E00
    // leads by its number though it has no name.
    EXPECT_EQ(lines.AddGrid(0, entries[0], QStringLiteral("4"), today), 3);
    EXPECT_EQ(lines.table().shownText(0, p1::ColEmployeeNo), QStringLiteral("E00"));
    EXPECT_EQ(lines.countDetail(), 4);

    db->run(QStringLiteral("DELETE FROM EMPLOYEE"));
    EXPECT_TRUE(lines.FillPayeeCombo().isEmpty()) << "no employee, no entry";
    EXPECT_EQ(lines.AddGrid(-1, QString(), QStringLiteral("4"), today), -1) << "an empty chooser adds nothing";
}

TEST_F(Pnd1LineEntry, AddingAllTakesTheBlankRowThenAppendsByNumber)
{
    LineEntryLines lines(p1::Data());
    EXPECT_EQ(lines.AddGrid(0, QStringLiteral(" พนักงานทุกคน"), QStringLiteral("4"), today), 2);
    ASSERT_EQ(lines.table().lineCount(), 3);
    EXPECT_EQ(lineCellsOf(lines, 0),
              QStringLiteral("ประเภท 1|นาง ก|05/03/67|15,000.25||หักภาษี ณ ที่จ่าย|4|E01||0105550000001|"))
        << "no monthly tax on file: the tax cell stays empty";
    EXPECT_EQ(lineCellsOf(lines, 1),
              QStringLiteral("ประเภท 1|นาย ข|05/03/67|20,000.00|500.50|หักภาษี ณ ที่จ่าย|4|E02|3100500123456||"));
    EXPECT_EQ(lines.table().shownText(2, p1::ColEmployeeNo), QStringLiteral("E03"));

    // Adding all again appends a second set; the save would refuse it.
    EXPECT_FALSE(lines.CheckDuplicate());
    EXPECT_EQ(lines.AddGrid(0, QStringLiteral(" พนักงานทุกคน"), QStringLiteral("4"), today), 5);
    EXPECT_TRUE(lines.CheckDuplicate());
}

TEST_F(Pnd1LineEntry, AddingOneFindsItsNameAsAValue)
{
    struct Case {
        const char* name;
        int linesAfter;
    } cases[] = {
        {"Mr O'Neil", 1},
        {"นาย ข", 2},
        {"x' OR '1'='1", 2},  // nobody of that name
        {"นาย ข", 3},
    };
    // One table runs through all the cases, so linesAfter adds up. The first name takes the blank
    // row and gives 1, not 2.
    LineEntryLines lines(p1::Data());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index stays 2 for each name: anything but the "all" entry's 0 will do, and the text
        // finds the employee. Were the third name pasted into the SQL text, it would match every
        // employee; as a value it matches none and the count stays at 2.
        lines.AddGrid(2, QString::fromUtf8(c.name), QStringLiteral("4"), today);
        EXPECT_EQ(lines.table().lineCount(), c.linesAfter);
    }
    EXPECT_EQ(lines.table().shownText(0, p1::ColIncome), QStringLiteral("1,234.50"));
    EXPECT_EQ(lines.table().shownText(0, p1::ColTax), QStringLiteral("0.00"));
    EXPECT_TRUE(lines.CheckDuplicate()) << "one employee added twice under one type";
}

TEST(Pnd1Duplicates, OneEmployeeMayHaveOneLinePerType)
{
    // Lines clash when type and name are both equal, compared exactly: a trailing blank or another
    // letter case makes another name.
    struct Case {
        const char* name;
        std::vector<LineRow> lines;
        bool duplicate;
    } cases[] = {
        {"two types of one employee", {line(1, "ก", "1.00", "0"), line(2, "ก", "1.00", "0")}, false},
        {"one type, other pay date and condition",
         {line(1, "ก", "1.00", "0", 1), [] {
              // Income, tax, condition and pay date all differ here, and the pair is still a
              // duplicate.
              LineRow r = line(1, "ก", "9.00", "1.00", 3);
              r[p1::ColPayDate] = QStringLiteral("06/03/67");
              return r;
          }()},
         true},
        {"names that differ by a blank", {line(1, "ก", "1.00", "0"), line(1, "ก ", "1.00", "0")}, false},
        {"names that differ by letter case", {line(1, "Ann", "1.00", "0"), line(1, "ann", "1.00", "0")}, false},
        {"the pair far apart",
         {line(1, "ก", "1", "0"), line(2, "ข", "1", "0"), line(3, "ค", "1", "0"), line(1, "ก", "1", "0")},
         true},
        {"no line", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineEntryLines lines(p1::Data());
        lines.table().assign(c.lines);
        EXPECT_EQ(lines.CheckDuplicate(), c.duplicate);
    }
}

TEST(Pnd1Removal, TheOnlyLineIsEmptiedAndTheSelectedOneGoes)
{
    // Selected lines count from 0. A lone line goes even with the header current, while three
    // lines then stay as they are.
    struct Case {
        const char* name;
        int lines;
        int selected;  // -1: the header row is current
        QStringList namesAfter;
    } cases[] = {
        {"the only line, selected", 1, 0, {}},
        {"the only line, header current", 1, -1, {}},
        {"the middle one", 3, 1, {QStringLiteral("n1"), QStringLiteral("n3")}},
        {"the last one", 3, 2, {QStringLiteral("n1"), QStringLiteral("n2")}},
        {"the header current removes nothing",
         3,
         -1,
         {QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n3")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineEntryLines lines(p1::Data());
        std::vector<LineRow> rows;
        for (int k = 1; k <= c.lines; ++k)
            rows.push_back(line(1, QStringLiteral("n%1").arg(k), "1.00", "0.00"));
        lines.table().assign(rows);
        lines.CmdDelete(c.selected);
        QStringList names;
        // With the only line removed the table must yield no row at all; a blank one kept in it
        // would give a list of one empty name.
        for (const LineRow& row : lines.table().lines())
            names << row[p1::ColName].text();
        EXPECT_EQ(names, c.namesAfter);
    }
}

TEST_F(Pnd1LineEntry, AfterRemovingTheOnlyLineTheNextAddFillsItsRow)
{
    LineEntryLines lines(p1::Data());
    lines.AddGrid(1, QStringLiteral("นาย ข"), QStringLiteral("4"), today);
    lines.CmdDelete(0);
    EXPECT_EQ(lines.countDetail(), 0);
    MapBoxes boxes;
    boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
    lines.ComputeTotals(boxes);
    EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 2), QStringLiteral("0.00"));
    // Index 0 shows that the new line took the first row instead of going below an empty one.
    EXPECT_EQ(lines.AddGrid(1, QStringLiteral("นาง ก"), QStringLiteral("4"), today), 0);
    EXPECT_EQ(lines.table().lineCount(), 1);
}

TEST_F(Pnd1LineEntry, TheNameColumnNarrowsFromNineLines)
{
    LineEntryLines lines(p1::Data());
    ShownGrid shown(lines);
    forms::FlexGrid& grid = shown.grid;
    // The same employee goes in each time: AddGrid does not refuse duplicates, CheckDuplicate
    // reports them.
    for (int k = 1; k <= 8; ++k)
        lines.AddGrid(2, QStringLiteral("นาย ข"), QStringLiteral("4"), today);
    // One row more than the lines, for the header.
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.ColWidth(p1::ColName), 2950) << "8 lines";
    lines.AddGrid(2, QStringLiteral("นาย ข"), QStringLiteral("4"), today);
    EXPECT_EQ(grid.ColWidth(p1::ColName), 2720) << "9 lines";
    EXPECT_EQ(grid.Row(), 9) << "the last added line is current";
    // Line indexes start at 0 and the grid's line rows at 1, so this removes the ninth line, shown
    // in row 9.
    lines.CmdDelete(8);
    EXPECT_EQ(grid.Rows(), 9);
    EXPECT_EQ(grid.ColWidth(p1::ColName), 2950) << "back to 8 lines";
    EXPECT_EQ(grid.TextMatrix(8, p1::ColName), QStringLiteral("นาย ข"));
}
