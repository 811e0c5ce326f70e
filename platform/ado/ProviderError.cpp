#include "platform/ado/ProviderError.h"

#include "platform/vb/Error.h"

#include <sqlite3.h>

namespace ado {

namespace {

const QString kSource = QStringLiteral("Data access");
const QString kKeyViolation = QStringLiteral("The change was not written: another row already holds "
                                             "the same value of the key ");

QString standardText(int number)
{
    switch (number) {
    case AdoErr::FieldValue:
        return QStringLiteral("Multiple-step operation generated errors. Check each status value.");
    case AdoErr::InvalidArgument:
        return QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                              "or are in conflict with one another.");
    case AdoErr::IllegalOperation:
        return QStringLiteral("Operation is not allowed in this context.");
    case AdoErr::NotUpdatable:
        return QStringLiteral("Current Recordset does not support updating. This may be a "
                              "limitation of the provider, or of the selected locktype.");
    case AdoErr::NoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been "
                              "deleted. Requested operation requires a current record.");
    case AdoErr::ItemNotFound:
        return QStringLiteral("Item cannot be found in the collection corresponding to the "
                              "requested name or ordinal.");
    case AdoErr::ObjectClosed:
        return QStringLiteral("Operation is not allowed when the object is closed.");
    case AdoErr::ObjectOpen:
        return QStringLiteral("Operation is not allowed when the object is open.");
    default:
        return QStringLiteral("The database operation failed.");
    }
}

// What follows "failed: " in SQLite's constraint messages: the table and
// column names of the key ("Invoice.InvoiceNo").
QString constraintSubject(const QString& message)
{
    const int at = message.indexOf(QLatin1String("failed: "));
    return at < 0 ? message : message.mid(at + 8);
}

QString withStatement(const QString& text, const QString& statement)
{
    if (statement.isEmpty())
        return text;
    constexpr int kShown = 400;
    const QString shown = statement.size() > kShown ? statement.left(kShown) + QStringLiteral("...")
                                                    : statement;
    return text + QStringLiteral(" (statement: ") + shown.simplified() + QLatin1Char(')');
}

}  // namespace

bool IsKeyViolation(const vb::Error& error)
{
    return error.number() == AdoErr::ProviderFailure && error.description().startsWith(kKeyViolation);
}

void raiseAdo(int number, const QString& description)
{
    throw vb::Error(number, description.isEmpty() ? standardText(number) : description, kSource);
}

void raiseSqlite(sqlite3* db, int rc, const QString& statement)
{
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db))
                               : QString::fromUtf8(sqlite3_errstr(rc));
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    switch (rc & 0xFF) {
    case SQLITE_CONSTRAINT:
        switch (extended) {
        case SQLITE_CONSTRAINT_UNIQUE:
        case SQLITE_CONSTRAINT_PRIMARYKEY:
        case SQLITE_CONSTRAINT_ROWID:
            raiseAdo(AdoErr::ProviderFailure,
                     kKeyViolation + constraintSubject(message)
                         + QStringLiteral(", whose values must be unique."));
        case SQLITE_CONSTRAINT_NOTNULL:
            raiseAdo(AdoErr::ProviderFailure,
                     QStringLiteral("The change was not written: the field %1 cannot be empty.")
                         .arg(constraintSubject(message)));
        case SQLITE_CONSTRAINT_CHECK:
            raiseAdo(AdoErr::ProviderFailure,
                     QStringLiteral("The change was not written: a value breaks the rule %1.")
                         .arg(constraintSubject(message)));
        default:
            raiseAdo(AdoErr::ProviderFailure,
                     QStringLiteral("The change was not written: ") + message);
        }
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        raiseAdo(AdoErr::Locked,
                 QStringLiteral("The database file is locked by another program, so the "
                                "operation was not done. Wait a moment and try again."));
    case SQLITE_READONLY: {
        const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The database file%1 is read-only (the file or its folder cannot be "
                                "written), so the change was not made. Records can be read, not "
                                "changed.")
                     .arg(file && *file ? QLatin1Char(' ') + QString::fromUtf8(file) : QString()));
    }
    case SQLITE_NOTADB:
        raiseAdo(AdoErr::ProviderFailure,
                 QStringLiteral("The file is not a database this program can open."));
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table")))
            raiseAdo(AdoErr::UnknownTable, withStatement(message, statement));
        if (message.startsWith(QLatin1String("no such column")))
            raiseAdo(AdoErr::UnknownColumn, withStatement(message, statement));
        raiseAdo(AdoErr::SyntaxError, withStatement(message, statement));
    default:
        raiseAdo(AdoErr::ProviderFailure, message);
    }
}

}  // namespace ado
