#pragma once

#include "platform/ado/ServerLink.h"

#include <QString>

// Points one installation at a server database: its program folder's
// data-link file names the server, and the role's password goes into the
// user's settings store (never into the file). The connection is tried
// first with exactly what will be written, and the database is asked for
// the company's tables (its catalogue read, nothing written); when either
// fails nothing changes.
struct LinkRequest {
    QString folder;        // the program folder, holding datalink.udl
    ado::ServerLink link;  // host, port, database, role, TLS
    QString password;      // the role's
};

// Raises SetupError saying why when the folder or the settings are
// unusable, the server cannot be reached (the server's message, any
// password masked), the database holds no company (it lacks a table or a
// column of CompanyTables(): in Thai, as the program would say it, naming
// what it lacks), or Ctrl-C, SIGTERM or a hang-up came before the change
// (Interrupted).
void linkInstallation(const LinkRequest& request);
