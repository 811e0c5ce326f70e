/*
 * Points the core's globals at a test database: gAppPath is saved and redirected before
 * gConnection opens, and the destructor closes the connection before the saved path returns.
 */
#include "CoreTestDatabase.h"

#include "core/data/GlobalConnection.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

namespace {

TestDatabase::Options NoTables()
{
    TestDatabase::Options o;
    o.sqlFiles.clear();
    return o;
}

}  // namespace

// The delegated constructor has already connected when these statements run, and once it has
// finished, a throwing statement still gets the destructor's clean-up.
CoreTestDatabase::CoreTestDatabase(const QStringList& statements) : CoreTestDatabase(NoTables())
{
    for (const QString& s : statements)
        gConnection->Execute(s);
}

CoreTestDatabase::CoreTestDatabase(const Options& options, bool connect)
    : TestDatabase(options), m_savedAppPath(gAppPath)
{
    gAppPath = path();
    if (connect)
        openConnection();
}

CoreTestDatabase::~CoreTestDatabase()
{
    if (gConnection)
        gConnection->Close();
    gConnection.reset();
    gAppPath = m_savedAppPath;
}

void CoreTestDatabase::openConnection() const
{
    // A test's database may hold only the few tables it needs.
    OpenGlobalConnection({});
}
