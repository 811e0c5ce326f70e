#pragma once

#include "core/linegrid/BoxEntry.h"
#include "core/linegrid/LineGridView.h"
#include "core/values/Money.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace forms {
class CommandButton;
class TextBox;
}  // namespace forms

class LineGrid;
struct DocumentLine;

// The window's controls the line entry works with.
struct LineEntryControls {
    forms::TextBox& txtFieldListName;     // name, at most 100 characters
    forms::TextBox& txtFieldDescription;  // multi-line, vertical scroll bar, at most 1000
    forms::TextBox& txtFieldAmount;       // QUANTITY (mind the name), centred, at most 20 characters
    forms::TextBox& txtFieldUOM;          // unit, centred, at most 20 characters (the line table's ItemUOM)
    forms::TextBox& txtFieldUnit;         // unit price, centred, at most 20 characters
    forms::CommandButton& Command1;       // add the line
    forms::CommandButton& CmdEdit;        // write back into the picked row
    forms::CommandButton& Command2;       // delete the grid's current row
};

// The line entry: five boxes and three buttons that move lines into the
// grid. Lines are typed into the boxes, never into the grid: Command1 adds
// the typed line as the last row, a click on a named row picks it (copies
// it into the boxes and shows CmdEdit), CmdEdit writes the boxes back into
// the picked line, Command2 deletes the line of the grid's current row.
//
// Three states: no row picked (CmdEdit hidden, Command2 disabled), row
// picked (CmdEdit shown, Command2 enabled), and pending edit (a key pressed
// in a box since the pick). Command1 is enabled exactly while the name,
// quantity, unit and unit price are all non-empty.
//
// A quantity or unit price that does not read as a number or is too large
// for the line table's 20 characters (docentry::lineFigure), or whose line
// amount is too large, is refused at the add, the write-back and the Yes
// of ConfirmItemEdit: a message names the box (and for a figure too large
// the largest it takes), the focus goes to it, the grid and the boxes stay
// as they are.
//
// The line entry listens to the controls' events for as long as it lives;
// the window keeps its own handlers of those events free.
class LineEntry {
public:
    // Sets the boxes' properties, hides CmdEdit, disables Command1 and
    // Command2, and listens to the boxes' Change, KeyPress, GotFocus and
    // LostFocus, the buttons' Click and the grid's Click. `linesChanged`
    // runs after every change of the grid's lines (the window recomputes
    // its totals there).
    LineEntry(LineEntryControls controls, LineGrid& grid, std::function<void()> linesChanged);
    ~LineEntry();
    LineEntry(const LineEntry&) = delete;
    LineEntry& operator=(const LineEntry&) = delete;

    // Disables Command1 and Command2, hides CmdEdit, then empties the boxes
    // in the order name, description, quantity, unit, unit price.
    void ClearItemEntry();
    // Settles a pending edit of the picked row by asking the user; nothing
    // to settle (no key pressed since the pick, or CmdEdit hidden) asks
    // nothing. Yes writes the row from the boxes and makes it current, the
    // boxes keep their texts; No writes nothing. Either clears the pending
    // edit, except a Yes refused for a quantity or unit price that is no
    // number or too large: the edit stays pending, so a caller (Save) that
    // finds isItemEditPending() still true after the call stops there.
    void ConfirmItemEdit();
    // CmdEdit is shown: a row is picked.
    bool editShown() const;
    // At each activation of the window: the grid is laid out (LineGrid::
    // layOut). With a row picked, that row becomes current again and the
    // boxes keep their texts; else CmdEdit is hidden, Command2 disabled and
    // the boxes get quantity "0" and unit price "0.00".
    void activate();
    // Switches of a window that differs from the document windows; the
    // defaults are theirs. Without the confirmation, a click on another row
    // picks it at once and drops what was typed over the picked row.
    // Without the minus, the unit price keeps digits, backspace and the
    // point only.
    void setConfirmsItemEdit(bool confirms) { m_entry.setConfirmsEdit(confirms); }
    void setUnitPriceTakesMinus(bool takesMinus) { m_unitPriceTakesMinus = takesMinus; }
    // Whether the document's totals fit their columns with the lines'
    // amounts as given; a line that would make them not fit is refused at
    // the add, the write-back and the Yes of ConfirmItemEdit with a
    // message, the grid and the boxes as they were.
    void setTotalsCheck(std::function<bool(const std::vector<Money>& lineAmounts)> fits)
    {
        m_totalsFit = std::move(fits);
    }

    // The grid row of the line the last pick copied into the boxes (0:
    // none).
    qint16 itemEditRow() const { return qint16(lineGridRow(m_entry.pickedLine())); }
    // A key was pressed in a box since the last pick or confirmation.
    bool isItemEditPending() const { return m_entry.isPending(); }

private:
    void setUpBoxes();
    void listen();
    void updateAddButton();
    void selectAll(forms::TextBox& box);
    void txtFieldAmount_KeyPress(int& KeyAscii);
    void txtFieldUnit_KeyPress(int& KeyAscii);
    void txtFieldUnit_LostFocus();
    void MSHFlexGrid1_Click();
    BoxEntry::Hooks hooks();
    void showInBoxes(const LineRow& row);
    void afterChange(BoxEntryChange change);

    // The line the boxes hold in its table form, or nothing after refusing
    // a quantity or unit price that is no number, or whose line the
    // document cannot hold (docentry::judgeLine).
    std::optional<LineRow> typedLine(int line);
    void refuse(forms::TextBox& box, const QString& message);
    // The totals with `amount` in line `line` (one after the last: an
    // added line) fit.
    bool totalsFit(int line, const Money& amount) const;

    LineEntryControls m_c;
    LineGrid& m_grid;
    std::function<void()> m_linesChanged;
    std::function<bool(const std::vector<Money>&)> m_totalsFit;
    BoxEntry m_entry;
    bool m_unitPriceTakesMinus = true;
    std::vector<std::shared_ptr<void>> m_listeners;
};
