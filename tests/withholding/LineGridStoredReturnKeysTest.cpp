// The line grids of PND1, PND1K, PND2 and PND2K on a stored return opened
// for editing, with real clicks and key presses: Alt+Up and Alt+Down open
// a list cell's list however the cell was reached and change nothing; a
// pick keeps the current cell on the cell picked, in sight; Escape closes
// an amount box and takes back what it wrote; when the grid scrolls, an
// editor goes along with its cell or closes; Cancel with a box open closes
// it, the cell showing what is stored. Saved again, the return is
// stored as it was.

#include "LineGridKeysSupport.h"
#include "RecordKeysCheck.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"

#include <QScrollBar>

#include <functional>

#include <gtest/gtest.h>

using namespace pnd1test;

namespace {

struct LineGridStoredReturnKeys : LineGridKeysFixture {
    // Each window with a return of every employee or payee stored (No to
    // printing) and opened again with Edit, its lines' page in front.
    template <class Check>
    void onEachStoredReturn(const Check& check)
    {
        onEachWindowWithLines([&](LineEntryReturnEditor& w) {
            ASSERT_NO_FATAL_FAILURE(save(w));
            const QStringList stored = storedLines(w);
            ASSERT_FALSE(stored.isEmpty());
            certtest::click(w, QStringLiteral("Edit"));
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            w.SSTab1.setTab(1);
            QApplication::processEvents();
            check(w, stored);
        });
    }

    void save(LineEntryReturnEditor& w)
    {
        msgs.answer(vb::vbNo);  // the print question
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    }

    // Every column of the window's stored lines but their record numbers,
    // which a save draws anew, in record order ("~" for Null).
    static QStringList storedLines(LineEntryReturnEditor& w)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM %1 ORDER BY Id").arg(w.lines().data().storage.table), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                if (rs.fieldInfo(i).name.compare(QLatin1String("Id"), Qt::CaseInsensitive) != 0)
                    cells << (rs.value(i).isNull() ? QStringLiteral("~") : vb::TextOf(rs.value(i)));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // The text box of an Amount column.
    static forms::TextBox& boxOf(LineEntryReturnEditor& w, int column)
    {
        return static_cast<forms::TextBox&>(w.cellEditor(w.members().cellEditors.at(column)));
    }

    // The cell's rectangle on the screen, and whether all of it is in sight.
    static QRect cellOnScreen(LineEntryReturnEditor& w, int row, int column)
    {
        QTableView* v = view(w);
        const QRect r = v->visualRect(v->model()->index(row - 1, column));
        return QRect(v->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    static bool cellInSight(LineEntryReturnEditor& w, int row, int column)
    {
        QTableView* v = view(w);
        const QRect r = v->visualRect(v->model()->index(row - 1, column));
        return r.isValid() && v->viewport()->rect().contains(r);
    }
    static QPoint cornerOnScreen(forms::Control& editor)
    {
        return forms::qtWidget(editor)->mapToGlobal(QPoint(0, 0));
    }
};

}  // namespace

TEST_F(LineGridStoredReturnKeys, AltUpAndAltDownOpenAListCellsListHoweverReachedAndChangeNothing)
{
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        forms::FlexGrid& grid = w.MSHFlexGrid1;
        for (const int column : columnsOf(w, LineEditorKind::List)) {
            forms::ComboBox& list = listOf(w, column);
            for (const bool clicked : {true, false}) {
                for (const Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down}) {
                    SCOPED_TRACE(QStringLiteral("column %1, %2, Alt+%3")
                                     .arg(column)
                                     .arg(clicked ? QStringLiteral("clicked") : QStringLiteral("reached by Tab"))
                                     .arg(arrow == Qt::Key_Up ? QStringLiteral("Up") : QStringLiteral("Down"))
                                     .toStdString());
                    for (const int row : {1, 2}) {
                        const QString was = cell(w, row, column);
                        if (clicked)
                            clickCell(w, row, column);
                        else
                            ASSERT_NO_FATAL_FAILURE(tabTo(w, row, column));
                        key(arrow, Qt::AltModifier);
                        EXPECT_TRUE(open(list)) << "the list opens";
                        EXPECT_EQ(cell(w, row, column), was) << "nothing is picked";
                        EXPECT_EQ(grid.Row(), row);
                        EXPECT_EQ(grid.Col(), column);
                        // Escape closes the list, a second one the cell's editor.
                        key(Qt::Key_Escape);
                        EXPECT_FALSE(open(list));
                        if (list.Visible())
                            key(Qt::Key_Escape);
                        EXPECT_FALSE(list.Visible());
                        EXPECT_EQ(cell(w, row, column), was);
                        EXPECT_EQ(grid.Row(), row);
                        EXPECT_EQ(grid.Col(), column);
                    }
                }
            }
        }
        save(w);
        EXPECT_EQ(storedLines(w), stored) << "the stored return is as it was";
    });
}

TEST_F(LineGridStoredReturnKeys, APickKeepsTheCurrentCellOnTheCellPickedInSight)
{
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        forms::FlexGrid& grid = w.MSHFlexGrid1;
        for (const int column : columnsOf(w, LineEditorKind::List)) {
            SCOPED_TRACE(column);
            forms::ComboBox& list = listOf(w, column);
            const QString was = cell(w, 1, column);
            const int at = combo(list)->findText(was, Qt::MatchExactly);
            ASSERT_GE(at, 0);
            const QString next = list.List(at + 1 < list.ListCount() ? at + 1 : at - 1);
            clickCell(w, 1, column);
            ASSERT_TRUE(cellInSight(w, 1, column));
            key(Qt::Key_Down, Qt::AltModifier);
            ASSERT_TRUE(open(list));
            key(at + 1 < list.ListCount() ? Qt::Key_Down : Qt::Key_Up);
            key(Qt::Key_Return);
            EXPECT_EQ(cell(w, 1, column), next) << "Enter picks";
            EXPECT_FALSE(list.Visible());
            EXPECT_EQ(grid.Row(), 1);
            EXPECT_EQ(grid.Col(), column) << "the current cell stays on the cell picked";
            EXPECT_TRUE(cellInSight(w, 1, column)) << "and in sight";
            EXPECT_TRUE(grid.HasFocus());
        }
        save(w);
        EXPECT_NE(storedLines(w), stored) << "the picks are stored";
    });
}

TEST_F(LineGridStoredReturnKeys, EscapeClosesAnAmountBoxAndTakesBackWhatItWrote)
{
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        forms::FlexGrid& grid = w.MSHFlexGrid1;
        for (const int column : columnsOf(w, LineEditorKind::Amount)) {
            SCOPED_TRACE(column);
            forms::TextBox& box = boxOf(w, column);
            const QString was = cell(w, 1, column);
            clickCell(w, 1, column);
            ASSERT_TRUE(box.Visible());
            ASSERT_TRUE(box.HasFocus());
            EXPECT_EQ(box.Text(), was);
            // Escape at once: the box closes, the cell as it was.
            key(Qt::Key_Escape);
            EXPECT_FALSE(box.Visible()) << "Escape closes the box";
            EXPECT_EQ(cell(w, 1, column), was);
            EXPECT_TRUE(grid.HasFocus());
            EXPECT_EQ(grid.Row(), 1);
            EXPECT_EQ(grid.Col(), column);
            // Typed into, then Escape: what the typing wrote is taken back.
            clickCell(w, 1, column);
            ASSERT_TRUE(box.HasFocus());
            QTest::keyClicks(forms::qtWidget(box), QStringLiteral("77"));
            ASSERT_EQ(cell(w, 1, column), QStringLiteral("77.00"));
            key(Qt::Key_Escape);
            EXPECT_FALSE(box.Visible());
            EXPECT_EQ(cell(w, 1, column), was) << "the cell holds what it held when the box opened";
            EXPECT_EQ(grid.TextMatrix(1, column), was);
            EXPECT_TRUE(grid.HasFocus());
        }
        save(w);
        EXPECT_EQ(storedLines(w), stored) << "the stored return is as it was";
    });
}

TEST_F(LineGridStoredReturnKeys, WhenTheGridScrollsAnEditorGoesWithItsCellOrCloses)
{
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        QScrollBar* bar = view(w)->horizontalScrollBar();
        ASSERT_GT(bar->maximum(), bar->minimum()) << "the grid is wider than its frame";
        std::vector<int> columns = columnsOf(w, LineEditorKind::Amount);
        const std::vector<int> lists = columnsOf(w, LineEditorKind::List);
        columns.insert(columns.end(), lists.begin(), lists.end());
        for (const int column : columns) {
            SCOPED_TRACE(column);
            forms::Control& editor = w.cellEditor(w.members().cellEditors.at(column));
            bar->setValue(bar->minimum());
            clickCell(w, 1, column);
            ASSERT_TRUE(editor.Visible());
            ASSERT_EQ(cornerOnScreen(editor), cellOnScreen(w, 1, column).topLeft());
            bool wentAlong = false;
            for (int value = bar->value() + 1; value <= bar->maximum() && editor.Visible(); ++value) {
                bar->setValue(value);
                QApplication::processEvents();
                if (!editor.Visible())
                    break;
                EXPECT_TRUE(cellInSight(w, 1, column)) << "an editor shows over a cell in sight only, at " << value;
                EXPECT_EQ(cornerOnScreen(editor), cellOnScreen(w, 1, column).topLeft())
                    << "the editor lies over its cell at " << value;
                wentAlong = true;
            }
            if (!cellInSight(w, 1, column)) {
                EXPECT_FALSE(editor.Visible()) << "the cell out of sight, its editor closed";
            }
            EXPECT_TRUE(wentAlong || !editor.Visible());
            EXPECT_FALSE(forms::qtWidget(editor)->hasFocus() && !editor.Visible());
            bar->setValue(bar->minimum());
            QApplication::processEvents();
            if (editor.Visible()) {
                EXPECT_EQ(cornerOnScreen(editor), cellOnScreen(w, 1, column).topLeft());
                key(Qt::Key_Escape);
                if (editor.Visible())
                    key(Qt::Key_Escape);
            }
        }
        save(w);
        EXPECT_EQ(storedLines(w), stored) << "scrolling changed nothing";
    });
}

TEST_F(LineGridStoredReturnKeys, F5InACellEditorLeavesTheRecordKeysWithTheWindow)
{
    // A cell's editor open (an amount box, a list), F5: the return is
    // given up and the keyboard stays in the window, so F3, F5 and F2 act
    // at once with no click first; the grid stays on the cell, unscrolled.
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        std::vector<int> columns = {columnsOf(w, LineEditorKind::Amount).front()};
        const std::vector<int> lists = columnsOf(w, LineEditorKind::List);
        if (!lists.empty())
            columns.push_back(lists.front());
        for (const int column : columns) {
            SCOPED_TRACE(column);
            if (w.PrimaryCLS->mode() != RecordMode::Editing) {
                ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F3));
                ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            }
            clickCell(w, 1, column);
            forms::Control& editor = w.cellEditor(w.members().cellEditors.at(column));
            ASSERT_TRUE(editor.Visible());
            ASSERT_TRUE(editor.HasFocus());
            const int scrolled = view(w)->horizontalScrollBar()->value();
            ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F5));
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << "F5 gives the edit up";
            EXPECT_EQ(w.MSHFlexGrid1.Row(), 1) << "the grid stays on the cell it was on";
            EXPECT_EQ(w.MSHFlexGrid1.Col(), column);
            EXPECT_EQ(view(w)->horizontalScrollBar()->value(), scrolled) << "and does not scroll";
            EXPECT_TRUE(cellInSight(w, 1, column));
            QWidget* focus = QApplication::focusWidget();
            EXPECT_TRUE(focus && (focus == forms::qtWidget(w) || forms::qtWidget(w)->isAncestorOf(focus)))
                << "the keyboard stays in the window";
            desktopkeys::ExpectRecordKeysReach(w);
        }
        EXPECT_EQ(storedLines(w), stored) << "the stored return is as it was";
    });
}

TEST_F(LineGridStoredReturnKeys, CancelWithAnAmountBoxOpenClosesItAndShowsTheStoredAmount)
{
    // An amount typed into its cell's box and the edit given up, by F5 or
    // by the toolbar's Cancel: the box is gone at once, the cell shows what
    // is stored, and Edit again shows no box left over the cell.
    struct Way {
        const char* name;
        std::function<void(LineEntryReturnEditor&)> cancel;
    };
    const Way ways[] = {
        {"F5", [](LineEntryReturnEditor&) { ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F5)); }},
        {"toolbar", [](LineEntryReturnEditor& w) { certtest::click(w, QStringLiteral("Cancel")); }},
    };
    onEachStoredReturn([&](LineEntryReturnEditor& w, const QStringList& stored) {
        const int column = columnsOf(w, LineEditorKind::Amount).front();
        forms::TextBox& box = boxOf(w, column);
        const QString was = cell(w, 1, column);
        for (const Way& way : ways) {
            SCOPED_TRACE(way.name);
            if (w.PrimaryCLS->mode() != RecordMode::Editing) {
                ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F3));
                ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
                w.SSTab1.setTab(1);
                QApplication::processEvents();
            }
            clickCell(w, 1, column);
            ASSERT_TRUE(box.Visible());
            ASSERT_TRUE(box.HasFocus());
            QTest::keyClicks(forms::qtWidget(box), QStringLiteral("33333"));
            ASSERT_NE(cell(w, 1, column), was);
            way.cancel(w);
            QApplication::processEvents();
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_FALSE(forms::qtWidget(box)->isVisible()) << "no box left over the cell";
            EXPECT_EQ(cell(w, 1, column), was);
            EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, column), was) << "the cell shows what is stored";

            ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F3));
            QApplication::processEvents();
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
            EXPECT_FALSE(forms::qtWidget(box)->isVisible()) << "Edit shows no box left from before";
            EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, column), was);
        }
        EXPECT_EQ(storedLines(w), stored) << "the stored return is as it was";
    });
}
