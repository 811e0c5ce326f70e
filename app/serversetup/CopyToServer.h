#pragma once

#include "app/serversetup/NewServerDatabase.h"

#include <QString>

// An existing company database file to be moved onto the server whole.
struct CopyRequest {
    ServerAddress server;
    NewServerDatabase::Names names;
    QString databaseFile;
};

// What a copy that went through leaves to be said.
struct CopyDone {
    // The set-up user that keeps the right to reach the database (as
    // NewServerDatabase::create).
    QString setUpUser;
    // What became of the copy of the file made in the temporary folder to
    // read it ("" when the file was read in place).
    QString temporaryCopyNote;
};

// Makes the database and its role with the dialect's functions and
// collation, then every table of the file (its own structure, as the file
// declares it), every row and index, and moves each auto-number's counter
// past the numbers the file has used; all or nothing. The file is read in
// one read transaction and never written; a copy of it made in the
// temporary folder to read it (when a log or journal beside it holds
// something) is removed on every way out, and the outcome says so. Ctrl-C,
// SIGTERM or a hang-up is heard from before the file is read
// (Interruption). Raises SetupError naming the table that failed and why.
CopyDone copyToServer(CopyRequest request);
