#pragma once

#include "platform/ado/SharedDatabase.h"
#include "platform/ado/StatementCache.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct sqlite3;

namespace ado {

class SqliteReader;
class SqliteStatement;
class UntouchedReading;

// The SQLite form of the engine: one open handle on a database file,
// shared by every Connection of the process that names the file. The
// handle runs with a WAL journal and a busy timeout, so that several
// programs on one machine share the file; a write that still meets a lock
// fails with an error rather than waiting without end. The dialect's
// functions and collation (JetFunctions, JetThaiCollation) are registered
// on it when it opens. A large read asked to come in apart (a window's
// record source) is read on a second handle (SqliteReader).
class SqliteDatabase final : public SharedDatabase {
public:
    // The shared handle of the database file at `path` (absolute), opened on
    // first use. Raises the refusal of the file (DatabaseFile) when it is
    // missing, cannot be read, is empty, in the old Jet format, no SQLite
    // database, or damaged: a file refused keeps every byte, its side files
    // too.
    static std::shared_ptr<SqliteDatabase> open(const QString& path);
    // A handle of its own on the file at `path`, for reading only: nothing
    // in the file or beside it is written, made or removed, not even its
    // journal mode (UntouchedReading), and every write fails saying the
    // database is read-only. Refuses a file as open() does.
    static std::shared_ptr<SqliteDatabase> openUntouched(const QString& path);
    // The engine over a handle opened and closed elsewhere (the dialect's
    // own tests and tools); it is not shared and leaves the handle open.
    static std::unique_ptr<SqliteDatabase> borrow(sqlite3* db);

    ~SqliteDatabase() override;

    // Writes every committed record of each database file open in this
    // process into the file itself and empties its write-ahead log, so that
    // the file alone holds them: what closing the handles would do, for an
    // end of the program that closes none. Its statements are reset and a
    // transaction left open is rolled back, as closing would; the handles
    // stay open. Runs at vb::End once a database was opened.
    static void writeBackAll();
    // The files of the databases open in this process (canonical paths).
    static QStringList openFiles();

    sqlite3* handle() const { return m_db; }

    Dialect dialect() const override { return Dialect::Sqlite; }
    bool readOnly() const override;
    Statement prepare(const QString& sql) override;
    // The next statement of a text that may hold several, from `offset`,
    // uncached; `offset` moves past it. Nothing when only blanks are left.
    // Each is prepared only once those before it have run, as a later one
    // may name a table an earlier one creates.
    std::optional<Statement> prepareNext(const QString& sql, qsizetype& offset);
    qint64 execute(const QString& sql, const std::vector<SqlValue>& values) override;
    qint64 run(Statement& statement) override;
    void giveBack(EngineStatement* statement) override;

    bool inEngineTransaction() const override;
    void beginEngineTransaction() override;

    QString rowLocator(const QString& table) const override;
    qint64 lastInsertLocator() const override;
    ValueCheck sameValueCheck(const QString& quotedColumn, const FieldInfo& field) const override;
    QString oneRowOf(const QString& quotedTable, const QString& conditions) const override;

    QList<CatalogEntry> catalogEntries() override;
    std::optional<CatalogTable> catalogTable(const QString& name) override;
    bool hasObjectNamed(const QString& name) override;
    TableKeys keysOf(const QString& table) override;

private:
    SqliteDatabase(sqlite3* db, QString path, bool owned);
    void writeBack();

    sqlite3* m_db = nullptr;
    bool m_owned = true;
    // The second handle of reads apart; none for a file opened read-only
    // (which may have no log beside it) or a handle borrowed.
    std::unique_ptr<SqliteReader> m_reader;
    // How a handle opened untouched reads the file; a copy of it goes once
    // the handle is closed.
    std::unique_ptr<UntouchedReading> m_untouched;
    std::unique_ptr<StatementCache> m_cache = std::make_unique<StatementCache>();
    // The connection's count of prepares and failures, once its dialect is
    // registered (JetColumnTypes::generationOf).
    const quint64* m_schemaGeneration = nullptr;
};

}  // namespace ado
