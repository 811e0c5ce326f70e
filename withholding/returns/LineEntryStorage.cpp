// The save and load of a line-entry return's lines.

#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryValues.h"

#include "core/lines/LineGridView.h"
#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <optional>

using namespace lineentry;

namespace {

// Code n's text (n from 1). A code the list has not keeps the stored text,
// so that the line keeps its code through the next save, or, where the
// return says so, leaves the cell empty; Null is always empty.
QString codeText(const std::vector<QString>& texts, const QString& stored, bool keepsUnknown)
{
    bool ok = false;
    const int code = stored.trimmed().toInt(&ok);
    if (ok && code >= 1 && code <= int(texts.size()) && !texts[size_t(code - 1)].isEmpty())
        return texts[size_t(code - 1)];
    return keepsUnknown ? stored : QString();
}

[[noreturn]] void refuseCell(int row, const LineColumn& column, const QString& text)
{
    vb::Raise(vb::ErrNo::TypeMismatch,
              QStringLiteral("รายการที่ %1: %2 \"%3\" บันทึกไม่ได้").arg(row).arg(column.caption, text));
}

// The stored columns a load reads, in the order of its query: the fields,
// then the return's number and the line's record number.
QStringList loadedColumns(const LineStorage& storage)
{
    QStringList names;
    for (const StoredField& field : storage.fields)
        names << field.name;
    names << storage.returnField << storage.lineIdField;
    return names;
}

}  // namespace

LineRow LineEntryLines::storedLine(const ado::Recordset& rs) const
{
    const LineStorage& storage = m_data.storage;
    LineRow row(m_data.columns.size());
    int at = 0;
    for (const StoredField& field : storage.fields) {
        const vb::Variant value = rs.value(at++);
        QString& cell = row[size_t(field.column)];
        switch (field.kind) {
        case StoredKind::Text:
            cell = CellText(value);
            break;
        case StoredKind::TypeCode:
            cell = codeText(m_data.types, CellText(value), storage.keepsUnknownCodes);
            break;
        case StoredKind::Amount:
        case StoredKind::FormattedText:
            cell = AmountCellText(value);
            break;
        case StoredKind::Condition:
            cell = codeText(m_data.conditions, CellText(value), storage.keepsUnknownCodes);
            break;
        }
    }
    if (storage.returnColumn >= 0)
        row[size_t(storage.returnColumn)] = CellText(rs.value(at));
    if (storage.lineIdColumn >= 0)
        row[size_t(storage.lineIdColumn)] = CellText(rs.value(at + 1));
    return row;
}

void LineEntryLines::LoadDetail(const QString& number)
{
    clearGrid();
    setGridOperation(number);
}

void LineEntryLines::setGridOperation(const QString& number)
{
    if (number.trimmed().isEmpty())
        return;
    const LineStorage& storage = m_data.storage;
    ado::Recordset rs;
    const QString columns = loadedColumns(storage).join(QStringLiteral(", "));
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
                .arg(columns, storage.table, storage.returnField, storage.order),
            *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
    std::vector<LineRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext())
        rows.push_back(storedLine(rs));
    rs.Close();
    if (rows.empty())
        return;
    m_table.assign(std::move(rows));
    if (m_view) {
        m_view->showLoaded();
        m_view->applyWidths();
    }
}

void LineEntryLines::SaveDetail(const QString& number) const
{
    const LineStorage& storage = m_data.storage;
    ado::Connection& connection = *gConnection;
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(storage.table, storage.returnField),
                       {vb::Variant(number)});
    QStringList names{storage.returnField};
    for (const StoredField& field : storage.fields)
        names << field.name;
    // New rows of a batch go in on one prepared statement.
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(names.join(QStringLiteral(", ")), storage.table),
            connection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText);
    const vb::Variant parent(number);
    for (int r = 1; r <= m_table.rowCount(); ++r) {
        const LineRow& row = m_table.row(r);
        if (std::all_of(row.begin(), row.end(), [](const QString& cell) { return cell.isEmpty(); }))
            continue;
        rs.AddNew();
        rs.setValue(0, parent);
        for (size_t f = 0; f < storage.fields.size(); ++f) {
            const StoredField& field = storage.fields[f];
            const QString& cell = row[size_t(field.column)];
            vb::Variant value;
            switch (field.kind) {
            case StoredKind::Text:
            case StoredKind::FormattedText:
                value = cell;
                break;
            case StoredKind::TypeCode:
                value = cell.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(QString(cell.back()));
                break;
            case StoredKind::Amount: {
                const std::optional<Money> amount = cell.trimmed().isEmpty() ? Money() : Money::tryParse(cell);
                if (!amount)
                    refuseCell(r, m_data.columns[size_t(field.column)], cell);
                value = amount->toCurrency();
                break;
            }
            case StoredKind::Condition: {
                if (cell.isEmpty()) {
                    value = vb::Null;
                    break;
                }
                const auto it = std::find(m_data.conditions.begin(), m_data.conditions.end(), cell);
                bool whole = false;
                const qint32 code = it != m_data.conditions.end() ? qint32(it - m_data.conditions.begin()) + 1
                                                                  : cell.trimmed().toInt(&whole);
                if (it == m_data.conditions.end() && !whole)
                    refuseCell(r, m_data.columns[size_t(field.column)], cell);
                value = code;
                break;
            }
            }
            rs.setValue(int(f) + 1, value);
        }
    }
    rs.UpdateBatch();
    rs.Close();
}
