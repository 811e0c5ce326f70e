// The save and load of a line-entry return's lines.

#include "withholding/returns/LineBatch.h"
#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryValues.h"

#include "core/messages/FieldRefusalText.h"
#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/UnsignedAmount.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <variant>

using namespace lineentry;

namespace {

// `line` as the grid numbers it, from 1.
[[noreturn]] void refuseStoredCell(int line, const LineColumn& column, const QString& text)
{
    vb::Raise(vb::ErrNo::TypeMismatch,
              QStringLiteral("รายการที่ %1: %2 \"%3\" บันทึกไม่ได้").arg(line).arg(column.caption, text));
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

// A code as a text field most often stores it: a plain number ("1",
// "12"; no sign, space or leading nought), taken from the engine's bytes
// with no text made. Such a code reads as CodeCellValue reads its text.
std::optional<int> plainCode(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() > 9 || (bytes.size() > 1 && bytes.front() == '0'))
        return std::nullopt;
    int code = 0;
    for (const char digit : bytes) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        code = code * 10 + (digit - '0');
    }
    return code;
}

// The value of a stored code cell, listed by `texts`.
LineValue storedCode(const std::vector<QString>& texts, const ado::ForwardRead& read, int index)
{
    if (const std::optional<int> code = plainCode(read.textBytes(index)))
        return LineCode{*code};
    return CodeCellValue(texts, read.value(index));
}

}  // namespace

QString LineEntryLines::loadQuery(const LineStorage& storage)
{
    return QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY %4")
        .arg(loadedColumns(storage).join(QStringLiteral(", ")), storage.table, storage.returnField, storage.order);
}

void LineEntryLines::storedLine(const ado::ForwardRead& read, LineRow& row) const
{
    const LineStorage& storage = m_data.storage;
    // Every cell empty first, in the row's own storage.
    row.assign(m_data.columns.size(), LineValue());
    int at = 0;
    // A text cell takes the read's text: a text field's as it stands, with
    // no value made on the way; Null empty; any other value as CStr gives it.
    for (const StoredField& field : storage.fields) {
        const int index = at++;
        LineValue& cell = row[size_t(field.column)];
        switch (field.kind) {
        case StoredKind::Text:
            cell = read.text(index);
            break;
        case StoredKind::TypeCode:
            cell = storedCode(m_data.types, read, index);
            break;
        case StoredKind::Amount:
        case StoredKind::FormattedText:
            cell = AmountCellValue(read.value(index));
            break;
        case StoredKind::Condition:
            cell = storedCode(m_data.conditions, read, index);
            break;
        }
    }
    if (storage.returnColumn >= 0)
        row[size_t(storage.returnColumn)] = read.text(at);
    if (storage.lineIdColumn >= 0)
        row[size_t(storage.lineIdColumn)] = read.text(at + 1);
}

void LineEntryLines::LoadDetail(const QString& number)
{
    // The grid is written once, with the loaded lines or emptied; a failed
    // read leaves it emptied, never showing the lines of the return before.
    // The return shown read again (an edit cancelled or saved) keeps the
    // grid on the cell it was on.
    const bool again = !m_shownNumber.isEmpty() && number == m_shownNumber;
    try {
        readStored(number);
    } catch (...) {
        clearGrid();
        throw;
    }
    if (m_readRows.empty()) {
        clearGrid();
        return;
    }
    showStored(again ? LineTableView::LoadedPlace::SameCell : LineTableView::LoadedPlace::LastCell);
    m_shownNumber = number;
}

void LineEntryLines::setGridOperation(const QString& number)
{
    readStored(number);
    if (!m_readRows.empty())
        showStored();
}

void LineEntryLines::readStored(const QString& number)
{
    // The rows are written over the ones the last load left, in their own
    // storage: a load of many lines costs no row made and freed a line.
    std::vector<LineRow>& rows = m_readRows;
    if (number.trimmed().isEmpty()) {
        m_asRead.forget();
        rows.clear();
        return;
    }
    // Read once, front to back: each cell is converted straight off the
    // statement, with no snapshot of the rows in between. The statement is
    // kept from one load to the next while gConnection's database stays.
    // The rows read are kept as the return's lines as read, for its save.
    const std::vector<vb::Variant> parameters{vb::Variant(number)};
    const std::shared_ptr<ado::SharedDatabase> database = gConnection->database();
    const auto readAll = [&](ado::ForwardRead& read) {
        size_t count = 0;
        m_asRead.begin(parameters.front());
        while (read.next()) {
            if (count == rows.size())
                rows.emplace_back();
            storedLine(read, rows[count++]);
            m_asRead.add(read);
        }
        m_asRead.end();
        rows.resize(count);
    };
    if (m_loadRead && database && m_loadRead->database() == database.get()) {
        try {
            m_loadRead->rerun(parameters);
            readAll(*m_loadRead);
            return;
        } catch (const vb::Error&) {
            // A statement kept past a change of the table's structure may
            // fail where one prepared now does not: the lines are read
            // afresh, and a failure of that read is raised.
            m_asRead.forget();
        }
    }
    // Dropped first: a connection moved to another database lets go of the
    // old one here.
    m_loadRead.reset();
    auto read = std::make_unique<ado::ForwardRead>(*gConnection, m_loadSql, parameters);
    readAll(*read);
    m_loadRead = std::move(read);
}

void LineEntryLines::showStored(LineTableView::LoadedPlace place)
{
    // The table takes the rows read; the rows it held are the next load's
    // to write over.
    m_table.swapLines(m_readRows);
    m_shownNumber.clear();
    if (m_view) {
        m_view->showLoaded(place);
        m_view->applyWidths();
    }
}

vb::Variant LineEntryLines::storedValue(const StoredField& field, int line) const
{
    const LineValue& cell = m_table.value(line, field.column);
    const LineColumn& column = m_data.columns[size_t(field.column)];
    switch (field.kind) {
    case StoredKind::Text:
    case StoredKind::FormattedText:
        return StoredText(cell);
    case StoredKind::TypeCode:
        // A code is written as its number; a stored type that is no code,
        // as it was read.
        if (cell.isEmpty())
            return vb::Null;
        return StoredText(cell);
    case StoredKind::Amount: {
        // A stored amount that is no amount is refused, one of blanks
        // written as 0.00.
        const std::optional<Money> amount =
            cell.isAmount() || !cell.text().trimmed().isEmpty() ? HeldAmount(cell) : Money();
        if (!amount)
            refuseStoredCell(line + 1, column, cell.text());
        // A line brought in with a negative amount (a stored line, an
        // employee's salary) is refused as its cell's editor refuses one.
        if (column.refusesNegative && amount->isNegative())
            vb::Raise(vb::ErrNo::TypeMismatch,
                      QStringLiteral("รายการที่ %1: %2")
                          .arg(line + 1)
                          .arg(NegativeAmountMessage(column.caption, m_table.shownText(line, field.column))));
        return amount->toCurrency();
    }
    case StoredKind::Condition: {
        if (cell.isEmpty())
            return vb::Null;
        if (const std::optional<int> code = cell.code())
            return qint32(*code);
        // A stored condition that is no code is written back when it is a
        // whole number.
        bool whole = false;
        const qint32 code = cell.text().trimmed().toInt(&whole);
        if (!whole)
            refuseStoredCell(line + 1, column, cell.text());
        return code;
    }
    }
    return {};
}

void LineEntryLines::checkBeforeDelete()
{
    m_asRead.check(*gConnection, true);
}

void LineEntryLines::saveDone(bool written)
{
    if (written)
        m_asRead.keepWritten();
    else
        m_asRead.dropWritten();
}

void LineEntryLines::SaveDetail(const QString& number) const
{
    ado::Connection& connection = *gConnection;
    // Nothing is written over lines another machine has changed since they
    // were read, nor for a return it has deleted.
    m_asRead.check(connection);
    writeLines(number);
    m_asRead.readWritten(connection, vb::Variant(number));
    m_shownNumber = number;
}

void LineEntryLines::writeLines(const QString& number) const
{
    const LineStorage& storage = m_data.storage;
    ado::Connection& connection = *gConnection;
    connection.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(storage.table, storage.returnField),
                       {vb::Variant(number)});
    QStringList names{storage.returnField};
    for (const StoredField& field : storage.fields)
        names << field.name;
    // The columns as the engine declares them: a value is checked against
    // its column (a text's size, a number's range) as a recordset checks it.
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 0").arg(names.join(QStringLiteral(", ")), storage.table),
            connection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText);
    std::vector<ado::FieldInfo> fields;
    fields.reserve(size_t(rs.fieldCount()));
    for (int i = 0; i < rs.fieldCount(); ++i)
        fields.push_back(rs.fieldInfo(i));
    // A line's values, each as its column stores it, in the columns'
    // order: the return's number, then the fields.
    const auto eachLine = [&](auto&& take) {
        for (int line = 0; line < m_table.lineCount(); ++line) {
            const LineRow& row = m_table.line(line);
            if (std::all_of(row.begin(), row.end(), [](const LineValue& cell) { return cell.isEmpty(); }))
                continue;
            take.beginLine();
            take.setValue(0, vb::Variant(number));
            for (size_t f = 0; f < storage.fields.size(); ++f) {
                const StoredField& field = storage.fields[f];
                const vb::Variant value = storedValue(field, line);
                try {
                    take.setValue(int(f) + 1, value);
                } catch (const vb::Error& e) {
                    // A value its column cannot take is told with the grid's
                    // caption and the line.
                    RaiseLabelledRefusal(e, QStringLiteral("%1 ของรายการที่ %2")
                                                .arg(m_data.columns[size_t(field.column)].caption)
                                                .arg(line + 1));
                }
            }
        }
    };
    if (!lineentrysave::LineBatch::takes(fields)) {
        // Columns a plain INSERT does not write alike: the recordset's own
        // batch, new rows on one prepared statement.
        struct ThroughRecordset {
            ado::Recordset& rs;
            void beginLine() { rs.AddNew(); }
            void setValue(int column, const vb::Variant& value) { rs.setValue(column, value); }
        } through{rs};
        eachLine(through);
        rs.UpdateBatch();
        rs.Close();
        return;
    }
    rs.Close();
    // Every line is checked before the first is written, as the
    // recordset's batch checks each value as it is set.
    lineentrysave::LineBatch batch(std::move(fields), m_table.lineCount());
    eachLine(batch);
    batch.write(*connection.database());
}
