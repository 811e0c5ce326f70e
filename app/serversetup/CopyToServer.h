#pragma once

#include "app/serversetup/NewServerDatabase.h"

#include <QString>

// An existing company database file to be moved onto the server whole.
struct CopyRequest {
    ServerAddress server;
    NewServerDatabase::Names names;
    QString databaseFile;
};

// Makes the database and its role with the dialect's functions and
// collation, then every table of the file (its own structure, as the file
// declares it), every row and index, and moves each auto-number's counter
// past the numbers the file has used; all or nothing. The file is read in
// one read transaction and never written. Returns the set-up user that
// keeps the right to reach it (as NewServerDatabase::create). Raises
// SetupError naming the table that failed and why.
QString copyToServer(CopyRequest request);
