#include "platform/ado/RowIdentity.h"

#include "platform/ado/SharedDatabase.h"

#include <algorithm>
#include <optional>

#include <sqlite3.h>

namespace ado {

namespace {

QString columnText(const Statement& statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? QString::fromUtf8(text) : QString();
}

bool hasAutoNumber(SharedDatabase& db, const QString& table)
{
    Statement columns = db.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk > 0"));
    columns.bind(1, SqlValue::text(table));
    QStringList key;
    while (columns.step())
        key << columnText(columns, 0);
    if (key.size() != 1)
        return false;
    int autoIncrement = 0;
    sqlite3_table_column_metadata(db.handle(), "main", table.toUtf8().constData(),
                                  key[0].toUtf8().constData(), nullptr, nullptr, nullptr, nullptr,
                                  &autoIncrement);
    return autoIncrement != 0;
}

// The fields of an index's columns, or nothing when a column is an
// expression or is not among the fields.
std::optional<std::vector<int>> indexFields(SharedDatabase& db, const QString& index,
                                            const std::vector<FieldInfo>& fields,
                                            const std::vector<int>& tableFields)
{
    Statement columns = db.prepare(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
    columns.bind(1, SqlValue::text(index));
    std::vector<int> found;
    while (columns.step()) {
        if (sqlite3_column_type(columns.get(), 0) == SQLITE_NULL)
            return std::nullopt;
        const QString name = columnText(columns, 0);
        const auto field = std::find_if(tableFields.begin(), tableFields.end(), [&](int i) {
            return fields[size_t(i)].baseColumn.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (field == tableFields.end())
            return std::nullopt;
        found.push_back(*field);
    }
    if (found.empty())
        return std::nullopt;
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

RowIdentity RowIdentity::of(SharedDatabase& db, const QString& table,
                            const std::vector<FieldInfo>& fields, const std::vector<int>& tableFields)
{
    RowIdentity identity;
    identity.m_all = tableFields;
    std::sort(identity.m_all.begin(), identity.m_all.end());
    if (hasAutoNumber(db, table)) {
        identity.m_kind = Kind::AutoNumber;
        return identity;
    }
    // The primary key first; a whole-number key is the rowid itself, which
    // is given again, and has no index here.
    Statement indexes = db.prepare(QStringLiteral(
        "SELECT name FROM pragma_index_list(?1) WHERE \"unique\" AND NOT partial "
        "ORDER BY origin <> 'pk', name"));
    indexes.bind(1, SqlValue::text(table));
    QStringList names;
    while (indexes.step())
        names << columnText(indexes, 0);
    indexes.reset();
    for (const QString& name : names) {
        if (auto key = indexFields(db, name, fields, tableFields)) {
            identity.m_kind = Kind::Key;
            identity.m_key = std::move(*key);
            return identity;
        }
    }
    return identity;
}

bool RowIdentity::tellsRecordsApart(const std::vector<SqlValue>& original) const
{
    switch (m_kind) {
    case Kind::AutoNumber: return true;
    case Kind::AllValues: return false;
    case Kind::Key: break;
    }
    // Rows whose key holds a Null need not differ in it.
    return std::none_of(m_key.begin(), m_key.end(),
                        [&](int i) { return original[size_t(i)].isNull(); });
}

std::vector<int> RowIdentity::fieldsFor(const std::vector<SqlValue>& original) const
{
    if (m_kind == Kind::AutoNumber)
        return {};
    return tellsRecordsApart(original) ? m_key : m_all;
}

}  // namespace ado
