#include "platform/ado/WriteBack.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/SharedDatabase.h"

#include <QSet>

namespace ado {

WriteBack::WriteBack(SharedDatabase& db, const QString& table, const std::vector<FieldInfo>& fields)
    : m_db(db), m_table(table), m_fields(fields)
{
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[size_t(i)].baseTable == table)
            m_tableFields.push_back(i);
    }
}

std::vector<int> WriteBack::changedColumns(const RecordCache& cache, int row) const
{
    std::vector<int> columns;
    const RecordCache::Change* change = cache.change(row);
    if (!change)
        return columns;
    QSet<QString> named;
    for (int i : m_tableFields) {
        const FieldInfo& f = m_fields[size_t(i)];
        if (change->changed[size_t(i)] && !f.autoIncrement && !named.contains(f.baseColumn)) {
            named.insert(f.baseColumn);
            columns.push_back(i);
        }
    }
    return columns;
}

QString WriteBack::returning() const
{
    QString text = QStringLiteral(" RETURNING rowid");
    for (int i : m_tableFields)
        text += QStringLiteral(", ") + QuoteName(m_fields[size_t(i)].baseColumn);
    return text;
}

WriteBack::Written WriteBack::readBack(Statement& statement, int row) const
{
    Written written;
    written.row = row;
    written.rowid = statement.get() ? SqlValue::fromColumn(statement.get(), 0).integer() : 0;
    for (size_t k = 0; k < m_tableFields.size(); ++k)
        written.values.emplace_back(m_tableFields[k],
                                    SqlValue::fromColumn(statement.get(), int(k) + 1));
    // Runs the statement to its end, as RETURNING rows come before the change is done.
    while (statement.step()) {
    }
    return written;
}

WriteBack::Written WriteBack::insert(const RecordCache& cache, int row)
{
    const std::vector<int> columns = changedColumns(cache, row);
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
    Statement statement = m_db.prepare(sql + returning());
    int p = 1;
    for (int i : columns)
        statement.bind(p++, cache.cell(row, i));
    statement.step();
    return readBack(statement, row);
}

WriteBack::Written WriteBack::update(const RecordCache& cache, int row)
{
    const std::vector<int> columns = changedColumns(cache, row);
    const RecordCache::Change* change = cache.change(row);
    if (columns.empty() || !change)
        return Written{row, cache.rowid(row), false, {}};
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
                        + checks.join(QStringLiteral(" AND ")) + returning();
    Statement statement = m_db.prepare(sql);
    int p = 1;
    for (int i : columns)
        statement.bind(p++, cache.cell(row, i));
    statement.bind(p++, SqlValue::integer(cache.rowid(row)));
    for (int i : columns)
        statement.bind(p++, change->original[size_t(i)]);
    if (!statement.step())
        raiseConflict(cache.rowid(row));
    return readBack(statement, row);
}

WriteBack::Written WriteBack::remove(const RecordCache& cache, int row)
{
    Statement statement = m_db.prepare(QStringLiteral("DELETE FROM ") + QuoteName(m_table)
                                       + QStringLiteral(" WHERE rowid = ? RETURNING rowid"));
    statement.bind(1, SqlValue::integer(cache.rowid(row)));
    if (!statement.step())
        raiseConflict(cache.rowid(row));
    while (statement.step()) {
    }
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
