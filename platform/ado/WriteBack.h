#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/RowIdentity.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/SqlValue.h"
#include "platform/ado/Statement.h"

#include <QByteArray>
#include <QString>

#include <compare>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ado {

// Writes changed rows of a recordset back to their table, located by the
// engine's row locator (SQLite's rowid) and by what tells the record apart
// (RowIdentity), as it was read: a rowid alone may since have been given to
// another record. An UPDATE also names
// the values the changed columns had when they were read, and a DELETE every
// value the row was read with, so a row another program changed, deleted or
// replaced meanwhile is neither overwritten nor deleted: the write fails with
// error -2147467259, changes nothing, and the row keeps the other program's
// values. Values are compared exactly (letter case too, though text columns
// compare ignoring it), a value read as Null by "IS NULL". A new row's
// auto-number and the defaults of the columns it left unassigned come back
// for the cache. Where the engine has no locator (PostgreSQL), a row is
// located by its identity's values alone, a new row's values come back
// through the INSERT's RETURNING, and where those values may match several
// alike rows (no key told them apart) the write changes one of them. An
// UPDATE reads its row back whole (by its locator, or through RETURNING), so
// that the cache holds the record as the database now has it, the columns
// another program changed meanwhile included. One
// object serves the batches of one reading: its statements are prepared
// once for all their rows, and a statement a failed write left unfinished
// is reset before its next use. Its writes run inside the caller's group
// (Savepoint), which undoes them all when one fails, before anything else
// runs: each runs without a savepoint of its own (stepInGroup).
class WriteBack {
public:
    struct Written {
        int row = 0;
        bool deleted = false;
        // A new row's locator, which the fields of the locator's own column
        // (locatorFields()) take too.
        bool newLocator = false;
        qint64 rowid = 0;
        // The values read back with the write, when there are any (a new
        // row of a batch that assigned every column has none): kept apart,
        // so that the writes a batch holds until its end stay small.
        struct ReadBack {
            std::vector<std::pair<int, SqlValue>> values;  // field index, stored value
            // Stored texts read back as the engine's UTF-8 that differ from
            // what the cache holds, for the cache as they are: each a field
            // (not one in `values`) and its bytes' place in `textBytes`.
            struct Text {
                int field = 0;
                qsizetype offset = 0;
                qsizetype size = 0;
            };
            std::vector<Text> texts;
            QByteArray textBytes;
        };
        std::unique_ptr<ReadBack> readBack;
        ReadBack& read()
        {
            if (!readBack)
                readBack = std::make_unique<ReadBack>();
            return *readBack;
        }
    };

    // `identity` keeps the rows' identity between batches of one reading;
    // it is worked out on the first update or delete that needs it.
    WriteBack(SharedDatabase& db, const QString& table, const std::vector<FieldInfo>& fields,
              std::optional<RowIdentity>& identity);
    // It keeps a pointer to one of its own prepared statements.
    WriteBack(const WriteBack&) = delete;
    WriteBack& operator=(const WriteBack&) = delete;

    Written insert(const RecordCache& cache, int row);
    // The fields that read the table's locator itself (SQLite's INTEGER
    // PRIMARY KEY).
    const std::vector<int>& locatorFields() const { return m_locatorFields; }
    Written update(const RecordCache& cache, int row);
    Written remove(const RecordCache& cache, int row);

private:
    struct Prepared {
        Statement statement;
        std::vector<int> reread;  // fields read back after an insert
        Statement select;
        // Set while the statement runs: a write that failed left it
        // unfinished, to be reset before its next use.
        bool unfinished = false;
    };
    // What a statement that finds a row as it was read depends on: the
    // columns it sets, the fields it checks, which of those were read as
    // Null, and whether it picks one of several alike rows.
    struct Shape {
        std::vector<int> columns;
        std::vector<int> checked;
        std::vector<bool> nullRead;
        bool oneRow = false;
        auto operator<=>(const Shape&) const = default;
    };

    // The fields of the table that were assigned, one per column.
    std::vector<int> changedColumns(const RecordCache& cache, int row) const;
    // The same into `columns`, which it empties first.
    void changedColumnsInto(const RecordCache& cache, int row, std::vector<int>& columns) const;
    Prepared& insertFor(const std::vector<int>& columns);
    Shape shapeOf(std::vector<int> columns, std::vector<int> checked, const std::vector<SqlValue>& original);
    Statement& updateFor(const Shape& shape);
    Statement& deleteFor(const Shape& shape);
    const RowIdentity& identity();
    // The WHERE clause that finds the row as it was read: by its locator,
    // and each checked field holding the value it was read with.
    QString whereRead(const Shape& shape) const;
    // Runs an UPDATE or DELETE of the shape; the rows it changed. The
    // values an UPDATE returns land in `returned`, by field.
    static qint64 run(Statement& statement, const Shape& shape, const std::vector<int>& returning = {},
                      std::vector<std::pair<int, SqlValue>>* returned = nullptr);
    // The table's columns a write reads back, by field (the locator's own
    // column aside).
    std::vector<int> storedFields() const;
    QString storedColumns() const;
    // Row `row` of the cache as the table holds it now (at its locator), by
    // field, into `written` (its texts as UTF-8, only those the cache does
    // not hold already).
    void readStored(const RecordCache& cache, int row, Written& written);
    // Binds the values of whereRead from `first` on.
    void bindRead(Statement& statement, int first, const Shape& shape, qint64 rowid,
                  const std::vector<SqlValue>& original) const;
    // The row's values as it was read from the database.
    static std::vector<SqlValue> originalOf(const RecordCache& cache, int row);
    // Says whether the record is still there, changed, or gone.
    [[noreturn]] void raiseConflict(bool deleting, qint64 rowid, const std::vector<SqlValue>& original);

    SharedDatabase& m_db;
    QString m_table;
    QString m_locator;
    const std::vector<FieldInfo>& m_fields;
    std::vector<int> m_tableFields;  // one field per column of the table
    std::vector<int> m_assignableFields;  // those of them that are no auto-number
    std::vector<int> m_locatorFields;
    std::vector<SharedDatabase::ValueCheck> m_checks;  // by field, for the fields of the table
    std::map<std::vector<int>, Prepared> m_inserts;
    // The fields the last row inserted assigned, their columns and its
    // INSERT: the rows of a batch mostly assign the same fields.
    RecordCache::FieldFlags m_lastInsertFlags;
    std::vector<int> m_lastInsertColumns;
    Prepared* m_lastInsert = nullptr;
    std::optional<RowIdentity>& m_identity;
    std::map<Shape, Statement> m_updates;
    std::map<Shape, Statement> m_deletes;
    Statement m_storedSelect;  // readStored's, prepared on its first use
    std::vector<int> m_storedFields;  // storedFields(), worked out once
    std::vector<EngineCell> m_storedCells;  // the row readStored reads
};

}  // namespace ado
