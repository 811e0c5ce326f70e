#pragma once

#include <QStringList>

#include <optional>

struct pg_conn;

namespace ado {

// Of `tables`, those the server database lacks, in the order given: no
// table (or partitioned table) of that name, letter case ignored, in the
// database's own schema (the first of its search path, where the program's
// tables are made). Reads the catalogue only. None when a query failed;
// PQerrorMessage says why.
std::optional<QStringList> missingServerTables(pg_conn* connection, const QStringList& tables);

}  // namespace ado
