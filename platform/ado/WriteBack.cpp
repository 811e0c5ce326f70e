#include "platform/ado/WriteBack.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/SharedDatabase.h"

#include <QSet>

#include <algorithm>

namespace ado {

QString WriteBack::whereRead(const Shape& shape) const
{
    QStringList conditions;
    if (!m_locator.isEmpty())
        conditions << m_locator + QStringLiteral(" = ?");
    for (size_t k = 0; k < shape.checked.size(); ++k) {
        const int i = shape.checked[k];
        conditions << (shape.nullRead[k] ? QuoteName(m_fields[size_t(i)].baseColumn) + QStringLiteral(" IS NULL")
                                         : m_checks[size_t(i)].sql);
    }
    const QString all = conditions.isEmpty() ? QStringLiteral("1 = 1") : conditions.join(QStringLiteral(" AND "));
    if (shape.oneRow)
        return QStringLiteral(" WHERE ") + m_db.oneRowOf(QuoteName(m_table), all);
    return QStringLiteral(" WHERE ") + all;
}

void WriteBack::bindRead(Statement& statement, int first, const Shape& shape, qint64 rowid,
                         const std::vector<SqlValue>& original) const
{
    int p = first;
    if (!m_locator.isEmpty())
        statement.bind(p++, SqlValue::integer(rowid));
    for (size_t k = 0; k < shape.checked.size(); ++k) {
        if (shape.nullRead[k])
            continue;
        const int i = shape.checked[k];
        for (int n = 0; n < m_checks[size_t(i)].values; ++n)
            statement.bind(p++, original[size_t(i)]);
    }
}

WriteBack::Shape WriteBack::shapeOf(std::vector<int> columns, std::vector<int> checked,
                                    const std::vector<SqlValue>& original)
{
    Shape shape;
    shape.columns = std::move(columns);
    shape.checked = std::move(checked);
    for (int i : shape.checked)
        shape.nullRead.push_back(original[size_t(i)].isNull());
    // Without a locator, values that tell no record apart may find several
    // alike rows, of which the write takes one.
    shape.oneRow = m_locator.isEmpty() && !identity().tellsRecordsApart(original);
    return shape;
}

WriteBack::WriteBack(SharedDatabase& db, const QString& table, const std::vector<FieldInfo>& fields,
                     std::optional<RowIdentity>& identity)
    : m_db(db), m_table(table), m_locator(db.rowLocator(table)), m_fields(fields), m_identity(identity)
{
    QSet<QString> named;
    for (int i = 0; i < int(fields.size()); ++i) {
        const FieldInfo& f = fields[size_t(i)];
        if (f.baseTable == table && !named.contains(f.baseColumn.toLower())) {
            named.insert(f.baseColumn.toLower());
            m_tableFields.push_back(i);
        }
    }
    m_checks.resize(fields.size());
    for (int i : m_tableFields) {
        m_checks[size_t(i)] = db.sameValueCheck(QuoteName(fields[size_t(i)].baseColumn), fields[size_t(i)]);
        if (!fields[size_t(i)].autoIncrement)
            m_assignableFields.push_back(i);
    }
    if (!m_locator.isEmpty()) {
        for (int i = 0; i < int(fields.size()); ++i) {
            if (fields[size_t(i)].isRowid && fields[size_t(i)].baseTable == table)
                m_locatorFields.push_back(i);
        }
    }
    m_storedFields = storedFields();
}

std::vector<int> WriteBack::changedColumns(const RecordCache& cache, int row) const
{
    std::vector<int> columns;
    changedColumnsInto(cache, row, columns);
    return columns;
}

void WriteBack::changedColumnsInto(const RecordCache& cache, int row, std::vector<int>& columns) const
{
    columns.clear();
    const RecordCache::Change* change = cache.change(row);
    if (!change)
        return;
    for (int i : m_assignableFields) {
        if (change->changed[size_t(i)])
            columns.push_back(i);
    }
}

WriteBack::Prepared& WriteBack::insertFor(const std::vector<int>& columns)
{
    auto it = m_inserts.find(columns);
    if (it != m_inserts.end())
        return it->second;
    QString sql = QStringLiteral("INSERT INTO ") + QuoteName(m_table);
    if (columns.empty()) {
        sql += QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList names;
        QStringList marks;
        for (int i : columns) {
            names << QuoteName(m_fields[size_t(i)].baseColumn);
            marks << QStringLiteral("?");
        }
        sql += QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
               + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    // What the database fills in itself: defaults of the columns left out.
    // Without a locator to read the new row by, the INSERT returns them.
    std::vector<int> rereadFields;
    QStringList reread;
    for (int i : m_tableFields) {
        if (!m_fields[size_t(i)].isRowid && std::find(columns.begin(), columns.end(), i) == columns.end()) {
            rereadFields.push_back(i);
            reread << QuoteName(m_fields[size_t(i)].baseColumn);
        }
    }
    if (m_locator.isEmpty() && !reread.isEmpty())
        sql += QStringLiteral(" RETURNING ") + reread.join(QStringLiteral(", "));
    Prepared prepared{m_db.prepare(sql), std::move(rereadFields), {}};
    if (!m_locator.isEmpty() && !reread.isEmpty())
        prepared.select = m_db.prepare(QStringLiteral("SELECT ") + reread.join(QStringLiteral(", "))
                                       + QStringLiteral(" FROM ") + QuoteName(m_table)
                                       + QStringLiteral(" WHERE ") + m_locator + QStringLiteral(" = ?"));
    return m_inserts.emplace(columns, std::move(prepared)).first->second;
}

Statement& WriteBack::updateFor(const Shape& shape)
{
    auto it = m_updates.find(shape);
    if (it != m_updates.end())
        return it->second;
    QStringList sets;
    for (int i : shape.columns)
        sets << QuoteName(m_fields[size_t(i)].baseColumn) + QStringLiteral(" = ?");
    QString sql = QStringLiteral("UPDATE ") + QuoteName(m_table) + QStringLiteral(" SET ")
                  + sets.join(QStringLiteral(", ")) + whereRead(shape);
    // Without a locator to read the row by afterwards, the UPDATE returns it.
    if (m_locator.isEmpty() && !m_storedFields.empty())
        sql += QStringLiteral(" RETURNING ") + storedColumns();
    return m_updates.emplace(shape, m_db.prepare(sql)).first->second;
}

Statement& WriteBack::deleteFor(const Shape& shape)
{
    auto it = m_deletes.find(shape);
    if (it != m_deletes.end())
        return it->second;
    const QString sql = QStringLiteral("DELETE FROM ") + QuoteName(m_table) + whereRead(shape);
    return m_deletes.emplace(shape, m_db.prepare(sql)).first->second;
}

const RowIdentity& WriteBack::identity()
{
    if (!m_identity)
        m_identity = RowIdentity::of(m_db, m_table, m_fields, m_tableFields);
    return *m_identity;
}

std::vector<SqlValue> WriteBack::originalOf(const RecordCache& cache, int row)
{
    const RecordCache::Change* change = cache.change(row);
    return change && !change->original.empty() ? change->original : cache.rowValues(row);
}

WriteBack::Written WriteBack::insert(const RecordCache& cache, int row)
{
    // The same fields assigned as the last row's: the same columns, the
    // same INSERT.
    const RecordCache::Change* change = cache.change(row);
    if (!m_lastInsert || !change || !(change->changed == m_lastInsertFlags)) {
        changedColumnsInto(cache, row, m_lastInsertColumns);
        m_lastInsert = &insertFor(m_lastInsertColumns);
        m_lastInsertFlags = change ? change->changed : RecordCache::FieldFlags();
    }
    const std::vector<int>& columns = m_lastInsertColumns;
    Prepared& prepared = *m_lastInsert;
    if (prepared.unfinished)
        prepared.statement.reset();
    int p = 1;
    for (int i : columns)
        cache.bindCell(prepared.statement, p++, row, i);
    // The rows of a batch are written inside its group (Recordset's
    // writeRows), which undoes them all when one fails.
    prepared.unfinished = true;
    const bool returned = prepared.statement.stepInGroup();
    Written written;
    written.row = row;
    if (m_locator.isEmpty()) {
        if (returned) {
            for (size_t k = 0; k < prepared.reread.size(); ++k)
                written.read().values.emplace_back(prepared.reread[k], prepared.statement.value(int(k)));
        }
        prepared.statement.reset();
        prepared.unfinished = false;
        return written;
    }
    prepared.statement.reset();
    prepared.unfinished = false;
    written.rowid = m_db.lastInsertLocator();
    written.newLocator = true;
    if (!prepared.reread.empty()) {
        prepared.select.reset();
        prepared.select.bind(1, SqlValue::integer(written.rowid));
        if (prepared.select.step()) {
            for (size_t k = 0; k < prepared.reread.size(); ++k)
                written.read().values.emplace_back(prepared.reread[k],
                                            prepared.select.value(int(k)));
        }
        prepared.select.reset();
    }
    return written;
}

qint64 WriteBack::run(Statement& statement, const Shape& shape, const std::vector<int>& returning,
                      std::vector<std::pair<int, SqlValue>>* returned)
{
    const auto once = [&] {
        const bool row = statement.stepInGroup();
        const qint64 changed = statement.changes();
        if (row && returned) {
            for (size_t k = 0; k < returning.size(); ++k)
                returned->emplace_back(returning[k], statement.value(int(k)));
        }
        statement.reset();
        return changed;
    };
    qint64 changed = once();
    // One of several alike rows is picked by a subquery that waits for
    // another program's lock on it and then sees the row as that program
    // wrote it, which the write's own, older snapshot does not: the write
    // changes nothing although the rows still match. Once more, with a
    // snapshot of its own, tells that from a row really gone or changed.
    if (changed == 0 && shape.oneRow)
        changed = once();
    return changed;
}

std::vector<int> WriteBack::storedFields() const
{
    std::vector<int> fields;
    for (int i : m_tableFields) {
        if (!m_fields[size_t(i)].isRowid)
            fields.push_back(i);
    }
    return fields;
}

QString WriteBack::storedColumns() const
{
    QStringList names;
    for (int i : storedFields())
        names << QuoteName(m_fields[size_t(i)].baseColumn);
    return names.join(QStringLiteral(", "));
}

void WriteBack::readStored(const RecordCache& cache, int row, Written& written)
{
    const std::vector<int>& fields = m_storedFields;
    if (fields.empty())
        return;
    if (!m_storedSelect.isPrepared())
        m_storedSelect = m_db.prepare(QStringLiteral("SELECT ") + storedColumns() + QStringLiteral(" FROM ")
                                      + QuoteName(m_table) + QStringLiteral(" WHERE ") + m_locator
                                      + QStringLiteral(" = ?"));
    m_storedSelect.reset();
    m_storedSelect.bind(1, SqlValue::integer(cache.rowid(row)));
    if (m_storedSelect.step()) {
        // Texts go to the cache as the engine's bytes, with no QString
        // made on the way there and back; a text the cache holds already
        // (most of them: a save changes a few fields) stays as it is.
        std::vector<EngineCell>& cells = m_storedCells;
        cells.assign(fields.size(), EngineCell());
        m_storedSelect.readCells(cells.data(), int(cells.size()));
        for (size_t k = 0; k < fields.size(); ++k) {
            const EngineCell& cell = cells[k];
            switch (cell.kind) {
            case SqlValue::Kind::Text:
                if (!cache.holdsText(row, fields[k], cell.text, cell.size)) {
                    WriteBack::Written::ReadBack& back = written.read();
                    back.texts.push_back({fields[k], back.textBytes.size(), cell.size});
                    back.textBytes.append(cell.text, cell.size);
                }
                break;
            case SqlValue::Kind::Integer: written.read().values.emplace_back(fields[k], SqlValue::integer(cell.integer)); break;
            case SqlValue::Kind::Real: written.read().values.emplace_back(fields[k], SqlValue::real(cell.real)); break;
            case SqlValue::Kind::Null: written.read().values.emplace_back(fields[k], SqlValue()); break;
            }
        }
    }
    m_storedSelect.reset();
}

WriteBack::Written WriteBack::update(const RecordCache& cache, int row)
{
    const std::vector<int> columns = changedColumns(cache, row);
    const RecordCache::Change* change = cache.change(row);
    Written written;
    written.row = row;
    written.rowid = cache.rowid(row);
    if (columns.empty() || !change)
        return written;
    // The record's identity, and the changed columns as they were read.
    std::vector<int> checked = identity().fieldsFor(change->original);
    for (int i : columns) {
        if (std::find(checked.begin(), checked.end(), i) == checked.end())
            checked.push_back(i);
    }
    const Shape shape = shapeOf(columns, std::move(checked), change->original);
    Statement& statement = updateFor(shape);
    statement.reset();
    int p = 1;
    for (int i : columns)
        cache.bindCell(statement, p++, row, i);
    bindRead(statement, p, shape, cache.rowid(row), change->original);
    const bool returns = m_locator.isEmpty();
    if (run(statement, shape, returns ? m_storedFields : std::vector<int>(), returns ? &written.read().values : nullptr) == 0)
        raiseConflict(false, cache.rowid(row), change->original);
    // Each machine writes only the columns it changed: the row may hold
    // another machine's values in the others, which the record shows now.
    if (!returns)
        readStored(cache, row, written);
    return written;
}

WriteBack::Written WriteBack::remove(const RecordCache& cache, int row)
{
    // Every value as it was read: a row another program changed since is
    // not deleted over its change.
    const std::vector<SqlValue> original = originalOf(cache, row);
    const Shape shape = shapeOf({}, m_tableFields, original);
    Statement& statement = deleteFor(shape);
    statement.reset();
    bindRead(statement, 1, shape, cache.rowid(row), original);
    if (run(statement, shape) == 0)
        raiseConflict(true, cache.rowid(row), original);
    Written written;
    written.row = row;
    written.rowid = cache.rowid(row);
    written.deleted = true;
    return written;
}

void WriteBack::raiseConflict(bool deleting, qint64 rowid, const std::vector<SqlValue>& original)
{
    // Is the record that was read still there? Its rowid holds it only when
    // its auto-number or key still matches; without either, a row there may
    // be it, changed, or another record in its place. Without a locator and
    // a key, nothing finds it but the values it no longer has.
    const bool toldApart = identity().tellsRecordsApart(original);
    bool found = false;
    if (toldApart || !m_locator.isEmpty()) {
        Shape probe = shapeOf({}, toldApart ? identity().fieldsFor(original) : std::vector<int>(), original);
        probe.oneRow = false;
        Statement statement = m_db.prepare(QStringLiteral("SELECT 1 FROM ") + QuoteName(m_table) + whereRead(probe));
        bindRead(statement, 1, probe, rowid, original);
        found = statement.step();
        statement.reset();
    }

    // Rows told apart by their values alone and found by nothing else:
    // changed, gone and replaced look alike.
    if (!found && !toldApart && m_locator.isEmpty())
        raiseChangedByAnother(m_table, deleting,
                              QStringLiteral("another user or program changed it, deleted it, or put another "
                                             "record in its place, after it was read. Nothing was written; "
                                             "read the records again to see them."));
    if (!found)
        raiseChangedByAnother(m_table, deleting,
                              QStringLiteral("another user or program deleted it after it was read "
                                             "(another record may have taken its place). Nothing was "
                                             "written; read the records again to see them."));
    if (toldApart)
        raiseChangedByAnother(m_table, deleting,
                              QStringLiteral("another user or program changed it after it was read. "
                                             "Its values stay as they were written there; read the "
                                             "records again to see them."));
    raiseChangedByAnother(m_table, deleting,
                          QStringLiteral("another user or program changed it, or put another record in "
                                         "its place, after it was read. Nothing was written; read the "
                                         "records again to see them."));
}

}  // namespace ado
