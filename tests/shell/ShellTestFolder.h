#pragma once

#include "QStringPrinting.h"
#include "CoreTestDatabase.h"

#include <ostream>

// A program folder for one test: the database "Kestrova.db" made from the
// given SQL files of the source tree (the shipped schema and its rows by
// default), the data-link file naming it, the message catalogue and the
// pictures. The program folder (os::App, gAppPath) points here while the
// object lives; gConnection is left to the test (openConnection). On
// TestEngine::Postgres the database is on the test server and the
// data-link file names it.
class ShellTestFolder : public CoreTestDatabase {
public:
    explicit ShellTestFolder(const QStringList& sqlFiles = {QStringLiteral("db/schema.sql"),
                                                            QStringLiteral("db/seed.sql")},
                             TestEngine engine = TestEngine::Sqlite);
    explicit ShellTestFolder(TestEngine engine)
        : ShellTestFolder({QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql")}, engine)
    {
    }

    // A user of LOGIN with the digest of the password.
    void addUser(const QString& name, const QString& password, const QString& fullName, bool admin) const;
};
