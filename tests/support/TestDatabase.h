#pragma once

#include "TestEngine.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh database for one test in a temporary folder: "Kestrova.db" built
// from SQL files of the source tree (the shipped schema by default) and
// then the SQL given, and the data-link file "datalink.udl" naming it. As
// a program folder it also holds the message catalogue of appdir/ (code
// page 874, CR LF), and os::App's program folder points at it while the
// object lives; with pictures, also appdir's images/ and an empty Manual/.
//
// On TestEngine::Postgres the database is a fresh one on the test run's
// PostgreSQL instance instead (dropped when the object goes), made from the
// same SQL converted as the server set-up converts the shipped files (CREATE
// TABLE, CREATE INDEX and INSERT only), and "datalink.udl" names the server.
// run() and scalar() then go to the server: their SQL must be PostgreSQL's
// (plain SQL without SQLite's own words mostly is; names fold to lower
// case as the schema's do).
class TestDatabase {
public:
    struct Options {
        TestEngine engine = TestEngine::Sqlite;
        // Files of the source tree run in order ("db/schema.sql", "db/seed.sql").
        QStringList sqlFiles{QStringLiteral("db/schema.sql")};
        // SQLite's own SQL, run after the files.
        QString sql;
        // Properties the data link names after the provider and data source.
        QString dataLinkProperties;
        bool programFolder = false;
        bool pictures = false;
    };

    TestDatabase();
    explicit TestDatabase(const Options& options);
    virtual ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    QString folder() const { return m_dir.path(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString databasePath() const { return filePath(QStringLiteral("Kestrova.db")); }
    QString dataLinkPath() const { return filePath(QStringLiteral("datalink.udl")); }
    QString connectionString() const { return QStringLiteral("FILE NAME=") + dataLinkPath(); }
    TestEngine engine() const { return m_engine; }
    // The server database's name (empty on SQLite).
    QString serverDatabase() const;

    // Runs SQL straight on the database, as another program would.
    void run(const QString& sql) const;
    // The first column of the first row, as text ("" for none or Null).
    QString scalar(const QString& sql) const;
    // From now on the database refuses `what` ("INSERT", "UPDATE", "UPDATE OF A_COLUMN",
    // "DELETE") on `table` with `reason`, as a full disk or a lock would;
    // allow() takes the refusal away. With `when` (a condition on the rows
    // OLD and NEW, in SQL both engines read), only the rows it holds for.
    void refuse(const QString& what, const QString& table, const QString& reason, const QString& when = {}) const;
    void allow(const QString& what, const QString& table) const;
    // The SQL of every table and index, to see whether anything changed.
    QString schemaText() const;

    // A file's path from the source root, and its text read as UTF-8.
    static QString sourcePath(const QString& relative);
    static QString sourceText(const QString& relative);
    // The text of the shipped empty database.
    static QString shippedSchema() { return sourceText(QStringLiteral("db/schema.sql")); }
    // Runs SQL on any database file (made when missing); throws on failure.
    static void runOn(const QString& databasePath, const QString& sql);

    // The shipped schema and its rows, as a program folder.
    static Options programFolderWithRows()
    {
        Options o;
        o.sqlFiles << QStringLiteral("db/seed.sql");
        o.programFolder = true;
        return o;
    }

private:
    class Server;

    QTemporaryDir m_dir;
    bool m_programFolder = false;
    TestEngine m_engine = TestEngine::Sqlite;
    std::unique_ptr<Server> m_server;
};
