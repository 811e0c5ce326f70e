#include "platform/ado/SqliteDatabase.h"

#include "platform/ado/OpenDatabases.h"

#include "platform/ado/DatabaseFile.h"
#include "platform/ado/FieldInfo.h"
#include "platform/ado/JetColumnTypes.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/StatementValues.h"
#include "platform/ado/SqliteError.h"
#include "platform/ado/SqliteReader.h"
#include "platform/ado/SqliteStatement.h"
#include "platform/ado/UntouchedReading.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QFileInfo>

#include <mutex>

#include <sqlite3.h>

namespace ado {

namespace {

using OpenFiles = OpenDatabases<SqliteDatabase>;

// SQLite keeps no statistics of its memory: nothing here reads them, and
// keeping them takes a lock around every allocation of every statement.
// Set as the program starts, before SQLite is first used (later it would
// have no effect).
[[maybe_unused]] const int kNoMemoryStatistics = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// Nothing but blanks and statement separators up to the end of the text.
bool isBlank(const char16_t* text)
{
    for (; *text; ++text) {
        if (!QChar(*text).isSpace() && *text != u';')
            return false;
    }
    return true;
}

// True for a statement that creates, alters or drops a table, an index or
// another object of the schema.
bool changesStructure(const QString& sql)
{
    qsizetype at = 0;
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    const QStringView first = QStringView(sql).mid(at, 6);
    return first.startsWith(u"CREATE", Qt::CaseInsensitive) || first.startsWith(u"ALTER", Qt::CaseInsensitive)
           || first.startsWith(u"DROP", Qt::CaseInsensitive);
}

// Rows of a query on the schema with at most one bound name, each as texts.
QList<QStringList> schemaRows(SharedDatabase& db, const QString& sql, const QString& name = {})
{
    Statement statement = db.prepare(sql);
    if (statement.parameterCount() > 0)
        statement.bind(1, SqlValue::text(name));
    QList<QStringList> rows;
    while (statement.step()) {
        QStringList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row << statement.value(i).toText();
        rows << row;
    }
    return rows;
}

}  // namespace

namespace {

// The canonical path of the database file at `path`; refuses one missing.
QString existingFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileMissing, path);
    return info.canonicalFilePath();
}

// The handle on the file `key` opened by `name` with `flags`; refuses the
// file when SQLite cannot open it.
sqlite3* openHandle(const QString& key, const QByteArray& name, int flags)
{
    sqlite3* db = nullptr;
    // The handle is used by one thread at a time, so SQLite need not lock
    // it around every call.
    const int rc = sqlite3_open_v2(name.constData(), &db, flags | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db))
                                   : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, key, message);
    }
    return db;
}

}  // namespace

std::shared_ptr<SqliteDatabase> SqliteDatabase::openUntouched(const QString& path)
{
    const QString key = existingFile(path);
    DatabaseFile::checkBeforeOpen(key);
    DatabaseFile::checkUntouched(key);
    auto reading = std::make_unique<UntouchedReading>(key, UntouchedReading::IndexedLog::ReadInPlace);
    // A copy of our own is opened to be written, so that a journal's
    // change is undone there; the file itself only to be read.
    std::shared_ptr<SqliteDatabase> shared(new SqliteDatabase(openHandle(key, reading->name(), reading->flags()),
                                                              key, true));
    shared->m_untouched = std::move(reading);
    sqlite3* db = shared->m_db;
    sqlite3_busy_timeout(db, busyTimeout());
    sqlite3_extended_result_codes(db, 1);
    if (sqlite3_db_readonly(db, "main") == 0)
        sqlite3_exec(db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    try {
        shared->exec(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    } catch (const vb::Error& e) {
        if (e.number() == AdoErr::Locked)
            throw;
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, key, e.description());
    }
    jet::registerFunctions(db);
    return shared;
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path)
{
    const QString key = existingFile(path);

    const auto lock = OpenFiles::lock();
    if (auto shared = OpenFiles::find(key))
        return shared;

    DatabaseFile::checkBeforeOpen(key);
    // A file this process may not write, or in a folder it may not write,
    // is opened for reading only: browsing works, and every write fails
    // saying the file is read-only.
    const bool readOnly = !DatabaseFile::isWritable(key);
    const QByteArray name = DatabaseFile::openName(key, readOnly);
    // The check that the file is whole comes before the handle: one that
    // opened a damaged file for writing would write a crash's log into it
    // as it closed.
    DatabaseFile::checkUntouched(key);
    sqlite3* db = openHandle(key, name, readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
    std::shared_ptr<SqliteDatabase> shared(new SqliteDatabase(db, key, true));
    sqlite3_busy_timeout(db, busyTimeout());
    sqlite3_extended_result_codes(db, 1);
    auto run = [&](const QString& sql) {
        try {
            shared->exec(sql);
        } catch (const vb::Error& e) {
            // Another program holding the file a while longer is no fault of it.
            if (e.number() == AdoErr::Locked)
                throw;
            raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, key, e.description());
        }
    };
    // WAL lets other programs read while this one writes; a read-only file
    // keeps its journal mode.
    run(QStringLiteral("SELECT count(*) FROM sqlite_master"));
    run(QStringLiteral("PRAGMA mmap_size=%1").arg(SqliteReader::kMappedBytes));
    if (!sqlite3_db_readonly(db, "main")) {
        run(QStringLiteral("PRAGMA journal_mode=WAL"));
        // Only a log lets the second handle read while this one writes: in
        // another journal mode its reads would lock this one out.
        if (schemaRows(*shared, QStringLiteral("PRAGMA journal_mode")).value(0).value(0).compare(
                QLatin1String("wal"), Qt::CaseInsensitive)
            == 0)
            shared->m_reader = std::make_unique<SqliteReader>(DatabaseFile::openName(key, false));
    }
    jet::registerFunctions(db);
    OpenFiles::add(key, shared);
    static std::once_flag atEnd;
    std::call_once(atEnd, [] { vb::AtEnd(&SqliteDatabase::writeBackAll); });
    return shared;
}

void SqliteDatabase::writeBackAll()
{
    for (const auto& database : OpenFiles::all())
        database->writeBack();
}

QStringList SqliteDatabase::openFiles()
{
    QStringList files;
    for (const auto& database : OpenFiles::all())
        files << database->path();
    return files;
}

bool SqliteDatabase::readOnly() const
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

void SqliteDatabase::writeBack()
{
    if (sqlite3_db_readonly(m_db, "main") != 0)
        return;
    // A statement still reading holds the log open, and a transaction not
    // committed is no record. A read apart is read to its end.
    if (m_reader)
        m_reader->finish();
    for (sqlite3_stmt* s = sqlite3_next_stmt(m_db, nullptr); s; s = sqlite3_next_stmt(m_db, s)) {
        if (sqlite3_stmt_busy(s))
            sqlite3_reset(s);
    }
    if (!sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_wal_checkpoint_v2(m_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::borrow(sqlite3* db)
{
    const char* file = sqlite3_db_filename(db, "main");
    return std::unique_ptr<SqliteDatabase>(
        new SqliteDatabase(db, file ? QString::fromUtf8(file) : QString(), false));
}

SqliteDatabase::SqliteDatabase(sqlite3* db, QString path, bool owned)
    : SharedDatabase(std::move(path)), m_db(db), m_owned(owned)
{
}

SqliteDatabase::~SqliteDatabase()
{
    if (m_owned)
        OpenFiles::forget(path());
    m_cache.reset();  // the statements go before the handles
    m_reader.reset();
    // Leaving with a transaction open rolls it back: nothing half-done is kept.
    if (m_owned)
        sqlite3_close_v2(m_db);
}

Statement SqliteDatabase::prepare(const QString& sql)
{
    if (EngineStatement* cached = m_cache->lend(sql))
        return Statement(this, cached, sql, true);
    sqlite3_stmt* prepared = nullptr;
    const char16_t* tail = nullptr;
    const int rc = sqlite3_prepare16_v3(m_db, sql.utf16(), int(sql.size() * 2),
                                        SQLITE_PREPARE_PERSISTENT, &prepared,
                                        reinterpret_cast<const void**>(&tail));
    if (rc != SQLITE_OK)
        raiseSqlite(m_db, rc, sql);
    if (!prepared)
        raiseAdo(AdoErr::SyntaxError, QStringLiteral("The statement is empty."));
    if (!isBlank(tail)) {
        sqlite3_finalize(prepared);
        raiseSeveralStatements(sql);
    }
    if (!m_schemaGeneration)
        m_schemaGeneration = JetColumnTypes::generationOf(m_db);
    auto* statement = new SqliteStatement(prepared, sql, m_schemaGeneration, m_reader.get());
    // A statement on loan stays out of the cache; its twin is used once.
    if (m_cache->holds(sql))
        return Statement(this, statement, sql, false);
    m_cache->keep(sql, statement);
    return Statement(this, statement, sql, true);
}

std::optional<Statement> SqliteDatabase::prepareNext(const QString& sql, qsizetype& offset)
{
    const auto* start = reinterpret_cast<const char16_t*>(sql.utf16());
    const char16_t* end = start + sql.size();
    const char16_t* next = start + offset;
    while (next < end && !isBlank(next)) {
        sqlite3_stmt* statement = nullptr;
        const char16_t* tail = nullptr;
        const int rc = sqlite3_prepare16_v3(m_db, next, int((end - next) * 2), 0, &statement,
                                            reinterpret_cast<const void**>(&tail));
        if (rc != SQLITE_OK)
            raiseSqlite(m_db, rc, sql);
        const QString text = QString::fromUtf16(next, tail - next);
        next = tail;
        offset = next - start;
        if (statement)
            return Statement(this, new SqliteStatement(statement, text, m_schemaGeneration), text, false);
    }
    offset = sql.size();
    return std::nullopt;
}

void SqliteDatabase::giveBack(EngineStatement* statement)
{
    m_cache->giveBack(statement);
}

qint64 SqliteDatabase::run(Statement& statement)
{
    const bool changes = statement.changesData();
    // Rows changed by triggers count too.
    const qint64 before = sqlite3_total_changes64(m_db);
    bool row = statement.step();
    if (!changes)
        return 0;
    while (row)
        row = statement.step();
    // A kept statement would tell the columns it was prepared with until
    // its next run: those after a change of the structure are prepared anew.
    if (changesStructure(statement.sql()))
        m_cache->clear();
    return sqlite3_total_changes64(m_db) - before;
}

qint64 SqliteDatabase::execute(const QString& sql, const std::vector<SqlValue>& values)
{
    StatementValues given(sql, values);
    auto run = [&](Statement& statement) -> qint64 {
        given.bindNext(statement);
        return this->run(statement);
    };

    // A text the cache holds is one statement (prepare() refuses more), and
    // needs no looking through for a separator.
    if (EngineStatement* cached = m_cache->lend(sql)) {
        Statement statement(this, cached, sql, true);
        given.checkTakenBy(statement);
        return run(statement);
    }
    if (!sql.contains(QLatin1Char(';'))) {
        Statement statement = prepare(sql);
        given.checkTakenBy(statement);
        return run(statement);
    }
    qint64 changed = 0;
    Savepoint group(*this);
    qsizetype offset = 0;
    while (std::optional<Statement> statement = prepareNext(sql, offset))
        changed += run(*statement);
    given.checkAllTaken();
    group.release();
    return changed;
}

bool SqliteDatabase::inEngineTransaction() const
{
    return !sqlite3_get_autocommit(m_db);
}

void SqliteDatabase::beginEngineTransaction()
{
    // Taking the write lock at once lets the busy timeout do its work; a
    // transaction that read first could not wait for it later.
    exec(QStringLiteral("BEGIN IMMEDIATE"));
}

QString SqliteDatabase::rowLocator(const QString&) const
{
    return QStringLiteral("rowid");
}

qint64 SqliteDatabase::lastInsertLocator() const
{
    return sqlite3_last_insert_rowid(m_db);
}

SharedDatabase::ValueCheck SqliteDatabase::sameValueCheck(const QString& quotedColumn, const FieldInfo&) const
{
    return {quotedColumn + QStringLiteral(" IS ? COLLATE BINARY"), 1};
}

QString SqliteDatabase::oneRowOf(const QString& quotedTable, const QString& conditions) const
{
    return QStringLiteral("rowid = (SELECT rowid FROM ") + quotedTable + QStringLiteral(" WHERE ") + conditions
           + QStringLiteral(" LIMIT 1)");
}

QList<CatalogEntry> SqliteDatabase::catalogEntries()
{
    QList<CatalogEntry> entries;
    const auto rows = schemaRows(
        *this, QStringLiteral("SELECT name, type FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY name"));
    for (const QStringList& row : rows) {
        QString type = QStringLiteral("TABLE");
        if (row[1] == QLatin1String("view"))
            type = QStringLiteral("VIEW");
        else if (row[0].startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            type = QStringLiteral("SYSTEM TABLE");
        entries << CatalogEntry{row[0], type};
    }
    return entries;
}

std::optional<CatalogTable> SqliteDatabase::catalogTable(const QString& name)
{
    const auto found = schemaRows(
        *this, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"), name);
    if (found.isEmpty())
        return std::nullopt;
    CatalogTable table;
    table.name = found[0][0];
    const QByteArray tableName = table.name.toUtf8();

    QStringList keyColumns;
    Statement columns = prepare(QStringLiteral(
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid"));
    columns.bind(1, SqlValue::text(table.name));
    while (columns.step()) {
        CatalogColumn column;
        column.name = columns.value(0).toText();
        column.declaredType = columns.value(1).toText();
        column.nullable = columns.value(2).integer() == 0;
        column.defaultValue = columns.value(3).toText();
        const int keyPosition = int(columns.value(4).integer());
        if (keyPosition > 0) {
            while (keyColumns.size() < keyPosition)
                keyColumns << QString();
            keyColumns[keyPosition - 1] = column.name;
        }
        const QByteArray columnName = column.name.toUtf8();
        const char* collation = nullptr;
        int autoIncrement = 0;
        sqlite3_table_column_metadata(m_db, nullptr, tableName.constData(), columnName.constData(), nullptr,
                                      &collation, nullptr, nullptr, &autoIncrement);
        if (collation && QLatin1String(collation) != QLatin1String("BINARY"))
            column.collation = QString::fromUtf8(collation);
        column.autoIncrement = autoIncrement != 0;
        const FieldInfo field = FieldInfo::fromDeclaredType(column.name, column.declaredType, !column.nullable);
        column.type = field.type;
        column.definedSize = field.definedSize;
        table.columns << column;
    }

    bool keyIndexListed = false;
    const auto indexes = schemaRows(
        *this, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?1) ORDER BY name"), table.name);
    for (const QStringList& row : indexes) {
        CatalogIndex index;
        index.name = row[0];
        index.unique = row[1] == QLatin1String("1");
        index.primaryKey = row[2] == QLatin1String("pk");
        for (const QStringList& column :
             schemaRows(*this, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"), index.name))
            index.columns << column[0];
        if (index.primaryKey) {
            index.name = QStringLiteral("PrimaryKey");
            keyIndexListed = true;
        }
        table.indexes << index;
    }
    // A whole-number key is the row number itself and has no index of its own.
    if (!keyIndexListed && !keyColumns.isEmpty())
        table.indexes.prepend(CatalogIndex{QStringLiteral("PrimaryKey"), true, true, keyColumns});
    return table;
}

bool SqliteDatabase::hasObjectNamed(const QString& name)
{
    return !schemaRows(*this, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE"), name)
                .isEmpty();
}

TableKeys SqliteDatabase::keysOf(const QString& table)
{
    TableKeys keys;
    const auto key = schemaRows(*this, QStringLiteral("SELECT name FROM pragma_table_info(?1) WHERE pk > 0"), table);
    if (key.size() == 1) {
        int autoIncrement = 0;
        sqlite3_table_column_metadata(m_db, "main", table.toUtf8().constData(), key[0][0].toUtf8().constData(),
                                      nullptr, nullptr, nullptr, nullptr, &autoIncrement);
        keys.autoNumber = autoIncrement != 0;
    }
    // The primary key first; a whole-number key is the rowid itself, which
    // is given again, and has no index here (nor has an auto-number).
    const auto indexes = schemaRows(*this, QStringLiteral("SELECT name FROM pragma_index_list(?1) WHERE \"unique\" "
                                                          "AND NOT partial ORDER BY origin <> 'pk', name"),
                                    table);
    for (const QStringList& index : indexes) {
        Statement columns = prepare(QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"));
        columns.bind(1, SqlValue::text(index[0]));
        QStringList names;
        bool plain = true;
        while (columns.step()) {
            const SqlValue name = columns.value(0);
            // An expression has no column name.
            plain = plain && !name.isNull();
            names << name.toText();
        }
        if (plain && !names.isEmpty())
            keys.uniqueKeys.push_back(names);
    }
    return keys;
}

}  // namespace ado
