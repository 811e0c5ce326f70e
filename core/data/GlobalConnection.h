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

// Within one start, a server that did not answer in the connect deadline,
// or whose wait the user gave up, is not asked again: a later
// OpenGlobalConnection raises the same failure at once, so the start keeps
// to the one deadline and the user gives up once. The start forgets it
// when it begins and when it ends.
void ForgetUnansweredServer();
