#pragma once

#include <QString>

// What the new role can reach beyond its own database, said after create
// or copy: PostgreSQL lets every role connect to a database whose CONNECT
// privilege PUBLIC keeps (the default, as for "postgres"), list it and make
// temporary tables there. The notice gives the pg_hba.conf lines that keep
// the role to its own database.
QString otherDatabasesNotice(const QString& database, const QString& role);
