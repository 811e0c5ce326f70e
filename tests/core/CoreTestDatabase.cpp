/*
 * Sets up a throwaway database for a test: it makes an empty SQLite file and a data-link file in a
 * temporary folder, points gAppPath there, opens gConnection through the link and runs the
 * statements in order. The destructor undoes this, so two of these must not overlap.
 */
#include "CoreTestDatabase.h"

#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"

#include <sqlite3.h>

CoreTestDatabase::CoreTestDatabase(const QStringList& statements) : m_savedPath(gAppPath)
{
    // The program opens only an existing database file; make an empty one.
    sqlite3* created = nullptr;
    sqlite3_open(m_dir.filePath(QStringLiteral("test.db")).toUtf8().constData(), &created);
    sqlite3_exec(created, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
    sqlite3_close(created);
    ado::DataLink link = ado::DataLink::fromInitString(
        QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + m_dir.filePath(QStringLiteral("test.db")));
    link.write(m_dir.filePath(QStringLiteral("datalink.udl")));
    gAppPath = m_dir.path();
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnection->Open(QStringLiteral("FILE NAME=") + m_dir.filePath(QStringLiteral("datalink.udl")));
    for (const QString& s : statements)
        gConnection->Execute(s);
}

CoreTestDatabase::~CoreTestDatabase()
{
    gConnection->Close();
    gConnection.reset();
    gAppPath = m_savedPath;
}
