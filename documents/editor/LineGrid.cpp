#include "documents/editor/LineGrid.h"

#include "documents/editor/DocumentAmounts.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"

#include <algorithm>

using forms::FlexGrid;

namespace {

// Grid rows up to which the name column keeps its wide width (header included).
constexpr int kRowsOfWideName = 7;

struct ColumnLayout {
    const char* header;
    int width;  // twips; -1: the name column, set by the width rule
};

constexpr ColumnLayout kColumns[LineGrid::ColumnCount] = {
    {"No.", 500},       {"Name", -1},  {"Description", 0},        {"Quantity", 900},
    {"UOM", 1000},      {"Unit Price (Baht)", 1500},              {"Amount", 1500},
};

QString cellText(const DocumentLine& line, int col)
{
    switch (col) {
    case LineGrid::ColNo:
        return line.itemNo;
    case LineGrid::ColName:
        return line.name;
    case LineGrid::ColDescription:
        return line.description;
    case LineGrid::ColQuantity:
        return line.quantity;
    case LineGrid::ColUOM:
        return line.uom;
    case LineGrid::ColUnitPrice:
        return line.unitPrice;
    default:
        return line.amount;
    }
}

}  // namespace

// Alignment of a loaded or written cell: the name left (unless names are
// centred), the rest centred.
int LineGrid::cellAlignment(int col) const
{
    return col == ColName && !m_namesCentred ? FlexGrid::flexAlignLeftCenter : FlexGrid::flexAlignCenterCenter;
}

LineGrid::LineGrid(forms::FlexGrid& grid, int wideNameWidth, int narrowNameWidth)
    : m_grid(grid), m_wideNameWidth(wideNameWidth), m_narrowNameWidth(narrowNameWidth)
{
}

void LineGrid::setUp()
{
    m_grid.setCols(ColumnCount);
    m_grid.setFixedRows(1);
    m_grid.setRows(2);
}

void LineGrid::layOut()
{
    for (int c = 0; c < ColumnCount; ++c) {
        m_grid.setRow(0);
        m_grid.setCol(c);
        if (c == ColAmount && m_amountWidth >= 0)
            m_grid.setColWidth(c, m_amountWidth);
        else if (kColumns[c].width >= 0)
            m_grid.setColWidth(c, kColumns[c].width);
        m_grid.setCellBackColor(forms::vbButtonFace);
        m_grid.setCellAlignment(c == ColName && m_nameHeaderLeft ? FlexGrid::flexAlignLeftCenter
                                                                 : FlexGrid::flexAlignCenterCenter);
        m_grid.setText(QString::fromLatin1(kColumns[c].header));
    }
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setColAlignment(c, FlexGrid::flexAlignCenterTop);
    applyNameWidth();
    m_grid.setRow(1);
    m_grid.setCol(ColName);
}

void LineGrid::applyNameWidth()
{
    m_grid.setColWidth(ColName, m_grid.Rows() > kRowsOfWideName ? m_narrowNameWidth : m_wideNameWidth);
}

void LineGrid::clearGrid()
{
    // Every line row but the first goes at once: one change of the view,
    // not one per row.
    if (m_grid.Rows() > 2)
        m_grid.setRows(2);
    for (int c = 0; c < ColumnCount; ++c)
        m_grid.setTextMatrix(1, c, QString());
}

void LineGrid::fill(const std::vector<DocumentLine>& lines)
{
    if (lines.empty())
        return;
    applyNameWidth();
    writeLines(lines);
}

void LineGrid::showLines(const std::vector<DocumentLine>& lines)
{
    if (lines.empty()) {
        clearGrid();
        return;
    }
    // The width fill gives from the blank grid's two rows.
    m_grid.setColWidth(ColName, m_wideNameWidth);
    writeLines(lines);
}

void LineGrid::writeLines(const std::vector<DocumentLine>& lines)
{
    m_grid.setAllowUserResizing(FlexGrid::flexResizeBoth);
    m_grid.setRows(int(lines.size()) + 1);
    int row = 1;
    for (const DocumentLine& stored : lines) {
        DocumentLine shown = stored;
        shown.quantity = docamounts::formatText(stored.quantity);
        if (!m_storedPriceTexts) {
            shown.unitPrice = docamounts::formatText(stored.unitPrice);
            shown.amount = docamounts::formatText(stored.amount);
        }
        for (int c = 0; c < ColumnCount; ++c)
            writeCell(row, c, cellAlignment(c), cellText(shown, c));
        ++row;
    }
}

void LineGrid::RenumberRows()
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        m_grid.setTextMatrix(r, ColNo, QString::number(r));
}

DocumentLine LineGrid::line(int row) const
{
    return {m_grid.TextMatrix(row, ColNo),        m_grid.TextMatrix(row, ColName),
            m_grid.TextMatrix(row, ColDescription), m_grid.TextMatrix(row, ColQuantity),
            m_grid.TextMatrix(row, ColUOM),       m_grid.TextMatrix(row, ColUnitPrice),
            m_grid.TextMatrix(row, ColAmount)};
}

void LineGrid::writeLine(int row, const DocumentLine& line)
{
    for (int c = 0; c < ColumnCount; ++c)
        writeCell(row, c, cellAlignment(c), cellText(line, c));
}

std::vector<DocumentLine> LineGrid::lines() const
{
    std::vector<DocumentLine> out;
    out.reserve(size_t(std::max(0, m_grid.Rows() - 1)));
    for (int r = 1; r < m_grid.Rows(); ++r)
        out.push_back(line(r));
    return out;
}

std::vector<QString> LineGrid::amountCells() const
{
    std::vector<QString> out;
    out.reserve(size_t(std::max(0, m_grid.Rows() - 1)));
    for (int r = 1; r < m_grid.Rows(); ++r)
        out.push_back(m_grid.TextMatrix(r, ColAmount));
    return out;
}

int LineGrid::CountItems() const
{
    int count = 0;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        if (!isEmptyRow(r))
            ++count;
    }
    return count;
}

bool LineGrid::isEmptyRow(int row) const
{
    return m_grid.TextMatrix(row, ColName).isEmpty();
}

void LineGrid::writeCell(int row, int col, int alignment, const QString& text)
{
    m_grid.setRow(row);
    m_grid.setCol(col);
    m_grid.setCellAlignment(alignment);
    m_grid.setText(text);
}
