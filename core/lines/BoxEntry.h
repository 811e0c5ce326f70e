#pragma once

#include "core/lines/LineTable.h"

#include <cstddef>
#include <functional>
#include <optional>

class LineGridView;

// How the lines changed through the entry boxes.
enum class BoxEntryChange {
    Added,      // the typed line went after the last
    Written,    // the edit button wrote the boxes back into the picked row
    Confirmed,  // a Yes to the pending edit wrote them back
    Removed,    // the current row went
};

// The box-entry protocol of a line grid: lines are typed into boxes below
// the grid, never into the grid. Add puts the typed line after the last,
// a click on a line row picks it (copies it into the boxes and shows the
// edit button), the edit button writes the boxes back into the picked
// row, Delete removes the grid's current row. A key typed into a box since
// the pick makes the edit pending: a click on another row, or Save, first
// asks whether to write it back.
//
// Three states: no row picked (the edit button hidden), a row picked (the
// edit button shown, Delete enabled), and the pick's edit pending. The
// protocol holds the state and changes the table and its view; the window
// reads and fills its boxes through the hooks.
class BoxEntry {
public:
    struct Hooks {
        // The boxes' line for `row` (the number cell is set by the
        // protocol), or nothing after the window refused what was typed
        // and said why.
        std::function<std::optional<LineRow>(int row)> typedLine;
        // The picked row's cells into the boxes.
        std::function<void(const LineRow&)> showInBoxes;
        // The edit button shown and Delete enabled (true), or both off.
        std::function<void(bool picked)> showPick;
        // After every change of the lines.
        std::function<void(BoxEntryChange)> linesChanged;
        // The answer to "write the pending edit back?"; none: the question
        // "คุณต้องการแก้ไขข้อมูลหรือไม่" with Yes and No.
        std::function<bool()> confirmEdit;
    };

    // `numberColumn` holds each row's "1".."n". The view shows each change
    // of the table; without one the protocol works on the table alone.
    BoxEntry(LineTable& table, LineGridView* view, int numberColumn, Hooks hooks);

    // The typed line after the last line (into the blank row of an empty
    // table); the rows are renumbered first. False when refused.
    bool add();
    // The boxes into the picked row; a pick whose row went writes nothing
    // and ends. False when refused (the pick and its texts stay).
    bool writeBack();
    // A click on `row`: a pending edit is settled first (false, nothing
    // picked, when a Yes was refused; a Yes that wrote the picked row makes
    // that row the one picked, as it became the current row); a line row is
    // then picked. The edit is no longer pending either way.
    bool pick(int row);
    // Settles a pending edit of the shown pick by asking; nothing to settle
    // asks nothing. Yes writes the row back, No writes nothing; either ends
    // the pending edit, except a Yes refused: false, still pending.
    bool settlePending();
    // Removes `row` (0 or below: nothing); the only row stays blank, the
    // rows are renumbered. The pick ends.
    void remove(int row);
    // Without the question, a click on another row picks it at once and
    // drops what was typed over the picked row (asked unless set).
    void setConfirmsEdit(bool confirms) { m_confirmsEdit = confirms; }
    // A key typed into a box of the entry.
    void markTyped() { m_pending = true; }
    // The edit button hidden, Delete disabled, no row picked.
    void endPick();
    // The edit button hidden and Delete disabled; the row stays as the
    // last one picked.
    void hidePick();

    int pickedRow() const { return m_row; }
    bool isPickShown() const { return m_shown; }
    bool isPending() const { return m_pending; }
    bool pickedRowExists() const { return m_table.hasRow(m_row); }

private:
    std::optional<LineRow> typed(int row);
    void write(int row, BoxEntryChange change);

    LineTable& m_table;
    LineGridView* m_view;
    int m_numberColumn;
    Hooks m_hooks;
    int m_row = 0;
    bool m_shown = false;
    bool m_pending = false;
    bool m_confirmsEdit = true;
    size_t m_confirmedWrites = 0;
};
