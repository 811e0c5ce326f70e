/*
 * Moves lines between a form's boxes and a LineTable, keeping the optional grid view and the
 * owner's hooks in step. add, writeBack and settlePending read the boxes through typed, store the
 * line and finish in write. pick goes the other way and, where edits need confirming, settles the
 * pending one first. m_shown, m_line and m_pending carry the picked line from one call to the
 * next.
 */
#include "core/linegrid/BoxEntry.h"

#include "core/linegrid/LineGridView.h"
#include "platform/vb/MsgBox.h"

#include <algorithm>
#include <utility>

// confirmEdit may be left empty, and so may the view; the other hooks are called without a test
// and must be set.
BoxEntry::BoxEntry(LineTable& table, LineGridView* view, int numberColumn, Hooks hooks)
    : m_table(table), m_view(view), m_numberColumn(numberColumn), m_hooks(std::move(hooks))
{
}

std::optional<LineRow> BoxEntry::typed(int line)
{
    std::optional<LineRow> typedLine = m_hooks.typedLine(line);
    if (typedLine) {
        typedLine->resize(size_t(m_table.columnCount()));
        (*typedLine)[size_t(m_numberColumn)] = QString::number(line + 1);
    }
    return typedLine;
}

void BoxEntry::write(int line, BoxEntryChange change)
{
    if (m_view)
        m_view->showLine(line);
    m_hooks.linesChanged(change);
}

bool BoxEntry::add()
{
    const int line = m_table.nextLine();
    const std::optional<LineRow> typedLine = typed(line);
    if (!typedLine)
        return false;
    hidePick();
    m_table.renumber(m_numberColumn);
    if (m_view)
        m_view->showNumbers(m_numberColumn);
    m_table.placeLine(*typedLine);
    write(line, BoxEntryChange::Added);
    return true;
}

bool BoxEntry::writeBack()
{
    if (!pickedLineExists()) {
        // The picked line went with the lines it belonged to.
        endPick();
        return true;
    }
    const std::optional<LineRow> typedLine = typed(m_line);
    if (!typedLine)
        return false;
    hidePick();
    m_table.setLine(m_line, *typedLine);
    write(m_line, BoxEntryChange::Written);
    return true;
}

bool BoxEntry::settlePending()
{
    // With no line shown there is nothing to ask about, so the pending mark is just dropped.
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
        if (!pickedLineExists()) {
            hidePick();
        } else {
            const std::optional<LineRow> typedLine = typed(m_line);
            if (!typedLine)
                return false;  // still pending: nothing was settled
            hidePick();
            m_table.setLine(m_line, *typedLine);
            ++m_confirmedWrites;
            write(m_line, BoxEntryChange::Confirmed);
        }
    }
    // A No also ends here: the table stays as it was and the line remains shown.
    m_pending = false;
    return true;
}

bool BoxEntry::pick(int line)
{
    if (m_shown && m_confirmsEdit) {
        const int written = m_line;
        // settlePending returns true for Yes and No alike; only a rise in this counter shows that
        // a line was written.
        const size_t changesBefore = m_confirmedWrites;
        if (!settlePending())
            return false;
        // A Yes made the written line's row the current one: it is the line
        // picked.
        if (m_confirmedWrites != changesBefore)
            line = written;
    }
    if (m_table.hasLine(line) && !m_table.isBlank(line)) {
        m_hooks.showInBoxes(m_table.line(line));
        m_shown = true;
        m_line = line;
        m_hooks.showPick(true);
    }
    m_pending = false;
    return true;
}

void BoxEntry::remove(int line)
{
    hidePick();
    // An empty table shows one blank row: removing it blanks it again.
    if (line < 0 || line >= std::max(m_table.lineCount(), 1))
        return;
    // Taken before the removal, which changes the count.
    const bool only = m_table.lineCount() <= 1;
    m_table.removeLine(line);
    if (m_view)
        m_view->removeLine(line);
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
    m_line = -1;
}

// Leaves m_line as it is; only endPick forgets the line.
void BoxEntry::hidePick()
{
    m_shown = false;
    m_hooks.showPick(false);
}
