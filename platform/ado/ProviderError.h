#pragma once

#include <QString>

struct sqlite3;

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

// Raises a vb::Error with the given number; an empty description takes the
// standard text of that number.
[[noreturn]] void raiseAdo(int number, const QString& description = {});

// Raises the vb::Error that stands for SQLite's result `rc` on `db`, naming
// the statement where it helps the reader. Bound values never appear.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const QString& statement = {});

}  // namespace ado
