#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

namespace ado {

class SharedDatabase;

// What tells the row a recordset read from every row that may later stand
// at the same locator (SQLite's rowid). SQLite gives a deleted last row's
// rowid to the next new row unless the table has an auto-number, so a write
// located by rowid alone could land on another record. Beside the locator a
// write checks:
// - nothing more, when the table has an auto-number (its rowids are never
//   given again);
// - the values the key columns were read with, when the table has a primary
//   key or unique index whose columns are all among the recordset's fields
//   and the row's key holds no Null (on a server, also when the table's
//   auto-number is not among them: a document read by its number);
// - otherwise every value the row was read with.
class RowIdentity {
public:
    // Works out the identity of rows of `table` read into `fields`;
    // `tableFields` are the fields of that table, one per column. Where
    // the engine has no row locator, an auto-number tells rows apart only
    // as the key of its own field, when that field was read.
    static RowIdentity of(SharedDatabase& db, const QString& table,
                          const std::vector<FieldInfo>& fields,
                          const std::vector<int>& tableFields);

    // The fields whose original values, beside the rowid, show that the row
    // is still the record that was read, in field order.
    std::vector<int> fieldsFor(const std::vector<SqlValue>& original) const;
    // True when those fields tell the record apart from any other (an
    // auto-number or a key), so that a row that fails a write's check but
    // still matches them was changed, not replaced.
    bool tellsRecordsApart(const std::vector<SqlValue>& original) const;

private:
    enum class Kind { AutoNumber, Key, AllValues };

    Kind m_kind = Kind::AllValues;
    std::vector<int> m_key;
    std::vector<int> m_all;
};

}  // namespace ado
