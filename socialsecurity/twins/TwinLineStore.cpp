/*
 * Moves employee and line data between the database and the line table, led by the layout it is
 * given. Employees are read to fill the choice list and to supply the rows of an add. Saved lines
 * are read into a table as ticked rows, and a save deletes a record's lines and inserts the ticked
 * ones again. Table and column names come from the layout and are put into the SQL text, while
 * values are bound as parameters.
 */
#include "socialsecurity/twins/TwinLineStore.h"

#include "core/data/LinesAsRead.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <QStringList>

#include <optional>

namespace twinlines {

namespace {

// Null becomes an empty string here, before any conversion to text is tried.
QString text(const ado::Recordset& rs, const QString& column)
{
    const vb::Variant value = rs.value(column);
    return value.isNull() ? QString() : vb::TextOf(value);
}

}  // namespace

// Names are not made unique: two employees with the same NAME give two equal entries.
QStringList payeeEntries(ado::Connection& connection)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select NAME from EMPLOYEE"), connection, ado::adOpenForwardOnly, ado::adLockReadOnly,
            ado::adCmdText);
    QStringList entries;
    for (; !rs.IsEOF(); rs.MoveNext())
        entries << text(rs, QStringLiteral("NAME"));
    rs.Close();
    // The entry for all employees is added only when there is someone to choose, so an empty list
    // still means no employees.
    if (!entries.isEmpty())
        entries.prepend(AllEmployees);
    return entries;
}

// With allEmployees set, name is ignored. Otherwise the match is on NAME alone, so one chosen name
// can return several employees.
std::vector<Employee> chosenEmployees(const TwinLineLayout& layout, bool allEmployees, const QString& name,
                                      ado::Connection& connection)
{
    QString sql = QStringLiteral("select EMPLOYEE_NO, NAME, CARDID from EMPLOYEE");
    std::vector<vb::Variant> parameters;
    if (!allEmployees) {
        sql += QStringLiteral(" where NAME = ?");
        parameters.emplace_back(name);
    } else if (!layout.allEmployeesOrder.isEmpty()) {
        sql += QStringLiteral(" order by ") + layout.allEmployeesOrder;
    }
    ado::Recordset rs;
    rs.Open(sql, connection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, parameters);
    std::vector<Employee> employees;
    // Fields are taken by position, so the order of the select list must stay as EMPLOYEE_NO,
    // NAME, CARDID.
    for (; !rs.IsEOF(); rs.MoveNext())
        employees.push_back({rs.value(0), rs.value(1), rs.value(2)});
    rs.Close();
    return employees;
}

void LoadDetail(LineTable& table, const TwinLineLayout& layout, const QString& recordId,
                ado::Connection& connection, LinesAsRead* asRead)
{
    // The table is emptied first and filled only after the last row is read, so a read that raises
    // leaves no half-loaded lines.
    table.clear();
    // Read once front to back; every column of the lines table comes, so
    // that the rows kept as read are those a save's check reads again.
    const QString sql =
        QStringLiteral("select * from %1 where SPS_ID = ? order by %2").arg(layout.lineTable, layout.order);
    ado::ForwardRead read(connection, sql, {vb::Variant(recordId)});
    // The columns are looked for once there is a line.
    struct Columns {
        std::vector<int> texts;
        int date = -1;
        int reason = -1;
    };
    // Filled at the first row and reused, which spares a lookup by name for each line; with no
    // rows it is never filled.
    std::optional<Columns> columns;
    std::vector<LineRow> rows;
    // Begun before the loop, so a record without lines is also noted as read, with no rows.
    if (asRead)
        asRead->begin(vb::Variant(recordId));
    while (read.next()) {
        if (asRead)
            asRead->add(read);
        if (!columns) {
            columns.emplace();
            for (const StoredColumn& stored : layout.texts)
                columns->texts.push_back(read.indexOf(stored.name));
            columns->date = read.indexOf(layout.dateColumn);
            if (!layout.reasonColumn.isEmpty())
                columns->reason = read.indexOf(layout.reasonColumn);
        }
        // The row is as wide as the table, so the table must already have this layout's columns or
        // the positions below would run past its end.
        LineRow row(size_t(table.columnCount()));
        // Only ticked lines are ever written by SaveLines, so a saved line comes back ticked.
        row[size_t(layout.tick)] = TickMark;
        for (size_t i = 0; i < layout.texts.size(); ++i)
            row[size_t(layout.texts[i].gridColumn)] = read.text(columns->texts[i]);
        row[size_t(layout.date)] = read.text(columns->date);
        row[size_t(layout.recordId)] = recordId;
        // Stays -1 for a layout without a reason column. Otherwise the one stored number is spread
        // over six cells; k = 3 fills column 4 + 3 - 1 = 6.
        if (columns->reason >= 0) {
            const QString reason = read.text(columns->reason);
            for (int k = 1; k <= ReasonCount; ++k)
                row[size_t(layout.firstReason + k - 1)] = getTypeValue(qint16(k), reason);
        }
        rows.push_back(std::move(row));
    }
    if (asRead)
        asRead->end();
    table.assign(std::move(rows));
}

void SaveLines(const LineTable& table, const TwinLineLayout& layout, const QString& recordId,
               ado::Connection& connection)
{
    // Old lines go first, so a table with no ticked line leaves the record with none. The caller's
    // transaction is what brings them back if an insert fails.
    connection.Execute(QStringLiteral("delete from %1 where SPS_ID = ?").arg(layout.lineTable),
                       {vb::Variant(recordId)});
    // This order (ID, texts, date, reason) must match the order in which the values are added
    // below, as they are bound by position.
    QStringList columns{QStringLiteral("SPS_ID")};
    for (const StoredColumn& stored : layout.texts)
        columns << stored.name;
    columns << layout.dateColumn;
    if (!layout.reasonColumn.isEmpty())
        columns << layout.reasonColumn;
    QStringList marks;
    // One mark per column: 1 + 5 + 1 = 7 for the registration layout, 1 + 3 + 1 + 1 = 6 for
    // termination.
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                               .arg(layout.lineTable, columns.join(QStringLiteral(", ")),
                                    marks.join(QStringLiteral(", ")));
    for (int line = 0; line < table.lineCount(); ++line) {
        // An unticked line is skipped, and since its saved row was deleted above, it is gone from
        // the record after the save.
        if (table.value(line, layout.tick).text() != TickMark)
            continue;
        std::vector<vb::Variant> values{vb::Variant(recordId)};
        for (const StoredColumn& stored : layout.texts)
            values.emplace_back(table.value(line, stored.gridColumn).text());
        const QString date = table.value(line, layout.date).text();
        // Unlike the text columns, where an empty cell is written as an empty string, an empty
        // date is written as Null.
        values.push_back(date.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(date));
        // The same test decided whether the column was listed, so the number of values and marks
        // stays equal.
        if (!layout.reasonColumn.isEmpty())
            values.emplace_back(qint16(GetTerminationReason(table, layout, line)));
        connection.Execute(insert, values);
    }
}

}  // namespace twinlines
