#include "platform/ado/WriteBack.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/SharedDatabase.h"

#include <QSet>

#include <sqlite3.h>

namespace ado {

WriteBack::WriteBack(SharedDatabase& db, const QString& table, const std::vector<FieldInfo>& fields)
    : m_db(db), m_table(table), m_fields(fields)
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
    Prepared prepared{m_db.prepare(sql), {}, {}};
    // What the database fills in itself: defaults of the columns left out.
    QStringList reread;
    for (int i : m_tableFields) {
        if (!m_fields[size_t(i)].isRowid && std::find(columns.begin(), columns.end(), i) == columns.end()) {
            prepared.reread.push_back(i);
            reread << QuoteName(m_fields[size_t(i)].baseColumn);
        }
    }
    if (!reread.isEmpty())
        prepared.select = m_db.prepare(QStringLiteral("SELECT ") + reread.join(QStringLiteral(", "))
                                       + QStringLiteral(" FROM ") + QuoteName(m_table)
                                       + QStringLiteral(" WHERE rowid = ?"));
    return m_inserts.emplace(columns, std::move(prepared)).first->second;
}

WriteBack::Prepared& WriteBack::updateFor(const std::vector<int>& columns)
{
    auto it = m_updates.find(columns);
    if (it != m_updates.end())
        return it->second;
    QStringList sets;
    QStringList checks;
    for (int i : columns) {
        const QString name = QuoteName(m_fields[size_t(i)].baseColumn);
        sets << name + QStringLiteral(" = ?");
        // The stored value as it was read, compared exactly (letter case too).
        checks << name + QStringLiteral(" IS ? COLLATE BINARY");
    }
    const QString sql = QStringLiteral("UPDATE ") + QuoteName(m_table) + QStringLiteral(" SET ")
                        + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ? AND ")
                        + checks.join(QStringLiteral(" AND "));
    return m_updates.emplace(columns, Prepared{m_db.prepare(sql), {}, {}}).first->second;
}

WriteBack::Written WriteBack::insert(const RecordCache& cache, int row)
{
    const std::vector<int> columns = changedColumns(cache, row);
    Prepared& prepared = insertFor(columns);
    int p = 1;
    for (int i : columns)
        prepared.statement.bind(p++, cache.cell(row, i));
    prepared.statement.step();
    prepared.statement.reset();

    Written written;
    written.row = row;
    written.rowid = sqlite3_last_insert_rowid(m_db.handle());
    for (int i = 0; i < int(m_fields.size()); ++i) {
        if (m_fields[size_t(i)].isRowid && m_fields[size_t(i)].baseTable == m_table)
            written.values.emplace_back(i, SqlValue::integer(written.rowid));
    }
    if (!prepared.reread.empty()) {
        prepared.select.bind(1, SqlValue::integer(written.rowid));
        if (prepared.select.step()) {
            for (size_t k = 0; k < prepared.reread.size(); ++k)
                written.values.emplace_back(prepared.reread[k],
                                            SqlValue::fromColumn(prepared.select.get(), int(k)));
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
    Prepared& prepared = updateFor(columns);
    int p = 1;
    for (int i : columns)
        prepared.statement.bind(p++, cache.cell(row, i));
    prepared.statement.bind(p++, SqlValue::integer(cache.rowid(row)));
    for (int i : columns)
        prepared.statement.bind(p++, change->original[size_t(i)]);
    prepared.statement.step();
    prepared.statement.reset();
    if (sqlite3_changes(m_db.handle()) == 0)
        raiseConflict(cache.rowid(row));
    return written;
}

WriteBack::Written WriteBack::remove(const RecordCache& cache, int row)
{
    if (!m_delete.get())
        m_delete = m_db.prepare(QStringLiteral("DELETE FROM ") + QuoteName(m_table)
                                + QStringLiteral(" WHERE rowid = ?"));
    m_delete.bind(1, SqlValue::integer(cache.rowid(row)));
    m_delete.step();
    m_delete.reset();
    if (sqlite3_changes(m_db.handle()) == 0)
        raiseConflict(cache.rowid(row));
    Written written;
    written.row = row;
    written.rowid = cache.rowid(row);
    written.deleted = true;
    return written;
}

void WriteBack::raiseConflict(qint64 rowid) const
{
    Statement probe = m_db.prepare(QStringLiteral("SELECT 1 FROM ") + QuoteName(m_table)
                                   + QStringLiteral(" WHERE rowid = ?"));
    probe.bind(1, SqlValue::integer(rowid));
    const bool stillThere = probe.step();
    raiseAdo(AdoErr::ProviderFailure,
             stillThere
                 ? QStringLiteral("The row of %1 could not be saved: another user or program "
                                  "changed it after it was read. Its values stay as they were "
                                  "written there; read the records again to see them.")
                       .arg(m_table)
                 : QStringLiteral("The row of %1 could not be saved: another user or program "
                                  "deleted it after it was read.")
                       .arg(m_table));
}

}  // namespace ado
