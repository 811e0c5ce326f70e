#pragma once

#include <QString>

struct sqlite3;

namespace ado {

// Raises the vb::Error that stands for SQLite's result `rc` on `db` (the
// SQLite form of ProviderError's mapping), naming the statement where it
// helps the reader. Bound values never appear.
[[noreturn]] void raiseSqlite(sqlite3* db, int rc, const QString& statement = {});

}  // namespace ado
