#pragma once

#include <functional>
#include <utility>
#include <vector>

// A line's tick: none (a row that cannot be picked, such as a
// continuation of the line above), an empty box, or a ticked one.
enum class TickMark { None, Unticked, Ticked };

// Which lines of a line table are ticked, rows numbered from 1 as the
// grid numbers its line rows (line l is row l + 1). Counting, the ticked groups and the switches read
// and change this model; the grid only shows the marks.
class TickSelection {
public:
    // One mark a row.
    void assign(std::vector<TickMark> marks) { m_marks = std::move(marks); }
    int rowCount() const { return int(m_marks.size()); }
    // None for a row out of range.
    TickMark mark(int row) const;

    // The row's mark as given; a row out of range changes nothing.
    void setMark(int row, TickMark mark);
    // The row's mark switched; false for a row with no mark or out of range.
    bool toggle(int row);
    // Every empty box ticked, or every ticked one cleared.
    void setAll(bool ticked);

    int tickedCount() const;
    // Each ticked row followed by the rows below it with no mark that
    // `continues` accepts, up to the next row that is marked or refused.
    std::vector<std::vector<int>> tickedGroups(const std::function<bool(int row)>& continues) const;

private:
    std::vector<TickMark> m_marks;
};
