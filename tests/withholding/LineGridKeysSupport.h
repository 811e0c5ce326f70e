#pragma once

// The line grid of the returns whose lines are typed in, driven by real
// mouse clicks and key presses: a new return of every employee or payee
// (two payees, so the PND2 grids get two lines too), its cells clicked as
// the user clicks them, keys pressed where the focus is.

#include "LineEntryWindowsTestSupport.h"

#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/QtBridge.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace pnd1test {

class LineGridKeysFixture : public LineEntryWindowsFixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        LineEntryWindowsFixture::setUpOn(engine);
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                           "IS_COMPANY) VALUES ('0004', 'นาง ง', '3100100000004', 'ที่อยู่ ง', '0')"));
    }

    // Each of the four windows with a new return of every employee or
    // payee, at least two lines, its lines' page in front.
    template <class Check>
    void onEachWindowWithLines(const Check& check)
    {
        for (const auto& [name, openWindow] : windows()) {
            SCOPED_TRACE(name);
            forget();
            LineEntryReturnEditor& w = openWindow();
            addLinesOfAll(w);
            ASSERT_GE(w.lines().table().lineCount(), 2);
            check(w);
        }
    }

    // Add, the signer picked, every employee or payee added as lines, and
    // the lines' page in front.
    static void addLinesOfAll(LineEntryReturnEditor& w)
    {
        addReturnOf(w);
        w.SSTab1.setTab(1);
        QApplication::processEvents();
    }

    static QTableView* view(LineEntryReturnEditor& w)
    {
        return static_cast<QTableView*>(forms::qtWidget(w.MSHFlexGrid1));
    }
    // A left click in the middle of a cell, scrolled into view first as
    // the user scrolls to it.
    static void clickCell(LineEntryReturnEditor& w, int row, int column)
    {
        QTableView* v = view(w);
        const QModelIndex index = v->model()->index(row - 1, column);
        v->scrollTo(index);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, v->visualRect(index).center());
        QApplication::processEvents();
    }
    static QComboBox* combo(forms::ComboBox& list) { return static_cast<QComboBox*>(forms::qtWidget(list)); }
    static void clickArrow(forms::ComboBox& list)
    {
        QComboBox* c = combo(list);
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, c);
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, arrow.center());
        QApplication::processEvents();
    }
    static bool open(forms::ComboBox& list) { return combo(list)->view()->isVisible(); }
    // The row the open list's cursor is on.
    static int openRow(forms::ComboBox& list) { return combo(list)->view()->currentIndex().row(); }
    // A key where the focus is.
    static void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, k, modifiers);
        QApplication::processEvents();
    }
    static QString cell(LineEntryReturnEditor& w, int row, int column)
    {
        return w.lines().table().shownText(gridRowLine(row), column);
    }
    // The columns with that editor (None: with any editor).
    static std::vector<int> columnsOf(LineEntryReturnEditor& w, LineEditorKind kind)
    {
        std::vector<int> out;
        const auto& columns = w.lines().table().columns();
        for (int c = 0; c < int(columns.size()); ++c) {
            if (kind == LineEditorKind::None ? columns[size_t(c)].editor != LineEditorKind::None
                                             : columns[size_t(c)].editor == kind)
                out.push_back(c);
        }
        return out;
    }
    // The current cell moved to (row, column) with Tab or Shift+Tab, from a
    // click on a cell of the row that opens no editor.
    static void tabTo(LineEntryReturnEditor& w, int row, int column)
    {
        const auto& columns = w.lines().table().columns();
        int start = -1;
        for (int c = 0; c < int(columns.size()) && start < 0; ++c) {
            if (columns[size_t(c)].editor == LineEditorKind::None && !columns[size_t(c)].hidden)
                start = c;
        }
        ASSERT_GE(start, 0);
        clickCell(w, row, start);
        const forms::FlexGrid& grid = w.MSHFlexGrid1;
        ASSERT_TRUE(grid.HasFocus());
        for (int k = 0; k < int(columns.size()) && grid.Col() != column; ++k)
            key(Qt::Key_Tab, start < column ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_EQ(grid.Row(), row);
        ASSERT_EQ(grid.Col(), column);
    }
    // The list editor of a List column.
    static forms::ComboBox& listOf(LineEntryReturnEditor& w, int column)
    {
        return static_cast<forms::ComboBox&>(w.cellEditor(w.members().cellEditors.at(column)));
    }
};

}  // namespace pnd1test
