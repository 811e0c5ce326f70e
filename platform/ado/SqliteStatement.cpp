#include "platform/ado/SqliteStatement.h"

#include "platform/ado/ColumnsChanged.h"
#include "platform/ado/SelectText.h"
#include "platform/ado/SqliteError.h"
#include "platform/ado/SqliteReader.h"
#include "platform/ado/SqliteSortedRead.h"
#include "platform/ado/Utf8Bytes.h"

#include <QHash>

#include <sqlite3.h>

#include <climits>
#include <cstring>

namespace ado {

namespace {

QString textOf(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

// Text without surrogates as UTF-8 in memory SQLite frees itself, ending
// in a zero byte, so the bound value is neither copied again nor converted
// by the engine; null for text holding a surrogate, which takes QString's
// own conversion (it decides what a lone one becomes), and for text
// holding U+0000, whose length the zero byte would not tell.
char* plainUtf8(const QString& text, qsizetype* size)
{
    if (text.contains(QChar(u'\0')))
        return nullptr;
    auto* out = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(text.size()) * 3 + 1));
    if (!out)
        return nullptr;
    const qsizetype written = writeUtf8(text, out);
    if (written < 0) {
        sqlite3_free(out);
        return nullptr;
    }
    out[written] = '\0';
    *size = written;
    return out;
}

bool sameText(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// The twin prepared on the reader gives the columns the statement was
// described with here: a table changed since by another program must not
// fill the old fields by position.
bool sameColumns(sqlite3_stmt* twin, sqlite3_stmt* statement)
{
    const int n = sqlite3_column_count(statement);
    if (sqlite3_column_count(twin) != n || sqlite3_bind_parameter_count(twin) != sqlite3_bind_parameter_count(statement))
        return false;
    for (int i = 0; i < n; ++i) {
        if (!sameText(sqlite3_column_name(twin, i), sqlite3_column_name(statement, i))
            || !sameText(sqlite3_column_decltype(twin, i), sqlite3_column_decltype(statement, i))
            || !sameText(sqlite3_column_table_name(twin, i), sqlite3_column_table_name(statement, i)))
            return false;
    }
    return true;
}

// The columns' count and names as one number.
size_t shapeOf(sqlite3_stmt* statement)
{
    const int n = sqlite3_column_count(statement);
    size_t shape = size_t(n);
    for (int i = 0; i < n; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        shape = shape * 1000003u ^ qHashBits(name, name ? std::strlen(name) : 0);
    }
    return shape;
}

sqlite3_stmt* prepareOn(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare16_v3(db, sql.utf16(), int(sql.size() * 2), 0, &prepared, nullptr) != SQLITE_OK) {
        sqlite3_finalize(prepared);
        return nullptr;
    }
    return prepared;
}

}  // namespace

SqliteStatement::~SqliteStatement()
{
    if (m_rows != m_statement)
        endStream();
    sqlite3_finalize(m_statement);
}

int SqliteStatement::parameterCount() const
{
    return sqlite3_bind_parameter_count(m_statement);
}

int SqliteStatement::columnCount() const
{
    noteDescribed();
    return sqlite3_column_count(m_statement);
}

QString SqliteStatement::columnName(int column) const
{
    noteDescribed();
    return textOf(sqlite3_column_name(m_statement, column));
}

void SqliteStatement::noteDescribed() const
{
    if (m_describedAt >= 0)
        return;
    m_describedAt = sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    m_describedShape = shapeOf(m_statement);
}

ColumnOrigin SqliteStatement::origin(int column) const
{
    noteDescribed();
    // A statement kept in the cache is described again only after a
    // prepare or a failure on its connection, which any change of the
    // schema brings before the statement runs again.
    if (!m_schemaGeneration)
        return originNow(column);
    if (m_origins.empty() || m_originsAt != *m_schemaGeneration) {
        m_origins.clear();
        const int columns = columnCount();
        for (int i = 0; i < columns; ++i)
            m_origins.push_back(originNow(i));
        m_originsAt = *m_schemaGeneration;
    }
    return column >= 0 && column < int(m_origins.size()) ? m_origins[size_t(column)] : originNow(column);
}

ColumnOrigin SqliteStatement::originNow(int column) const
{
    ColumnOrigin origin;
    origin.table = textOf(sqlite3_column_table_name(m_statement, column));
    if (origin.table.isEmpty())
        return origin;
    const char* database = sqlite3_column_database_name(m_statement, column);
    origin.inMainDatabase = database && qstrcmp(database, "main") == 0;
    origin.column = textOf(sqlite3_column_origin_name(m_statement, column));
    const char* declared = nullptr;
    int notNull = 0;
    int primaryKey = 0;
    int autoIncrement = 0;
    sqlite3_table_column_metadata(sqlite3_db_handle(m_statement), database,
                                  sqlite3_column_table_name(m_statement, column),
                                  sqlite3_column_origin_name(m_statement, column), &declared, nullptr,
                                  &notNull, &primaryKey, &autoIncrement);
    origin.declaredType = textOf(declared);
    origin.notNull = notNull != 0;
    origin.primaryKey = primaryKey != 0;
    origin.autoIncrement = autoIncrement != 0;
    return origin;
}

bool SqliteStatement::changesData() const
{
    return !sqlite3_stmt_readonly(m_statement);
}

void SqliteStatement::bind(int index, const SqlValue& value)
{
    switch (value.kind()) {
    case SqlValue::Kind::Null:
        sqlite3_bind_null(m_statement, index);
        break;
    case SqlValue::Kind::Integer:
        sqlite3_bind_int64(m_statement, index, value.integer());
        break;
    case SqlValue::Kind::Real:
        sqlite3_bind_double(m_statement, index, value.real());
        break;
    case SqlValue::Kind::Text: {
        // The database holds UTF-8: text goes in as UTF-8, so the engine
        // does not convert it again on the way to the row.
        qsizetype size = 0;
        if (char* utf8 = plainUtf8(value.text(), &size)) {
            bindTerminated(index, utf8, size);
            break;
        }
        const QByteArray utf8 = value.text().toUtf8();
        bindUtf8(index, utf8.constData(), utf8.size());
        break;
    }
    }
}

void SqliteStatement::bindInteger(int index, qint64 value)
{
    sqlite3_bind_int64(m_statement, index, value);
}

void SqliteStatement::bindReal(int index, double value)
{
    sqlite3_bind_double(m_statement, index, value);
}

void SqliteStatement::bindUtf8(int index, const char* bytes, qsizetype size)
{
    // A null pointer would bind Null; an empty text stays an empty text.
    if (!bytes || size == 0) {
        sqlite3_bind_text(m_statement, index, "", -1, SQLITE_STATIC);
        return;
    }
    auto* copy = std::memchr(bytes, 0, size_t(size)) ? nullptr
                                                      : static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(size) + 1));
    if (!copy) {
        sqlite3_bind_text64(m_statement, index, bytes, sqlite3_uint64(size), SQLITE_TRANSIENT, SQLITE_UTF8);
        return;
    }
    std::memcpy(copy, bytes, size_t(size));
    copy[size] = '\0';
    bindTerminated(index, copy, size);
}

void SqliteStatement::bindKeptUtf8(int index, const char* bytes, qsizetype size)
{
    // Bound where it is, as static text: SQLite neither copies nor frees
    // it, and the zero byte lets a function read it in place (see
    // bindTerminated).
    if (size < qsizetype(INT_MAX))
        sqlite3_bind_text(m_statement, index, bytes, -1, SQLITE_STATIC);
    else
        sqlite3_bind_text64(m_statement, index, bytes, sqlite3_uint64(size), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::bindTerminated(int index, char* utf8, qsizetype size)
{
    // Told by a negative length, SQLite knows the text ends in a zero byte:
    // a function reading it as text (jet_store) reads it where it is, and
    // passes it on uncopied, where a text of a given length is copied
    // twice on its way to the row, once to end it and once as the result.
    if (size < qsizetype(INT_MAX))
        sqlite3_bind_text(m_statement, index, utf8, -1, sqlite3_free);
    else
        sqlite3_bind_text64(m_statement, index, utf8, sqlite3_uint64(size), sqlite3_free, SQLITE_UTF8);
}

// Rows are stepped on the program's handle as they are read anyway: only
// a read apart is streamed, and only outside a transaction, where the
// reader's snapshot holds every row as the program's handle sees it.
bool SqliteStatement::stream(std::function<void()> finish, bool apart)
{
    if (!apart || !m_reader || m_rows != m_statement || !sqlite3_get_autocommit(sqlite3_db_handle(m_statement))
        || !sqlite3_stmt_readonly(m_statement) || sqlite3_stmt_busy(m_statement))
        return false;
    sqlite3* reader = m_reader->take();
    if (!reader)
        return false;
    if (startSorted(reader)) {
        m_reader->hold(std::move(finish));
        return true;
    }
    sqlite3_stmt* twin = startTwin(reader);
    if (!twin)
        return false;
    m_rows = twin;
    m_reader->hold(std::move(finish));
    return true;
}

sqlite3_stmt* SqliteStatement::startTwin(sqlite3* reader)
{
    sqlite3_stmt* twin = prepareOn(reader, m_sql);
    if (!twin || !sameColumns(twin, m_statement) || sqlite3_exec(reader, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_finalize(twin);
        return nullptr;
    }
    // The values bound here go over to the twin, and come back when it
    // cannot run.
    sqlite3_transfer_bindings(m_statement, twin);
    m_streamRows = countTwin(twin);
    const int rc = sqlite3_step(twin);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Run on the program's handle as usual, where the failure is told
        // as any other.
        sqlite3_reset(twin);
        sqlite3_transfer_bindings(twin, m_statement);
        sqlite3_finalize(twin);
        sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
        m_streamRows = -1;
        return nullptr;
    }
    m_firstStep = rc;
    return twin;
}

bool SqliteStatement::startSorted(sqlite3* reader)
{
    m_sorted = SqliteSortedRead::start(m_statement, m_sql, reader);
    if (!m_sorted)
        return false;
    const int rc = m_sorted->step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // Read whole instead, where a failure is told as any other.
        m_sorted.reset();
        sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    m_rows = m_sorted->rows();
    m_streamRows = m_sorted->rowCount();
    m_firstStep = rc;
    return true;
}

qint64 SqliteStatement::countTwin(sqlite3_stmt* twin)
{
    sqlite3_stmt* count = prepareOn(sqlite3_db_handle(twin), SelectText::countOf(m_sql));
    qint64 rows = -1;
    if (count && sqlite3_transfer_bindings(twin, count) == SQLITE_OK) {
        if (sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int64(count, 0);
        sqlite3_reset(count);
        sqlite3_transfer_bindings(count, twin);
    }
    sqlite3_finalize(count);
    return rows;
}

void SqliteStatement::endStream()
{
    sqlite3* reader = sqlite3_db_handle(m_rows);
    if (m_sorted)
        m_sorted.reset();
    else
        sqlite3_finalize(m_rows);
    m_rows = m_statement;
    m_firstStep = 0;
    // A read transaction: nothing to keep or give up.
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    m_reader->release();
}

bool SqliteStatement::step()
{
    int rc = m_firstStep;
    if (rc != 0)
        m_firstStep = 0;
    else
        rc = m_sorted ? m_sorted->step() : sqlite3_step(m_rows);
    if (m_runStarts) {
        m_runStarts = false;
        // Another program changed a table this statement reads since this
        // connection last read the structure: SQLite prepared it again
        // here, and the columns the caller was told may no longer be
        // these. Its rows would fill the old fields by position.
        if (m_describedAt >= 0 && m_rows == m_statement) {
            const int reprepared = sqlite3_stmt_status(m_statement, SQLITE_STMTSTATUS_REPREPARE, 0);
            if (reprepared != m_describedAt) {
                const size_t shape = shapeOf(m_statement);
                const bool changed = shape != m_describedShape;
                m_describedAt = reprepared;
                m_describedShape = shape;
                if (changed) {
                    sqlite3_reset(m_statement);
                    raiseColumnsChanged(m_sql);
                }
            }
        }
    }
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE) {
        if (m_rows != m_statement)
            endStream();
        return false;
    }
    // The message is read before the loan's end resets the statement.
    raiseSqlite(sqlite3_db_handle(m_rows), rc, m_sql);
}

void SqliteStatement::reset()
{
    if (m_rows != m_statement)
        endStream();
    sqlite3_reset(m_statement);
    m_runStarts = true;
}

void SqliteStatement::clearBindings()
{
    // The end of a use: the next one is told the columns afresh.
    sqlite3_clear_bindings(m_statement);
    m_describedAt = -1;
}

SqlValue SqliteStatement::value(int column) const
{
    switch (sqlite3_column_type(m_rows, column)) {
    case SQLITE_INTEGER:
        return SqlValue::integer(sqlite3_column_int64(m_rows, column));
    case SQLITE_FLOAT:
        return SqlValue::real(sqlite3_column_double(m_rows, column));
    case SQLITE_NULL:
        return SqlValue();
    default: {
        // Text, and blobs read as the text they hold.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(m_rows, column));
        return SqlValue::text(QString::fromUtf8(bytes, sqlite3_column_bytes(m_rows, column)));
    }
    }
}

void SqliteStatement::readCells(EngineCell* cells, int count) const
{
    // Each cell is taken once as SQLite's value and read from there: the
    // column functions would look the cell up again, with the statement's
    // checks, for its type and again for its contents. The connection is
    // used from one thread (opened without SQLite's mutexes), where such a
    // value is safe to read until the next step.
    for (int column = 0; column < count; ++column) {
        EngineCell& cell = cells[column];
        sqlite3_value* value = sqlite3_column_value(m_rows, column);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            cell.kind = SqlValue::Kind::Integer;
            cell.integer = sqlite3_value_int64(value);
            break;
        case SQLITE_FLOAT:
            cell.kind = SqlValue::Kind::Real;
            cell.real = sqlite3_value_double(value);
            break;
        case SQLITE_NULL:
            cell.kind = SqlValue::Kind::Null;
            break;
        default:
            // Text, and blobs read as the text they hold.
            cell.kind = SqlValue::Kind::Text;
            cell.text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            cell.size = sqlite3_value_bytes(value);
            break;
        }
    }
}

qint64 SqliteStatement::changes() const
{
    return sqlite3_changes64(sqlite3_db_handle(m_statement));
}

}  // namespace ado
