#include "platform/ado/WriteBack.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/SharedDatabase.h"

#include <QSet>

#include <algorithm>

namespace ado {

QString WriteBack::originalCheck(const QString& column) const
{
    return m_db.sameValueCheck(QuoteName(column));
}

QString WriteBack::locatedBy() const
{
    // Without a locator the checks that follow locate the row alone.
    if (m_locator.isEmpty())
        return QStringLiteral(" WHERE 1 = 1");
    return QStringLiteral(" WHERE ") + m_locator + QStringLiteral(" = ?");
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
}

std::vector<int> WriteBack::changedColumns(const RecordCache& cache, int row) const
{
    std::vector<int> columns;
    const RecordCache::Change* change = cache.change(row);
    if (!change)
        return columns;
    for (int i : m_tableFields) {
        if (change->changed[size_t(i)] && !m_fields[size_t(i)].autoIncrement)
            columns.push_back(i);
    }
    return columns;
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
                                       + locatedBy());
    return m_inserts.emplace(columns, std::move(prepared)).first->second;
}

WriteBack::Prepared& WriteBack::updateFor(const std::vector<int>& columns,
                                          const std::vector<int>& checked)
{
    auto key = std::make_pair(columns, checked);
    auto it = m_updates.find(key);
    if (it != m_updates.end())
        return it->second;
    QStringList sets;
    QStringList checks;
    for (int i : columns)
        sets << QuoteName(m_fields[size_t(i)].baseColumn) + QStringLiteral(" = ?");
    for (int i : checked)
        checks << QStringLiteral(" AND ") + originalCheck(m_fields[size_t(i)].baseColumn);
    const QString sql = QStringLiteral("UPDATE ") + QuoteName(m_table) + QStringLiteral(" SET ")
                        + sets.join(QStringLiteral(", ")) + locatedBy()
                        + checks.join(QString());
    return m_updates.emplace(std::move(key), Prepared{m_db.prepare(sql), {}, {}}).first->second;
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
    const std::vector<int> columns = changedColumns(cache, row);
    Prepared& prepared = insertFor(columns);
    int p = 1;
    for (int i : columns)
        prepared.statement.bind(p++, cache.cell(row, i));
    const bool returned = prepared.statement.step();
    Written written;
    written.row = row;
    if (m_locator.isEmpty()) {
        if (returned) {
            for (size_t k = 0; k < prepared.reread.size(); ++k)
                written.values.emplace_back(prepared.reread[k], prepared.statement.value(int(k)));
        }
        prepared.statement.reset();
        return written;
    }
    prepared.statement.reset();
    written.rowid = m_db.lastInsertLocator();
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (m_fields[size_t(i)].isRowid && m_fields[size_t(i)].baseTable == m_table)
            written.values.emplace_back(i, SqlValue::integer(written.rowid));
    }
    if (!prepared.reread.empty()) {
        prepared.select.bind(1, SqlValue::integer(written.rowid));
        if (prepared.select.step()) {
            for (size_t k = 0; k < prepared.reread.size(); ++k)
                written.values.emplace_back(prepared.reread[k],
                                            prepared.select.value(int(k)));
        }
        prepared.select.reset();
    }
    return written;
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
    Prepared& prepared = updateFor(columns, checked);
    int p = 1;
    for (int i : columns)
        prepared.statement.bind(p++, cache.cell(row, i));
    if (!m_locator.isEmpty())
        prepared.statement.bind(p++, SqlValue::integer(cache.rowid(row)));
    for (int i : checked)
        prepared.statement.bind(p++, change->original[size_t(i)]);
    prepared.statement.step();
    const qint64 changed = prepared.statement.changes();
    prepared.statement.reset();
    if (changed == 0)
        raiseConflict(false, cache.rowid(row), change->original);
    return written;
}

WriteBack::Written WriteBack::remove(const RecordCache& cache, int row)
{
    // Every value as it was read: a row another program changed since is
    // not deleted over its change.
    if (!m_delete.isPrepared()) {
        QString sql = QStringLiteral("DELETE FROM ") + QuoteName(m_table) + locatedBy();
        for (int i : m_tableFields)
            sql += QStringLiteral(" AND ") + originalCheck(m_fields[size_t(i)].baseColumn);
        m_delete = m_db.prepare(sql);
    }
    const std::vector<SqlValue> original = originalOf(cache, row);
    int p = 1;
    if (!m_locator.isEmpty())
        m_delete.bind(p++, SqlValue::integer(cache.rowid(row)));
    for (int i : m_tableFields)
        m_delete.bind(p++, original[size_t(i)]);
    m_delete.step();
    const qint64 changed = m_delete.changes();
    m_delete.reset();
    if (changed == 0)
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
    // be it, changed, or another record in its place.
    const bool toldApart = identity().tellsRecordsApart(original);
    const std::vector<int> fields = toldApart ? identity().fieldsFor(original) : std::vector<int>();
    QString sql = QStringLiteral("SELECT 1 FROM ") + QuoteName(m_table) + locatedBy();
    for (int i : fields)
        sql += QStringLiteral(" AND ") + originalCheck(m_fields[size_t(i)].baseColumn);
    Statement probe = m_db.prepare(sql);
    int p = 1;
    if (!m_locator.isEmpty())
        probe.bind(p++, SqlValue::integer(rowid));
    for (int i : fields)
        probe.bind(p++, original[size_t(i)]);
    const bool found = probe.step();
    probe.reset();

    const QString what = deleting ? QStringLiteral("The row of %1 could not be deleted: ").arg(m_table)
                                  : QStringLiteral("The row of %1 could not be saved: ").arg(m_table);
    if (!found)
        raiseAdo(AdoErr::ProviderFailure,
                 what + QStringLiteral("another user or program deleted it after it was read "
                                       "(another record may have taken its place). Nothing was "
                                       "written; read the records again to see them."));
    if (toldApart)
        raiseAdo(AdoErr::ProviderFailure,
                 what + QStringLiteral("another user or program changed it after it was read. "
                                       "Its values stay as they were written there; read the "
                                       "records again to see them."));
    raiseAdo(AdoErr::ProviderFailure,
             what + QStringLiteral("another user or program changed it, or put another record in "
                                   "its place, after it was read. Nothing was written; read the "
                                   "records again to see them."));
}

}  // namespace ado
