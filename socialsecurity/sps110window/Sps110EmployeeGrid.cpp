/*
 * Fills the employee table of a return from the database, merges saved lines with computed ones
 * and keeps the tick marks. Rows are first built as plain lists, then assigned to the line table
 * in one go, and only then shown through the view. Saved lines overlay the employees' computed
 * rows for a new return, but come first in the list for a saved one. Tick changes go to the table
 * first and then to the single cell shown, so the table stays the source for whoever reads the
 * lines.
 */
#include "socialsecurity/sps110window/Sps110EmployeeGrid.h"

#include "core/data/LinesAsRead.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/ForwardRead.h"
#include "platform/forms/FlexGrid.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/sps110/Sps110LineSave.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using namespace sps110grid;
using forms::FlexGrid;

namespace {

// The fills narrow the name column for more than ten employees listed, the
// header's layout (the column's narrow width) for more than ten rows with
// the header counted.
constexpr int kNameOfLongFill = 3205;
constexpr int kRowsOfWideName = 10;

LineGridView::Options viewOptions()
{
    LineGridView::Options options;
    options.columnAlignment = FlexGrid::flexAlignCenterTop;
    options.startRow = 0;
    options.startColumn = ColEmployee;
    options.rowsOfWideColumns = kRowsOfWideName;
    return options;
}

// Null and Empty count as no amount, not as zero. A Currency value is taken directly, without a
// detour through text.
std::optional<Money> amountOf(const vb::Variant& v)
{
    if (v.isNull() || v.isEmpty())
        return std::nullopt;
    if (v.type() == vb::VarType::Currency)
        return Money(v.currency());
    return Money::tryParse(vb::TextOf(v));
}

// A stored wage or contribution as its line takes it: the amount shown in
// `form` (the table holds it as shown), or a stored text that is no amount
// as it was read.
LineValue storedAmount(const vb::Variant& v, LineAmountForm form)
{
    // A stored text that is no amount is kept as an unreadable value, so that it can still be
    // shown and named in a refusal; Null or empty text becomes a blank cell.
    if (const std::optional<Money> amount = amountOf(v))
        return LineValue(*amount, form);
    const QString text = NullToEmpty(v);
    return text.isEmpty() ? LineValue() : LineValue::unreadable(text);
}

const QString kEmployees = QStringLiteral("SELECT * FROM EMPLOYEE  ") +
                           QStringLiteral(" WHERE ( IS_PSK='1' )   ORDER BY EMPLOYEE_NO, name ");
const QString kLines = sps110::linesQuery();
// The one parameter is the return's id. Employees who already have a line in that return are left
// out, so they are not listed twice beside their saved line.
const QString kOtherEmployees = QStringLiteral("SELECT * FROM EMPLOYEE WHERE ( IS_PSK='1' ) ") +
                                QStringLiteral("     AND EMPLOYEE_NO NOT IN (SELECT EMPLOYEE_No FROM SPS110_DETAIL ") +
                                QStringLiteral(" WHERE SPS_ID= ? )   ORDER BY EMPLOYEE_NO, name ");

}  // namespace

// The view is built on the table, so m_table has to stay declared before m_view in the class.
Sps110EmployeeGrid::Sps110EmployeeGrid(FlexGrid& grid)
    : m_table(sps110::gridColumns(), ColEmployee), m_view(grid, m_table, viewOptions())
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

// Wage and contribution both come from the rule applied to the stored salary, so a change to the
// rule changes both cells. Each row also carries the return's id and the employee code, the key by
// which saved lines are matched.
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
        sps110::ContributionRule::Cells cells = rule.cells(read.value(salary));
        row[ColWage] = std::move(cells.wage);
        row[ColContribution] = std::move(cells.contribution);
        row[ColReturnId] = returnId;
        row[ColEmployee] = read.text(code);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<Sps110EmployeeGrid::SavedLine> Sps110EmployeeGrid::savedLines(const QString& returnId,
                                                                       LineAmountForm contributionForm,
                                                                       LinesAsRead* asRead)
{
    // The lines query gives every column of the table: what is kept as
    // read is what a save's check reads again.
    ado::ForwardRead read(*gConnection, kLines, {vb::Variant(returnId)});
    const int code = read.indexOf(QStringLiteral("EMPLOYEE_NO"));
    // The order must follow the columns from ColCardId to ColContribution, because the loop
    // derives the column from the index: field 2, salary_total, goes to column 1 + 2 = 3, ColWage.
    const int fields[] = {read.indexOf(QStringLiteral("Employee_CARDID")),
                          read.indexOf(QStringLiteral("employee_name")),
                          read.indexOf(QStringLiteral("salary_total")), read.indexOf(QStringLiteral("employee_total"))};
    std::vector<SavedLine> lines;
    // Begun before the first row, so a return without lines is also recorded as having been read.
    if (asRead)
        asRead->begin(vb::Variant(returnId));
    while (read.next()) {
        if (asRead)
            asRead->add(read);
        SavedLine line{LineRow(ColumnCount), {}};
        line.row[ColTick] = sps110::TickedMark;
        for (size_t i = 0; i < 4; ++i) {
            const vb::Variant v = read.value(fields[i]);
            // Null leaves the cell blank and its flag false, which lets the merge for a new return
            // keep the computed value there.
            line.stored[i] = !v.isNull();
            if (v.isNull())
                continue;
            const int column = ColCardId + int(i);
            line.row[size_t(column)] =
                column == ColWage           ? storedAmount(v, LineAmountForm::Satang)
                : column == ColContribution ? storedAmount(v, contributionForm)
                                            : LineValue(NullToEmpty(v));
        }
        line.row[ColReturnId] = returnId;
        line.row[ColEmployee] = read.text(code);
        lines.push_back(std::move(line));
    }
    // Reached only when every row was read; an error raised in the loop skips it.
    if (asRead)
        asRead->end();
    return lines;
}

void Sps110EmployeeGrid::show(int listed)
{
    m_view.showLoaded();
    // The view's own layout counts grid rows with the header, so the name column's width is set
    // again here, by the number of employees: 10 listed keep the column's own width, 11 get the
    // narrower one.
    grid().setColWidth(ColName, listed > kRowsOfWideName ? kNameOfLongFill : m_table.columns()[ColName].width);
}

void Sps110EmployeeGrid::setGridOperation(const QString& returnId, const sps110::ContributionRule& rule)
{
    std::vector<LineRow> rows = employeeRows(kEmployees, {}, returnId, rule);
    if (rows.empty())
        return;
    // Taken before saved lines are appended, so the column width depends on the insured employees
    // alone.
    const int listed = int(rows.size());
    // Each line over the first row of its employee (its stored values
    // over the computed ones), or after the others.
    QHash<QString, size_t> firstRow;
    // Runs backwards because a later insert replaces an earlier one: with the same code in rows 2
    // and 5, row 5 goes in first and row 2 then overwrites it, leaving the first row as the match.
    for (size_t i = rows.size(); i-- > 0;)
        firstRow.insert(rows[i][ColEmployee].text(), i);
    for (SavedLine& line : savedLines(returnId, LineAmountForm::WholeBaht)) {
        // The map holds only the employees read above. An appended line is not added to it, so two
        // saved lines of an unlisted employee become two rows.
        const auto found = firstRow.constFind(line.row[ColEmployee].text());
        if (found == firstRow.constEnd()) {
            rows.push_back(std::move(line.row));
            continue;
        }
        LineRow& row = rows[*found];
        row[ColTick] = sps110::TickedMark;
        for (size_t i = 0; i < 4; ++i) {
            // Only stored values replace computed ones. A line with a Null wage but a stored
            // contribution of 500 keeps the computed wage and shows 500 beside it.
            if (line.stored[i])
                row[ColCardId + i] = line.row[ColCardId + i];
        }
    }
    m_table.assign(std::move(rows));
    show(listed);
}

void Sps110EmployeeGrid::setGridOperationForEdit(const QString& returnId, const sps110::ContributionRule& rule,
                                                 LinesAsRead* asRead)
{
    // Contributions keep their satang here, unlike the whole baht used when saved lines are laid
    // over a new return.
    std::vector<SavedLine> lines = savedLines(returnId, LineAmountForm::Satang, asRead);
    // A return without lines lists its insured employees all the same.
    std::vector<LineRow> others = employeeRows(kOtherEmployees, {vb::Variant(returnId)}, returnId, rule);
    // The rows put together in one list made to size: a long return's
    // rows are not moved again and again as the list grows.
    std::vector<LineRow> rows;
    rows.reserve(lines.size() + others.size());
    // Saved lines must go in first: their count is taken before the others are added.
    for (SavedLine& line : lines)
        rows.push_back(std::move(line.row));
    const int saved = int(rows.size());
    for (LineRow& row : others)
        rows.push_back(std::move(row));
    // The table is left untouched, so a caller that wants an empty grid clears it beforehand, as
    // the window does.
    if (rows.empty())
        return;
    // The width follows the saved lines when there are some: 4 saved lines and 30 other employees
    // count as 4 and keep the wide name column.
    const int listed = saved > 0 ? saved : int(rows.size());
    m_table.assign(std::move(rows));
    show(listed);
}

int Sps110EmployeeGrid::FindEmployeeRow(const QString& code) const
{
    for (int line = 0; line < m_table.lineCount(); ++line) {
        if (m_table.value(line, ColEmployee).text() == code)
            return lineGridRow(line);
    }
    return -1;
}

bool Sps110EmployeeGrid::ToggleTick(int row)
{
    const int line = gridRowLine(row);
    // The header row has no line, and a line without an employee code is blank; neither may
    // receive a mark.
    if (!m_table.hasLine(line) || m_table.isBlank(line))
        return false;
    setTick(line, sps110::isUnticked(m_table, line));
    return true;
}

void Sps110EmployeeGrid::setTick(int line, bool ticked)
{
    m_table.setValue(line, ColTick, ticked ? sps110::TickedMark : sps110::UntickedMark);
    m_view.showCell(line, ColTick);
}

std::vector<int> Sps110EmployeeGrid::tickedLines() const
{
    std::vector<int> lines;
    for (int line = 0; line < m_table.lineCount(); ++line) {
        if (sps110::isTicked(m_table, line))
            lines.push_back(line);
    }
    return lines;
}

void Sps110EmployeeGrid::restoreTicks(const std::vector<int>& ticked)
{
    for (int line = 0; line < m_table.lineCount(); ++line) {
        if (!sps110::isTicked(m_table, line) && !sps110::isUnticked(m_table, line))
            continue;
        const bool wanted = std::find(ticked.begin(), ticked.end(), line) != ticked.end();
        if (wanted != sps110::isTicked(m_table, line))
            setTick(line, wanted);
    }
}

void Sps110EmployeeGrid::setAllTicks(bool ticked)
{
    // Only cells holding the opposite mark are changed, so blank rows stay without a mark and
    // unchanged cells are not redrawn.
    for (int line = 0; line < m_table.lineCount(); ++line) {
        if (ticked ? sps110::isUnticked(m_table, line) : sps110::isTicked(m_table, line))
            setTick(line, ticked);
    }
}
