#include "vat/registers/VatLineGrid.h"

#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "vat/registers/VatAmounts.h"

#include <algorithm>
#include <utility>

using forms::FlexGrid;

namespace {

constexpr int kWideDetail = 3500;
constexpr int kNarrowDetail = 3260;
// Rows up to which the description keeps its wide width (captions counted).
constexpr int kRowsOfWideDetail = 9;

struct ColumnLayout {
    const char* caption;  // nullptr: the date caption of the register
    int width;            // -1: the description, set by the width rule
};

constexpr ColumnLayout kColumns[VatLineGrid::ColumnCount] = {
    {"ลำดับ", 500},  {"เลขที่ใบกำกับภาษี", 1500}, {"รายการ", -1},
    {nullptr, 1200}, {"มูลค่า", 1300},            {"ภาษี", 1300},
    {"เลขประจำตัวผู้เสียภาษี", 1800},             {"สาขา", 2000},
};

int cellAlignment(int col)
{
    return col == VatLineGrid::ColInvoiceNo ? FlexGrid::flexAlignLeftCenter : FlexGrid::flexAlignCenterCenter;
}

const QString& cellText(const VatLine& line, int col)
{
    switch (col) {
    case VatLineGrid::ColNo:
        return line.lineNo;
    case VatLineGrid::ColInvoiceNo:
        return line.invoiceNo;
    case VatLineGrid::ColDetail:
        return line.detail;
    case VatLineGrid::ColDate:
        return line.date;
    case VatLineGrid::ColValue:
        return line.value;
    case VatLineGrid::ColVat:
        return line.vat;
    case VatLineGrid::ColTaxId:
        return line.partnerTaxId;
    default:
        return line.partnerBranch;
    }
}

}  // namespace

VatLineGrid::VatLineGrid(forms::FlexGrid& grid, QString dateCaption)
    : m_grid(grid), m_dateCaption(std::move(dateCaption))
{
}

void VatLineGrid::setUp()
{
    m_grid.setCols(ColumnCount);
    m_grid.setFixedRows(1);
    m_grid.setRows(2);
}

void VatLineGrid::layOut()
{
    for (int c = 0; c < ColumnCount; ++c) {
        m_grid.setRow(0);
        m_grid.setCol(c);
        if (kColumns[c].width >= 0)
            m_grid.setColWidth(c, kColumns[c].width);
        m_grid.setCellBackColor(forms::vbButtonFace);
        m_grid.setCellAlignment(FlexGrid::flexAlignCenterCenter);
        m_grid.setText(kColumns[c].caption ? QString::fromUtf8(kColumns[c].caption) : m_dateCaption);
    }
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setColAlignment(c, FlexGrid::flexAlignCenterTop);
    applyDescriptionWidth();
    m_grid.setRow(1);
    m_grid.setCol(ColInvoiceNo);
}

void VatLineGrid::applyDescriptionWidth()
{
    m_grid.setColWidth(ColDetail, m_grid.Rows() > kRowsOfWideDetail ? kNarrowDetail : kWideDetail);
}

void VatLineGrid::clearGrid()
{
    if (m_grid.Rows() > 2)
        m_grid.setRows(2);
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setTextMatrix(1, c, QString());
}

void VatLineGrid::showLines(const std::vector<VatLine>& lines)
{
    if (lines.empty()) {
        clearGrid();
        return;
    }
    // Every cell of every row is written below: the rows stay in place
    // rather than being removed and added again.
    m_grid.setAllowUserResizing(FlexGrid::flexResizeBoth);
    m_grid.setRows(int(lines.size()) + 1);
    int row = 1;
    for (const VatLine& stored : lines) {
        VatLine shown = stored;
        shown.value = vatamounts::formatText(stored.value);
        shown.vat = vatamounts::formatText(stored.vat);
        writeLine(row++, shown);
    }
}

void VatLineGrid::RenumberRows()
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        m_grid.setTextMatrix(r, ColNo, QString::number(r));
}

VatLine VatLineGrid::line(int row) const
{
    return {m_grid.TextMatrix(row, ColNo),    m_grid.TextMatrix(row, ColInvoiceNo), m_grid.TextMatrix(row, ColDetail),
            m_grid.TextMatrix(row, ColDate),  m_grid.TextMatrix(row, ColValue),     m_grid.TextMatrix(row, ColVat),
            m_grid.TextMatrix(row, ColTaxId), m_grid.TextMatrix(row, ColBranch)};
}

void VatLineGrid::writeLine(int row, const VatLine& line)
{
    for (int c = 0; c < ColumnCount; ++c)
        writeCell(row, c, cellText(line, c));
}

std::vector<VatLine> VatLineGrid::lines() const
{
    std::vector<VatLine> out;
    out.reserve(size_t(std::max(0, m_grid.Rows() - 1)));
    for (int r = 1; r < m_grid.Rows(); ++r)
        out.push_back(line(r));
    return out;
}

std::vector<VatLine> VatLineGrid::filledLines() const
{
    std::vector<VatLine> out;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        if (!isEmptyRow(r))
            out.push_back(line(r));
    }
    return out;
}

int VatLineGrid::CountItems() const
{
    int count = 0;
    for (int r = 1; r < m_grid.Rows(); ++r)
        count += isEmptyRow(r) ? 0 : 1;
    return count;
}

bool VatLineGrid::isEmptyRow(int row) const
{
    return m_grid.TextMatrix(row, ColInvoiceNo).isEmpty();
}

void VatLineGrid::writeCell(int row, int col, const QString& text)
{
    m_grid.setRow(row);
    m_grid.setCol(col);
    m_grid.setCellAlignment(cellAlignment(col));
    m_grid.setText(text);
}
