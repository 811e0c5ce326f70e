#pragma once

#include "platform/ado/RequiredTables.h"

// What tells a company's database: the tables of the company's row and of
// the program's users, with the columns the program reads there that every
// database it has made holds from the start (the schema upgrade adds the
// others). A database that falls short is not opened or linked, and
// nothing is installed or written into it.
const ado::RequiredTables& CompanyTables();
