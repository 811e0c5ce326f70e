#pragma once

#include <QStringList>

// The tables that tell a company's database: every database the program
// makes holds them from the start (the company's row, the program's users),
// and nothing works without them, so a database without them is not
// opened or linked, and nothing is written into it.
const QStringList& CompanyTables();
