#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/RequiredTables.h"
#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct sqlite3;

namespace ado {

class SharedDatabase;

// A connection to the company's database. Opened from a connection string
// naming a data-link file ("FILE NAME=<folder>\datalink.udl", "File Name=",
// or a relative "FILE NAME=datalink.udl" read from the current folder), or
// from an init string of its own ("Provider=...;Data Source=<file>;...").
// An init string whose Mode is Read ("Mode=Read", "Mode=Read|Share Deny
// None") opens its file for reading only, on a
// handle of its own that changes nothing in the file or beside it
// (SqliteDatabase::openUntouched).
// Every Connection of the process that names the same database shares one
// engine (SharedDatabase: a SQLite handle on the file, or one libpq
// connection to a server database the data link names) with the others.
class Connection {
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // Opens the database; the user and password are accepted and unused.
    // Raises a vb::Error (number -2147467259) naming the file on failure.
    void Open(const QString& connectionString = {}, const QString& userId = {},
              const QString& password = {}, int options = -1);
    // Rolls back what transactions this connection left open, then lets go
    // of the shared handle.
    void Close();
    ObjectStateEnum State() const { return m_db ? adStateOpen : adStateClosed; }

    // The connection string as given, any password left out.
    QString ConnectionString() const { return m_connectionString; }
    void setConnectionString(const QString& connectionString);
    CursorLocationEnum CursorLocation() const { return m_cursorLocation; }
    void setCursorLocation(CursorLocationEnum location) { m_cursorLocation = location; }
    // Tables the database must hold for Open to take it, with the columns
    // they must have (letter case ignored); none by default. A database
    // that lacks one of them is refused (FailureMeaning::NotProgramDatabase,
    // ShortfallOf naming what it lacks) and left as it was: a server
    // database gets none of the dialect's functions.
    void setRequiredTables(const RequiredTables& tables) { m_requiredTables = tables; }

    // Runs a statement of the program's SQL, the values bound to its "?"
    // placeholders in order. A translation that yields several statements
    // runs them whole or not at all. Returns the number of rows changed.
    qint64 Execute(const QString& sql, const std::vector<vb::Variant>& parameters = {});

    // Transactions; they nest, and they hold on the shared handle, so they
    // take in writes made through the other connections of the same file.
    int BeginTrans();
    void CommitTrans();
    void RollbackTrans();

    // The database file in use; the shared engine (for the catalogue and
    // recordsets); and, for tests and benchmarks on a SQLite file, that
    // file's handle (null on any other engine).
    QString DatabasePath() const;
    // The open database takes no write (the file or its folder cannot be
    // written): records can be read, and every write raises a failure of
    // FailureMeaning::DatabaseReadOnly. False when closed.
    bool IsReadOnly() const;
    std::shared_ptr<SharedDatabase> database() const;
    sqlite3* handle() const;

private:
    void requireOpen() const;

    QString m_connectionString;
    CursorLocationEnum m_cursorLocation = adUseServer;
    RequiredTables m_requiredTables;
    std::shared_ptr<SharedDatabase> m_db;
};

}  // namespace ado
