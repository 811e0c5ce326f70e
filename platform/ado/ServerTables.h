#pragma once

#include "platform/ado/RequiredTables.h"

#include <optional>

struct pg_conn;

namespace ado {

// What the server database lacks of `required`: a table (or partitioned
// table) of that name, letter case ignored, in the database's own schema
// (the first of its search path, where the program's tables are made),
// and its columns there. Reads the catalogue only. None when a query
// failed; PQerrorMessage says why.
std::optional<Shortfall> missingServerTables(pg_conn* connection, const RequiredTables& required);

}  // namespace ado
