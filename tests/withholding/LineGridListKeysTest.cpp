// The type and condition lists of the PND1 and PND2 line grids from the
// keyboard alone, as real key presses: with the list cell current, Alt+Down
// and F4 open its list on the cell's entry, Down moves in it, Enter picks
// and Escape closes it without a change, the current cell staying on its
// row; a list clicked open takes the keys, so that Up and Down open it
// rather than move to another row. A list cell takes only its list's
// entries: text typed into the list's field is refused, naming the column
// and asking for a pick from the list, however the list is left (Enter,
// Tab, a click on another cell, Save, which then stops), and the cell keeps
// its entry; an entry's text typed whole is taken as its pick is.

#include "LineGridKeysSupport.h"
#include "TypedKeys.h"

#include "core/linegrid/LineCellEditors.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

    // Keys typed where the focus is.
    static void typeKeys(const QString& keys)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        typedkeys::typeText(focus, keys);
        QApplication::processEvents();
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

TEST_F(LineGridListKeys, TextTypedIntoAListCellIsRefusedNamingTheColumnAndTheCellKeepsItsEntry)
{
    onEachListCell([this](const ListCell& at) {
        auto& [w, column, grid, list, first, next] = at;
        const LineColumn& declared = w.lines().table().columns().at(size_t(column));
        const struct {
            const char* what;
            std::function<void()> leave;
        } ways[] = {
            {"Enter", [] { key(Qt::Key_Return); }},
            {"Tab", [] { key(Qt::Key_Tab); }},
            {"a click on another cell", [&at] { clickCell(at.w, 2, at.column); }},
            {"Save", [&at] { certtest::click(at.w, QStringLiteral("Save")); }},
        };
        for (const auto& way : ways) {
            SCOPED_TRACE(way.what);
            msgs.clear();
            clickCell(w, 1, column);
            ASSERT_TRUE(list.Visible());
            ASSERT_TRUE(list.HasFocus());
            key(Qt::Key_End);
            typeKeys(QStringLiteral("33333"));
            const QString typed = first + QStringLiteral("33333");
            ASSERT_EQ(list.Text(), typed);
            ASSERT_EQ(cell(w, 1, column), first) << "typing writes nothing yet";

            way.leave();
            ASSERT_EQ(msgs.shown().size(), 1u) << "the typing is refused, once";
            const QString prompt = msgs.last().prompt;
            EXPECT_EQ(prompt, LineCellEditors::listRefusal(declared, typed));
            EXPECT_TRUE(prompt.startsWith(declared.caption)) << prompt.toStdString();
            EXPECT_TRUE(prompt.contains(QStringLiteral("กรุณาเลือก"))) << prompt.toStdString();
            EXPECT_EQ(cell(w, 1, column), first) << "the cell keeps its entry";
            EXPECT_EQ(grid.TextMatrix(1, column), first);
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding) << "a refused typing stops the save";
        }
        EXPECT_EQ(storedRows(w), 0);

        // An entry's text typed whole is taken; so is a pick.
        msgs.clear();
        clickCell(w, 1, column);
        key(Qt::Key_A, Qt::ControlModifier);
        typeKeys(next);
        key(Qt::Key_Return);
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(cell(w, 1, column), next);
        EXPECT_EQ(grid.TextMatrix(1, column), next);
        clickCell(w, 1, column);
        key(Qt::Key_Up);
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(cell(w, 1, column), first);
    });
}

}  // namespace
