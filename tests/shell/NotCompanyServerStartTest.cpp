// The start on a server database that holds no company (no tables of the
// program, as a server's own "postgres" database): one Thai message, the
// program ends without a main window, and nothing went into the database,
// neither the dialect's functions nor its collation. The splash opens the
// connection first, so the whole start runs.
#include "PostgresTestSuite.h"
#include "ShellTestFolder.h"

#include "core/globals/sysGlobal.h"
#include "core/startup/Main.h"
#include "platform/ado/ServerLink.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/ShellStartup.h"

#include <gtest/gtest.h>

namespace {

class NotCompanyServerStartTest : public PostgresTestSuite {
protected:
    ~NotCompanyServerStartTest() override
    {
        forms::FormRegistry::instance().clear();
        gConnection.reset();
    }
};

TEST_F(NotCompanyServerStartTest, TheStartSaysSoInThaiAndChangesNothingInTheDatabase)
{
    ShellTestFolder folder;
    ado::ServerLink server;
    server.setHost(PostgresTestServer::socketFolder());
    server.setDatabase(database().name());
    server.setUser(QStringLiteral("postgres"));
    server.toDataLink().write(folder.dataLinkPath());
    gConnection.reset();

    vb::ScriptedMsgBox boxes;
    EXPECT_EQ(Main(0, nullptr, ShellStartupWindows()), 0);

    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString expected = QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของบริษัท")
                                 .arg(database().name(), PostgresTestServer::socketFolder());
    EXPECT_TRUE(boxes.last().prompt.startsWith(expected)) << qPrintable(boxes.last().prompt);
    // The end of the program, which a test sees instead, came before the
    // main window was shown.
    const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    EXPECT_TRUE(!main || !main->Visible());

    const auto connection = database().connect();
    EXPECT_EQ(PostgresTestServer::scalar(connection.get(),
                                         QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname LIKE 'jet\\_%'")),
              QStringLiteral("0"));
    EXPECT_EQ(PostgresTestServer::scalar(connection.get(),
                                         QStringLiteral("SELECT count(*) FROM pg_collation WHERE collname = 'jet_thai'")),
              QStringLiteral("0"));
    EXPECT_EQ(PostgresTestServer::scalar(connection.get(),
                                         QStringLiteral("SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace")),
              QStringLiteral("0"));
}

}  // namespace
