/*
 * Builds and edits a form's employee lines in memory: employee records become new lines unless
 * they are listed already, and later calls delete lines, count ticks or change a reason.
 * Everything works on the LineTable passed in and finds its cells through the layout's column
 * numbers. A layout without reason columns has a negative firstReason, which the reason steps test
 * before they touch a cell. Counting ticks and reading a reason are left to twinprint, so the
 * print and these functions share one test for a tick.
 */
#include "socialsecurity/twins/TwinLines.h"

#include "core/text/ThaiDate.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/twins/TwinPrint.h"

#include <algorithm>

namespace twinlines {

namespace {

bool isNullOrEmpty(const vb::Variant& value)
{
    return value.isNull() || vb::TextOf(value).isEmpty();
}

// The employee decides which column is searched: with a CARDID only the identity column counts, so
// a line with the same employee code but another identity text is no match. Texts must be equal
// exactly, spaces included.
bool isListed(const LineTable& table, const TwinLineLayout& layout, const Employee& employee)
{
    const bool byCard = !isNullOrEmpty(employee.cardId);
    const QString key = byCard ? vb::TextOf(employee.cardId) : vb::TextOf(employee.code);
    const int column = byCard ? layout.cardId : layout.employeeNo;
    if (key.isEmpty())
        return false;
    for (int line = 0; line < table.lineCount(); ++line) {
        if (table.value(line, column).text() == key)
            return true;
    }
    return false;
}

bool isReasonColumn(const TwinLineLayout& layout, int column)
{
    return layout.firstReason >= 0 && column >= layout.firstReason && column < layout.firstReason + ReasonCount;
}

}  // namespace

LineTable makeTable(const TwinLineLayout& layout)
{
    return LineTable(layout.columns, layout.tick);
}

int nameWidth(const TwinLineLayout& layout, int lineRows)
{
    // The heading row is counted in: 7 lines give 7 + 1 = 8 and stay wide, 8 lines give 9 and turn
    // narrow.
    return lineRows + 1 > 8 ? layout.narrowName : layout.wideName;
}

int nameWidth(const TwinLineLayout& layout, const LineTable& table)
{
    // An empty table shows as one blank row.
    return nameWidth(layout, std::max(table.lineCount(), 1));
}

QString buddhistDate(const QDate& day)
{
    QString text = day.toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(text, 4);
}

int AddGrid(LineTable& table, const TwinLineLayout& layout, const std::vector<Employee>& employees,
            const QDate& today)
{
    int added = 0;
    for (const Employee& employee : employees) {
        // Lines added earlier in this call are already in the table, so an employee given twice
        // under the same key gets one line.
        if (isListed(table, layout, employee))
            continue;
        LineRow row(size_t(table.columnCount()));
        row[size_t(layout.tick)] = TickMark;
        row[size_t(layout.cardId)] = vb::TextOf(employee.cardId);
        row[size_t(layout.name)] = vb::TextOf(employee.name);
        row[size_t(layout.date)] = buddhistDate(today);
        row[size_t(layout.employeeNo)] = vb::TextOf(employee.code);
        if (layout.firstReason >= 0) {
            for (int k = 0; k < ReasonCount; ++k)
                row[size_t(layout.firstReason + k)] = k == 0 ? TickMark : EmptyBox;
        }
        table.addLine(std::move(row));
        ++added;
    }
    return added;
}

void CmdDelete(LineTable& table, int line)
{
    table.removeLine(line);
}

qint16 CountTickedRows(const LineTable& table)
{
    // makeTable made the tick column the table's key, so keyColumn() is where the ticks stand.
    return qint16(twinprint::CountTickedRows(table, table.keyColumn()));
}

qint16 GetTerminationReason(const LineTable& table, const TwinLineLayout& layout, int line)
{
    if (layout.firstReason < 0)
        return 0;
    return qint16(twinprint::GetTerminationReason(table, line, layout.firstReason, ReasonCount));
}

void CheckReasonColumn(LineTable& table, const TwinLineLayout& layout, int line, int column)
{
    if (!isReasonColumn(layout, column) || !table.hasLine(line) || table.isBlank(line))
        return;
    if (table.value(line, column).text() == TickMark) {
        table.setValue(line, column, EmptyBox);
        return;
    }
    // Rewriting the whole group keeps at most one reason ticked, whatever the line held before.
    // With firstReason 4, a click on column 6 ticks k = 2 and empties the others.
    for (int k = 0; k < ReasonCount; ++k) {
        const int other = layout.firstReason + k;
        table.setValue(line, other, other == column ? TickMark : EmptyBox);
    }
}

QString getTypeValue(qint16 reason, const QString& stored)
{
    bool ok = false;
    // Comparing numbers lets " 03 " match reason 3; empty or non-numeric text leaves ok false and
    // gives the empty box.
    const int value = stored.trimmed().toInt(&ok);
    return ok && value == reason ? TickMark : EmptyBox;
}

}  // namespace twinlines
