#include "core/linegrid/LineCellEditors.h"

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "core/lines/LineValue.h"
#include "core/lookup/clsMonthView.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Date.h"
#include "platform/vb/Format.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"
#include "platform/vb/Variant.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kEnter = 13;

vb::Variant calendarAtToday()
{
    clsMonthView picker;
    picker.SetDate(vb::Variant(vb::Now()));
    return picker.GetDate();
}

}  // namespace

LineCellEditors::LineCellEditors(LineTable& table, LineGridView& view, Controls controls, Hooks hooks)
    : LineCellEditors(table, view, std::move(controls), std::move(hooks), Options())
{
}

LineCellEditors::LineCellEditors(LineTable& table, LineGridView& view, Controls controls, Hooks hooks,
                                 Options options)
    : m_table(table),
      m_view(view),
      m_controls(std::move(controls)),
      m_hooks(std::move(hooks)),
      m_options(options)
{
    if (!m_hooks.pickDate)
        m_hooks.pickDate = calendarAtToday;
    setUp();
    listen();
}

LineCellEditors::~LineCellEditors() = default;

const LineColumn& LineCellEditors::declared(int column) const
{
    return m_table.columns().at(size_t(column));
}

int LineCellEditors::parkColumn() const
{
    return m_options.parkColumn >= 0 ? m_options.parkColumn : m_table.columnCount() - 1;
}

void LineCellEditors::setUp()
{
    forms::FlexGrid& grid = m_view.grid();
    int rowHeight = 0;
    for (const auto& [column, list] : m_controls.lists) {
        const auto guard = lowerPicks();
        list->Clear();
        for (const LineListEntry& entry : declared(column).entries) {
            list->AddItem(entry.text);
            list->setItemData(list->NewIndex(), entry.code);
        }
        rowHeight = std::max(rowHeight, list->Height());
        list->setArrowsOpenList(true);
        grid.addCellEditor(*list);
        list->setVisible(false);
        list->ZOrder(0);
        list->setWidth(grid.CellWidth());
    }
    for (const auto& [column, box] : m_controls.boxes) {
        grid.addCellEditor(*box);
        box->setVisible(false);
        box->ZOrder(0);
        box->setWidth(grid.CellWidth());
    }
    if (rowHeight > grid.RowHeightMin())
        grid.setRowHeightMin(rowHeight);
    // Tab, Shift+Tab and Enter go from cell to cell of the columns a user
    // edits and never leave the grid for a button.
    std::vector<int> editable;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        if (declared(c).editor != LineEditorKind::None && !declared(c).hidden)
            editable.push_back(c);
    }
    grid.setTabBehavior(forms::FlexGrid::flexTabCells);
    grid.setTabColumns(std::move(editable));
}

void LineCellEditors::listen()
{
    forms::FlexGrid& grid = m_view.grid();
    m_listeners.push_back(grid.Click.listen([this] { open(); }));
    m_listeners.push_back(grid.MouseUp.listen([this](int, int, float, float) { matchCellWidth(); }));
    m_listeners.push_back(grid.KeyPress.listen([this](int& keyAscii) { gridEnterPressed(keyAscii); }));
    m_listeners.push_back(grid.KeyDown.listen([this](int& keyCode, int shift) { gridKeyDown(keyCode, shift); }));
    // An editor lies over the current cell only: the current cell moved on
    // (Tab, the keys, code) hides it.
    m_listeners.push_back(grid.RowColChange.listen([this] {
        if (shownEditor() != LineEditorKind::None
            && (m_view.grid().Row() != lineGridRow(m_line) || m_view.grid().Col() != m_column))
            hideAll();
    }));
    m_listeners.push_back(grid.Scroll.listen([this] { gridScrolled(); }));
    m_listeners.push_back(m_view.RowsRewritten.listen([this] { giveUp(); }));
    for (const auto& [column, list] : m_controls.lists) {
        const int c = column;
        m_listeners.push_back(list->Click.listen([this, c] { picked(c); }));
        m_listeners.push_back(
            list->KeyDown.listen([this, c](int& keyCode, int shift) { listKeyDown(c, keyCode, shift); }));
        m_listeners.push_back(list->KeyPress.listen([this, c](int& keyAscii) { listEnterPressed(c, keyAscii); }));
        m_listeners.push_back(list->LostFocus.listen([this, c] { takeTyped(c); }));
        m_listeners.push_back(list->Change.listen([this, c] {
            if (!m_loading && c == m_column)
                m_listTyped = true;
        }));
    }
    for (const auto& [column, box] : m_controls.boxes) {
        const int c = column;
        forms::TextBox* b = box;
        // An amount column's editor holds a figure.
        if (declared(c).editor == LineEditorKind::Amount)
            b->setFigureEntry(true);
        m_listeners.push_back(box->Change.listen([this, c] { typed(c); }));
        m_listeners.push_back(box->KeyPress.listen([this, c](int& keyAscii) { enterPressed(c, keyAscii); }));
        m_listeners.push_back(
            box->KeyDown.listen([this, c](int& keyCode, int shift) { boxKeyDown(c, keyCode, shift); }));
        m_listeners.push_back(box->LostFocus.listen([this, c] { left(c); }));
        m_listeners.push_back(box->GotFocus.listen([this, b, c] {
            if (c == m_column && b->Visible())
                m_boxLines[c] = m_line;
            b->setSelStart(0);
            b->setSelLength(int(b->Text().size()));
        }));
    }
}

LineEditorKind LineCellEditors::shownEditor() const
{
    if (m_column < 0)
        return LineEditorKind::None;
    if (const auto it = m_controls.lists.find(m_column); it != m_controls.lists.end() && it->second->Visible())
        return LineEditorKind::List;
    if (const auto it = m_controls.boxes.find(m_column); it != m_controls.boxes.end() && it->second->Visible())
        return declared(m_column).editor;
    return LineEditorKind::None;
}

bool LineCellEditors::endEdit()
{
    const bool taken = m_column < 0 || takeTyped(m_column);
    hideAll();
    return taken;
}

void LineCellEditors::giveUp()
{
    // Neither a list's typing nor a box's edit is taken: the rows shown
    // next are the table's.
    m_listTyped = false;
    m_boxLines.clear();
    hideAll();
}

void LineCellEditors::hideAll()
{
    // What was typed into a shown list is taken or refused first.
    if (m_column >= 0)
        takeTyped(m_column);
    // A list with the focus gives it back to the grid: hidden, it would
    // hand it on to the window's next control.
    for (const auto& [column, list] : m_controls.lists) {
        if (list->Visible() && list->HasFocus())
            focusGrid();
    }
    for (const auto& [column, box] : m_controls.boxes) {
        if (box->Visible() && box->HasFocus())
            focusGrid();
    }
    for (const auto& [column, list] : m_controls.lists)
        list->setVisible(false);
    for (const auto& [column, box] : m_controls.boxes)
        box->setVisible(false);
    m_line = -1;
    m_column = -1;
}

void LineCellEditors::matchCellWidth()
{
    const int width = m_view.grid().CellWidth();
    if (width == m_width)
        return;
    m_width = width;
    for (const auto& [column, list] : m_controls.lists)
        list->setWidth(width);
    for (const auto& [column, box] : m_controls.boxes)
        box->setWidth(width);
}

void LineCellEditors::place(forms::ComboBox& list)
{
    const forms::FlexGrid& grid = m_view.grid();
    list.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth());
}

void LineCellEditors::place(forms::TextBox& box)
{
    const forms::FlexGrid& grid = m_view.grid();
    box.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth(), grid.CellHeight());
}

LineEditorKind LineCellEditors::open()
{
    hideAll();
    const forms::FlexGrid& grid = m_view.grid();
    const int line = gridRowLine(grid.Row());
    const int column = grid.Col();
    if (!m_table.hasLine(line) || m_table.isBlank(line) || column < 0 || column >= m_table.columnCount())
        return LineEditorKind::None;
    const LineEditorKind kind = declared(column).editor;
    const QString text = m_table.shownText(line, column);
    switch (kind) {
    case LineEditorKind::None:
        return kind;
    case LineEditorKind::List: {
        const auto it = m_controls.lists.find(column);
        if (it == m_controls.lists.end())
            return LineEditorKind::None;
        m_line = line;
        m_column = column;
        place(*it->second);
        // The cell's text into the list, picking nothing; the entry of that
        // text becomes the list's own, so that the list opens on it.
        showCellIn(*it->second, text);
        it->second->setVisible(true);
        // The user's click or key in the grid: the keys go on in the list.
        if (grid.HasFocus())
            it->second->SetFocus();
        return kind;
    }
    case LineEditorKind::Text:
    case LineEditorKind::Amount: {
        const auto it = m_controls.boxes.find(column);
        if (it == m_controls.boxes.end())
            return LineEditorKind::None;
        m_line = line;
        m_column = column;
        forms::TextBox& box = *it->second;
        place(box);
        m_boxLines[column] = line;
        m_valueAtOpen = m_table.value(line, column);
        {
            const vb::ScopedFlag loading(m_loading);
            box.setText(text);
        }
        box.setVisible(true);
        box.SetFocus();
        box.setSelStart(0);
        box.setSelLength(int(text.size()));
        return kind;
    }
    case LineEditorKind::Calendar:
        m_line = line;
        m_column = column;
        runCalendar();
        return kind;
    case LineEditorKind::Tick:
        if (m_hooks.lineTickClicked)
            m_hooks.lineTickClicked(line, column);
        return kind;
    }
    return LineEditorKind::None;
}

void LineCellEditors::write(LineValue value, bool moveToParkAfter)
{
    const int line = m_line;
    const int column = m_column;
    m_table.setValue(line, column, std::move(value));
    m_view.showCell(line, column);
    if (moveToParkAfter)
        moveToPark();
    if (m_hooks.lineWritten)
        m_hooks.lineWritten(line, column);
}

void LineCellEditors::moveToPark()
{
    forms::FlexGrid& grid = m_view.grid();
    if (m_table.hasLine(m_line) && grid.Row() != lineGridRow(m_line))
        grid.setRow(lineGridRow(m_line));
    grid.setCol(parkColumn());
}

void LineCellEditors::picked(int column)
{
    if (!comboClickEnabled || column != m_column || !m_table.hasLine(m_line))
        return;
    // A pick is no typing to take when the list is left.
    m_listTyped = false;
    forms::ComboBox& list = *m_controls.lists.at(column);
    const QString text = list.Text();
    // The focus a click or the keys gave the list goes back to the grid,
    // where the next keys move on.
    if (list.HasFocus())
        focusGrid();
    list.setVisible(false);
    if (m_options.parkLeft >= 0)
        list.Move(m_options.parkLeft, m_options.parkTop);
    // The current cell stays on the cell picked, in sight.
    write(lineCellValue(declared(column), text), false);
    m_line = -1;
    m_column = -1;
}

bool LineCellEditors::takeTyped(int column)
{
    const auto it = m_controls.lists.find(column);
    if (!m_listTyped || m_refusingTyped || it == m_controls.lists.end() || column != m_column
        || !m_table.hasLine(m_line))
        return true;
    forms::ComboBox& list = *it->second;
    const QString typed = list.Text();
    const QString kept = m_table.shownText(m_line, column);
    if (!list.Visible() || typed == kept) {
        m_listTyped = false;
        return true;
    }
    const LineColumn& col = declared(column);
    const auto entry = std::find_if(col.entries.begin(), col.entries.end(),
                                    [&](const LineListEntry& e) { return e.text == typed.trimmed(); });
    m_listTyped = false;
    if (entry != col.entries.end()) {
        write(lineCellValue(col, entry->text), false);
        return true;
    }
    const vb::ScopedFlag refusing(m_refusingTyped);
    vb::MsgBox(listRefusal(col, typed), vb::vbExclamation);
    showCellIn(list, kept);
    return false;
}

void LineCellEditors::showCellIn(forms::ComboBox& list, const QString& text)
{
    const auto guard = lowerPicks();
    const vb::ScopedFlag loading(m_loading);
    m_listTyped = false;
    int index = -1;
    for (int k = 0; k < list.ListCount() && index < 0; ++k)
        index = list.List(k) == text ? k : -1;
    if (list.Style() == forms::vbComboDropdownList || index >= 0)
        list.setListIndex(index);
    else
        list.setText(text);
}

void LineCellEditors::typed(int column)
{
    if (m_loading || column != m_column || !m_table.hasLine(m_line))
        return;
    const QString text = m_controls.boxes.at(column)->Text();
    const LineColumn& col = declared(column);
    if (col.editor != LineEditorKind::Amount) {
        const QString refusal = col.textRefusal ? col.textRefusal(text) : QString();
        if (refusal.isEmpty()) {
            write(LineValue(text), false);
            return;
        }
        vb::MsgBox(refusal, vb::vbExclamation);
        // The box goes back to the text the cell took last.
        forms::TextBox& box = *m_controls.boxes.at(column);
        const QString kept = m_table.shownText(m_line, column);
        {
            const vb::ScopedFlag loading(m_loading);
            box.setText(kept);
        }
        box.setSelStart(int(kept.size()));
        return;
    }
    if (const std::optional<Money> amount = Money::tryParse(text)) {
        if (col.refusesNegative && amount->isNegative()) {
            vb::MsgBox(NegativeAmountMessage(col.caption, text), vb::vbExclamation);
            return;
        }
        if (const QString refusal = col.amountRefusal ? col.amountRefusal(*amount, text) : QString();
            !refusal.isEmpty()) {
            vb::MsgBox(refusal, vb::vbExclamation);
            return;
        }
        write(LineValue(*amount), false);
        return;
    }
    if (col.refusalCode.isEmpty())
        vb::MsgBox(amountRefusal(col), vb::vbExclamation);
    else
        ShowMessage(col.refusalCode);
}

void LineCellEditors::enterPressed(int column, int& keyAscii)
{
    if (keyAscii != kEnter || column != m_column)
        return;
    keyAscii = 0;
    forms::TextBox& box = *m_controls.boxes.at(column);
    // The box gives the focus back to the grid and loses it: its edit ends
    // there.
    if (box.HasFocus())
        focusGrid();
    moveToPark();
    box.setVisible(false);
}

void LineCellEditors::gridEnterPressed(int& keyAscii)
{
    if (keyAscii != kEnter)
        return;
    keyAscii = 0;
    m_view.grid().moveToTabCell(true);
}

void LineCellEditors::gridKeyDown(int& keyCode, int shift)
{
    // Alt+Down, Alt+Up and F4 open the current cell's list, as they open
    // any drop-down.
    const bool altArrow = (keyCode == forms::vbKeyDown || keyCode == forms::vbKeyUp) && shift == forms::vbAltMask;
    const bool f4 = keyCode == forms::vbKeyF4 && shift == 0;
    if (!altArrow && !f4)
        return;
    const int column = m_view.grid().Col();
    if (column < 0 || column >= m_table.columnCount() || declared(column).editor != LineEditorKind::List)
        return;
    if (open() != LineEditorKind::List)
        return;
    keyCode = 0;
    m_controls.lists.at(column)->setDroppedDown(true);
}

void LineCellEditors::listKeyDown(int column, int& keyCode, int shift)
{
    // Escape in the closed list leaves the cell as it was, whatever was
    // typed: the list goes and the grid takes the keys again.
    if (keyCode != forms::vbKeyEscape || shift != 0 || column != m_column || !m_table.hasLine(m_line))
        return;
    forms::ComboBox& list = *m_controls.lists.at(column);
    if (list.DroppedDown())
        return;
    keyCode = 0;
    showCellIn(list, m_table.shownText(m_line, column));
    hideAll();
}

void LineCellEditors::listEnterPressed(int column, int& keyAscii)
{
    // Enter in the closed list after typing takes the text as a pick of
    // its entry would, or refuses it; the open list picks on its own.
    if (keyAscii != kEnter || column != m_column || !m_table.hasLine(m_line))
        return;
    forms::ComboBox& list = *m_controls.lists.at(column);
    if (list.DroppedDown() || !m_listTyped)
        return;
    keyAscii = 0;
    if (!takeTyped(column))
        return;
    if (list.HasFocus())
        focusGrid();
    hideAll();
}

void LineCellEditors::boxKeyDown(int column, int& keyCode, int shift)
{
    // Escape closes the box and takes back what it wrote: the cell holds
    // what it held when the box opened, and stays current.
    if (keyCode != forms::vbKeyEscape || shift != 0 || column != m_column || !m_table.hasLine(m_line))
        return;
    keyCode = 0;
    if (m_table.value(m_line, column) != m_valueAtOpen)
        write(m_valueAtOpen, false);
    hideAll();
}

void LineCellEditors::gridScrolled()
{
    // An editor lies over its cell: it goes along with the cell while the
    // cell is whole in sight, and closes when the cell goes out of it.
    const LineEditorKind kind = shownEditor();
    if (kind == LineEditorKind::None)
        return;
    if (!m_view.grid().CellInView()) {
        hideAll();
        return;
    }
    if (kind == LineEditorKind::List)
        place(*m_controls.lists.at(m_column));
    else
        place(*m_controls.boxes.at(m_column));
}

void LineCellEditors::focusGrid()
{
    forms::FlexGrid& grid = m_view.grid();
    if (grid.Visible() && grid.Enabled())
        grid.SetFocus();
}

void LineCellEditors::left(int column)
{
    const auto it = m_boxLines.find(column);
    if (it == m_boxLines.end())
        return;
    // One end for each focus the box had; a box still shown may take the
    // focus again (GotFocus), and its edit goes on.
    const int line = it->second;
    m_boxLines.erase(it);
    if (m_hooks.lineEditEnded && m_table.hasLine(line))
        m_hooks.lineEditEnded(line, column);
}

void LineCellEditors::runCalendar()
{
    const vb::Variant picked = m_hooks.pickDate();
    if (!picked.isEmpty() && !picked.isNull()) {
        QString date = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
        const LineColumn& col = declared(m_column);
        write(lineCellValue(col, FormatDateText(date, col.dateMode)), true);
    } else {
        moveToPark();
    }
    m_line = -1;
    m_column = -1;
}

QString LineCellEditors::listRefusal(const LineColumn& column, const QString& typed)
{
    return QStringLiteral("%1: \"%2\" ไม่มีในรายการ กรุณาเลือก%1จากรายการ").arg(column.caption, typed);
}

QString LineCellEditors::amountRefusal(const LineColumn& column)
{
    return QStringLiteral("%1: กรุณาป้อนจำนวนเงินเป็นตัวเลข").arg(column.caption);
}
