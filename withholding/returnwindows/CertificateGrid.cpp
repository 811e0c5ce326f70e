/*
 * Keeps a return's certificate lines and their tick marks in one object and draws them through a
 * view built over those same lines. Each change goes to the lines first, and the view is then told
 * how much to redraw: one cell, the mark column or the whole grid. A fill either starts from an
 * emptied grid or replaces the shown rows in place.
 */
#include "withholding/returnwindows/CertificateGrid.h"

#include "platform/forms/FlexGrid.h"
#include "withholding/returns/CertificateGridColumns.h"

using namespace certgrid;
using forms::FlexGrid;

namespace {

LineGridView::Options viewOptions()
{
    LineGridView::Options options;
    options.columnAlignment = FlexGrid::flexAlignCenterTop;
    // The header's last cell is current after the layout.
    options.startRow = 0;
    options.startColumn = ColCondition;
    return options;
}

}  // namespace

// The view is given the lines' own table, so m_lines must stay declared before m_view: members are
// built in declaration order.
CertificateGrid::CertificateGrid(FlexGrid& grid, ConditionRule rule, int markColumnWidth)
    : m_lines(rule, markColumnWidth), m_view(grid, m_lines.lines(), viewOptions())
{
}

void CertificateGrid::setUp()
{
    m_view.setUp();
    m_view.layOut();
}

void CertificateGrid::layOutHeader()
{
    m_view.layOut();
}

void CertificateGrid::clear()
{
    m_lines.clear();
    m_view.showAll();
}

int CertificateGrid::fill(const BoundQuery& query, const LinkedIds& linkedIds, LineTableView::LoadedPlace place)
{
    // Read again, the rows stay shown until the new lines replace them; a
    // read that fails shows what the lines hold then.
    const bool again = place == LineTableView::LoadedPlace::SameCell;
    if (!again)
        clear();
    CertificateLines::Filled filled;
    try {
        filled = m_lines.fill(query, linkedIds);
    } catch (...) {
        if (again)
            m_view.showAll();
        // Passed on so that the caller's steps after the fill are skipped too.
        throw;
    }
    // A first load was already cleared above; only a repeated read still shows old rows here.
    if (filled.found == 0) {
        if (again)
            m_view.showAll();
        return 0;
    }
    m_view.showLoaded(place);
    return filled.listed;
}

bool CertificateGrid::toggleMark(int line)
{
    if (!m_lines.toggleMark(line))
        return false;
    // A single tick redraws just its own cell.
    m_view.showCell(line, ColMark);
    return true;
}

void CertificateGrid::setAllMarks(bool ticked)
{
    m_lines.setAllMarks(ticked);
    showMarks();
}

void CertificateGrid::restoreMarks(const TickSelection& marks)
{
    m_lines.restoreMarks(marks);
    showMarks();
}

void CertificateGrid::showMarks()
{
    m_view.showColumn(ColMark);
}
