/*
 * Runs the employee grid and the controls around it on top of one LineTable. A change is made in
 * the table first and then drawn by LineGridView; the load, clear, add and delete paths end with
 * the width rule, because the name column's width depends on the number of lines. LineCellEditors
 * works on the same table and view, so the buttons hide its editors before they alter lines.
 * Employees and saved lines are reached through the twinlines functions on the shared gConnection.
 */
#include "socialsecurity/twinwindows/TwinLinesPanel.h"

#include "core/lookup/clsMonthView.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/Constants.h"
#include "socialsecurity/twins/TwinLineStore.h"
#include "socialsecurity/twins/TwinLines.h"

namespace {

constexpr qint32 Grey = 0x00808080;
constexpr qint32 White = 0x00FFFFFF;
constexpr int kTwinLinesOneLine = 315;

// The in-cell editors a column's click opens: the panel's box made for it.
struct TwinCellEditor {
    twinlines::CellClick click;
    // A pointer to member, since each panel has its own boxes and they do not exist yet when this
    // table is set up.
    std::unique_ptr<forms::TextBox> TwinLinesPanel::*box;
    const char* name;
};

const TwinCellEditor kTwinCellEditors[] = {
    {twinlines::CellClick::LastCompanyEditor, &TwinLinesPanel::TextLastCompanyName, "TextLastCompanyName"},
    {twinlines::CellClick::OtherCompanyEditor, &TwinLinesPanel::TextOtherCompanyName, "TextOtherCompanyName"},
};

}  // namespace

TwinLinesPanel::TwinLinesPanel(forms::Frame& frame, const twinlines::TwinLineLayout& layout)
    : MSHFlexGrid1(frame, QStringLiteral("MSHFlexGrid1")),
      Label1(frame, QStringLiteral("Label1")),
      CboEmployee(frame, QStringLiteral("CboEmployee")),
      CmdAdd(frame, QStringLiteral("CmdAdd")),
      CmdDelete(frame, QStringLiteral("CmdDelete")),
      Label2(frame, QStringLiteral("Label2")),
      m_frame(frame),
      m_layout(layout),
      m_table(twinlines::makeTable(layout))
{
    layOutControls();
    LineGridView::Options options;
    options.columnAlignment = forms::FlexGrid::flexAlignCenterTop;
    options.startColumn = layout.parkColumn;
    options.startRow = 0;
    options.rowsOfWideColumns = 8;
    m_view = std::make_unique<LineGridView>(MSHFlexGrid1, m_table, options);
    m_view->setUp();
    // Must follow the view, because LineCellEditors takes *m_view, and precede the handlers below,
    // because hideEditors uses m_editors without testing it.
    setUpEditors();
    MSHFlexGrid1.setRowHeightMin(layout.minRowHeight);
    MSHFlexGrid1.setAllowUserResizing(forms::FlexGrid::flexResizeColumns);
    CmdAdd.Click = [this] { CmdAdd_Click(); };
    CmdDelete.Click = [this] { CmdDelete_Click(); };
    CboEmployee.Click = [this] { CboEmployee_Click(); };
    MSHFlexGrid1.Click = [this] { grid_Click(); };
    MSHFlexGrid1.LeaveCell = [this] { grid_LeaveCell(); };
    m_frame.Click = [this] { hideEditors(); };
}

TwinLinesPanel::~TwinLinesPanel() = default;

void TwinLinesPanel::layOutControls()
{
    Label1.setCaption(QStringLiteral("เลือกรายชื่อพนักงาน"));
    Label1.Move(120, 300, 1800, 285);
    CboEmployee.setStyle(forms::vbComboDropdownList);
    CboEmployee.Move(1980, 270, 3600, kTwinLinesOneLine);
    CmdAdd.setCaption(QStringLiteral("เพิ่มรายการ"));
    CmdAdd.Move(5700, 240, 1300, 375);
    CmdDelete.setCaption(QStringLiteral("ลบรายการ"));
    CmdDelete.Move(7100, 240, 1300, 375);
    MSHFlexGrid1.Move(120, 720, m_layout.gridWidth, m_layout.gridHeight);
    Label2.setCaption(m_layout.gridNote);
    Label2.Move(120, 720 + m_layout.gridHeight + 80, 6000, 285);
    if (m_layout.legend.empty())
        return;
    // The legend in the narrow strip beside the grid, the long captions
    // wrapped.
    const int left = 120 + m_layout.gridWidth + 100;
    // 11760 is the frame width TwinLinesForm sets, so the two belong together. A grid 8000 wide
    // gives left = 8220 and width = 11760 - 8220 - 100 = 3440, a margin of 100 on either side.
    const int width = 11760 - left - 100;
    auto& title = *m_legend.emplace_back(std::make_unique<forms::Label>(m_frame, QStringLiteral("lblReason")));
    title.setCaption(m_layout.legendTitle);
    title.setFontBold(true);
    title.setWordWrap(true);
    title.Move(left, 240, width, 855);
    int top = 1140;
    for (size_t k = 0; k < m_layout.legend.size(); ++k) {
        const twinlines::LegendLine& line = m_layout.legend[k];
        auto& label = *m_legend.emplace_back(
            std::make_unique<forms::Label>(m_frame, QStringLiteral("lblReason%1").arg(k + 1)));
        label.setCaption(line.caption);
        label.setWordWrap(true);
        label.Move(left, top, width, line.textLines * 285);
        // Each text line takes 285 and a gap of 60 follows: after a two-line caption at 1140 the
        // next starts at 1140 + 570 + 60 = 1770.
        top += line.textLines * 285 + 60;
    }
}

void TwinLinesPanel::setUpEditors()
{
    // An editor box for each column whose click opens one.
    LineCellEditors::Controls controls;
    for (size_t column = 0; column < m_layout.clicks.size(); ++column) {
        for (const TwinCellEditor& editor : kTwinCellEditors) {
            if (m_layout.clicks[column] != editor.click)
                continue;
            // The panel owns the box and controls holds a bare pointer to it. A layout must give
            // each editor click to one column at most, since a second would replace the box the
            // first one points to.
            std::unique_ptr<forms::TextBox>& box = this->*editor.box;
            box = std::make_unique<forms::TextBox>(m_frame, QString::fromLatin1(editor.name));
            box->Move(0, 0, 1200, kTwinLinesOneLine);
            controls.boxes[int(column)] = box.get();
        }
    }
    LineCellEditors::Hooks hooks;
    hooks.lineTickClicked = [this](int line, int column) {
        twinlines::CheckReasonColumn(m_table, m_layout, line, column);
        // The whole line is redrawn because ticking one reason empties the others.
        m_view->showLine(line);
    };
    hooks.pickDate = [this] {
        // The member is looked up at each click, so a pickDate set after construction still takes
        // effect.
        if (pickDate)
            return pickDate();
        clsMonthView picker;
        picker.SetDate(vb::Variant(vb::Now()));
        return picker.GetDate();
    };
    LineCellEditors::Options options;
    options.parkColumn = m_layout.parkColumn;
    m_editors = std::make_unique<LineCellEditors>(m_table, *m_view, controls, hooks, options);
}

void TwinLinesPanel::FillPayeeCombo()
{
    CboEmployee.Clear();
    for (const QString& entry : twinlines::payeeEntries(*gConnection))
        CboEmployee.AddItem(entry);
    if (CboEmployee.ListCount() > 0)
        CboEmployee.setListIndex(0);
}

void TwinLinesPanel::LoadDetail(const QString& recordId, LinesAsRead* asRead)
{
    twinlines::LoadDetail(m_table, m_layout, recordId, *gConnection, asRead);
    // With no lines loaded there is no employee cell to select, so the blank row is drawn and the
    // current cell left alone. Otherwise it goes to row 1, the first line below the headings.
    if (m_table.filledCount() == 0) {
        m_view->showAll();
    } else {
        m_view->showLoaded();
        MSHFlexGrid1.setRow(1);
        MSHFlexGrid1.setCol(m_layout.employeeNo);
    }
    applyWidthRule();
}

void TwinLinesPanel::clearGrid()
{
    m_table.clear();
    m_view->showAll();
    applyWidthRule();
}

void TwinLinesPanel::AddGrid()
{
    // Entry 0 stands for all employees, so payeeEntries must put that entry first; with another
    // index the entry's text selects the employees.
    const bool all = CboEmployee.ListIndex() == 0;
    const std::vector<twinlines::Employee> employees =
        twinlines::chosenEmployees(m_layout, all, CboEmployee.Text(), *gConnection);
    // Redraws only if a line was added. The width is left to CmdAdd_Click, so another caller of
    // AddGrid must apply the rule itself.
    if (twinlines::AddGrid(m_table, m_layout, employees, today()) > 0)
        m_view->showAll();
}

void TwinLinesPanel::CmdAdd_Click()
{
    hideEditors();
    AddGrid();
    applyWidthRule();
}

void TwinLinesPanel::CmdDelete_Click()
{
    // Hidden before the lines move up, so that no editor stays open over a cell that now belongs
    // to another line.
    hideEditors();
    // Grid row n shows line n - 1, so the heading row has no line and hasLine turns it away.
    const int line = gridRowLine(MSHFlexGrid1.RowSel());
    if (m_table.hasLine(line)) {
        twinlines::CmdDelete(m_table, line);
        m_view->showAll();
    }
    applyWidthRule();
}

void TwinLinesPanel::CboEmployee_Click()
{
    hideEditors();
}

void TwinLinesPanel::layOutHeadings()
{
    m_view->layOut();
    // Row height and name width are set again after layOut, so that the values of m_layout have
    // the last word.
    MSHFlexGrid1.setRowHeightMin(m_layout.minRowHeight);
    applyWidthRule();
}

void TwinLinesPanel::applyWidthRule()
{
    // Counts the lines in the table, not the grid rows, so it has to run after the table has
    // changed.
    MSHFlexGrid1.setColWidth(m_layout.name, twinlines::nameWidth(m_layout, m_table));
}

void TwinLinesPanel::hideEditors()
{
    m_editors->hideAll();
}

void TwinLinesPanel::resetForToolbar()
{
    // An empty list has no entry 0 to select. Going back to it also means that the next CmdAdd
    // takes all employees unless a name is chosen again.
    if (CboEmployee.ListCount() > 0)
        CboEmployee.setListIndex(0);
    hideEditors();
}

qint16 TwinLinesPanel::CountTickedRows() const
{
    return twinlines::CountTickedRows(m_table);
}

void TwinLinesPanel::save(const QString& recordId)
{
    twinlines::SaveLines(m_table, m_layout, recordId, *gConnection);
}

void TwinLinesPanel::grid_Click()
{
    // The editors open after this handler (LineCellEditors); the identity
    // and name cells of a line show grey while current.
    const int line = gridRowLine(MSHFlexGrid1.Row());
    const int column = MSHFlexGrid1.Col();
    // A row without a name, such as the blank row, is not coloured.
    if (m_table.value(line, m_layout.name).isEmpty())
        return;
    if (column == m_layout.cardId || column == m_layout.name)
        MSHFlexGrid1.setCellBackColor(Grey);
}

void TwinLinesPanel::grid_LeaveCell()
{
    // LeaveCell fires while the old cell is still current, so this repaints the cell being left,
    // whatever its column. Row 0 is passed over to keep the headings' colour.
    if (MSHFlexGrid1.Row() >= 1)
        MSHFlexGrid1.setCellBackColor(White);
}
