#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <utility>
#include <vector>

namespace ado {

class RecordCache;
class SharedDatabase;

// Writes one changed row of a recordset back to its table, located by
// rowid. An UPDATE names the values the changed columns had when they were
// read, so a row another program changed or deleted meanwhile is not
// overwritten: the write fails with error -2147467259 and the row keeps the
// other program's values. The values the database then holds (its
// auto-number, defaults, the stored forms) come back for the cache.
class WriteBack {
public:
    struct Written {
        int row = 0;
        qint64 rowid = 0;
        bool deleted = false;
        std::vector<std::pair<int, SqlValue>> values;  // field index, stored value
    };

    WriteBack(SharedDatabase& db, const QString& table, const std::vector<FieldInfo>& fields);

    Written insert(const RecordCache& cache, int row);
    Written update(const RecordCache& cache, int row);
    Written remove(const RecordCache& cache, int row);

private:
    // The fields of the table, once per column: the INSERT and UPDATE column
    // lists, and what RETURNING reads back.
    std::vector<int> changedColumns(const RecordCache& cache, int row) const;
    QString returning() const;
    Written readBack(class Statement& statement, int row) const;
    [[noreturn]] void raiseConflict(qint64 rowid) const;

    SharedDatabase& m_db;
    QString m_table;
    const std::vector<FieldInfo>& m_fields;
    std::vector<int> m_tableFields;
};

}  // namespace ado
