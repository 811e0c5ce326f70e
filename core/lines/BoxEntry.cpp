/*
 * Takes a line from the window's boxes into the table, has the view, if there is one, show it, and
 * calls linesChanged last, so that the hook finds both up to date. Adding and writing back read
 * the boxes through typed() before they change a row, so a refused line leaves the table and the
 * pick as they were. The picked row, its shown flag and the pending flag tie the calls together:
 * pick() settles a pending edit before it replaces them.
 */
#include "core/lines/BoxEntry.h"

#include "core/lines/LineGridView.h"
#include "platform/vb/MsgBox.h"

#include <utility>

BoxEntry::BoxEntry(LineTable& table, LineGridView* view, int numberColumn, Hooks hooks)
    : m_table(table), m_view(view), m_numberColumn(numberColumn), m_hooks(std::move(hooks))
{
}

std::optional<LineRow> BoxEntry::typed(int row)
{
    std::optional<LineRow> line = m_hooks.typedLine(row);
    if (line) {
        // The hook's line may be shorter than the table; resizing makes sure the number cell
        // exists before it is set.
        line->resize(size_t(m_table.columnCount()));
        (*line)[size_t(m_numberColumn)] = QString::number(row);
    }
    return line;
}

void BoxEntry::write(int row, BoxEntryChange change)
{
    if (m_view)
        m_view->showRow(row);
    m_hooks.linesChanged(change);
}

bool BoxEntry::add()
{
    // A blank last row is filled, not followed: with three rows the line is numbered 3 if row 3 is
    // blank, else 4.
    const int row = m_table.isEmptyRow(m_table.rowCount()) ? m_table.rowCount() : m_table.rowCount() + 1;
    const std::optional<LineRow> line = typed(row);
    if (!line)
        return false;
    hidePick();
    m_table.renumber(m_numberColumn);
    if (m_view)
        m_view->showColumn(m_numberColumn);
    m_table.addLine(*line);
    write(row, BoxEntryChange::Added);
    return true;
}

bool BoxEntry::writeBack()
{
    if (!pickedRowExists()) {
        // The picked row went with the lines it belonged to.
        endPick();
        return true;
    }
    const std::optional<LineRow> line = typed(m_row);
    if (!line)
        return false;
    hidePick();
    m_table.setRow(m_row, *line);
    write(m_row, BoxEntryChange::Written);
    return true;
}

bool BoxEntry::settlePending()
{
    // Keys typed while no pick is shown also set the flag; it is dropped here without asking.
    if (!m_pending || !m_shown) {
        m_pending = false;
        return true;
    }
    const bool yes = m_hooks.confirmEdit
                         ? m_hooks.confirmEdit()
                         : vb::MsgBox(QStringLiteral("คุณต้องการแก้ไขข้อมูลหรือไม่"),
                                      vb::vbYesNo | vb::vbInformation, QStringLiteral("ผลการทำงาน"))
                               == vb::vbYes;
    if (yes) {
        if (!pickedRowExists()) {
            hidePick();
        } else {
            const std::optional<LineRow> line = typed(m_row);
            if (!line)
                return false;  // still pending: nothing was settled
            hidePick();
            m_table.setRow(m_row, *line);
            // Yes and No both return true, so pick() compares this count to learn whether a row
            // was written.
            ++m_confirmedWrites;
            write(m_row, BoxEntryChange::Confirmed);
        }
    }
    m_pending = false;
    return true;
}

bool BoxEntry::pick(int row)
{
    if (m_shown && m_confirmsEdit) {
        const int written = m_row;
        const size_t changesBefore = m_confirmedWrites;
        if (!settlePending())
            return false;
        // A Yes made the written row the current one: it is the row picked.
        if (m_confirmedWrites != changesBefore)
            row = written;
    }
    if (row >= 1 && !m_table.isEmptyRow(row)) {
        m_hooks.showInBoxes(m_table.row(row));
        m_shown = true;
        m_row = row;
        m_hooks.showPick(true);
    }
    m_pending = false;
    return true;
}

void BoxEntry::remove(int row)
{
    hidePick();
    if (row < 1 || !m_table.hasRow(row))
        return;
    // Taken before the removal, which may change the count; a sole row stays blank and is not
    // renumbered.
    const bool only = m_table.rowCount() == 1;
    m_table.removeLine(row);
    if (m_view)
        m_view->removeRow(row);
    if (!only) {
        m_table.renumber(m_numberColumn);
        if (m_view)
            m_view->showColumn(m_numberColumn);
    }
    m_hooks.linesChanged(BoxEntryChange::Removed);
}

void BoxEntry::endPick()
{
    hidePick();
    m_row = 0;
}

void BoxEntry::hidePick()
{
    // m_row is kept, as writeBack() and settlePending() still write to that row after this call.
    m_shown = false;
    m_hooks.showPick(false);
}
