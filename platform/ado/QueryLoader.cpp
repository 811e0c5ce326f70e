#include "platform/ado/QueryLoader.h"

#include "platform/ado/ColumnsChanged.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/RowFeed.h"
#include "platform/ado/SelectText.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace ado {

namespace {

constexpr qsizetype kKnownFormsLimit = 512;

// The statement with the locator of `table` (`locator`, SQLite's rowid)
// last, when the database takes one of its forms and the extra column
// really is of that table.
std::optional<Statement> locatorStatement(SharedDatabase& db, const QString& sql,
                                          const QString& table, const QString& locator, int columns)
{
    // The forms depend on the texts alone; the same queries open again and
    // again (a document's lines at every move), so each is worked out once.
    static thread_local QHash<QString, QStringList> known;
    const QString key = table + QChar(0) + locator + QChar(0) + sql;
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        if (known.size() >= kKnownFormsLimit)
            known.clear();
        found = known.insert(key, SelectText::withRowid(sql, table, locator));
    }
    for (const QString& form : *found) {
        try {
            Statement statement = db.prepare(form);
            if (statement.columnCount() == columns + 1 && statement.origin(columns).table == table)
                return statement;
        } catch (const vb::Error&) {
            // this form does not fit the statement; try the next
        }
    }
    return std::nullopt;
}

// The column of the statement that already holds the rows' locator (the
// table's INTEGER PRIMARY KEY, which SQLite's rowid stands for), or -1.
// Read from there, the locator needs no column of its own, which every row
// would pay for. Only where the statement reads that one table: in a join
// or through a subquery, a column of the same origin may come from another
// row of it.
int selectedLocator(const QString& sql, const QString& table, const QString& locatorColumn,
                    const std::vector<ColumnOrigin>& origins)
{
    if (locatorColumn.isEmpty())
        return -1;
    for (size_t i = 0; i < origins.size(); ++i) {
        const ColumnOrigin& o = origins[i];
        if (o.inMainDatabase && o.table == table
            && o.column.compare(locatorColumn, Qt::CaseInsensitive) == 0)
            return SelectText::readsOneTable(sql, table) ? int(i) : -1;
    }
    return -1;
}

FieldInfo fieldOf(const QString& name, const ColumnOrigin& origin)
{
    if (origin.table.isEmpty()) {
        FieldInfo f = FieldInfo::fromDeclaredType(name, QString(), false);
        f.attributes &= ~adFldUpdatable;
        return f;
    }
    FieldInfo f = FieldInfo::fromDeclaredType(name, origin.declaredType, origin.notNull);
    f.baseTable = origin.table;
    f.baseColumn = origin.column;
    f.autoIncrement = origin.autoIncrement;
    if (origin.primaryKey)
        f.attributes |= adFldKeyColumn;
    if (f.autoIncrement)
        f.attributes = (f.attributes & ~adFldUpdatable) | adFldRowID;
    return f;
}

// An expression's type is read off its values: whole numbers give 3, other
// numbers 5, anything else text.
void inferType(FieldInfo& field, const RecordCache& cache, int column)
{
    bool whole = false;
    bool real = false;
    bool text = false;
    for (int row = 0; row < cache.rowCount(); ++row) {
        switch (cache.kind(row, column)) {
        case SqlValue::Kind::Integer: whole = true; break;
        case SqlValue::Kind::Real: real = true; break;
        case SqlValue::Kind::Text: text = true; break;
        case SqlValue::Kind::Null: break;
        }
    }
    if (text || !(whole || real))
        return;
    field.type = real ? adDouble : adInteger;
    field.definedSize = FieldInfo::naturalSize(field.type);
    field.attributes = (field.attributes | adFldFixed);
}

// The rows of `sql` as its statement describes them when prepared.
QueryLoader::Result loadAsDescribed(SharedDatabase& db, const QString& sql, const std::vector<SqlValue>& values,
                                    RecordCache& cache, std::unique_ptr<RowFeed>* feed, int firstRows, bool apart)
{
    QueryLoader::Result result;
    std::optional<Statement> statement = db.prepare(sql);
    const int columns = statement->columnCount();
    std::vector<ColumnOrigin> origins;
    origins.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i)
        origins.push_back(statement->origin(i));

    // Rows are written back to the table of the first table column; in a
    // join, the columns of the other tables are read-only.
    QString table;
    for (const ColumnOrigin& o : origins) {
        if (!o.table.isEmpty()) {
            if (o.inMainDatabase)
                table = o.table;
            break;
        }
    }
    int locatorAt = -1;  // the column the locator is read from
    QString locatorColumn;
    const QString locator = table.isEmpty() ? QString() : db.rowLocator(table);
    if (!locator.isEmpty()) {
        if (auto withLocator = locatorStatement(db, sql, table, locator, columns)) {
            result.table = table;
            // SQLite names the column the rowid stands for, if the table has one.
            locatorColumn = withLocator->origin(columns).column;
            locatorAt = selectedLocator(sql, table, locatorColumn, origins);
            if (locatorAt < 0) {
                statement = std::move(withLocator);
                locatorAt = columns;
            }
        }
    } else if (!table.isEmpty()) {
        // No locator: rows are found again by what tells them apart (the
        // key's values, else every value read).
        result.table = table;
    }

    result.fields.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        FieldInfo f = fieldOf(statement->columnName(i), origins[size_t(i)]);
        if (f.baseTable != result.table)
            f.attributes &= ~adFldUpdatable;
        else
            f.isRowid = f.baseColumn.compare(locatorColumn, Qt::CaseInsensitive) == 0;
        result.fields.push_back(std::move(f));
    }

    statement->bindAll(values);
    cache.reset(columns);
    const bool typesDeclared =
        std::all_of(origins.begin(), origins.end(), [](const ColumnOrigin& o) { return !o.table.isEmpty(); });
    if (feed && typesDeclared) {
        *feed = RowFeed::start(statement, cache, locatorAt, apart);
        if (*feed) {
            (*feed)->read(firstRows);
            return result;
        }
    }
    while (statement->step())
        cache.appendRead(*statement, locatorAt);
    for (int i = 0; i < columns; ++i) {
        if (origins[size_t(i)].table.isEmpty())
            inferType(result.fields[size_t(i)], cache, i);
    }
    return result;
}

}  // namespace

QueryLoader::Result QueryLoader::load(SharedDatabase& db, const QString& sql,
                                      const std::vector<SqlValue>& values, RecordCache& cache,
                                      std::unique_ptr<RowFeed>* feed, int firstRows, bool apart)
{
    try {
        return loadAsDescribed(db, sql, values, cache, feed, firstRows, apart);
    } catch (const ColumnsChanged&) {
        // Described before this connection saw another program's change of
        // the structure; its statements are prepared on the new one now.
        if (feed)
            feed->reset();
        return loadAsDescribed(db, sql, values, cache, feed, firstRows, apart);
    }
}

}  // namespace ado
