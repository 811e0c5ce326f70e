#include "documents/editor/LineGrid.h"

#include "platform/forms/FlexGrid.h"

#include <utility>

using forms::FlexGrid;

namespace {

// Grid rows up to which the name column keeps its wide width (header included).
constexpr int kRowsOfWideName = 7;

std::vector<LineColumn> columns(int wideNameWidth, int narrowNameWidth)
{
    auto column = [](const char* caption, int width, LineFormat format = LineFormat::Text) {
        LineColumn c;
        c.caption = QString::fromLatin1(caption);
        c.width = width;
        c.alignment = FlexGrid::flexAlignCenterCenter;
        c.format = format;
        // The figures show whole up to the largest a document holds; the
        // name column gives the room.
        c.widensForText = format == LineFormat::Amount;
        return c;
    };
    LineColumn name = column("Name", wideNameWidth);
    name.narrowWidth = narrowNameWidth;
    name.alignment = FlexGrid::flexAlignLeftCenter;
    LineColumn description = column("Description", 0);
    description.hidden = true;  // printed, never shown
    return {column("No.", 500),
            name,
            description,
            column("Quantity", 900, LineFormat::Amount),
            column("UOM", 1000),
            column("Unit Price (Baht)", 1500, LineFormat::Amount),
            column("Amount", 1500, LineFormat::Amount)};
}

}  // namespace

LineRow LineGrid::toRow(const DocumentLine& line)
{
    return {line.itemNo, line.name, line.description, line.quantity, line.uom, line.unitPrice, line.amount};
}

DocumentLine LineGrid::fromRow(const LineRow& row) const
{
    auto at = [this, &row](int c) {
        return size_t(c) < row.size() ? lineCellText(m_table.columns()[size_t(c)], row[size_t(c)]) : QString();
    };
    return {at(ColNo), at(ColName), at(ColDescription), at(ColQuantity), at(ColUOM), at(ColUnitPrice), at(ColAmount)};
}

LineGrid::LineGrid(forms::FlexGrid& grid, int wideNameWidth, int narrowNameWidth)
    : m_table(columns(wideNameWidth, narrowNameWidth), ColName),
      m_view(grid, m_table, {FlexGrid::flexAlignCenterTop, ColName, kRowsOfWideName, 1, ColName})
{
}

void LineGrid::setAmountWidth(int twips)
{
    m_table.column(ColAmount).width = twips;
}

void LineGrid::setNameHeaderLeft(bool left)
{
    m_table.column(ColName).captionLeft = left;
}

void LineGrid::setNamesCentred(bool centred)
{
    m_table.column(ColName).alignment = centred ? FlexGrid::flexAlignCenterCenter : FlexGrid::flexAlignLeftCenter;
}

void LineGrid::setShowsStoredPriceTexts(bool asStored)
{
    const LineFormat format = asStored ? LineFormat::Text : LineFormat::Amount;
    m_table.column(ColUnitPrice).format = format;
    m_table.column(ColAmount).format = format;
}

void LineGrid::setUp()
{
    m_view.setUp();
}

void LineGrid::layOut()
{
    m_view.layOut();
}

void LineGrid::applyNameWidth()
{
    m_view.applyWidths();
}

void LineGrid::clearGrid()
{
    m_table.clear();
    m_view.showAll();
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
    grid().setColWidth(ColName, wideNameWidth());
    writeLines(lines);
}

void LineGrid::showLinesAndWidth(const std::vector<DocumentLine>& lines)
{
    // showLines' wide width would only be taken back by the rule below,
    // unless the rule leaves the name column alone.
    const LineColumn& name = m_table.columns()[ColName];
    if (lines.empty())
        clearGrid();
    else if (name.narrowWidth < 0 || name.hidden)
        showLines(lines);
    else
        writeLines(lines);
    applyNameWidth();
}

void LineGrid::writeLines(const std::vector<DocumentLine>& lines)
{
    m_table.assign(lineRows(lines, &toRow));
    m_view.showLoaded();
}

void LineGrid::RenumberRows()
{
    m_table.renumber(ColNo);
    m_view.showNumbers(ColNo);
}

DocumentLine LineGrid::line(int line) const
{
    return m_table.hasLine(line) ? fromRow(m_table.line(line)) : DocumentLine{};
}

void LineGrid::writeLine(int line, const DocumentLine& values)
{
    if (line == m_table.lineCount())
        m_table.addLine(toRow(values));
    else
        m_table.setLine(line, toRow(values));
    m_view.showLine(line);
}

int LineGrid::addLine(DocumentLine line)
{
    RenumberRows();
    const int added = m_table.nextLine();
    line.itemNo = QString::number(added + 1);
    writeLine(added, line);
    return added;
}

std::vector<DocumentLine> LineGrid::lines() const
{
    return gridRowLines<DocumentLine>(m_table, [this](const LineRow& row) { return fromRow(row); });
}

std::vector<Money> LineGrid::amounts() const
{
    std::vector<Money> out;
    out.reserve(size_t(m_table.lineCount()));
    for (int l = 0; l < m_table.lineCount(); ++l)
        out.push_back(m_table.amount(l, ColAmount));
    return out;
}

int LineGrid::CountItems() const
{
    return m_table.filledCount();
}

bool LineGrid::isBlank(int line) const
{
    return m_table.isBlank(line);
}
