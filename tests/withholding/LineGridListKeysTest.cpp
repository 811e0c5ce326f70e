// The type and condition lists of the PND1 and PND2 line grids from the
// keyboard alone, as real key presses: with the list cell current, Alt+Down
// and F4 open its list on the cell's entry, Down moves in it, Enter picks
// and Escape closes it without a change, the current cell staying on its
// row; a list clicked open takes the keys, so that Up and Down open it
// rather than move to another row.

#include "LineGridKeysSupport.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace pnd1test;

namespace {

// A list cell of a window's grid: its column, its list, and the entry of
// its first line's cell and the one after it.
struct ListCell {
    LineEntryReturnEditor& w;
    int column;
    forms::FlexGrid& grid;
    forms::ComboBox& list;
    QString first;
    QString next;
};

struct LineGridListKeys : LineGridKeysFixture {
    // The two windows, and the list cells of each one's grid, every case
    // run on each.
    template <class Check>
    void onEachListCell(const Check& check)
    {
        for (const auto& [name, openWindow] : windows()) {
            const std::string window = name;
            if (window != "frmPND1" && window != "frmPND2")
                continue;
            SCOPED_TRACE(window);
            forget();
            LineEntryReturnEditor& w = openWindow();
            addLinesOfAll(w);
            ASSERT_GE(w.lines().table().lineCount(), 2);
            for (const int column : columnsOf(w, LineEditorKind::List)) {
                SCOPED_TRACE(column);
                forms::ComboBox& list = listOf(w, column);
                const QString first = cell(w, 1, column);
                const ListCell at{w, column, w.MSHFlexGrid1, list, first, nextEntry(list, first)};
                ASSERT_FALSE(at.next.isEmpty());
                check(at);
            }
        }
    }

    // The entry after the cell's, as Down in its open list reaches it.
    static QString nextEntry(forms::ComboBox& list, const QString& text)
    {
        const int at = combo(list)->findText(text, Qt::MatchExactly);
        return at >= 0 && at + 1 < list.ListCount() ? list.List(at + 1) : QString();
    }
};

TEST_F(LineGridListKeys, AltDownAndF4OpenTheListOfTheCurrentCellAndEnterPicksOnTheRow)
{
    onEachListCell([](const ListCell& at) {
        auto& [w, column, grid, list, first, next] = at;

        ASSERT_NO_FATAL_FAILURE(tabTo(w, 1, column));
        EXPECT_FALSE(list.Visible());
        key(Qt::Key_Down, Qt::AltModifier);
        ASSERT_TRUE(open(list)) << "Alt+Down opens the cell's list";
        EXPECT_EQ(openRow(list), combo(list)->findText(first, Qt::MatchExactly)) << "on the cell's entry";
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), column);
        key(Qt::Key_Down);
        EXPECT_TRUE(open(list));
        EXPECT_EQ(cell(w, 1, column), first) << "moving in the list picks nothing";
        key(Qt::Key_Return);
        EXPECT_FALSE(open(list));
        EXPECT_FALSE(list.Visible());
        EXPECT_EQ(cell(w, 1, column), next) << "Enter picks";
        EXPECT_EQ(grid.TextMatrix(1, column), next);
        EXPECT_EQ(grid.Row(), 1) << "the current cell stays on its row";
        EXPECT_TRUE(grid.HasFocus());

        const QString second = cell(w, 2, column);
        ASSERT_NO_FATAL_FAILURE(tabTo(w, 2, column));
        key(Qt::Key_F4);
        ASSERT_TRUE(open(list)) << "F4 opens the cell's list";
        EXPECT_EQ(openRow(list), combo(list)->findText(second, Qt::MatchExactly));
        key(Qt::Key_Down);
        key(Qt::Key_Escape);
        EXPECT_FALSE(open(list));
        EXPECT_EQ(cell(w, 2, column), second) << "Escape picks nothing";
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), column);
        // A second Escape leaves the closed list for the grid, where Tab
        // and the arrows go on.
        key(Qt::Key_Escape);
        EXPECT_FALSE(list.Visible());
        EXPECT_TRUE(grid.HasFocus());
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), column);
        EXPECT_EQ(cell(w, 2, column), second);
    });
}

TEST_F(LineGridListKeys, UpAndDownInAClickedListOpenItAndTheRowStays)
{
    onEachListCell([](const ListCell& at) {
        auto& [w, column, grid, list, first, next] = at;

        clickCell(w, 1, column);
        ASSERT_TRUE(list.Visible());
        EXPECT_TRUE(list.HasFocus()) << "the clicked list takes the keys";
        key(Qt::Key_Down);
        ASSERT_TRUE(open(list)) << "Down opens the list";
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), column);
        EXPECT_EQ(cell(w, 1, column), first);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        EXPECT_EQ(cell(w, 1, column), next);
        EXPECT_EQ(grid.Row(), 1);

        const QString second = cell(w, 2, column);
        clickCell(w, 2, column);
        key(Qt::Key_Up);
        ASSERT_TRUE(open(list)) << "Up opens the list";
        EXPECT_EQ(openRow(list), combo(list)->findText(second, Qt::MatchExactly));
        EXPECT_EQ(grid.Row(), 2);
        key(Qt::Key_Escape);
        EXPECT_FALSE(open(list));
        EXPECT_EQ(cell(w, 2, column), second);
        EXPECT_EQ(grid.Row(), 2);
        EXPECT_EQ(grid.Col(), column);
    });
}

}  // namespace
