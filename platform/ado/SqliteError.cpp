/*
 * Turns a SQLite result code into an EngineError and raises it through raiseEngineFailure, so that
 * callers meet the engine's own kinds of failure. raiseSqlite takes the message from the handle,
 * or from the code alone when there is no handle, picks a kind by the primary code, and leaves
 * constraints to two helpers that find the kind and the key's columns.
 */
#include "platform/ado/SqliteError.h"

#include "platform/ado/JetColumnTypes.h"
#include "platform/ado/ProviderError.h"

#include <sqlite3.h>

namespace ado {

namespace {

// What follows "failed: " in SQLite's constraint messages: the table and
// column names of the key ("Invoice.InvoiceNo").
QString constraintSubject(const QString& message)
{
    // In "UNIQUE constraint failed: Invoice.InvoiceNo" the mark starts at 18, so the text from 26
    // on is kept; a message without it is kept whole.
    const int at = message.indexOf(QLatin1String("failed: "));
    return at < 0 ? message : message.mid(at + 8);
}

EngineFailure constraintKind(int extended)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_ROWID:
        return EngineFailure::UniqueViolation;
    case SQLITE_CONSTRAINT_NOTNULL:
        return EngineFailure::NotNull;
    case SQLITE_CONSTRAINT_CHECK:
        return EngineFailure::Check;
    default:
        return EngineFailure::OtherConstraint;
    }
}

}  // namespace

void raiseSqlite(sqlite3* db, int rc, const QString& statement)
{
    EngineError error;
    error.message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    // A failure may come from a schema changed under the statement: the
    // column types jet_store keeps are looked up again.
    if (db)
        JetColumnTypes::forget(db);
    error.statement = statement;
    // The low byte is the primary code whether or not `rc` is extended: 2067
    // (SQLITE_CONSTRAINT_UNIQUE) gives 19, SQLITE_CONSTRAINT.
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
        error.kind = constraintKind(db ? sqlite3_extended_errcode(db) : rc);
        error.subject = constraintSubject(error.message);
        break;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        error.kind = EngineFailure::LockTimeout;
        break;
    case SQLITE_READONLY: {
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        error.kind = EngineFailure::ReadOnly;
        error.subject = file ? QString::fromUtf8(file) : QString();
        break;
    }
    case SQLITE_NOTADB:
        error.kind = EngineFailure::NotADatabase;
        break;
    case SQLITE_ERROR:
        // SQLITE_ERROR covers many failures, so only the message's opening words tell a missing
        // table or column from the rest.
        if (error.message.startsWith(QLatin1String("no such table")))
            error.kind = EngineFailure::UnknownTable;
        else if (error.message.startsWith(QLatin1String("no such column")))
            error.kind = EngineFailure::UnknownColumn;
        else
            error.kind = EngineFailure::Syntax;
        break;
    default:
        error.kind = EngineFailure::Other;
        break;
    }
    raiseEngineFailure(error);
}

}  // namespace ado
