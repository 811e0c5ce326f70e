#include "platform/ado/SqliteSortedRead.h"

#include "platform/ado/SelectText.h"

#include <QSet>
#include <QStringList>

#include <sqlite3.h>

#include <cstring>

namespace ado {

namespace sortedread {

int g_started = 0;

sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * 2), 0, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    return prepared;
}

bool sameText(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// The row by its locator gives the read's columns, by name, declaration
// and table.
bool sameColumns(sqlite3_stmt* row, sqlite3_stmt* statement)
{
    const int n = sqlite3_column_count(statement);
    if (sqlite3_column_count(row) != n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!sameText(sqlite3_column_name(row, i), sqlite3_column_name(statement, i))
            || !sameText(sqlite3_column_decltype(row, i), sqlite3_column_decltype(statement, i))
            || !sameText(sqlite3_column_table_name(row, i), sqlite3_column_table_name(statement, i))
            || !sameText(sqlite3_column_origin_name(row, i), sqlite3_column_origin_name(statement, i)))
            return false;
    }
    return true;
}

// The one table every column of the read comes from, in the main
// database; empty when there is none such.
QString tableOf(sqlite3_stmt* statement)
{
    const int n = sqlite3_column_count(statement);
    const char* table = n > 0 ? sqlite3_column_table_name(statement, 0) : nullptr;
    if (!table)
        return {};
    for (int i = 0; i < n; ++i) {
        if (!sameText(sqlite3_column_table_name(statement, i), table)
            || !sameText(sqlite3_column_database_name(statement, i), "main"))
            return {};
    }
    return QString::fromUtf8(table);
}

// The names the read gives its columns other than the columns' own: an
// ORDER BY or WHERE naming one of them means that column, which the
// locators' read does not have.
QSet<QString> aliasesOf(sqlite3_stmt* statement)
{
    QSet<QString> aliases;
    const int n = sqlite3_column_count(statement);
    for (int i = 0; i < n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(statement, i));
        const char* origin = sqlite3_column_origin_name(statement, i);
        if (!origin || name.compare(QString::fromUtf8(origin), Qt::CaseInsensitive) != 0)
            aliases.insert(name.toUpper());
    }
    return aliases;
}

// The table's rowid by that name: its INTEGER PRIMARY KEY or SQLite's own.
bool hasRowid(sqlite3* db, const QString& table)
{
    const char* declared = nullptr;
    int primaryKey = 0;
    const QByteArray name = table.toUtf8();
    return sqlite3_table_column_metadata(db, "main", name.constData(), "rowid", &declared, nullptr, nullptr,
                                         &primaryKey, nullptr)
               == SQLITE_OK
           && primaryKey && declared && sqlite3_stricmp(declared, "INTEGER") == 0;
}

// SQLite's plan of `sql`, step by step; a covering index is the index's
// order as the index is.
QStringList planOf(sqlite3* db, const QString& sql)
{
    QStringList plan;
    sqlite3_stmt* explain = prepare(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    if (!explain)
        return plan;
    while (sqlite3_step(explain) == SQLITE_ROW) {
        QString step = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(explain, 3)));
        plan << step.replace(QLatin1String("COVERING INDEX"), QLatin1String("INDEX"));
    }
    sqlite3_finalize(explain);
    return plan;
}

bool sorts(const QStringList& plan)
{
    for (const QString& step : plan) {
        if (step.startsWith(QLatin1String("USE TEMP B-TREE FOR")) && step.contains(QLatin1String("ORDER BY")))
            return true;
    }
    return false;
}

// The locators' statement that scans the table as the read does (rows tied
// in the order come in the order they are met), or null.
sqlite3_stmt* keysStatement(sqlite3* db, const QStringList& plan, const SelectText::KeyedForms& forms)
{
    for (const QString& text : {forms.keys, forms.keysNotIndexed}) {
        if (planOf(db, text) != plan)
            continue;
        if (sqlite3_stmt* keys = prepare(db, text))
            return keys;
    }
    return nullptr;
}

}  // namespace sortedread

std::unique_ptr<SqliteSortedRead> SqliteSortedRead::start(sqlite3_stmt* statement, const QString& sql,
                                                          sqlite3* reader)
{
    using namespace sortedread;
    const QString table = tableOf(statement);
    if (table.isEmpty() || !hasRowid(reader, table))
        return nullptr;
    const std::optional<SelectText::KeyedForms> forms = SelectText::keyedForms(sql, table);
    if (!forms)
        return nullptr;
    const QSet<QString> aliases = aliasesOf(statement);
    for (const QString& word : forms->laterWords) {
        if (aliases.contains(word.toUpper()))
            return nullptr;
    }
    const QStringList plan = planOf(reader, sql);
    if (!sorts(plan))
        return nullptr;
    sqlite3_stmt* row = prepare(reader, forms->row);
    if (!row || sqlite3_bind_parameter_count(row) != 1 || !sameColumns(row, statement)) {
        sqlite3_finalize(row);
        return nullptr;
    }
    sqlite3_stmt* keys = keysStatement(reader, plan, *forms);
    if (!keys || sqlite3_column_count(keys) != 1
        || sqlite3_bind_parameter_count(keys) != sqlite3_bind_parameter_count(statement)
        || sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_finalize(keys);
        sqlite3_finalize(row);
        return nullptr;
    }
    // The read's values go over to the locators' statement and back.
    sqlite3_transfer_bindings(statement, keys);
    std::vector<qint64> found;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(keys)) == SQLITE_ROW) {
        if (sqlite3_column_type(keys, 0) != SQLITE_INTEGER) {
            rc = SQLITE_MISMATCH;
            break;
        }
        found.push_back(sqlite3_column_int64(keys, 0));
    }
    sqlite3_reset(keys);
    sqlite3_transfer_bindings(keys, statement);
    sqlite3_finalize(keys);
    if (rc != SQLITE_DONE) {
        // Run whole as usual, where a failure is told as any other.
        sqlite3_finalize(row);
        sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
        return nullptr;
    }
    ++g_started;
    return std::unique_ptr<SqliteSortedRead>(new SqliteSortedRead(row, std::move(found)));
}

SqliteSortedRead::~SqliteSortedRead()
{
    sqlite3_finalize(m_row);
}

int SqliteSortedRead::step()
{
    if (m_next >= m_keys.size())
        return SQLITE_DONE;
    sqlite3_reset(m_row);
    sqlite3_bind_int64(m_row, 1, m_keys[m_next++]);
    const int rc = sqlite3_step(m_row);
    // Each locator was read in this transaction: its row is there.
    return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
}

int SqliteSortedRead::readsStarted()
{
    return sortedread::g_started;
}

}  // namespace ado
