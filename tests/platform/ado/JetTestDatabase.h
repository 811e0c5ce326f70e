#pragma once

#include <QString>
#include <QStringList>

#include <memory>

struct sqlite3;

namespace ado {
class SqliteDatabase;
}

// A fresh in-memory database with the dialect registered, for the dialect's
// tests, run straight on a SQLite handle: each statement is translated and
// all its SQLite statements run inside one savepoint.
class JetTestDatabase {
public:
    JetTestDatabase();
    ~JetTestDatabase();
    JetTestDatabase(const JetTestDatabase&) = delete;
    JetTestDatabase& operator=(const JetTestDatabase&) = delete;

    sqlite3* handle() const { return m_db; }

    // Runs a SQLite script file given by its path from the source root.
    void load(const QString& sourcePath);
    // Runs SQLite's own SQL, untranslated.
    void exec(const QString& sqliteSql);

    struct Result {
        QStringList columns;
        QStringList rows;  // values joined by " | ": NULL, numbers, 'texts'
    };
    // Translates and runs a statement of the dialect; raises vb::Error on
    // failure (the translation's own, or SQLite's message).
    Result run(const QString& jetSql);

    // A file's path from the source root.
    static QString sourcePath(const QString& relative);

private:
    sqlite3* m_db = nullptr;
    std::unique_ptr<ado::SqliteDatabase> m_engine;  // for DDL that reads the tables
};
