// The connection-settings dialog's test button against the run's private
// PostgreSQL instance, reached through its socket folder.
#include "PostgresTestSuite.h"
#include "ShellTestFolder.h"

#include "core/data/CompanyTables.h"
#include "shell/windows/frmLanConnection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/vb/MsgBox.h"

namespace {

// Holds ; and =, the separators of a connection string, so a password put in unquoted would break
// into false properties.
const QString kServerPassword = QStringLiteral("Pw;of=the-server");

// Each test gets a settings folder and a message-box script of its own, while the database comes
// from the suite.
class ConnectionServerTest : public PostgresTestSuite {
protected:
    // This body runs before the members are destroyed, so the windows go while the folder and the
    // box script still exist.
    ~ConnectionServerTest() override { forms::FormRegistry::instance().clear(); }

    // Fills the server's boxes and leaves the click to the test. The host is the socket folder,
    // and the port stays as the dialog loaded it.
    frmLanConnection& openOnServer(const QString& database)
    {
        auto& d = forms::Default<frmLanConnection>();
        forms::Load(d);
        d.ChkServer.setValue(forms::vbChecked);
        d.txtServerHost.setText(PostgresTestServer::socketFolder());
        d.txtServerDatabase.setText(database);
        d.txtServerUser.setText(QStringLiteral("postgres"));
        d.txtServerPassword.setText(kServerPassword);
        return d;
    }

    ShellTestFolder folder;
    vb::ScriptedMsgBox boxes;
};

// The join puts a type after each column: columns a and b give "a text, b text". Without these
// tables the button would answer that the database is not a company's, as the last test shows.
TEST_F(ConnectionServerTest, TheTestButtonReachesTheServerAndWritesNothing)
{
    // The company's tables with the columns every database the program
    // makes holds.
    for (const ado::RequiredTable& table : CompanyTables())
        PostgresTestServer::run(database().connect().get(),
                                QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2 text)")
                                    .arg(table.name, table.columns.join(QStringLiteral(" text, "))));
    const QString before = os::ReadTextUtf16(folder.filePath(QStringLiteral("datalink.udl")));
    frmLanConnection& d = openOnServer(database().name());
    d.cmdTestConnection.Click();
    // An ASSERT, because last() below needs a box to have been shown.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"));
    EXPECT_EQ(boxes.last().style, vb::vbOKOnly);
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(os::ReadTextUtf16(folder.filePath(QStringLiteral("datalink.udl"))), before);
    // A successful try saves nothing either: the password stays in the dialog until OK.
    EXPECT_TRUE(os::GetSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("serverpassword")).isEmpty());
}

TEST_F(ConnectionServerTest, AWrongDatabaseShowsTheServersWordsWithoutThePassword)
{
    frmLanConnection& d = openOnServer(QStringLiteral("ไม่มีฐานข้อมูลนี้"));
    d.cmdTestConnection.Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString shown = boxes.last().prompt;
    // The server quotes the name back, which also shows that the Thai letters reached it intact.
    EXPECT_TRUE(shown.contains(QStringLiteral("\"ไม่มีฐานข้อมูลนี้\" does not exist"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(kServerPassword)) << shown.toStdString();
    EXPECT_EQ(boxes.last().style, vb::vbCritical);
    EXPECT_TRUE(d.IsLoaded());
}

}  // namespace

namespace {

// A database the server has, but no company's: said in Thai, nothing written.
TEST_F(ConnectionServerTest, ADatabaseWithoutACompanyIsSaidToBeNone)
{
    // A database apart from the suite's own, which the first test may already have filled with the
    // company's tables.
    const PostgresTestDatabase empty;
    const QString before = os::ReadTextUtf16(folder.filePath(QStringLiteral("datalink.udl")));
    frmLanConnection& d = openOnServer(empty.name());
    d.cmdTestConnection.Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของบริษัท "
                                                  "ไม่มีตาราง Company และ LOGIN")
                                       .arg(empty.name(), PostgresTestServer::socketFolder()));
    // The connection itself worked, so this is a warning, not the critical box of a failed
    // connection.
    EXPECT_EQ(boxes.last().style, vb::vbExclamation);
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(os::ReadTextUtf16(folder.filePath(QStringLiteral("datalink.udl"))), before);
}

}  // namespace
