/*
 * Keeps a register's lines in a table and has a view show them in the grid. Changes go to the
 * table first and the view is then told what to redraw, so the two stay in step. VatLine values
 * are turned into rows on the way in and back into texts on the way out, which ties the order of
 * VatLine's members to the order of the columns.
 */
#include "vat/registers/VatLineGrid.h"

#include "platform/forms/FlexGrid.h"

#include <utility>

using forms::FlexGrid;

namespace {

// The narrower description makes up 240 twips once the grid has more rows than the limit below.
constexpr int kWideDetail = 3500;
constexpr int kNarrowDetail = 3260;
// Rows up to which the description keeps its wide width (captions counted).
constexpr int kRowsOfWideDetail = 9;

LineColumn column(const QString& caption, int width, LineFormat format = LineFormat::Text,
                  int alignment = FlexGrid::flexAlignCenterCenter)
{
    LineColumn c;
    c.caption = caption;
    c.width = width;
    c.alignment = alignment;
    c.format = format;
    return c;
}

}  // namespace

// The order here must match the Col constants, toRow and the move in showLines; a column put
// elsewhere would show another one's text.
std::vector<LineColumn> VatLineGrid::columns(const QString& dateCaption)
{
    LineColumn detail = column(QStringLiteral("รายการ"), kWideDetail);
    detail.narrowWidth = kNarrowDetail;
    return {
        column(QStringLiteral("ลำดับ"), 500),
        column(QStringLiteral("เลขที่ใบกำกับภาษี"), 1500, LineFormat::Text, FlexGrid::flexAlignLeftCenter),
        detail,
        column(dateCaption, 1200),
        column(QStringLiteral("มูลค่า"), 1300, LineFormat::Amount),
        column(QStringLiteral("ภาษี"), 1300, LineFormat::Amount),
        column(QStringLiteral("เลขประจำตัวผู้เสียภาษี"), 1800),
        column(QStringLiteral("สาขา"), 2000),
    };
}

LineRow VatLineGrid::toRow(const VatLine& line)
{
    return {line.lineNo, line.invoiceNo, line.detail, line.date, line.value, line.vat, line.partnerTaxId,
            line.partnerBranch};
}

VatLine VatLineGrid::fromRow(const LineRow& row) const
{
    auto at = [this, &row](int c) {
        // A row shorter than the column list gives empty texts for the cells it lacks.
        return size_t(c) < row.size() ? lineCellText(m_table.columns()[size_t(c)], row[size_t(c)]) : QString();
    };
    return {at(ColNo),    at(ColInvoiceNo), at(ColDetail), at(ColDate),
            at(ColValue), at(ColVat),       at(ColTaxId),  at(ColBranch)};
}

// The view is built on the table, so m_table must stay declared before m_view in the class.
VatLineGrid::VatLineGrid(forms::FlexGrid& grid, QString dateCaption)
    : m_table(columns(dateCaption), ColInvoiceNo),
      m_view(grid, m_table, {FlexGrid::flexAlignCenterTop, ColInvoiceNo, kRowsOfWideDetail})
{
}

void VatLineGrid::setUp()
{
    m_view.setUp();
}

void VatLineGrid::layOut()
{
    m_view.layOut();
}

void VatLineGrid::applyDescriptionWidth()
{
    m_view.applyWidths();
}

void VatLineGrid::clearGrid()
{
    m_table.clear();
    m_view.showAll();
}

void VatLineGrid::showLines(const std::vector<VatLine>& lines)
{
    // The copy leaves the caller's lines intact and, being a temporary, selects the moving
    // overload; passing the parameter itself would call this method again without end.
    showLines(std::vector<VatLine>(lines));
}

void VatLineGrid::showLines(std::vector<VatLine>&& lines)
{
    std::vector<LineRow> rows;
    rows.reserve(lines.size());
    for (VatLine& l : lines) {
        LineRow& row = rows.emplace_back();
        row.reserve(ColumnCount);
        // Pointers are listed because an initializer list of texts would hold const copies, from
        // which nothing can be moved.
        for (QString* text : {&l.lineNo, &l.invoiceNo, &l.detail, &l.date, &l.value, &l.vat, &l.partnerTaxId,
                              &l.partnerBranch})
            row.emplace_back(std::move(*text));
    }
    showRows(std::move(rows));
}

void VatLineGrid::showRows(std::vector<LineRow>&& rows)
{
    // No rows goes through clearGrid, which brings up the blank row.
    if (rows.empty()) {
        clearGrid();
        return;
    }
    m_table.assign(std::move(rows));
    m_view.showLoaded();
}

void VatLineGrid::RenumberRows()
{
    m_table.renumber(ColNo);
    m_view.showNumbers(ColNo);
}

VatLine VatLineGrid::line(int line) const
{
    // An index without a line, such as 0 in an empty table, gives an empty VatLine.
    return m_table.hasLine(line) ? fromRow(m_table.line(line)) : VatLine{};
}

void VatLineGrid::writeLine(int line, const VatLine& values)
{
    // The table is written before the view shows the line, since showLine is given only the index.
    m_table.setLine(line, toRow(values));
    m_view.showLine(line);
}

std::vector<VatLine> VatLineGrid::lines() const
{
    // So an empty register returns one line here, while filledLines returns none and CountItems
    // gives 0.
    if (m_table.isEmpty())
        return {VatLine{}};
    std::vector<VatLine> out;
    out.reserve(size_t(m_table.lineCount()));
    for (const LineRow& row : m_table.lines())
        out.push_back(fromRow(row));
    return out;
}

std::vector<VatLine> VatLineGrid::filledLines() const
{
    std::vector<VatLine> out;
    for (const LineRow& row : m_table.filledLines())
        out.push_back(fromRow(row));
    return out;
}

int VatLineGrid::CountItems() const
{
    // Blank lines are left out, so this can be less than the table's line count.
    return m_table.filledCount();
}

bool VatLineGrid::isBlank(int line) const
{
    return m_table.isBlank(line);
}
