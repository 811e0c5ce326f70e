#pragma once

// The grid row that shows a table's line: row 0 holds the captions, line
// 0 shows in row 1.
constexpr int lineGridRow(int line)
{
    return line + 1;
}
// The line a grid row shows (-1: the caption row).
constexpr int gridRowLine(int row)
{
    return row - 1;
}

// What shows a LineTable's changes, as the rules that change the table
// tell it (LineGridView in a window; none without one).
class LineTableView {
public:
    virtual ~LineTableView() = default;

    // The view as the table, every line written in one pass.
    virtual void showAll() = 0;
    // Where the current cell stands after lines are loaded: on the last
    // line's last cell, or (the same lines read again, as a cancelled edit
    // shows them) on the cell it was on, in sight, where that cell is still
    // there.
    enum class LoadedPlace { LastCell, SameCell };
    // showAll for lines loaded from storage.
    virtual void showLoaded(LoadedPlace place = LoadedPlace::LastCell) = 0;
    // The widths of the columns that narrow with the rows.
    virtual void applyWidths() = 0;
    // Every line from `first` to the last, in one pass.
    virtual void showLinesFrom(int first) = 0;
    // The table dropped `line`.
    virtual void removeLine(int line) = 0;

protected:
    LineTableView() = default;
    LineTableView(const LineTableView&) = default;
    LineTableView& operator=(const LineTableView&) = default;
};
