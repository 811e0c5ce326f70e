#pragma once

#include "platform/ado/SqlTarget.h"

#include <QString>

namespace ado::jet {

// Turns one statement of the program's SQL into the target's: for
// SqlTarget::Sqlite as translate(sql) does; for SqlTarget::Postgres into
// PostgreSQL's, calling the functions of postgresFunctions() and naming
// tables and columns as postgresSchema() declares them ("?" placeholders
// become $1, $2, ...). Raises a vb::Error quoting the statement when it
// cannot be translated. DDL may give several statements separated by ";":
// send them together (one transaction), as JetDdlTranslator says.
// Translations of everything but DDL are cached by text.
QString translate(const QString& sql, SqlTarget target);

// The script that creates the dialect's functions, the jet_thai collation
// and the jet_boolean type in a PostgreSQL database's own schema
// (postgres/functions.sql). Run it once per database, before the schema;
// it can run again over an existing one. It ends by creating
// jet_functions_version(), which answers postgresFunctionsVersion(): a
// database opened by a program whose script differs has it run again.
QString postgresFunctions();
// The version of the script this program carries (a digest of its text).
QString postgresFunctionsVersion();

}  // namespace ado::jet
