// The line grid of the returns whose lines are typed in (PND1, PND1K, PND2,
// PND2K), driven by real mouse clicks and key presses, on both engines: a
// click on the arrow of a type or condition list opens the list, the
// arrows move in it and Enter picks, the current cell staying on its row;
// Tab, Shift+Tab and Enter go from cell to cell, from an open editor too,
// and never leave the grid for a button that the next Enter would press.

#include "LineGridKeysSupport.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TextBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct LineGridKeys : windowtest::OnBothEngines<pnd1test::LineGridKeysFixture> {
    // The clicks of the window's buttons, counted from now on.
    struct ButtonClicks {
        int count = 0;
        std::vector<std::shared_ptr<void>> listeners;
    };
    static std::unique_ptr<ButtonClicks> countClicks(LineEntryReturnEditor& w)
    {
        auto clicks = std::make_unique<ButtonClicks>();
        for (forms::CommandButton* b : {&w.CommandExport, &w.CmdAdd, &w.CmdDelete, &w.CmdImport})
            clicks->listeners.push_back(b->Click.listen([c = clicks.get()] { ++c->count; }));
        return clicks;
    }
};

TEST_P(LineGridKeys, AListOpensOnAClickOfItsArrowAndItsArrowsMoveInIt)
{
    onEachWindowWithLines([&](LineEntryReturnEditor& w) {
        forms::FlexGrid& grid = w.MSHFlexGrid1;
        for (const auto& [column, editor] : w.members().cellEditors) {
            if (w.lines().table().columns()[size_t(column)].editor != LineEditorKind::List)
                continue;
            SCOPED_TRACE(editor.toStdString());
            auto& list = static_cast<forms::ComboBox&>(w.cellEditor(editor));
            const QString before = cell(w, 1, column);
            const int at = combo(list)->findText(before, Qt::MatchExactly);
            ASSERT_GE(at, 0);
            const QString next = list.List(std::min(at + 1, list.ListCount() - 1));

            clickCell(w, 1, column);
            ASSERT_TRUE(list.Visible());
            clickArrow(list);
            EXPECT_TRUE(open(list)) << "a click on the arrow opens the list";
            EXPECT_EQ(cell(w, 1, column), before) << "opening picks nothing";
            EXPECT_EQ(grid.Row(), 1);
            EXPECT_EQ(grid.Col(), column);
            key(Qt::Key_Down);
            EXPECT_TRUE(open(list)) << "Down moves in the open list";
            EXPECT_EQ(cell(w, 1, column), before);
            EXPECT_EQ(grid.Col(), column);
            key(Qt::Key_Return);
            EXPECT_FALSE(open(list));
            EXPECT_FALSE(list.Visible());
            EXPECT_EQ(cell(w, 1, column), next) << "Enter picks the entry moved to";
            EXPECT_EQ(grid.Row(), 1);
            EXPECT_EQ(grid.Col(), column) << "the current cell stays on the cell picked";

            // Down on the closed list, its text clicked into: the list
            // opens on the cell's entry and nothing is picked.
            const QString second = cell(w, 2, column);
            clickCell(w, 2, column);
            ASSERT_TRUE(list.Visible());
            QLineEdit* field = combo(list)->lineEdit();
            ASSERT_NE(field, nullptr);
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
            QApplication::processEvents();
            EXPECT_FALSE(open(list));
            key(Qt::Key_Down);
            EXPECT_TRUE(open(list)) << "Down on the closed list opens it";
            EXPECT_EQ(combo(list)->view()->currentIndex().row(), combo(list)->findText(second, Qt::MatchExactly));
            EXPECT_EQ(cell(w, 2, column), second);
            EXPECT_EQ(grid.Row(), 2);
            EXPECT_EQ(grid.Col(), column);
            key(Qt::Key_Escape);
            EXPECT_FALSE(open(list));
            EXPECT_EQ(cell(w, 2, column), second) << "a list closed without a pick writes nothing";
            EXPECT_EQ(grid.Row(), 2);
            EXPECT_EQ(grid.Col(), column);
        }
    });
}

TEST_P(LineGridKeys, TabAndEnterGoFromCellToCellAndPressNoButton)
{
    for (const auto& [name, openWindow] : windows()) {
        SCOPED_TRACE(name);
        forget();
        LineEntryReturnEditor& w = openWindow();
        addLinesOfAll(w);
        forms::FlexGrid& grid = w.MSHFlexGrid1;
        const int rows = w.lines().table().lineCount();
        ASSERT_GE(rows, 2);
        const std::vector<int> editable = columnsOf(w, LineEditorKind::None);
        ASSERT_GE(editable.size(), 2u);
        const auto clicks = countClicks(w);
        const auto at = [&grid](int row, int column) { return grid.Row() == row && grid.Col() == column; };

        // Across every editable cell of every line, and no further: from
        // the first cell's editor, which the click gave the focus, on.
        clickCell(w, 1, editable.front());
        ASSERT_TRUE(at(1, editable.front()));
        for (int row = 1; row <= rows; ++row) {
            for (size_t k = row == 1 ? 1 : 0; k < editable.size(); ++k) {
                key(Qt::Key_Tab);
                EXPECT_TRUE(at(row, editable[k])) << "Tab to " << row << "," << editable[k];
            }
        }
        key(Qt::Key_Tab);
        EXPECT_TRUE(at(rows, editable.back())) << "Tab at the last cell stays";
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(at(rows, editable[editable.size() - 2]));
        key(Qt::Key_Return);
        EXPECT_TRUE(at(rows, editable.back())) << "Enter moves on as Tab does";
        key(Qt::Key_Return);
        EXPECT_TRUE(at(rows, editable.back()));
        EXPECT_TRUE(grid.HasFocus());

        // From an open amount box: Tab ends the edit and moves on; Enter
        // parks on the row, and the next Enter moves on in the grid.
        const int amount = columnsOf(w, LineEditorKind::Amount).front();
        const auto after = std::upper_bound(editable.begin(), editable.end(), amount);
        ASSERT_NE(after, editable.end());
        clickCell(w, 1, amount);
        forms::TextBox* box = nullptr;
        for (const auto& [column, editor] : w.members().cellEditors) {
            if (column == amount)
                box = &static_cast<forms::TextBox&>(w.cellEditor(editor));
        }
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->Visible());
        ASSERT_TRUE(box->HasFocus());
        QTest::keyClicks(forms::qtWidget(*box), QStringLiteral("77"));
        key(Qt::Key_Tab);
        EXPECT_FALSE(box->Visible());
        EXPECT_TRUE(grid.HasFocus());
        EXPECT_TRUE(at(1, *after));
        EXPECT_EQ(cell(w, 1, amount), QStringLiteral("77.00"));

        clickCell(w, 2, amount);
        ASSERT_TRUE(box->HasFocus());
        key(Qt::Key_Return);
        EXPECT_FALSE(box->Visible());
        EXPECT_TRUE(grid.HasFocus());
        const int park = w.lines().table().columnCount() - 1;
        EXPECT_TRUE(at(2, park));
        key(Qt::Key_Return);
        EXPECT_TRUE(rows >= 3 ? at(3, editable.front()) : at(2, park));
        EXPECT_TRUE(grid.HasFocus());
        EXPECT_EQ(clicks->count, 0) << "no key pressed a button";
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineGridKeys, bothEngines(), engineCaseName);

}  // namespace
