// The lines of the SPS1-03/1 and SPS6-09 forms held in memory: who an add
// lists (never one person twice, by identity number or, without one, by
// employee code), which row a new line takes, what a delete removes, and
// the one-of-six reasons of SPS6-09.
#include "socialsecurity/twins/TwinLines.h"

#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

namespace {

using namespace twinlines;

// A leap day, chosen for the year shift: 2024 + 543 = 2567, and 2567 is no leap year in the
// calendar QDate uses. A date moved to 2567 as a QDate would be invalid, so "29/02/2567" can come
// only from putting the shifted year into the text.
const QDate LinesToday(2024, 2, 29);

// The card number comes in as a Variant and not as text, so that a case can pass Null as well as
// an empty string.
Employee employee(const char* code, const char* name, vb::Variant card)
{
    return {vb::Variant(QString::fromUtf8(code)), vb::Variant(QString::fromUtf8(name)), std::move(card)};
}

// E01 and E03 share a name but not a card number. An add that told people apart by name would lose
// E03.
std::vector<Employee> staff()
{
    return {employee("E01", "นายหนึ่ง", vb::Variant("3100100000001")),
            employee("E02", "นางสอง", vb::Variant("3100100000002")),
            employee("E03", "นายหนึ่ง", vb::Variant("3100100000003"))};
}

// The employee codes of the table's lines; a table without lines (the
// grid's blank row) as "-".
QString codes(const LineTable& table, const TwinLineLayout& layout)
{
    // A table without lines has to be caught before the loop, which would otherwise give an empty
    // string.
    if (table.isEmpty())
        return QStringLiteral("-");
    QStringList out;
    for (int line = 0; line < table.lineCount(); ++line) {
        const QString code = table.shownText(line, layout.employeeNo);
        // A line without an employee code also gives "-", so among other lines it stays visible,
        // as in "E01,-,E03". Alone, it reads the same as a table with no line.
        out << (code.isEmpty() ? QStringLiteral("-") : code);
    }
    return out.join(QLatin1Char(','));
}

// Pointers to the two shared layouts, so a test can run the same steps over both forms.
const TwinLineLayout* const Layouts[] = {&registrationLayout(), &terminationLayout()};

TEST(TwinLines, ColumnsOfBothForms)
{
    const TwinLineLayout& reg = registrationLayout();
    const TwinLineLayout& term = terminationLayout();
    EXPECT_EQ(reg.columns.size(), 9u);
    EXPECT_EQ(term.columns.size(), 13u);
    // Clicks and columns are parallel lists: the click at an index belongs to the column at that
    // index, so a column added to one list needs its entry in the other.
    EXPECT_EQ(reg.clicks.size(), reg.columns.size());
    EXPECT_EQ(term.clicks.size(), term.columns.size());
    EXPECT_EQ(reg.clicks[3], CellClick::LastCompanyEditor);
    EXPECT_EQ(reg.clicks[7], CellClick::OtherCompanyEditor);
    EXPECT_EQ(reg.clicks[4], CellClick::Calendar);
    EXPECT_EQ(term.clicks[3], CellClick::Calendar);
    // The reason is the column less 3: column 4 carries caption "1" and column 9 caption "6".
    for (int c = 4; c <= 9; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(term.clicks[size_t(c)], CellClick::Reason);
        EXPECT_EQ(term.columns[size_t(c)].caption, QString::number(c - 3));
    }
    for (int hidden : {0, 5, 6, 8})
        EXPECT_TRUE(reg.columns[size_t(hidden)].hidden) << hidden;
    for (int hidden : {0, 10, 11})
        EXPECT_TRUE(term.columns[size_t(hidden)].hidden) << hidden;
}

TEST(TwinLines, NameColumnNarrowsFromTheEighthLine)
{
    struct Case {
        const TwinLineLayout* layout;
        int lines;
        int width;
    };
    // Seven and eight lines stand on either side of the change. At the eighth the name column
    // gives up 230 on the registration grid (2530 to 2300) and 240 on the termination grid (2290
    // to 2050).
    const Case cases[] = {
        {&registrationLayout(), 1, 2530}, {&registrationLayout(), 7, 2530}, {&registrationLayout(), 8, 2300},
        {&terminationLayout(), 7, 2290},  {&terminationLayout(), 8, 2050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        EXPECT_EQ(nameWidth(*c.layout, c.lines), c.width);
    }
}

TEST(TwinLines, AddListsEveryPersonOnce)
{
    for (const TwinLineLayout* layout : Layouts) {
        SCOPED_TRACE(layout->lineTable.toStdString());
        LineTable table = makeTable(*layout);
        // AddGrid returns how many lines it added, not how many employees it was given, so the
        // repeated add below must return 0.
        EXPECT_EQ(AddGrid(table, *layout, staff(), LinesToday), 3);
        // In the order added.
        EXPECT_EQ(codes(table, *layout), QStringLiteral("E01,E02,E03"));
        // All employees again: nothing new.
        EXPECT_EQ(AddGrid(table, *layout, staff(), LinesToday), 0);
        EXPECT_EQ(table.lineCount(), 3);
        EXPECT_EQ(CountTickedRows(table), 3);

        // A new line: ticked, dated today in the Buddhist era.
        EXPECT_EQ(table.shownText(0, layout->tick), TickMark);
        EXPECT_EQ(table.shownText(0, layout->cardId), QStringLiteral("3100100000001"));
        EXPECT_EQ(table.shownText(0, layout->date), QStringLiteral("29/02/2567"));
    }
}

TEST(TwinLines, OneNameAddsEveryEmployeeOfThatName)
{
    const TwinLineLayout& layout = registrationLayout();
    LineTable table = makeTable(layout);
    // Picks the employees by name in memory, giving E01 and E03 without a database.
    std::vector<Employee> named;
    for (const Employee& e : staff()) {
        if (vb::TextOf(e.name) == QStringLiteral("นายหนึ่ง"))
            named.push_back(e);
    }
    EXPECT_EQ(AddGrid(table, layout, named, LinesToday), 2);
    EXPECT_EQ(codes(table, layout), QStringLiteral("E01,E03"));
    // Of the three only E02 is new. It goes after E03, so the lines keep the order of adding and
    // are not sorted by code.
    EXPECT_EQ(AddGrid(table, layout, staff(), LinesToday), 1);
    EXPECT_EQ(codes(table, layout), QStringLiteral("E01,E03,E02"));
}

TEST(TwinLines, WithoutAnIdentityNumberTheEmployeeCodeDecides)
{
    struct Case {
        const char* name;
        vb::Variant card;
    };
    // Null and the empty string both mean that there is no identity number, and both must fall
    // back to the employee code.
    const Case cases[] = {{"Null CARDID", vb::Variant(vb::Null)}, {"empty CARDID", vb::Variant("")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwinLineLayout& layout = registrationLayout();
        LineTable table = makeTable(layout);
        const std::vector<Employee> first{employee("E09", "นายเก้า", c.card)};
        EXPECT_EQ(AddGrid(table, layout, first, LinesToday), 1);
        // Added again: the same person is not listed twice.
        EXPECT_EQ(AddGrid(table, layout, first, LinesToday), 0);
        // The next employee does not overwrite the line without an identity number.
        EXPECT_EQ(AddGrid(table, layout, staff(), LinesToday), 3);
        EXPECT_EQ(codes(table, layout), QStringLiteral("E09,E01,E02,E03"));
        // Another person without an identity number is listed by its own code.
        EXPECT_EQ(AddGrid(table, layout, {employee("E10", "นางสิบ", c.card)}, LinesToday), 1);
        EXPECT_EQ(codes(table, layout), QStringLiteral("E09,E01,E02,E03,E10"));
    }
}

TEST(TwinLines, DeleteRemovesTheSelectedLineOnly)
{
    struct Case {
        const char* name;
        int lines;
        int selected;  // a line; -1: the heading row
        const char* left;
    };
    const Case cases[] = {
        {"one line is emptied", 1, 0, "-"},
        {"of several the selected goes", 3, 1, "E01,E03"},
        {"the last of several", 3, 2, "E01,E02"},
        {"heading row: nothing", 3, -1, "E01,E02,E03"},
        {"heading row with one line: nothing", 1, -1, "E01"},
        {"blank grid", 0, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TwinLineLayout& layout = terminationLayout();
        LineTable table = makeTable(layout);
        std::vector<Employee> some = staff();
        // Keeps the first lines of the staff list. A case may ask for three at most, since a
        // larger size would append blank employees.
        some.resize(size_t(c.lines));
        AddGrid(table, layout, some, LinesToday);
        CmdDelete(table, c.selected);
        EXPECT_EQ(codes(table, layout), QString::fromUtf8(c.left));
        // A "-" could also be one remaining line without a code, so the tick count confirms that
        // no ticked line is left.
        if (codes(table, layout) == QStringLiteral("-")) {
            EXPECT_EQ(CountTickedRows(table), 0);
        }
    }
}

TEST(TwinLines, OneReasonOfSixOrNone)
{
    const TwinLineLayout& layout = terminationLayout();
    LineTable table = makeTable(layout);
    AddGrid(table, layout, staff(), LinesToday);
    // A new line has reason 1.
    EXPECT_EQ(GetTerminationReason(table, layout, 0), 1);

    struct Step {
        const char* name;
        qint16 column;
        qint16 reason;
    };
    // The steps run one after another on the same line, each starting from the reason the step
    // before left. Column 6 gives 6 - 3 = 3, a second click on column 9 clears reason 6, and
    // column 3, the date, leaves reason 2 as it was.
    const Step steps[] = {
        {"tick reason 3", 6, 3},
        {"switch to reason 6", 9, 6},
        {"clear reason 6", 9, 0},
        {"tick reason 2", 5, 2},
        {"a column that holds no reason", 3, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        CheckReasonColumn(table, layout, 0, s.column);
        EXPECT_EQ(GetTerminationReason(table, layout, 0), s.reason);
        int ticked = 0;
        // GetTerminationReason gives a single number and would not show a second tick, so the
        // marks themselves are counted: one for a reason, none for 0.
        for (int k = 0; k < ReasonCount; ++k)
            ticked += table.shownText(0, layout.firstReason + k) == TickMark ? 1 : 0;
        EXPECT_EQ(ticked, s.reason == 0 ? 0 : 1);
    }
    // The other lines keep theirs; an empty table takes no reason.
    EXPECT_EQ(GetTerminationReason(table, layout, 1), 1);
    LineTable blank = makeTable(layout);
    CheckReasonColumn(blank, layout, 0, 6);
    EXPECT_EQ(GetTerminationReason(blank, layout, 0), 0);
}

TEST(TwinLines, StoredReasonShowsAsItsMark)
{
    struct Case {
        const char* stored;
        int ticked;  // 0: none
    };
    // Stored reasons arrive as text. What is not a number from 1 to 6, such as "7", "x" or an
    // empty text, ticks no column.
    const Case cases[] = {{"1", 1}, {"4", 4}, {"6", 6}, {"0", 0}, {"", 0}, {"7", 0}, {"x", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // getTypeValue answers for one reason column at a time, so all six are asked: "4" gives
        // the tick for column 4 and the empty box for the other five.
        for (qint16 k = 1; k <= ReasonCount; ++k)
            EXPECT_EQ(getTypeValue(k, QString::fromUtf8(c.stored)), k == c.ticked ? TickMark : EmptyBox) << k;
    }
}

}  // namespace
