#pragma once

#include "TestDatabase.h"

// The test database as the core's globals see it: gAppPath names its
// folder and, unless told otherwise, gConnection is open on its data-link
// file. At the end gConnection is closed and dropped and gAppPath
// restored.
class CoreTestDatabase : public TestDatabase {
public:
    // An empty database with the given statements run through gConnection.
    explicit CoreTestDatabase(const QStringList& statements = {});
    explicit CoreTestDatabase(const Options& options, bool connect = true);
    ~CoreTestDatabase() override;

    // Opens gConnection on the data-link file, as the program does, but
    // without asking for the company's tables.
    void openConnection() const;

private:
    QString m_savedAppPath;
};
