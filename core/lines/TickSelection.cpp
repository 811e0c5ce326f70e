/*
 * Keeps one mark per row and translates the grid's rows from 1 to vector positions from 0. Reads
 * go through mark(), whose None for a row out of range lets toggle() treat it like a row without a
 * box.
 */
#include "core/lines/TickSelection.h"

TickMark TickSelection::mark(int row) const
{
    return row >= 1 && row <= rowCount() ? m_marks[size_t(row - 1)] : TickMark::None;
}

void TickSelection::setMark(int row, TickMark mark)
{
    if (row >= 1 && row <= rowCount())
        m_marks[size_t(row - 1)] = mark;
}

bool TickSelection::toggle(int row)
{
    switch (mark(row)) {
    case TickMark::Unticked:
        m_marks[size_t(row - 1)] = TickMark::Ticked;
        return true;
    case TickMark::Ticked:
        m_marks[size_t(row - 1)] = TickMark::Unticked;
        return true;
    case TickMark::None:
        break;
    }
    return false;
}

void TickSelection::setAll(bool ticked)
{
    // Rows marked None match neither side and stay as they are.
    const TickMark from = ticked ? TickMark::Unticked : TickMark::Ticked;
    const TickMark to = ticked ? TickMark::Ticked : TickMark::Unticked;
    for (TickMark& m : m_marks) {
        if (m == from)
            m = to;
    }
}

int TickSelection::tickedCount() const
{
    int count = 0;
    for (TickMark m : m_marks)
        count += m == TickMark::Ticked ? 1 : 0;
    return count;
}

std::vector<std::vector<int>> TickSelection::tickedGroups(const std::function<bool(int row)>& continues) const
{
    std::vector<std::vector<int>> out;
    for (int r = 1; r <= rowCount(); ++r) {
        if (mark(r) != TickMark::Ticked)
            continue;
        std::vector<int> rows{r};
        // The bound is tested first because mark() also gives None past the end. Ticked, None,
        // None, Unticked, Ticked gives {1, 2, 3} and {5} if `continues` accepts 2 and 3; ++r moves
        // the outer loop past the rows taken.
        while (r + 1 <= rowCount() && mark(r + 1) == TickMark::None && continues(r + 1))
            rows.push_back(++r);
        out.push_back(std::move(rows));
    }
    return out;
}
