#pragma once

#include "core/linegrid/LineCellEditors.h"
#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "socialsecurity/twins/TwinLineLayout.h"

#include <QDate>

#include <functional>
#include <memory>
#include <vector>

class LinesAsRead;

// The lines tab of the SPS1-03/1 and SPS6-09 forms, set up by the form's
// TwinLineLayout: the employee grid MSHFlexGrid1, the employee list
// CboEmployee with CmdAdd and CmdDelete, the note under the grid, and as
// the layout states them the in-cell editors of the two workplace names
// (SPS1-03/1) and the legend beside the grid (SPS6-09's reasons). The
// lines are held in a LineTable that the save, the count and the print
// read; the grid only shows it.
class TwinLinesPanel {
public:
    TwinLinesPanel(forms::Frame& frame, const twinlines::TwinLineLayout& layout);
    ~TwinLinesPanel();
    TwinLinesPanel(const TwinLinesPanel&) = delete;
    TwinLinesPanel& operator=(const TwinLinesPanel&) = delete;

    forms::FlexGrid MSHFlexGrid1;
    forms::Label Label1;
    forms::ComboBox CboEmployee;
    forms::CommandButton CmdAdd;
    forms::CommandButton CmdDelete;
    forms::Label Label2;
    // The workplace editors over the cell, made when a column's click
    // opens them (SPS1-03/1).
    std::unique_ptr<forms::TextBox> TextLastCompanyName;
    std::unique_ptr<forms::TextBox> TextOtherCompanyName;

    const twinlines::TwinLineLayout& layout() const { return m_layout; }
    const LineTable& lines() const { return m_table; }
    LineTable& lines() { return m_table; }

    // The day new lines are dated; today unless a test sets it.
    std::function<QDate()> today = [] { return QDate::currentDate(); };
    // The day picked for a date cell, Empty when none; unset: the shared
    // calendar, opened at today.
    std::function<vb::Variant()> pickDate;

    // The employee list: " พนักงานทุกคน" and every employee's name, once.
    void FillPayeeCombo();
    // The record's saved lines, or the blank row; the lines as read go to
    // `asRead` when given (twinlines::LoadDetail).
    void LoadDetail(const QString& recordId, LinesAsRead* asRead = nullptr);
    // Back to the blank row.
    void clearGrid();
    // The employees chosen in the list, each not yet listed.
    void AddGrid();
    // The selected line goes; the only line is emptied; the heading row
    // removes nothing. No question is asked.
    void CmdDelete_Click();
    void CmdAdd_Click();
    // Headings, widths and alignments (the window's Activate).
    void layOutHeadings();
    // The name column narrows from the eighth line on.
    void applyWidthRule();
    void hideEditors();
    // Before any toolbar step: the first entry of the list, the editors
    // hidden.
    void resetForToolbar();

    qint16 CountTickedRows() const;
    // In the header's transaction.
    void save(const QString& recordId);

private:
    void layOutControls();
    void setUpEditors();
    void grid_Click();
    void grid_LeaveCell();
    void CboEmployee_Click();

    forms::Frame& m_frame;
    const twinlines::TwinLineLayout& m_layout;
    LineTable m_table;
    std::unique_ptr<LineGridView> m_view;
    std::unique_ptr<LineCellEditors> m_editors;
    std::vector<std::unique_ptr<forms::Label>> m_legend;
};
