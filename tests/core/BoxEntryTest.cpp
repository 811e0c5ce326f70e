// The box-entry protocol on a line table without a window: add, pick,
// write back, the pending edit and its question, delete.

#include "core/linegrid/BoxEntry.h"
#include "core/linegrid/LineGridView.h"
#include "core/values/Money.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// These positions index the table's column list below, each LineRow and the boxes alike, so a
// change of order has to be made in all of them together.
enum { BoxColNo, BoxColName, BoxColAmount };

// The boxes of a window, as the protocol sees them through its hooks.
struct BoxEntryTest : ::testing::Test {
    // The trailing BoxColName makes the name the key column: a line with an empty name counts as a
    // line without key, which can't be picked and which the next add fills. The amount column
    // turns typed text into Money and shows it with two decimals.
    LineTable table{{{QStringLiteral("ลำดับ"), 500},
                     {QStringLiteral("รายการ"), 3000},
                     {QStringLiteral("จำนวนเงิน"), 1300, 0, LineFormat::Amount}},
                    BoxColName};
    // type() fills this as the user would, and the showInBoxes hook overwrites it when a line is
    // picked.
    LineRow boxes;            // what the boxes hold
    bool refuses = false;     // the window refuses what is typed
    bool answerYes = true;    // the answer to the pending edit's question
    int questions = 0;
    bool pickShown = false;
    std::vector<BoxEntryChange> changes;
    // Declared last on purpose: members are built in declaration order, so the table and the state
    // the hooks reach through this exist before the entry gets them. The null view means that only
    // the table changes, with no grid to refresh.
    BoxEntry entry{table, nullptr, BoxColNo, hooks()};

    BoxEntry::Hooks hooks()
    {
        BoxEntry::Hooks h;
        // An empty optional is how a window refuses its input; the line argument is ignored
        // because these boxes give the same row for any line.
        h.typedLine = [this](int) -> std::optional<LineRow> {
            if (refuses)
                return std::nullopt;
            return boxes;
        };
        h.showInBoxes = [this](const LineRow& row) { boxes = row; };
        h.showPick = [this](bool picked) { pickShown = picked; };
        // Kept in order, so a test can check both that a change was reported and that a refused
        // one was not.
        h.linesChanged = [this](BoxEntryChange change) { changes.push_back(change); };
        h.confirmEdit = [this] {
            ++questions;
            return answerYes;
        };
        return h;
    }

    void type(const char* name, const char* amount)
    {
        // The number box stays empty: the entry supplies the line number itself, which is why
        // names() can expect "1:pen" from a row typed without one.
        boxes = {QString(), QString::fromUtf8(name), QString::fromUtf8(amount)};
        // Filling the boxes from code tells the entry nothing, so the key press has to be reported
        // by hand. Only then can an edit of a picked line become pending.
        entry.markTyped();
    }
    void add(const char* name, const char* amount)
    {
        type(name, amount);
        // A failed ASSERT leaves this helper only, not the calling test, which goes on with one
        // line fewer.
        ASSERT_TRUE(entry.add());
    }
    QStringList names() const
    {
        // Joins number and name as shown, for example "2:ink", so one comparison covers order,
        // numbering and content.
        QStringList out;
        for (int l = 0; l < table.lineCount(); ++l)
            out << table.shownText(l, BoxColNo) + QLatin1Char(':') + table.shownText(l, BoxColName);
        return out;
    }
};

TEST_F(BoxEntryTest, AddNumbersTheLinesFromOne)
{
    add("pen", "10.00");
    add("ink", "2.00");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:pen"), QStringLiteral("2:ink")}));
    EXPECT_EQ(changes, (std::vector<BoxEntryChange>{BoxEntryChange::Added, BoxEntryChange::Added}));

    // A refused add must leave both the lines and the list of changes as they were.
    refuses = true;
    type("pad", "x");
    EXPECT_FALSE(entry.add());
    EXPECT_EQ(table.lineCount(), 2);
    EXPECT_EQ(changes.size(), 2u);

    // A last line left without a name takes the next one typed.
    refuses = false;
    // This line has an amount but no key, so "pad" replaces it, amount included, and the count
    // ends at three rather than four.
    table.addLine({QString(), QString(), QStringLiteral("9.00")});
    add("pad", "3.00");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:pen"), QStringLiteral("2:ink"), QStringLiteral("3:pad")}));
}

TEST_F(BoxEntryTest, PickAndWriteBackChangeOnlyThePickedLine)
{
    add("pen", "10.00");
    add("ink", "2.00");
    ASSERT_TRUE(entry.pick(0));
    EXPECT_TRUE(pickShown);
    EXPECT_EQ(entry.pickedLine(), 0);
    EXPECT_EQ(boxes[BoxColName].text(), QStringLiteral("pen"));
    EXPECT_EQ(boxes[BoxColAmount], LineValue(Money::fromWhole(10))) << "the boxes get the typed values";
    EXPECT_FALSE(entry.isPending());

    // The write goes to the line picked above, not to the last one; "ink" has to come through
    // untouched.
    type("pencil", "12.00");
    ASSERT_TRUE(entry.writeBack());
    EXPECT_FALSE(pickShown);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:pencil"), QStringLiteral("2:ink")}));
    EXPECT_EQ(table.shownText(0, BoxColAmount), QStringLiteral("12.00"));
    EXPECT_EQ(table.amount(0, BoxColAmount), Money::fromWhole(12));
    EXPECT_EQ(changes.back(), BoxEntryChange::Written);

    // A click on a line without key, or on no line, picks nothing.
    table.addLine(LineRow(3));
    entry.endPick();
    // With pen, ink and the empty line in the table, 2 is a line without key, 3 is one past the
    // end and -1 is no line at all.
    for (const int line : {2, 3, -1}) {
        entry.pick(line);
        EXPECT_FALSE(pickShown);
        EXPECT_EQ(entry.pickedLine(), -1);
    }
}

TEST_F(BoxEntryTest, APendingEditIsSettledBeforeTheNextPick)
{
    struct Case {
        const char* name;
        bool typed;
        bool yes;
        bool refused;
        bool picks;             // the click on line 1 picks it
        const char* firstLine;  // line 0 afterwards
        int questions;
    };
    const Case cases[] = {
        {"no key since the pick asks nothing", false, true, false, true, "pen", 0},
        {"yes writes the row back and keeps it picked", true, true, false, true, "pencil", 1},
        {"no writes nothing", true, false, false, true, "pen", 1},
        {"a refused yes stays pending and picks nothing", true, true, true, false, "pen", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so table, changes, counter, refusal and pick are all put
        // back first. A refusal or a pick left from the case before would disturb the two adds.
        table.clear();
        changes.clear();
        questions = 0;
        refuses = false;
        entry.endPick();
        add("pen", "10.00");
        add("ink", "2.00");
        entry.pick(0);
        if (c.typed)
            type("pencil", "12.00");
        // Set only after the adds and the first pick, because a refusing window would already have
        // stopped add("pen").
        answerYes = c.yes;
        refuses = c.refused;
        EXPECT_EQ(entry.pick(1), c.picks);
        EXPECT_EQ(table.shownText(0, BoxColName), QString::fromUtf8(c.firstLine));
        EXPECT_EQ(questions, c.questions);
        // The written line's row was the current one after a Yes: it stays
        // picked.
        const bool wrote = c.typed && c.yes && !c.refused;
        EXPECT_EQ(entry.pickedLine(), c.picks && !wrote ? 1 : 0);
        EXPECT_EQ(entry.isPending(), c.refused);
    }
}

// Typing for a new line marks the entry as typed too, but with no picked line there is nothing to
// write back. Settling then succeeds without the question and clears the mark.
TEST_F(BoxEntryTest, SettlingWithNoPickShownAsksNothing)
{
    add("pen", "10.00");
    entry.markTyped();
    EXPECT_TRUE(entry.settlePending());
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(entry.isPending());
}

TEST_F(BoxEntryTest, RemoveRenumbersTheLinesLeft)
{
    add("pen", "10.00");
    add("ink", "2.00");
    add("pad", "3.00");
    entry.pick(1);
    entry.remove(0);
    EXPECT_FALSE(pickShown);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:ink"), QStringLiteral("2:pad")}));
    EXPECT_EQ(changes.back(), BoxEntryChange::Removed);

    changes.clear();
    entry.remove(-1);  // no current row: nothing
    entry.remove(2);   // past the last line: nothing
    EXPECT_EQ(table.lineCount(), 2);
    EXPECT_TRUE(changes.empty());
    entry.remove(1);
    entry.remove(0);
    EXPECT_EQ(names(), QStringList());
    EXPECT_EQ(table.filledCount(), 0);
    // The grid's blank row of the empty table: removing it changes nothing
    // in the table but is reported, as any removal.
    changes.clear();
    entry.remove(0);
    EXPECT_EQ(changes, std::vector<BoxEntryChange>{BoxEntryChange::Removed});
    entry.remove(1);
    EXPECT_EQ(changes.size(), 1u);

    // A pick whose line went writes nothing and ends.
    add("pen", "10.00");
    add("ink", "2.00");
    entry.pick(1);
    entry.remove(1);
    type("pad", "3.00");
    EXPECT_TRUE(entry.writeBack());
    EXPECT_EQ(entry.pickedLine(), -1);
    EXPECT_EQ(names(), QStringList{QStringLiteral("1:pen")});
}

TEST_F(BoxEntryTest, TheGridShowsTheLinesUnderTheCaptionsAndABlankRowForNone)
{
    forms::Form form{QStringLiteral("frmBoxes")};
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    LineGridView view(grid, table, {});
    view.setUp();
    view.layOut();
    // The fixture's own entry has no view, so a second one is built on the same table and hooks;
    // its changes reach the grid through the view.
    BoxEntry shown(table, &view, BoxColNo, hooks());
    const auto rowTexts = [&grid](int row) {
        QStringList out;
        for (int c = BoxColNo; c <= BoxColAmount; ++c)
            out << grid.TextMatrix(row, c);
        return out;
    };
    boxes = {QString(), QStringLiteral("pen"), QStringLiteral("1234.5")};
    ASSERT_TRUE(shown.add());
    boxes = {QString(), QStringLiteral("ink"), QStringLiteral("2")};
    ASSERT_TRUE(shown.add());
    // Three rows are the caption row and two lines.
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(rowTexts(1), (QStringList{QStringLiteral("1"), QStringLiteral("pen"), QStringLiteral("1,234.50")}));
    EXPECT_EQ(rowTexts(2), (QStringList{QStringLiteral("2"), QStringLiteral("ink"), QStringLiteral("2.00")}));

    shown.remove(gridRowLine(1));
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(rowTexts(1), (QStringList{QStringLiteral("1"), QStringLiteral("ink"), QStringLiteral("2.00")}));
    shown.remove(gridRowLine(1));
    // The count stays at two although the table is empty, because the caption row keeps one row
    // below it, cleared instead of removed.
    ASSERT_EQ(grid.Rows(), 2);
    EXPECT_EQ(rowTexts(1), (QStringList{QString(), QString(), QString()})) << "the only row stays blank";
    EXPECT_TRUE(table.isEmpty());
    // Numbered, the blank row shows "1" as every row shows its number.
    view.showNumbers(BoxColNo);
    EXPECT_EQ(rowTexts(1), (QStringList{QStringLiteral("1"), QString(), QString()}));

    boxes = {QString(), QStringLiteral("pad"), QStringLiteral("3")};
    ASSERT_TRUE(shown.add());
    ASSERT_EQ(grid.Rows(), 2) << "the first line takes the blank row";
    EXPECT_EQ(rowTexts(1), (QStringList{QStringLiteral("1"), QStringLiteral("pad"), QStringLiteral("3.00")}));
}

}  // namespace
