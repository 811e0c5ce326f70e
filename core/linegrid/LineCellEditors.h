#pragma once

#include "core/lines/LineColumn.h"
#include "core/lines/LineValue.h"
#include "platform/vb/ScopedFlag.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
class ComboBox;
class TextBox;
}  // namespace forms
namespace vb {
class Variant;
}

class LineGridView;
class LineTable;

// The in-cell editors of a line grid: a click on an editable cell of a line
// in use (its key cell not empty) lays the column's editor exactly over the
// cell. List columns open a drop-down whose entries are the column's, each
// carrying its code; Text and Amount columns a one-line text box that takes
// the focus with its whole text selected; Calendar columns the shared
// calendar; Tick columns tell the owner. At most one editor shows at a
// time; a click on any other cell, or on a cell of the blank row, hides it.
// Lines are the table's (from 0); the grid shows line l in row l + 1.
//
// What an editor writes goes into the line table, as a value of the
// column's type, and into the grid at once, and the owner hears of it
// (lineWritten), so that totals can follow:
// - a pick in a list writes the entry (its code in a Code column, its text
//   in a Text one) and hides the list, the grid's current cell staying on
//   the cell picked; a list cell takes only its list's entries: text typed
//   into the list's edit field is taken when the list is left, the editors
//   hidden or Enter pressed, written as a pick when it is an entry's text,
//   and otherwise refused with a message naming the column and asking for a
//   pick from the list, the cell keeping its value and the list going back
//   to the cell's entry; Escape gives the typing up without a word;
// - each change of a Text box writes its text, unless the column's check
//   refuses it: its message is shown and the box goes back to the cell's
//   text;
// - each change of an Amount box writes the amount when the text is one
//   (shown "#,##0.00"); otherwise the column's refusal is shown (its catalogue
//   message, or a Thai message naming the column) and the cell keeps its
//   last amount; so does a negative amount in a column that refuses one
//   (a message naming the column); Enter hides the box, gives the focus
//   back to the grid and moves to the park column; Escape hides it, the
//   cell given back the value it had when the box opened and staying
//   current; the box's losing the focus ends the edit (lineEditEnded);
// - a date picked in the calendar is written (a date in a Date column, its
//   text in the column's date form in a Text one), and the current cell
//   moves to the park column picked or not.
//
// Keys: Tab, Shift+Tab and Enter in the grid move its current cell along
// the columns that have an editor, row after row, and stay at the last
// (first) one; Tab in an open editor ends its edit, as leaving it does,
// and moves on likewise. The focus stays with the grid, so no key that
// moves on from a cell reaches a button. A list opened by a click on its
// cell takes the focus from the grid; Alt+Down, Alt+Up and F4 on a list
// cell open the list from the grid, focus and drop-down alike, the current
// cell staying. Up and Down on a closed list open it, and move in the open
// list; a pick, with Enter or a click, writes; Escape closes the open list
// without a pick, and in the closed list hides it and gives the grid the
// focus back, the current cell kept. Alt+Up and Alt+Down in a list open
// it and never step to another entry. An editor shows over the current
// cell only: moving the current cell hides it; when the grid scrolls, an
// editor goes along with its cell while the cell is whole in sight, and is
// hidden when it is not.
//
// The grid and the editors' controls are the window's; the editors listen
// to their events (the grid's Click opens, its MouseUp matches the
// editors' width to the current cell) and leave the window's own handlers
// free: a window's handler of the grid's Click runs before the editor
// opens.
class LineCellEditors {
public:
    struct Controls {
        // The drop-down of each List column, by column.
        std::map<int, forms::ComboBox*> lists;
        // The text box of each Text and Amount column, by column.
        std::map<int, forms::TextBox*> boxes;
    };
    struct Hooks {
        // A line's cell was written by an editor.
        std::function<void(int line, int column)> lineWritten;
        // A text or amount box lost the focus: its edit of the line ended.
        std::function<void(int line, int column)> lineEditEnded;
        // A Tick column's cell of a line was clicked.
        std::function<void(int line, int column)> lineTickClicked;
        // The calendar, opened at today: the picked date, or Empty when it
        // was closed without a pick. None: the shared calendar dialog.
        std::function<vb::Variant()> pickDate;
    };
    struct Options {
        // The column the current cell moves to after Enter in a box or the
        // calendar; -1: the last column.
        int parkColumn = -1;
        // Where a list waits after a pick, in its container (twips); a
        // negative left leaves it where it was.
        int parkLeft = -1;
        int parkTop = -1;
    };

    // The editors of `view`'s grid over `table`. Lists are filled with
    // their column's entries (the codes as item data) and every editor is
    // hidden, in front of the grid and as wide as its current cell; rows are
    // made at least as high as the lists.
    LineCellEditors(LineTable& table, LineGridView& view, Controls controls, Hooks hooks, Options options);
    LineCellEditors(LineTable& table, LineGridView& view, Controls controls, Hooks hooks);
    ~LineCellEditors();
    LineCellEditors(const LineCellEditors&) = delete;
    LineCellEditors& operator=(const LineCellEditors&) = delete;

    // What a click on the grid's current cell does (the grid's Click runs
    // it). Returns the kind of editor opened (None: nothing opened).
    LineEditorKind open();
    // Every editor hidden, what was typed into a shown list taken or
    // refused first.
    void hideAll();
    // Every editor hidden with nothing taken, no edit ended: the grid's
    // rows are written afresh (lines read again, an edit cancelled), and
    // the cells show what the table holds now. Runs by itself as the view
    // rewrites its rows.
    void giveUp();
    // hideAll, and false when the typing was refused (told): Save does
    // so before its checks, and stops there.
    [[nodiscard]] bool endEdit();
    // The editors take the width of the grid's current cell when it
    // changed since the last call (the grid's MouseUp runs it).
    void matchCellWidth();

    // The line and column of the shown editor's cell (-1, -1: none shown).
    int editLine() const { return m_line; }
    int editColumn() const { return m_column; }
    LineEditorKind shownEditor() const;

    // While False, picks in the lists do not reach the grid: code that
    // selects list entries itself lowers it (through lowerPicks).
    bool comboClickEnabled = true;

    // Lowers comboClickEnabled until the returned guard goes, whichever way
    // the code that holds it ends; guards nest.
    [[nodiscard]] vb::ScopedFlag lowerPicks() { return vb::ScopedFlag(comboClickEnabled, false); }

    // The refusal an Amount column shows for a text that is no amount.
    static QString amountRefusal(const LineColumn& column);
    // The refusal a List column shows for a typed text that is none of its
    // entries.
    static QString listRefusal(const LineColumn& column, const QString& typed);

private:
    void setUp();
    void listen();
    void place(forms::ComboBox& list);
    void place(forms::TextBox& box);
    void picked(int column);
    void typed(int column);
    void enterPressed(int column, int& keyAscii);
    void gridEnterPressed(int& keyAscii);
    void gridKeyDown(int& keyCode, int shift);
    void listKeyDown(int column, int& keyCode, int shift);
    void listEnterPressed(int column, int& keyAscii);
    // What was typed into the shown list of `column`, taken or refused;
    // false when refused.
    bool takeTyped(int column);
    // The list shows `text`, its entry selected when it is one; no pick.
    void showCellIn(forms::ComboBox& list, const QString& text);
    void boxKeyDown(int column, int& keyCode, int shift);
    void gridScrolled();
    void focusGrid();
    void left(int column);
    void runCalendar();
    void write(LineValue value, bool moveToPark);
    void moveToPark();
    int parkColumn() const;
    const LineColumn& declared(int column) const;

    LineTable& m_table;
    LineGridView& m_view;
    Controls m_controls;
    Hooks m_hooks;
    Options m_options;
    int m_line = -1;
    int m_column = -1;
    int m_width = -1;
    // Code is putting a cell's text into a box: not the user's change.
    bool m_loading = false;
    // The shown list holds text the user typed, not yet taken or refused.
    bool m_listTyped = false;
    // A list's typed text is being refused (its message is up).
    bool m_refusingTyped = false;
    // The cell's value when its text box opened, which Escape puts back.
    LineValue m_valueAtOpen;
    // The line each opened text box edits, until it loses the focus.
    std::map<int, int> m_boxLines;
    std::vector<std::shared_ptr<void>> m_listeners;
};
