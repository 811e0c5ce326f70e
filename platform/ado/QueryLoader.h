#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {

class RecordCache;
class RowFeed;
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
    // Given `feed`, where the engine streams the rows and every column is
    // a table's (none has its type read off its values), only the first
    // `firstRows` rows are read and `feed` is set to read the rest.
    // With `apart`, the rest comes on a connection of its own (RowFeed::start).
    static Result load(SharedDatabase& db, const QString& sql, const std::vector<SqlValue>& values,
                       RecordCache& cache, std::unique_ptr<RowFeed>* feed = nullptr, int firstRows = 0,
                       bool apart = false);
};

}  // namespace ado
