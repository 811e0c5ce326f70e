/*
 * Decides which field values, if any, must be compared to find a record's row again in its table.
 * The choice is made once per table, preferring an automatic number, then a unique key whose
 * columns were all read, then all the table's fields. It is then applied to each record's original
 * values, because a Null in the key makes that one record fall back to all fields.
 */
#include "platform/ado/RowIdentity.h"

#include "platform/ado/SharedDatabase.h"

#include <algorithm>
#include <optional>

namespace ado {

namespace {

// The fields of a key's columns, or nothing when a column is not among them.
std::optional<std::vector<int>> keyFields(const QStringList& key, const std::vector<FieldInfo>& fields,
                                          const std::vector<int>& tableFields)
{
    std::vector<int> found;
    for (const QString& name : key) {
        const auto field = std::find_if(tableFields.begin(), tableFields.end(), [&](int i) {
            return fields[size_t(i)].baseColumn.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (field == tableFields.end())
            return std::nullopt;
        found.push_back(*field);
    }
    // A key without columns is no key: with no field to test for Null, tellsRecordsApart would
    // answer true for every record.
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
    const TableKeys keys = db.keysOf(table);
    if (keys.autoNumber) {
        // This kind compares no fields at all, so it is chosen only where the table has a row
        // locator. Otherwise the automatic number serves as a one-field key, provided it is among
        // the fields read.
        if (!db.rowLocator(table).isEmpty()) {
            identity.m_kind = Kind::AutoNumber;
            return identity;
        }
        const auto autoNumber = std::find_if(tableFields.begin(), tableFields.end(),
                                             [&](int i) { return fields[size_t(i)].autoIncrement; });
        if (autoNumber != tableFields.end()) {
            identity.m_kind = Kind::Key;
            identity.m_key = {*autoNumber};
            return identity;
        }
    }
    // The first usable key wins. A key on A and B is passed over when only A was read.
    for (const QStringList& key : keys.uniqueKeys) {
        if (auto found = keyFields(key, fields, tableFields)) {
            identity.m_kind = Kind::Key;
            identity.m_key = std::move(*found);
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
    // With key fields 0 and 2 and a Null in field 2, all the table's fields are returned instead
    // of the key.
    return tellsRecordsApart(original) ? m_key : m_all;
}

}  // namespace ado
