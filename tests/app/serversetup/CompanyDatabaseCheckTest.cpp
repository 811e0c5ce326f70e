// What tells a company's database on the server, for link and for the
// program's own open at its start: the columns the program reads from
// Company and LOGIN. A database that only looks like one (tables of those
// names) is refused with the Thai message naming what it lacks and nothing
// else, its catalogue as it was; every company database made by create, by
// copy or by the previous release is taken.
#include "ServerSetupFixture.h"

#include "TestDatabase.h"

#include "app/serversetup/CopyToServer.h"
#include "app/serversetup/CreateServerDatabase.h"
#include "core/data/CompanyTables.h"
#include "core/messages/DatabaseFailureText.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ServerLink.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

const QByteArray kLinkedRolePassword = "role-pass-6620";

class CompanyDatabaseCheckTest : public ServerSetupFixture {
protected:
    // Tables, columns, functions and collations of the database's own
    // schema, counted.
    static QString catalogue(const QString& database)
    {
        const auto db = PostgresTestServer::connect(database);
        return PostgresTestServer::scalar(
            db.get(), QStringLiteral(
                          "SELECT (SELECT count(*) FROM pg_class WHERE relnamespace = 'public'::regnamespace "
                          "AND relkind = 'r') || ' tables, ' || "
                          "(SELECT count(*) FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
                          "WHERE c.relnamespace = 'public'::regnamespace AND c.relkind = 'r' AND a.attnum > 0 "
                          "AND NOT a.attisdropped) || ' columns, ' || "
                          "(SELECT count(*) FROM pg_proc WHERE pronamespace = 'public'::regnamespace) || ' functions, ' || "
                          "(SELECT count(*) FROM pg_collation WHERE collnamespace = 'public'::regnamespace) "
                          "|| ' collations'"));
    }

    // link on a program folder of its own, as a person setting up runs it.
    struct Linked {
        int status = -1;
        QString output;
    };
    Linked link(const QString& database) const
    {
        QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral(KESTROVA_SERVER_SETUP),
                    {QStringLiteral("link"), folder.path(), QStringLiteral("--database"), database,
                     QStringLiteral("--role"), QStringLiteral("postgres"), QStringLiteral("--host"),
                     PostgresTestServer::socketFolder()});
        setup.write(kLinkedRolePassword + '\n');
        setup.closeWriteChannel();
        EXPECT_TRUE(setup.waitForFinished(60000));
        return {setup.exitCode(), QString::fromUtf8(setup.readAll())};
    }

    // The program's own open at its start: "" when it takes the database,
    // else the Thai message it shows.
    static QString openAsTheProgram(const QString& database)
    {
        QTemporaryDir folder;
        ado::ServerLink server;
        server.setHost(PostgresTestServer::socketFolder());
        server.setDatabase(database);
        server.setUser(QStringLiteral("postgres"));
        const QString linkPath = folder.filePath(QStringLiteral("datalink.udl"));
        server.toDataLink().write(linkPath);
        ado::Connection connection;
        connection.setRequiredTables(CompanyTables());
        try {
            connection.Open(QStringLiteral("FILE NAME=") + linkPath);
        } catch (const vb::Error& e) {
            return DatabaseFailureText(e, DatabaseStep::Read);
        }
        return QString();
    }

    // A new, empty database on the server, dropped after the test.
    QString emptyDatabase(const QString& sql)
    {
        const QString name = newDatabase();
        const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
        PostgresTestServer::run(server.get(), QStringLiteral("CREATE DATABASE %1").arg(PostgresTestServer::quoteIdentifier(name)));
        if (!sql.isEmpty())
            PostgresTestServer::run(PostgresTestServer::connect(name).get(), sql);
        return name;
    }

private:
    QTemporaryDir m_home;
};

// The company's tables as CREATE TABLE statements, the columns asked for
// and no more; `without` of a table ("LOGIN.ENCODE_PASSWORD") or a whole
// table ("LOGIN") left out.
QString companyTables(const QString& without)
{
    QString sql;
    for (const ado::RequiredTable& table : CompanyTables()) {
        if (table.name == without)
            continue;
        QStringList columns;
        for (const QString& column : table.columns) {
            if (table.name + QLatin1Char('.') + column != without)
                columns << column + QStringLiteral(" text");
        }
        sql += QStringLiteral("CREATE TABLE %1 (%2);").arg(table.name, columns.join(QStringLiteral(", ")));
    }
    return sql;
}

TEST_F(CompanyDatabaseCheckTest, ALookAlikeIsRefusedUnchangedAndEveryCompanyDatabaseIsTaken)
{
    const struct {
        const char* name;
        QString sql;
        const char* lacks;      // the message's words for what is missing
        const char* notNamed;   // a table the message must not name
    } refused[] = {
        {"tables of the names and nothing else", QStringLiteral("create table company(x int); create table login(y int)"),
         "ตาราง Company ไม่มีคอลัมน์ COMPANY_ID, COMPANY_NAME, COMPANY_VATID, COMPANY_POSTCODE, COMPANY_PHONE, "
         "COMPANY_FAX และอีก 34 คอลัมน์ และตาราง LOGIN ไม่มีคอลัมน์ USERNAME, ENCODE_PASSWORD, FULLNAME, Admin",
         nullptr},
        {"the company without its users", companyTables(QStringLiteral("LOGIN")), "ไม่มีตาราง LOGIN", "Company"},
        {"users without their digests", companyTables(QStringLiteral("LOGIN.ENCODE_PASSWORD")),
         "ตาราง LOGIN ไม่มีคอลัมน์ ENCODE_PASSWORD", "Company"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const QString database = emptyDatabase(c.sql);
        const QString before = catalogue(database);
        const QString notCompany = QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของบริษัท ")
                                       .arg(database, PostgresTestServer::socketFolder());

        const Linked linked = link(database);
        EXPECT_EQ(linked.status, 1) << qPrintable(linked.output);
        EXPECT_TRUE(linked.output.contains(notCompany + QString::fromUtf8(c.lacks) + QStringLiteral(" จึงไม่ได้ตั้งค่า")))
            << qPrintable(linked.output);
        EXPECT_EQ(catalogue(database), before);

        const QString shown = openAsTheProgram(database);
        EXPECT_TRUE(shown.startsWith(notCompany + QString::fromUtf8(c.lacks) + QStringLiteral(" โปรแกรมจึงไม่ได้เปิด")))
            << qPrintable(shown);
        if (c.notNamed) {
            EXPECT_FALSE(shown.contains(QString::fromUtf8(c.notNamed))) << qPrintable(shown);
        }
        EXPECT_EQ(catalogue(database), before);
    }

    // Made by create, by copy, and by the previous release (before its
    // schema upgrade).
    const QString created = newDatabase();
    createServerDatabase(CreateRequest{server(), {created, newRole(), QStringLiteral("role secret")},
                                       QStringLiteral("admin-1234")});
    TestDatabase::Options seeded;
    seeded.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase file(seeded);
    const QString copied = newDatabase();
    copyToServer(CopyRequest{server(), {copied, newRole(), QStringLiteral("role secret")}, file.databasePath()});
    TestDatabase::Options earlier;
    earlier.engine = TestEngine::Postgres;
    earlier.sqlFiles = {QStringLiteral("db/fixtures/pre-upgrade.sql")};
    const TestDatabase previous(earlier);
    const struct {
        const char* name;
        QString database;
    } taken[] = {{"made by create", created}, {"made by copy", copied}, {"of the previous release", previous.serverDatabase()}};
    for (const auto& c : taken) {
        SCOPED_TRACE(c.name);
        const Linked linked = link(c.database);
        EXPECT_EQ(linked.status, 0) << qPrintable(linked.output);
        EXPECT_EQ(openAsTheProgram(c.database), QString());
    }
}

}  // namespace
