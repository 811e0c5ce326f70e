// The start on a server database that holds no company (no tables of the
// program, as a server's own "postgres" database, or tables of the
// company's names without the columns the program reads there): one Thai
// message naming what it lacks, the program ends without a main window, and
// nothing went into the database, neither the dialect's functions nor its
// collation nor the schema upgrade's columns. The splash opens the
// connection first, so the whole start runs.
#include "PostgresTestDatabase.h"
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

// Tables, columns, functions and collations of the database's own schema.
QString catalogue(const PostgresTestDatabase& database)
{
    const auto connection = database.connect();
    return PostgresTestServer::scalar(
        connection.get(),
        QStringLiteral("SELECT (SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace) || ' relations, ' || "
                       "(SELECT count(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                       "WHERE c.relnamespace = 'public'::regnamespace AND a.attnum > 0) || ' columns, ' || "
                       "(SELECT count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace) || ' functions, ' || "
                       "(SELECT count(*) FROM pg_collation WHERE collnamespace = 'public'::regnamespace) || ' collations'"));
}

TEST_F(NotCompanyServerStartTest, TheStartSaysSoInThaiAndChangesNothingInTheDatabase)
{
    const struct {
        const char* name;
        QString sql;
        QString lacks;  // the message's words for what is missing
    } cases[] = {
        {"a database without the program's tables", QString(), QStringLiteral("ไม่มีตาราง Company และ LOGIN")},
        // Tables of the company's names only: no column the program reads.
        {"a database that looks like a company's", QStringLiteral("create table company(x int); create table login(y int)"),
         QStringLiteral("ตาราง Company ไม่มีคอลัมน์ COMPANY_ID, COMPANY_NAME, COMPANY_VATID, COMPANY_POSTCODE, "
                        "COMPANY_PHONE, COMPANY_FAX และอีก 34 คอลัมน์ และตาราง LOGIN ไม่มีคอลัมน์ USERNAME, "
                        "ENCODE_PASSWORD, FULLNAME, Admin")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PostgresTestDatabase shown;
        if (!c.sql.isEmpty())
            PostgresTestServer::run(shown.connect().get(), c.sql);
        const QString before = catalogue(shown);
        ShellTestFolder folder;
        ado::ServerLink server;
        server.setHost(PostgresTestServer::socketFolder());
        server.setDatabase(shown.name());
        server.setUser(QStringLiteral("postgres"));
        server.toDataLink().write(folder.dataLinkPath());
        gConnection.reset();

        vb::ScriptedMsgBox boxes;
        EXPECT_EQ(Main(0, nullptr, ShellStartupWindows()), 0);

        // One message, no box of the schema upgrade's statements.
        ASSERT_EQ(boxes.shown().size(), 1u);
        const QString expected = QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของบริษัท %3 โปรแกรมจึงไม่ได้เปิด")
                                     .arg(shown.name(), PostgresTestServer::socketFolder(), c.lacks);
        EXPECT_TRUE(boxes.last().prompt.startsWith(expected)) << qPrintable(boxes.last().prompt);
        // The end of the program, which a test sees instead, came before the
        // main window was shown.
        const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
        EXPECT_TRUE(!main || !main->Visible());
        EXPECT_EQ(catalogue(shown), before);
        forms::FormRegistry::instance().clear();
        gConnection.reset();
    }
}

}  // namespace
