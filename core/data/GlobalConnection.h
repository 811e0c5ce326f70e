#pragma once

#include "core/data/CompanyTables.h"

// Opens gConnection afresh, with client-side cursors, on the data-link file
// of the program folder, and keeps its connection string in
// gConnectionString. Raises what the open raises (no data-link file, no
// database, a database that lacks one of `requiredTables` or of their
// columns, which is left as it was); gConnection is then a new, closed
// connection. The program asks for the company's tables; a test's
// database of a few tables of its own asks for none.
void OpenGlobalConnection(const ado::RequiredTables& requiredTables = CompanyTables());
