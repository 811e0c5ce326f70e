#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

namespace ado {

class RecordCache;
class SharedDatabase;

// Reads the rows of a query into a recordset's cache and works out its
// fields: their types from the columns' declared types (or, for an
// expression, from its values), and the one table, if any, that the rows
// can be written back to by the engine's row locator (SQLite's rowid; an
// engine with no locator leaves the rows read-only here for now).
class QueryLoader {
public:
    struct Result {
        std::vector<FieldInfo> fields;
        QString table;  // empty: the rows cannot be written back
    };

    // `sql` is in the engine's dialect; `values` are bound to its placeholders.
    static Result load(SharedDatabase& db, const QString& sql, const std::vector<SqlValue>& values,
                       RecordCache& cache);
};

}  // namespace ado
