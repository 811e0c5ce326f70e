#pragma once

#include "platform/ado/RequiredTables.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vb {
class Error;
}

namespace ado {

// The error numbers the data-access objects raise, as the windows see them
// in vb::Error::number().
namespace AdoErr {
// The provider's general failure: a key violation, a row changed or deleted
// by another program, a database file that cannot be opened.
constexpr int ProviderFailure = -2147467259;
// A value a field cannot take: over-long text, text that is no number.
constexpr int FieldValue = -2147217887;
constexpr int SyntaxError = -2147217900;
constexpr int UnknownTable = -2147217865;
constexpr int UnknownColumn = -2147217904;
// Another program held the database locked longer than the busy timeout.
constexpr int Locked = -2147217871;
constexpr int InvalidArgument = -2146825287;     // 3001
constexpr int IllegalOperation = -2146825069;    // 3219
constexpr int NotUpdatable = -2146825037;        // 3251
constexpr int NoCurrentRecord = -2146825267;     // 3021
constexpr int ItemNotFound = -2146825023;        // 3265
constexpr int ObjectClosed = -2146824584;        // 3704
constexpr int ObjectOpen = -2146824583;          // 3705
}  // namespace AdoErr

// True when the error is the database refusing a second row with the same
// value of a unique key (the other failures of ProviderFailure are not).
bool IsKeyViolation(const vb::Error& error);

// What a failure means to the person at the screen, as far as the
// provider tells it apart; every other failure is Other.
enum class FailureMeaning {
    KeyViolation,        // a second row with the same value of a unique key
    ChangedByAnother,    // the row was changed, deleted or replaced by another program since it was read
    Busy,                // another program held a lock, or was writing the same rows at the same time
    ServerUnreachable,   // the database server cannot be reached, or the connection to it was lost
    TransactionLost,     // the connection to the server was lost inside a transaction, which did not happen
    ServerSilent,        // the server did not answer a statement in its deadline: cancelled, nothing of it written
    ServerWaitGivenUp,   // the user gave up the wait for a statement's answer: cancelled, nothing of it written
    ServerConnectGivenUp,  // the user gave up the wait for a connection to the server
    ServerPasswordRefused,  // the server refused the role's password
    ServerCertificateRefused,  // the server's certificate failed the check against the root certificate
    ServerRootCertificateMissing,  // the root certificate to check the server's against is not there
    ServerWithoutTls,    // the server offers no TLS, which the connection requires
    ServerNotOpened,     // the server database could not be opened for another reason
    NotProgramDatabase,  // the database lacks tables the program needs: not opened, nothing written into it
    // A database file refused before it is used (DatabaseOf names it):
    DatabaseFileMissing,      // there is no file of that name
    DatabaseFileUnreadable,   // it cannot be opened or read (rights, a failing disk)
    DatabaseFileEmpty,        // it holds nothing: not opened, nothing written into it
    DatabaseFileOldFormat,    // it is in the old Jet format: not opened, nothing written into it
    NotADatabaseFile,         // it is no database: not opened, nothing written into it
    DatabaseFileDamaged,      // it fails the check of its structure: not used, nothing written into it or beside it
    DatabaseLogUnreadableHere,  // its newest records are in a log that cannot be read in its folder: not used
    DatabaseFileNotCopied,    // no copy of it and its log, to read them without writing, can be made: not used
    SeveralStatements,        // a text of more than one statement where only one can run: nothing of it ran
    DatabaseReadOnly,         // the database takes no write (DatabaseOf names its file): the change was not made
    Other,
};
FailureMeaning MeaningOf(const vb::Error& error);

// A database as the failures to open one name it: a server's database and
// the server's host, or a database file (host empty).
struct DatabaseName {
    QString database;
    QString host;
};
// The database a failure to open one names (a server's that could not be
// opened, one without the program's tables, a database file refused), or
// the file of a read-only database a write was refused by; empty for any
// other failure.
DatabaseName DatabaseOf(const vb::Error& error);
// Raises the refusal of a database file: `meaning` is one of the
// DatabaseFile... meanings above (or NotADatabaseFile), `detail` the
// system's or the engine's words of it, which only the description keeps.
[[noreturn]] void raiseDatabaseFileRefusal(FailureMeaning meaning, const QString& path, const QString& detail = {});
// Raises the refusal of a text of more than one statement (SeveralStatements).
[[noreturn]] void raiseSeveralStatements(const QString& sql);
// Raises the refusal of a database that lacks tables or columns the
// program needs (NotProgramDatabase): it was not opened, and nothing was
// written into it.
[[noreturn]] void raiseNotProgramDatabase(const DatabaseName& name, const Shortfall& missing);
// What a NotProgramDatabase refusal names as lacking; empty for any other
// failure.
Shortfall ShortfallOf(const vb::Error& error);

// A value a field cannot take (FieldValue): what is wrong with it, the
// field's name, the value as the refusal shows it (a text in quotes), and
// for a text too long its length and the field's declared size.
enum class FieldRefusalKind { TooLong, OutOfRange, NotNumber, NotDate };
struct FieldRefusal {
    FieldRefusalKind kind = FieldRefusalKind::TooLong;
    QString field;
    QString value;
    int length = 0;
    int limit = 0;
};
// Raises the refusal, in the provider's own words.
[[noreturn]] void raiseFieldRefusal(const FieldRefusal& refusal);
// The refusal an error raised by raiseFieldRefusal stands for; none for
// any other error.
std::optional<FieldRefusal> FieldRefusalOf(const vb::Error& error);

// Raises a vb::Error with the given number; an empty description takes the
// standard text of that number.
[[noreturn]] void raiseAdo(int number, const QString& description = {});

// The kinds of an engine's failure that the provider tells apart; each
// engine sorts its own codes into them (SQLite's result codes, PostgreSQL's
// SQLSTATE classes).
enum class EngineFailure {
    UniqueViolation,   // a second row with the same value of a unique key
    NotNull,           // a Null in a column that takes none
    Check,             // a value that breaks a CHECK rule
    OtherConstraint,   // any other constraint
    LockTimeout,       // another program held a lock past the busy timeout
    Conflict,          // the engine gave up a write that met another one (a deadlock)
    ConnectionLost,    // the connection to the server broke (the server stopped, the network went)
    TransactionLost,   // the connection broke inside a transaction: nothing of it was written
    // The server did not answer in the deadline, or the user gave the wait
    // up: the statement was cancelled and the connection cut, so nothing
    // of it (nor of its transaction) was written. `subject` names the
    // server, `message` holds the deadline's seconds.
    ServerSilent,
    ServerWaitGivenUp,
    ReadOnly,          // the database cannot be written
    NotADatabase,
    UnknownTable,
    UnknownColumn,
    Syntax,            // any other error in the statement's text
    Other,
};

// An engine's failure: its kind, the engine's own message, and for a
// constraint the key or column it names ("Invoice.InvoiceNo"), for a
// read-only database its file.
struct EngineError {
    EngineFailure kind = EngineFailure::Other;
    QString message;
    QString subject;
    QString statement;  // the statement's text, where it helps the reader
};

// Raises the vb::Error that stands for an engine's failure: the provider's
// number and the message the windows show. Bound values never appear.
[[noreturn]] void raiseEngineFailure(const EngineError& error);

// The server a ServerSilent or ServerWaitGivenUp failure names, and the
// seconds of its deadline; none for any other failure.
struct ServerSilence {
    QString server;
    int seconds = 0;
};
std::optional<ServerSilence> ServerSilenceOf(const vb::Error& error);

// Raises the failure of a write that found its row changed, deleted or
// replaced by another program: `what` says which, after the row's table.
[[noreturn]] void raiseChangedByAnother(const QString& table, bool deleting, const QString& what);
// Why a server database could not be opened, as far as the words of
// libpq (or of the server) tell: libpq gives no code for a failed
// connection.
enum class ServerOpenCause {
    Other,                   // the server unreachable, the database missing, ...
    PasswordRefused,         // the server refused the password
    CertificateRefused,      // the server's certificate is not signed by the root certificate, or not for its name
    RootCertificateMissing,  // the root certificate file is not there, or cannot be read
    NoTls,                   // the server offers no TLS, which the connection requires
    GivenUp,                 // the user gave up the wait for the server
};
ServerOpenCause ServerOpenCauseOf(const QString& message);

// Raises the failure to open a server database: `message` is the server's
// (or libpq's) text, each line of it once, after a sentence for `cause`.
[[noreturn]] void raiseServerOpenFailure(const DatabaseName& name, const QString& message, ServerOpenCause cause);

}  // namespace ado
