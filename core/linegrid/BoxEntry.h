#pragma once

#include "core/lines/LineTable.h"

#include <cstddef>
#include <functional>
#include <optional>

class LineGridView;

// How the lines changed through the entry boxes.
enum class BoxEntryChange {
    Added,      // the typed line went after the last
    Written,    // the edit button wrote the boxes back into the picked line
    Confirmed,  // a Yes to the pending edit wrote them back
    Removed,    // the current line went
};

// The box-entry protocol of a line grid: lines are typed into boxes below
// the grid, never into the grid. Add puts the typed line after the last,
// a click on a line's row picks it (copies it into the boxes and shows the
// edit button), the edit button writes the boxes back into the picked
// line, Delete removes the line of the grid's current row. A key typed
// into a box since the pick makes the edit pending: a click on another
// row, or Save, first asks whether to write it back.
//
// Lines are the table's (from 0); the window gives the line of a grid row
// (gridRowLine). Three states: no line picked (the edit button hidden), a
// line picked (the edit button shown, Delete enabled), and the pick's edit
// pending. The protocol holds the state and changes the table and its
// view; the window reads and fills its boxes through the hooks.
class BoxEntry {
public:
    struct Hooks {
        // The boxes' cells for `line` (the number cell is set by the
        // protocol), or nothing after the window refused what was typed
        // and said why.
        std::function<std::optional<LineRow>(int line)> typedLine;
        // The picked line's cells into the boxes.
        std::function<void(const LineRow&)> showInBoxes;
        // The edit button shown and Delete enabled (true), or both off.
        std::function<void(bool picked)> showPick;
        // After every change of the lines.
        std::function<void(BoxEntryChange)> linesChanged;
        // The answer to "write the pending edit back?"; none: the question
        // "คุณต้องการแก้ไขข้อมูลหรือไม่" with Yes and No.
        std::function<bool()> confirmEdit;
    };

    // `numberColumn` holds each line's "1".."n". The view shows each change
    // of the table; without one the protocol works on the table alone.
    BoxEntry(LineTable& table, LineGridView* view, int numberColumn, Hooks hooks);

    // The typed line after the last line (into the grid's blank row of an
    // empty table, or into a last line without key: LineTable::nextLine);
    // the lines are renumbered first. False when refused.
    bool add();
    // The boxes into the picked line; a pick whose line went writes nothing
    // and ends. False when refused (the pick and its texts stay).
    bool writeBack();
    // A click on the row of `line`: a pending edit is settled first (false,
    // nothing picked, when a Yes was refused; a Yes that wrote the picked
    // line makes that line the one picked, as its row became the current
    // one); a line with a key is then picked. The edit is no longer pending
    // either way.
    bool pick(int line);
    // Settles a pending edit of the shown pick by asking; nothing to settle
    // asks nothing. Yes writes the line back, No writes nothing; either ends
    // the pending edit, except a Yes refused: false, still pending.
    bool settlePending();
    // Removes `line` (below 0 or past the last: nothing, but line 0 of an
    // empty table, the grid's blank row, counts as removed); the grid's
    // only row stays blank, the lines are renumbered. The pick ends.
    void remove(int line);
    // Without the question, a click on another row picks it at once and
    // drops what was typed over the picked line (asked unless set).
    void setConfirmsEdit(bool confirms) { m_confirmsEdit = confirms; }
    // A key typed into a box of the entry.
    void markTyped() { m_pending = true; }
    // The edit button hidden, Delete disabled, no line picked.
    void endPick();
    // The edit button hidden and Delete disabled; the line stays as the
    // last one picked.
    void hidePick();

    // The picked line (-1: none).
    int pickedLine() const { return m_line; }
    bool isPickShown() const { return m_shown; }
    bool isPending() const { return m_pending; }
    bool pickedLineExists() const { return m_table.hasLine(m_line); }

private:
    std::optional<LineRow> typed(int line);
    void write(int line, BoxEntryChange change);

    LineTable& m_table;
    LineGridView* m_view;
    int m_numberColumn;
    Hooks m_hooks;
    int m_line = -1;
    bool m_shown = false;
    bool m_pending = false;
    bool m_confirmsEdit = true;
    size_t m_confirmedWrites = 0;
};
