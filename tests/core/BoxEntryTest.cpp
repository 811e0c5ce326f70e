// The box-entry protocol on a line table without a window: add, pick,
// write back, the pending edit and its question, delete.

#include "core/lines/BoxEntry.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

enum { BoxColNo, BoxColName, BoxColAmount };

// The boxes of a window, as the protocol sees them through its hooks.
struct BoxEntryTest : ::testing::Test {
    LineTable table{{{QStringLiteral("ลำดับ"), 500},
                     {QStringLiteral("รายการ"), 3000},
                     {QStringLiteral("จำนวนเงิน"), 1300, 0, LineFormat::Amount}},
                    BoxColName};
    LineRow boxes;            // what the boxes hold
    bool refuses = false;     // the window refuses what is typed
    bool answerYes = true;    // the answer to the pending edit's question
    int questions = 0;
    bool pickShown = false;
    std::vector<BoxEntryChange> changes;
    BoxEntry entry{table, nullptr, BoxColNo, hooks()};

    BoxEntry::Hooks hooks()
    {
        BoxEntry::Hooks h;
        h.typedLine = [this](int) -> std::optional<LineRow> {
            if (refuses)
                return std::nullopt;
            return boxes;
        };
        h.showInBoxes = [this](const LineRow& row) { boxes = row; };
        h.showPick = [this](bool picked) { pickShown = picked; };
        h.linesChanged = [this](BoxEntryChange change) { changes.push_back(change); };
        h.confirmEdit = [this] {
            ++questions;
            return answerYes;
        };
        return h;
    }

    void type(const char* name, const char* amount)
    {
        boxes = {QString(), QString::fromUtf8(name), QString::fromUtf8(amount)};
        entry.markTyped();
    }
    void add(const char* name, const char* amount)
    {
        type(name, amount);
        ASSERT_TRUE(entry.add());
    }
    QStringList names() const
    {
        QStringList out;
        for (const LineRow& row : table.rows())
            out << row[BoxColNo] + QLatin1Char(':') + row[BoxColName];
        return out;
    }
};

TEST_F(BoxEntryTest, AddNumbersTheLinesAndTakesTheBlankRow)
{
    add("pen", "10.00");
    add("ink", "2.00");
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:pen"), QStringLiteral("2:ink")}));
    EXPECT_EQ(changes, (std::vector<BoxEntryChange>{BoxEntryChange::Added, BoxEntryChange::Added}));

    refuses = true;
    type("pad", "x");
    EXPECT_FALSE(entry.add());
    EXPECT_EQ(table.rowCount(), 2);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(BoxEntryTest, PickAndWriteBackChangeOnlyThePickedRow)
{
    add("pen", "10.00");
    add("ink", "2.00");
    ASSERT_TRUE(entry.pick(1));
    EXPECT_TRUE(pickShown);
    EXPECT_EQ(entry.pickedRow(), 1);
    EXPECT_EQ(boxes[BoxColName], QStringLiteral("pen"));
    EXPECT_FALSE(entry.isPending());

    type("pencil", "12.00");
    ASSERT_TRUE(entry.writeBack());
    EXPECT_FALSE(pickShown);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:pencil"), QStringLiteral("2:ink")}));
    EXPECT_EQ(table.cell(1, BoxColAmount), QStringLiteral("12.00"));
    EXPECT_EQ(changes.back(), BoxEntryChange::Written);

    // A click on a blank row picks nothing.
    table.addLine(LineRow(3));
    entry.endPick();
    entry.pick(3);
    EXPECT_FALSE(pickShown);
    EXPECT_EQ(entry.pickedRow(), 0);
}

TEST_F(BoxEntryTest, APendingEditIsSettledBeforeTheNextPick)
{
    struct Case {
        const char* name;
        bool typed;
        bool yes;
        bool refused;
        bool picks;            // the click on row 2 picks it
        const char* firstRow;  // row 1 afterwards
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
        table.clear();
        changes.clear();
        questions = 0;
        refuses = false;
        entry.endPick();
        add("pen", "10.00");
        add("ink", "2.00");
        entry.pick(1);
        if (c.typed)
            type("pencil", "12.00");
        answerYes = c.yes;
        refuses = c.refused;
        EXPECT_EQ(entry.pick(2), c.picks);
        EXPECT_EQ(table.cell(1, BoxColName), QString::fromUtf8(c.firstRow));
        EXPECT_EQ(questions, c.questions);
        // The written row was the current one after a Yes: it stays picked.
        const bool wrote = c.typed && c.yes && !c.refused;
        EXPECT_EQ(entry.pickedRow(), c.picks && !wrote ? 2 : 1);
        EXPECT_EQ(entry.isPending(), c.refused);
    }
}

TEST_F(BoxEntryTest, SettlingWithNoPickShownAsksNothing)
{
    add("pen", "10.00");
    entry.markTyped();
    EXPECT_TRUE(entry.settlePending());
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(entry.isPending());
}

TEST_F(BoxEntryTest, RemoveRenumbersAndLeavesTheOnlyRowBlank)
{
    add("pen", "10.00");
    add("ink", "2.00");
    add("pad", "3.00");
    entry.pick(2);
    entry.remove(1);
    EXPECT_FALSE(pickShown);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("1:ink"), QStringLiteral("2:pad")}));
    EXPECT_EQ(changes.back(), BoxEntryChange::Removed);

    entry.remove(0);  // no current row: nothing
    EXPECT_EQ(table.rowCount(), 2);
    entry.remove(2);
    entry.remove(1);
    EXPECT_EQ(names(), QStringList{QStringLiteral(":")});
    EXPECT_EQ(table.filledCount(), 0);

    // A pick whose row went writes nothing and ends.
    add("pen", "10.00");
    add("ink", "2.00");
    entry.pick(2);
    entry.remove(2);
    type("pad", "3.00");
    EXPECT_TRUE(entry.writeBack());
    EXPECT_EQ(entry.pickedRow(), 0);
    EXPECT_EQ(names(), QStringList{QStringLiteral("1:pen")});
}

}  // namespace
