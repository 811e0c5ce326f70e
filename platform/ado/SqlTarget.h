#pragma once

namespace ado {

// The engine a translated statement is written for: the embedded SQLite
// file, or a PostgreSQL server (strict types, its own collations and
// functions created by postgres/functions.sql).
enum class SqlTarget { Sqlite, Postgres };

}  // namespace ado
