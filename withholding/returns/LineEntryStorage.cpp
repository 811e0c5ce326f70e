// The save and load of a line-entry return's lines.

#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryValues.h"

#include "core/lines/LineGridView.h"
#include "core/messages/FieldRefusalText.h"
#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <optional>
#include <variant>

using namespace lineentry;

namespace {

// A stored text as a cell holds it; a text field's value as it stands.
QString storedText(const vb::Variant& value)
{
    return value.isString() ? value.string() : CellText(value);
}

// Code n's text (n from 1). A code the list has not shows the stored text
// as it stands, so that the line keeps its code through the next save;
// Null is empty. A whole number field's code is taken as it is, not
// through its text.
QString codeText(const std::vector<QString>& texts, const vb::Variant& stored)
{
    bool ok = false;
    int code = 0;
    if (const qint32* whole = std::get_if<qint32>(&stored.storage())) {
        code = *whole;
        ok = true;
    } else if (const qint16* small = std::get_if<qint16>(&stored.storage())) {
        code = *small;
        ok = true;
    } else if (stored.isString() && stored.string().size() == 1 && stored.string()[0] >= u'0'
               && stored.string()[0] <= u'9') {
        // A one-digit code, as the return's type column stores it.
        code = stored.string()[0].unicode() - u'0';
        ok = true;
    } else {
        code = storedText(stored).trimmed().toInt(&ok);
    }
    if (ok && code >= 1 && code <= int(texts.size()) && !texts[size_t(code - 1)].isEmpty())
        return texts[size_t(code - 1)];
    return CellText(stored);
}

[[noreturn]] void refuseStoredCell(int row, const LineColumn& column, const QString& text)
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

QString LineEntryLines::loadQuery(const LineStorage& storage)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
        .arg(loadedColumns(storage).join(QStringLiteral(", ")), storage.table, storage.returnField, storage.order);
}

LineRow LineEntryLines::storedLine(const ado::ForwardRead& read) const
{
    const LineStorage& storage = m_data.storage;
    LineRow row(m_data.columns.size());
    int at = 0;
    for (const StoredField& field : storage.fields) {
        const vb::Variant value = read.value(at++);
        QString& cell = row[size_t(field.column)];
        switch (field.kind) {
        case StoredKind::Text:
            cell = storedText(value);
            break;
        case StoredKind::TypeCode:
            cell = codeText(m_data.types, value);
            break;
        case StoredKind::Amount:
        case StoredKind::FormattedText:
            cell = AmountCellText(value);
            break;
        case StoredKind::Condition:
            cell = codeText(m_data.conditions, value);
            break;
        }
    }
    if (storage.returnColumn >= 0)
        row[size_t(storage.returnColumn)] = storedText(read.value(at));
    if (storage.lineIdColumn >= 0)
        row[size_t(storage.lineIdColumn)] = storedText(read.value(at + 1));
    return row;
}

void LineEntryLines::LoadDetail(const QString& number)
{
    // The grid is written once, with the loaded lines or emptied; a failed
    // read leaves it emptied, never showing the lines of the return before.
    std::vector<LineRow> rows;
    try {
        rows = storedLines(number);
    } catch (...) {
        clearGrid();
        throw;
    }
    if (rows.empty())
        clearGrid();
    else
        showStored(std::move(rows));
}

void LineEntryLines::setGridOperation(const QString& number)
{
    std::vector<LineRow> rows = storedLines(number);
    if (!rows.empty())
        showStored(std::move(rows));
}

std::vector<LineRow> LineEntryLines::storedLines(const QString& number) const
{
    std::vector<LineRow> rows;
    if (number.trimmed().isEmpty())
        return rows;
    // Read once, front to back: each cell is converted straight off the
    // statement, with no snapshot of the rows in between.
    ado::ForwardRead read(*gConnection, m_loadSql, {vb::Variant(number)});
    while (read.next())
        rows.push_back(storedLine(read));
    return rows;
}

void LineEntryLines::showStored(std::vector<LineRow> rows)
{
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
                // A type of the list gives its code; any other text is a
                // stored code the list lacks, written back as it was read.
                if (cell.isEmpty())
                    value = vb::Null;
                else if (std::find(m_data.types.begin(), m_data.types.end(), cell) != m_data.types.end())
                    value = QString(cell.back());
                else
                    value = cell;
                break;
            case StoredKind::Amount: {
                const std::optional<Money> amount = cell.trimmed().isEmpty() ? Money() : Money::tryParse(cell);
                const LineColumn& column = m_data.columns[size_t(field.column)];
                if (!amount)
                    refuseStoredCell(r, column, cell);
                // A line brought in with a negative amount (a stored line,
                // an employee's salary) is refused as its cell's editor
                // refuses one.
                if (column.refusesNegative && amount->isNegative())
                    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("รายการที่ %1: %2")
                                                           .arg(r)
                                                           .arg(NegativeAmountMessage(column.caption, cell)));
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
                    refuseStoredCell(r, m_data.columns[size_t(field.column)], cell);
                value = code;
                break;
            }
            }
            try {
                rs.setValue(int(f) + 1, value);
            } catch (const vb::Error& e) {
                // A value its column cannot take is told with the grid's
                // caption and the line.
                RaiseLabelledRefusal(e, QStringLiteral("%1 ของรายการที่ %2")
                                            .arg(m_data.columns[size_t(field.column)].caption)
                                            .arg(r));
            }
        }
    }
    rs.UpdateBatch();
    rs.Close();
}
