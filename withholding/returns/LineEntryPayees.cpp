// New lines of a line-entry return, copied from its payees.

#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryValues.h"

#include "core/lines/LineGridView.h"
#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <optional>

using namespace lineentry;

namespace {

// The WHERE clause of the payees a return takes, with `more` (a further
// condition) when it is not empty; its values are bound in the order of
// payeeParameters.
QString payeeFilter(const PayeeSource& payees, const QString& more)
{
    QStringList conditions;
    if (!payees.filterField.isEmpty())
        conditions << QStringLiteral("%1 = ?").arg(payees.filterField);
    if (!more.isEmpty())
        conditions << more;
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

std::vector<vb::Variant> payeeParameters(const PayeeSource& payees, std::vector<vb::Variant> more)
{
    if (!payees.filterField.isEmpty())
        more.insert(more.begin(), vb::Variant(payees.filterValue));
    return more;
}

}  // namespace

QStringList LineEntryLines::FillPayeeCombo() const
{
    const PayeeSource& payees = m_data.payees;
    QStringList entries;
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2").arg(payees.nameField, payees.table) + payeeFilter(payees, QString()),
            *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, payeeParameters(payees, {}));
    // A payee without a name (a row made outside the program) cannot be
    // picked by name; "all payees" still adds it.
    bool any = false;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        any = true;
        const QString name = CellText(rs.value(0));
        if (!name.isEmpty())
            entries << name;
    }
    rs.Close();
    if (any)
        entries.prepend(payees.allEntry);
    return entries;
}

LineRow LineEntryLines::newLine(const ado::Recordset& payee, const QString& number, const QString& today) const
{
    LineRow row(m_data.columns.size());
    for (const NewCell& cell : m_data.payees.cells) {
        QString& text = row[size_t(cell.column)];
        switch (cell.source) {
        case NewCellSource::Fixed:
            text = cell.value;
            break;
        case NewCellSource::Field:
            text = CellText(payee.value(cell.value));
            break;
        case NewCellSource::AmountField:
            text = AmountCellText(payee.value(cell.value));
            break;
        case NewCellSource::Today:
            text = today;
            break;
        case NewCellSource::ReturnNumber:
            text = number;
            break;
        }
    }
    return row;
}

int LineEntryLines::AddGrid(int entry, const QString& entryText, const QString& number, const QDate& today)
{
    if (entry < 0)
        return 0;
    const PayeeSource& payees = m_data.payees;
    ado::Recordset rs;
    if (entry == 0)
        rs.Open(QStringLiteral("SELECT * FROM %1").arg(payees.table) + payeeFilter(payees, QString())
                    + QStringLiteral(" ORDER BY %1").arg(payees.allOrder),
                *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
                payeeParameters(payees, {}));
    else
        rs.Open(QStringLiteral("SELECT * FROM %1").arg(payees.table)
                    + payeeFilter(payees, QStringLiteral("%1 = ?").arg(payees.nameField)),
                *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
                payeeParameters(payees, {vb::Variant(entryText)}));
    QString date = today.toString(QStringLiteral("dd/MM/yyyy"));
    const QString todayText = FormatDateText(date, 3);
    int last = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        last = placeLine(newLine(rs, number, todayText));
    rs.Close();
    applyWidths();
    return last;
}

int LineEntryLines::placeLine(LineRow line)
{
    const int lastRow = m_table.rowCount();
    int row = lastRow;
    if (m_table.cell(lastRow, m_data.typeColumn).isEmpty())
        m_table.setRow(lastRow, std::move(line));
    else
        row = m_table.appendLine(std::move(line));
    if (m_view)
        m_view->showRow(row);
    return row;
}

int LineEntryLines::appendLines(std::vector<LineRow> lines)
{
    int last = 0;
    for (LineRow& line : lines)
        last = placeLine(std::move(line));
    applyWidths();
    return last;
}
