#include "platform/ado/QueryLoader.h"

#include "platform/ado/RecordCache.h"
#include "platform/ado/SelectText.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <optional>

#include <sqlite3.h>

namespace ado {

namespace {

constexpr qsizetype kKnownFormsLimit = 512;

QString textOf(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

struct Origin {
    QString database;
    QString table;
    QString column;
};

std::vector<Origin> originsOf(sqlite3_stmt* statement)
{
    std::vector<Origin> origins;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        origins.push_back({textOf(sqlite3_column_database_name(statement, i)),
                           textOf(sqlite3_column_table_name(statement, i)),
                           textOf(sqlite3_column_origin_name(statement, i))});
    return origins;
}

// The statement with the rowid of `table` last, when the database takes
// one of its forms and the extra column really is that table's rowid.
std::optional<Statement> rowidStatement(SharedDatabase& db, const QString& sql,
                                        const QString& table, int columns)
{
    // The forms depend on the texts alone; the same queries open again and
    // again (a document's lines at every move), so each is worked out once.
    static thread_local QHash<QString, QStringList> known;
    const QString key = table + QChar(0) + sql;
    auto found = known.constFind(key);
    if (found == known.constEnd()) {
        if (known.size() >= kKnownFormsLimit)
            known.clear();
        found = known.insert(key, SelectText::withRowid(sql, table));
    }
    for (const QString& form : *found) {
        try {
            Statement statement = db.prepare(form);
            if (statement.columnCount() == columns + 1
                && textOf(sqlite3_column_table_name(statement.get(), columns)) == table)
                return statement;
        } catch (const vb::Error&) {
            // this form does not fit the statement; try the next
        }
    }
    return std::nullopt;
}

FieldInfo fieldOf(sqlite3* db, sqlite3_stmt* statement, int column, const Origin& origin)
{
    const QString name = textOf(sqlite3_column_name(statement, column));
    if (origin.table.isEmpty()) {
        FieldInfo f = FieldInfo::fromDeclaredType(name, QString(), false);
        f.attributes &= ~adFldUpdatable;
        return f;
    }
    const char* declared = nullptr;
    int notNull = 0;
    int primaryKey = 0;
    int autoIncrement = 0;
    sqlite3_table_column_metadata(db, origin.database.toUtf8().constData(),
                                  origin.table.toUtf8().constData(),
                                  origin.column.toUtf8().constData(), &declared, nullptr, &notNull,
                                  &primaryKey, &autoIncrement);
    FieldInfo f = FieldInfo::fromDeclaredType(name, textOf(declared), notNull != 0);
    f.baseTable = origin.table;
    f.baseColumn = origin.column;
    f.autoIncrement = autoIncrement != 0;
    if (primaryKey)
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

}  // namespace

QueryLoader::Result QueryLoader::load(SharedDatabase& db, const QString& sql,
                                      const std::vector<SqlValue>& values, RecordCache& cache)
{
    Result result;
    std::optional<Statement> statement = db.prepare(sql);
    const int columns = statement->columnCount();
    std::vector<Origin> origins = originsOf(statement->get());

    // Rows are written back to the table of the first table column; in a
    // join, the columns of the other tables are read-only.
    QString table;
    for (const Origin& o : origins) {
        if (!o.table.isEmpty()) {
            if (o.database == QLatin1String("main"))
                table = o.table;
            break;
        }
    }
    bool hasRowid = false;
    QString rowidColumn;
    if (!table.isEmpty()) {
        if (auto withRowid = rowidStatement(db, sql, table, columns)) {
            statement = std::move(withRowid);
            result.table = table;
            hasRowid = true;
            // SQLite names the column the rowid stands for, if the table has one.
            rowidColumn = textOf(sqlite3_column_origin_name(statement->get(), columns));
        }
    }

    sqlite3* handle = db.handle();
    result.fields.reserve(size_t(columns));
    for (int i = 0; i < columns; ++i) {
        FieldInfo f = fieldOf(handle, statement->get(), i, origins[size_t(i)]);
        if (f.baseTable != result.table)
            f.attributes &= ~adFldUpdatable;
        else
            f.isRowid = f.baseColumn.compare(rowidColumn, Qt::CaseInsensitive) == 0;
        result.fields.push_back(std::move(f));
    }

    statement->bindAll(values);
    cache.reset(columns);
    sqlite3_stmt* s = statement->get();
    while (statement->step())
        cache.appendRead(s, hasRowid ? sqlite3_column_int64(s, columns) : 0);
    for (int i = 0; i < columns; ++i) {
        if (origins[size_t(i)].table.isEmpty())
            inferType(result.fields[size_t(i)], cache, i);
    }
    return result;
}

}  // namespace ado
