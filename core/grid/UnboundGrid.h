#pragma once

#include "platform/vb/Variant.h"

// What clsGrid needs of a grid that asks its owner for rows (unbound
// mode): any grid that calls back for rows by bookmark, with a
// GridRowBuffer, can stand behind it. The owner forwards the grid's five
// callbacks to clsGrid's Unbound... members.
class UnboundGrid {
public:
    virtual ~UnboundGrid() = default;

    // How many rows there are.
    virtual void setApproxCount(int rows) = 0;
    // Reads the rows again through the callbacks.
    virtual void ReBind() = 0;
    virtual void Refresh() = 0;
    // The current row, among the visible rows.
    virtual int Row() const = 0;
    virtual void setRow(int row) = 0;
    // The bookmark of the first visible row; Null when there is none.
    virtual vb::Variant FirstRow() const = 0;
    virtual void setFirstRow(const vb::Variant& bookmark) = 0;
    // The value the current row shows in a column (what is being typed included).
    virtual vb::Variant ColumnValue(int column) const = 0;
    // Redrawing held (1) or let go (0) around a re-read of every row.
    virtual void setRedrawHeld(int held) = 0;
};
