/*
 * Fills the employee grid of a contribution return from two sources: the insured employees, with
 * amounts computed by the contribution rule, and the lines already saved for the return. One fill
 * lists the employees and lays the saved lines over them; the other puts the saved lines first and
 * adds the employees who have none. Both build plain rows, hand them to m_table, which holds the
 * texts, and then have m_view show them. The tick methods change the table cell first and then
 * redraw that one cell.
 */
#include "socialsecurity/Sps110EmployeeGrid.h"

#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/ForwardRead.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/Sps110LineSave.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <vector>

using namespace sps110grid;
using forms::FlexGrid;

namespace {

constexpr int kWideName = 3500;
// The fills narrow the name column for more than ten employees listed, the
// header's layout for more than ten rows with the header counted.
constexpr int kNameOfLongFill = 3205;
constexpr int kNameOfLongGrid = 3260;
constexpr int kRowsOfWideName = 10;

// The order of this list must follow the Col constants: they index this vector as well as the
// cells of each row.
std::vector<LineColumn> employeeColumns()
{
    const auto column = [](const char* caption, int width, int alignment) {
        LineColumn c;
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.alignment = alignment;
        return c;
    };
    std::vector<LineColumn> columns = {
        column("เลือก", 800, FlexGrid::flexAlignCenterCenter),
        column("เลขประจำตัว", 1800, FlexGrid::flexAlignLeftCenter),
        column("ชื่อพนักงาน", kWideName, FlexGrid::flexAlignLeftCenter),
        column("เงินเดือน", 1730, FlexGrid::flexAlignCenterCenter),
        column("เงินสมทบ", 1500, FlexGrid::flexAlignCenterCenter),
        column("รหัสแบบ", 900, FlexGrid::flexAlignCenterCenter),
        // Wide enough for its caption.
        column("รหัสพนักงาน", 1100, FlexGrid::flexAlignLeftCenter),
    };
    columns[ColTick].editor = LineEditorKind::Tick;
    columns[ColTick].cellFontName = QStringLiteral("Wingdings");
    columns[ColTick].cellFontSize = 14;
    columns[ColName].narrowWidth = kNameOfLongGrid;
    return columns;
}

LineGridView::Options viewOptions()
{
    LineGridView::Options options;
    options.columnAlignment = FlexGrid::flexAlignCenterTop;
    options.startRow = 0;
    options.startColumn = ColEmployee;
    options.rowsOfWideColumns = kRowsOfWideName;
    return options;
}

// A currency value is taken as it is, without a detour through text; other types are parsed from
// their text. No value means Null, empty or not a number, and the callers then show the original
// through NullToEmpty.
std::optional<Money> amountOf(const vb::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    if (v.type() == vb::VarType::Currency)
        return Money(v.currency());
    return Money::tryParse(vb::TextOf(v));
}

// A stored amount "#,##0.00"; Null or no number as it stands.
QString wageText(const vb::Variant& v)
{
    if (const std::optional<Money> amount = amountOf(v))
        return amount->format();
    return NullToEmpty(v);
}

QString contributionText(const vb::Variant& v, bool withDecimals)
{
    const std::optional<Money> amount = amountOf(v);
    if (!amount)
        return NullToEmpty(v);
    // An amount of 750 shows as "750.00" with decimals and as "750" without.
    return withDecimals ? amount->format() : sps110::formatContribution(*amount);
}

const QString kEmployees = QStringLiteral("SELECT * FROM EMPLOYEE  ") +
                           QStringLiteral(" WHERE ( IS_PSK='1' )   ORDER BY EMPLOYEE_NO, name ");
const QString kLines = sps110::linesQuery();
// Leaves out the employees who have a line in this return, so the fill for editing does not list
// them a second time below their saved lines.
const QString kOtherEmployees = QStringLiteral("SELECT * FROM EMPLOYEE WHERE ( IS_PSK='1' ) ") +
                                QStringLiteral("     AND EMPLOYEE_NO NOT IN (SELECT EMPLOYEE_No FROM SPS110_DETAIL ") +
                                QStringLiteral(" WHERE SPS_ID= ? )   ORDER BY EMPLOYEE_NO, name ");

}  // namespace

// The view is built over the table, so m_table must be declared before m_view in the class.
Sps110EmployeeGrid::Sps110EmployeeGrid(FlexGrid& grid)
    : m_table(employeeColumns(), ColEmployee), m_view(grid, m_table, viewOptions())
{
}

void Sps110EmployeeGrid::setUp()
{
    m_view.setUp();
    m_view.layOut();
}

void Sps110EmployeeGrid::layOutHeader()
{
    m_view.layOut();
}

void Sps110EmployeeGrid::clearGrid()
{
    m_table.clear();
    m_view.showAll();
}

std::vector<LineRow> Sps110EmployeeGrid::employeeRows(const QString& sql, const std::vector<vb::Variant>& parameters,
                                                    const QString& returnId, const sps110::ContributionRule& rule)
{
    // Read once front to back: nothing is kept of the rows but the grid's texts.
    ado::ForwardRead read(*gConnection, sql, parameters);
    // The columns found once by name.
    const int cardId = read.indexOf(QStringLiteral("CARDID"));
    const int name = read.indexOf(QStringLiteral("NAME"));
    const int salary = read.indexOf(QStringLiteral("SALARY"));
    const int code = read.indexOf(QStringLiteral("EMPLOYEE_NO"));
    std::vector<LineRow> rows;
    while (read.next()) {
        LineRow row(ColumnCount);
        row[ColTick] = sps110::UntickedMark;
        row[ColCardId] = read.text(cardId);
        row[ColName] = read.text(name);
        // The rule returns the wage and the contribution together from one salary, so the two
        // cells of a row agree.
        const sps110::ContributionRule::Cells cells = rule.cells(read.value(salary));
        row[ColWage] = cells.wage;
        row[ColContribution] = cells.contribution;
        row[ColReturnId] = returnId;
        row[ColEmployee] = read.text(code);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Sps110EmployeeGrid::SavedLine> Sps110EmployeeGrid::savedLines(const QString& returnId,
                                                                       bool contributionWithDecimals)
{
    ado::ForwardRead read(*gConnection, kLines, {vb::Variant(returnId)});
    const int code = read.indexOf(QStringLiteral("EMPLOYEE_NO"));
    // The order must match four neighbouring grid columns starting at ColCardId: index 2, the
    // salary total, lands in ColWage, and index 3 in ColContribution.
    const int fields[] = {read.indexOf(QStringLiteral("Employee_CARDID")),
                          read.indexOf(QStringLiteral("employee_name")),
                          read.indexOf(QStringLiteral("salary_total")), read.indexOf(QStringLiteral("employee_total"))};
    std::vector<SavedLine> lines;
    while (read.next()) {
        SavedLine line{LineRow(ColumnCount), {}};
        line.row[ColTick] = sps110::TickedMark;
        for (size_t i = 0; i < 4; ++i) {
            const vb::Variant v = read.value(fields[i]);
            // Remembers which of the four fields held a value, so that setGridOperation can tell a
            // Null from an empty text and keep its computed cell.
            line.stored[i] = !v.isNull();
            if (v.isNull())
                continue;
            const int column = ColCardId + int(i);
            line.row[size_t(column)] = column == ColWage           ? wageText(v)
                                       : column == ColContribution ? contributionText(v, contributionWithDecimals)
                                                                   : NullToEmpty(v);
        }
        line.row[ColReturnId] = returnId;
        line.row[ColEmployee] = read.text(code);
        lines.push_back(std::move(line));
    }
    return lines;
}

void Sps110EmployeeGrid::show(int listed)
{
    m_view.showLoaded();
    // Set after the view has shown the rows, so this width is the one that stays. Ten listed
    // employees keep 3500, eleven get 3205.
    grid().setColWidth(ColName, listed > kRowsOfWideName ? kNameOfLongFill : kWideName);
}

void Sps110EmployeeGrid::setGridOperation(const QString& returnId, const sps110::ContributionRule& rule)
{
    std::vector<LineRow> rows = employeeRows(kEmployees, {}, returnId, rule);
    // With no insured employee the saved lines are not read either, and the grid keeps what it
    // showed before.
    if (rows.empty())
        return;
    // Counted before saved lines are appended, so the name column's width depends on the employees
    // alone.
    const int listed = int(rows.size());
    // Each line over the first row of its employee (its stored values
    // over the computed ones), or after the others.
    QHash<QString, size_t> firstRow;
    // Runs backwards because insert replaces an earlier entry: with the same number in rows 4 and
    // 5, row 5 is entered first and row 4 then takes its place.
    for (size_t i = rows.size(); i-- > 0;)
        firstRow.insert(rows[i][ColEmployee], i);
    for (SavedLine& line : savedLines(returnId, false)) {
        const auto found = firstRow.constFind(line.row[ColEmployee]);
        if (found == firstRow.constEnd()) {
            // Appending leaves the indexes in firstRow valid. The new row is not entered there, so
            // two lines of an employee who is not listed become two rows.
            rows.push_back(std::move(line.row));
            continue;
        }
        LineRow& row = rows[*found];
        row[ColTick] = sps110::TickedMark;
        // If the line holds a wage of 12000 and a Null contribution, the row shows the stored wage
        // and keeps the computed contribution. A later line of the same employee overwrites the
        // cells it has values for.
        for (size_t i = 0; i < 4; ++i) {
            if (line.stored[i])
                row[ColCardId + i] = line.row[ColCardId + i];
        }
    }
    m_table.assign(rows);
    show(listed);
}

void Sps110EmployeeGrid::setGridOperationForEdit(const QString& returnId, const sps110::ContributionRule& rule)
{
    std::vector<LineRow> rows;
    // Saved lines come first, ticked and with decimals in the contribution; the employees added
    // below them start unticked.
    for (SavedLine& line : savedLines(returnId, true))
        rows.push_back(std::move(line.row));
    // A return without lines lists its insured employees all the same.
    const int saved = int(rows.size());
    for (LineRow& row : employeeRows(kOtherEmployees, {vb::Variant(returnId)}, returnId, rule))
        rows.push_back(std::move(row));
    if (rows.empty())
        return;
    m_table.assign(rows);
    // The width follows the saved lines when there are some: 3 saved lines above 40 other
    // employees still give the wide name column. Without saved lines the total number of rows
    // decides.
    show(saved > 0 ? saved : int(rows.size()));
}

// Searches from the top and returns the first match, the same row that setGridOperation merges
// into. Rows count from 1, so -1 cannot be mistaken for one.
int Sps110EmployeeGrid::FindEmployeeRow(const QString& code) const
{
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        if (m_table.cell(r, ColEmployee) == code)
            return r;
    }
    return -1;
}

bool Sps110EmployeeGrid::ToggleTick(int row)
{
    // A row outside the table or an empty one is left alone, and false tells the caller that
    // nothing changed.
    if (!m_table.hasRow(row) || m_table.isEmptyRow(row))
        return false;
    // Any content other than the unticked mark turns into the unticked mark.
    const QString mark = m_table.cell(row, ColTick) == sps110::UntickedMark ? sps110::TickedMark : sps110::UntickedMark;
    m_table.setCell(row, ColTick, mark);
    m_view.showCell(row, ColTick);
    return true;
}

// Gives row numbers in rising order, in the form restoreTicks takes. They are positions, not
// employee codes, so they fit only while the rows keep their places.
std::vector<int> Sps110EmployeeGrid::tickedRows() const
{
    std::vector<int> rows;
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        if (sps110::isTicked(m_table, r))
            rows.push_back(r);
    }
    return rows;
}

void Sps110EmployeeGrid::restoreTicks(const std::vector<int>& ticked)
{
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        const QString& mark = m_table.cell(r, ColTick);
        // Rows whose tick cell holds neither mark are passed over, so they do not gain one here.
        if (mark != sps110::UntickedMark && mark != sps110::TickedMark)
            continue;
        // Rows missing from the list are unticked: with {2, 5}, row 3 loses its tick if it has
        // one. A number beyond the last row has no effect.
        const bool wanted = std::find(ticked.begin(), ticked.end(), r) != ticked.end();
        const QString to = wanted ? sps110::TickedMark : sps110::UntickedMark;
        if (mark != to) {
            m_table.setCell(r, ColTick, to);
            m_view.showCell(r, ColTick);
        }
    }
}

void Sps110EmployeeGrid::setAllTicks(bool ticked)
{
    const QString from = ticked ? sps110::UntickedMark : sps110::TickedMark;
    const QString to = ticked ? sps110::TickedMark : sps110::UntickedMark;
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        // Only cells holding the opposite mark are changed and redrawn; a cell with neither mark
        // stays as it is.
        if (m_table.cell(r, ColTick) == from) {
            m_table.setCell(r, ColTick, to);
            m_view.showCell(r, ColTick);
        }
    }
}
