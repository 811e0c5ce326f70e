#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"
#include "platform/ado/Statement.h"

#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace ado {

class RecordCache;
class SharedDatabase;

// Writes changed rows of a recordset back to their table, located by rowid.
// An UPDATE names the values the changed columns had when they were read,
// so a row another program changed or deleted meanwhile is not overwritten:
// the write fails with error -2147467259 and the row keeps the other
// program's values. A new row's auto-number and the defaults of the columns
// it left unassigned come back for the cache. One object serves one batch:
// its statements are prepared once for all the rows of that batch.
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
    struct Prepared {
        Statement statement;
        std::vector<int> reread;  // fields read back after an insert
        Statement select;
    };

    // The fields of the table that were assigned, one per column.
    std::vector<int> changedColumns(const RecordCache& cache, int row) const;
    Prepared& insertFor(const std::vector<int>& columns);
    Prepared& updateFor(const std::vector<int>& columns);
    [[noreturn]] void raiseConflict(qint64 rowid) const;

    SharedDatabase& m_db;
    QString m_table;
    const std::vector<FieldInfo>& m_fields;
    std::vector<int> m_tableFields;  // one field per column of the table
    std::map<std::vector<int>, Prepared> m_inserts;
    std::map<std::vector<int>, Prepared> m_updates;
    Statement m_delete;
};

}  // namespace ado
