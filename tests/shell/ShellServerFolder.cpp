/*
 * Gives a test a PostgreSQL database of its own and a program folder whose data link names it. The
 * constructor joins the SQL files, has the database made in one of two ways, connects m_server to
 * it and writes the link last. The test's own queries go through m_server, apart from any
 * connection opened by way of the link. The destructor closes m_server, then drops the database
 * and after it the role.
 */
#include "ShellServerFolder.h"

#include "app/serversetup/CreateServerDatabase.h"
#include "shell/HashCode.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>

namespace {

const QString kMaintenanceDatabase = QStringLiteral("postgres");

// The process id keeps parallel test processes apart, the counter, shared by all prefixes, the
// calls within one. The third call in process 4711 could give kestrova_shell_4711_3_0a1b2c3d.
QString uniqueName(const char* prefix)
{
    static std::atomic<int> counter{0};
    return QStringLiteral("%1_%2_%3_%4")
        .arg(QLatin1String(prefix))
        .arg(QCoreApplication::applicationPid())
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

}  // namespace

ShellServerFolder::ShellServerFolder(const QStringList& sqlFiles, MadeBy madeBy)
    : m_database(uniqueName("kestrova_shell"))
{
    QString script;
    // The line break keeps a file without a final newline from running into the next one, whose
    // leading INSERT would then not stand at the start of a line.
    for (const QString& file : sqlFiles)
        script += TestDatabase::sourceText(file) + QLatin1Char('\n');
    if (madeBy == MadeBy::SetUpCommand) {
        m_role = uniqueName("kestrova_role");
        CreateRequest request;
        request.server.host = PostgresTestServer::socketFolder();
        request.server.user = QStringLiteral("postgres");
        request.names = {m_database, m_role, QStringLiteral("role secret 42")};
        request.adminPassword = QStringLiteral("ลับ-Admin1");
        // The structure, then the rows: the files' INSERTs come after
        // their tables.
        const qsizetype rows = script.indexOf(QRegularExpression(QStringLiteral("^INSERT"),
                                                                 QRegularExpression::MultilineOption));
        // Everything from the first line that starts with INSERT counts as rows, so the order of
        // sqlFiles matters: a table defined after that line would land in the rows too.
        request.schemaScript = rows < 0 ? script : script.left(rows);
        request.seedScript = rows < 0 ? QString() : script.mid(rows);
        SetPasswordHashIterationsForTests(1000);
        createServerDatabase(request);
        SetPasswordHashIterationsForTests(0);
        m_server = PostgresTestServer::connect(m_database);
    } else {
        PostgresTestServer::run(PostgresTestServer::connect(kMaintenanceDatabase).get(),
                                QStringLiteral("CREATE DATABASE ") + PostgresTestServer::quoteIdentifier(m_database));
        m_server = PostgresTestServer::connect(m_database);
        run(ado::jet::postgresFunctions());
        run(ado::postgresSchema(script));
    }
    ado::DataLink::fromInitString(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=%3")
                                      .arg(PostgresTestServer::socketFolder(), m_database,
                                           m_role.isEmpty() ? QStringLiteral("postgres") : m_role))
        .write(m_folder.dataLinkPath());
}

ShellServerFolder::~ShellServerFolder()
{
    m_server.reset();
    // A failure here must not end the test program; the instance goes at
    // the end of the run anyway.
    try {
        const auto server = PostgresTestServer::connect(kMaintenanceDatabase);
        // FORCE ends sessions still open on the database, such as one a test left in gConnection;
        // they would otherwise block the drop.
        PostgresTestServer::run(server.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                                  .arg(PostgresTestServer::quoteIdentifier(m_database)));
        // PostgreSQL refuses to drop a role that still owns something, so the database has to go
        // first.
        if (!m_role.isEmpty())
            PostgresTestServer::run(server.get(), QStringLiteral("DROP ROLE IF EXISTS %1")
                                                      .arg(PostgresTestServer::quoteIdentifier(m_role)));
    } catch (const std::exception&) {
    }
}

void ShellServerFolder::run(const QString& sql) const
{
    PostgresTestServer::run(m_server.get(), sql);
}

QString ShellServerFolder::scalar(const QString& sql) const
{
    return PostgresTestServer::scalar(m_server.get(), sql);
}

QString ShellServerFolder::schemaText() const
{
    // A NOT NULL integer column x of table t without a default gives the line "t.x integer true".
    // Without coalesce a missing default would turn the whole line into NULL, and string_agg would
    // leave the column out. Sorting the lines makes two calls on an unchanged schema give equal
    // text.
    return scalar(QStringLiteral(
        "SELECT string_agg(line, E'\\n' ORDER BY line) FROM ("
        "SELECT c.relname || '.' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod) "
        "|| coalesce(' = ' || pg_get_expr(d.adbin, d.adrelid), '') || ' ' || a.attnotnull AS line "
        "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
        "LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum "
        "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' "
        "UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() "
        "UNION ALL SELECT conname || ' ' || pg_get_constraintdef(oid) FROM pg_constraint "
        "WHERE connamespace = current_schema()::regnamespace) AS lines"));
}
