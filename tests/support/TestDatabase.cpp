/*
 * Sets up a test's database in the constructor and sends each later statement to the engine chosen
 * there. m_server is the switch: it is set on PostgreSQL and null on SQLite, and run(), scalar(),
 * refuse(), allow() and schemaText() branch on it. On SQLite no connection stays open between
 * calls, while on PostgreSQL one connection lives as long as the object. refuse() and allow()
 * share no record but the trigger's name, so allow() must be given the same words as the refuse()
 * it undoes.
 */
#include "TestDatabase.h"

#include "PostgresTestDatabase.h"
#include "TestServerTemplate.h"

#include "platform/ado/DataLink.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

bool testEngineAvailable(TestEngine engine)
{
    return engine == TestEngine::Sqlite || PostgresTestServer::available();
}

// The server side of a test database: the database, made as a copy of the
// template of its script, and a connection of its own for run() and
// scalar(), as another program's.
class TestDatabase::Server {
public:
    explicit Server(const QString& sqliteScript)
        : database(TestServerTemplate::of(sqliteScript)), connection(database.connect())
    {
    }

    // The order of these two matters: the connection needs the database made first, and as members
    // go in reverse it is closed before the database is dropped.
    PostgresTestDatabase database;
    PostgresTestServer::ConnectionPtr connection;
};

TestDatabase::TestDatabase() : TestDatabase(Options{}) {}

TestDatabase::TestDatabase(const Options& options)
    : m_programFolder(options.programFolder), m_engine(options.engine)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder for the test database");
    QString sql;
    // The line feed after each file keeps a last line without one, a "--" comment say, from
    // swallowing the first line of what follows.
    for (const QString& file : options.sqlFiles)
        sql += sourceText(file) + QLatin1Char('\n');
    QString link;
    if (m_engine == TestEngine::Postgres) {
        if (!PostgresTestServer::available())
            throw std::runtime_error("no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)");
        // The script goes in as SQLite's SQL; the conversion and the copying of the template
        // happen inside.
        m_server = std::make_unique<Server>(sql + options.sql);
        link = m_server->database.dataLink();
    } else {
        // The program opens only an existing database file: the pragma makes
        // one even for no SQL at all.
        runOn(databasePath(), QStringLiteral("PRAGMA user_version = 0;\n") + sql + options.sql);
        link = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath();
    }
    if (!options.dataLinkProperties.isEmpty())
        link += QLatin1Char(';') + options.dataLinkProperties;
    // Written before the return below, so a database that is no program folder has its data link
    // too.
    ado::DataLink::fromInitString(link).write(dataLinkPath());
    // Options::pictures counts only together with programFolder, as this return comes first.
    if (!m_programFolder)
        return;
    os::WriteTextCp874(filePath(QStringLiteral("errmsg.txt")),
                       sourceText(QStringLiteral("appdir/errmsg.txt")).replace(QStringLiteral("\n"), QStringLiteral("\r\n")));
    // The path is one for the whole process, so only one program-folder database should live at a
    // time: a second would redirect the first, and whichever goes first clears the path for both.
    os::App::setPath(path());
    // The layouts of the printed documents and their pictures, as the build
    // puts them there.
    const QDir layouts(sourcePath(QStringLiteral("appdir/Report")));
    QDir(path()).mkdir(QStringLiteral("Report"));
    for (const QString& name : layouts.entryList(QDir::Files))
        os::CopyFile(layouts.filePath(name), filePath(QStringLiteral("Report/") + name), true);
    if (!options.pictures)
        return;
    // The pictures and the help folder, as the build puts them beside the program.
    const QDir images(sourcePath(QStringLiteral("appdir/images")));
    QDir(path()).mkdir(QStringLiteral("images"));
    QDir(path()).mkdir(QStringLiteral("Manual"));
    for (const QString& name : images.entryList(QDir::Files))
        os::CopyFile(images.filePath(name), filePath(QStringLiteral("images/") + name), true);
}

TestDatabase::~TestDatabase()
{
    // This runs before m_dir removes the folder, so the program folder does not name a folder
    // already gone.
    if (m_programFolder)
        os::App::setPath(QString());
}

QString TestDatabase::serverDatabase() const
{
    return m_server ? m_server->database.name() : QString();
}

QString TestDatabase::sourcePath(const QString& relative)
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(relative);
}

QString TestDatabase::sourceText(const QString& relative)
{
    QFile file(sourcePath(relative));
    // Throwing here matters: an empty text would pass as a script without SQL and leave a database
    // without tables.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing source file " + relative.toStdString());
    return QString::fromUtf8(file.readAll());
}

void TestDatabase::runOn(const QString& databasePath, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(databasePath.toUtf8().constData(), &db) != SQLITE_OK) {
        // SQLite hands out a handle even when opening fails, and it has to be closed all the same.
        sqlite3_close(db);
        throw std::runtime_error("cannot open test database " + databasePath.toStdString());
    }
    // Waits up to two seconds for a lock that the code under test holds on the same file, instead
    // of failing at once.
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    // The statements run in order up to the first that fails; those before it stay done unless the
    // script opened a transaction itself.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // Copied because the next line frees SQLite's buffer; the result is judged only after the
    // close, so the throw leaks neither.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("test SQL failed: " + text);
}

void TestDatabase::run(const QString& sql) const
{
    if (m_server) {
        // Every call shares this connection, so a setting or an open transaction carries over to
        // the next one; on SQLite each call starts afresh.
        PostgresTestServer::run(m_server->connection.get(), sql);
        return;
    }
    runOn(databasePath(), sql);
}

namespace {

// The refusing trigger's name: "UPDATE OF A_COLUMN" on T is refuse_UPDATE_OF_A_COLUMN_T.
QString refusingTrigger(const QString& what, const QString& table)
{
    QString name = QStringLiteral("refuse_%1_%2").arg(what, table);
    return name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

}  // namespace

void TestDatabase::refuse(const QString& what, const QString& table, const QString& reason, const QString& when) const
{
    const QString trigger = refusingTrigger(what, table);
    if (m_server) {
        // PostgreSQL's triggers can only call a function, so one is made under the same name. A
        // `when` of "OLD.ID = 1" gives "FOR EACH ROW WHEN (OLD.ID = 1) EXECUTE FUNCTION …", in the
        // brackets PostgreSQL demands. The reason stands unescaped in an SQL literal: it must hold
        // no apostrophe, and no percent sign, which RAISE reads as a placeholder.
        run(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                           "$$ BEGIN RAISE EXCEPTION '%4'; END $$;"
                           "CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %5EXECUTE FUNCTION %1()")
                .arg(trigger, what, table, reason,
                     when.isEmpty() ? QString() : QStringLiteral("WHEN (%1) ").arg(when)));
        return;
    }
    // ABORT undoes the refused statement but leaves a surrounding transaction open, whereas
    // PostgreSQL's exception makes the whole transaction fail.
    run(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %5BEGIN SELECT RAISE(ABORT, '%4'); END")
            .arg(trigger, what, table, reason, when.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(when)));
}

void TestDatabase::allow(const QString& what, const QString& table) const
{
    const QString trigger = refusingTrigger(what, table);
    if (m_server) {
        // The trigger goes first, as PostgreSQL will not drop a function a trigger still uses. It
        // also wants the table named, since trigger names are unique only within a table there.
        run(QStringLiteral("DROP TRIGGER %1 ON %2; DROP FUNCTION %1()").arg(trigger, table));
        return;
    }
    run(QStringLiteral("DROP TRIGGER ") + trigger);
}

QString TestDatabase::scalar(const QString& sql) const
{
    if (m_server) {
        // As SQLite's text of a failing query: nothing.
        try {
            return PostgresTestServer::scalar(m_server->connection.get(), sql);
        } catch (const std::runtime_error&) {
            return {};
        }
    }
    sqlite3* db = nullptr;
    sqlite3_open(databasePath().toUtf8().constData(), &db);
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* statement = nullptr;
    QString value;
    // A statement that does not compile, a result without rows and a Null all leave the value
    // empty, so a caller cannot tell them from an empty text.
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // Finalizing comes before closing, because sqlite3_close refuses while a statement is open; a
    // null statement is accepted.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

QString TestDatabase::schemaText() const
{
    // Each column becomes a line such as "t.a character varying(10) NOT NULL". Joining a Null
    // gives Null, so coalesce drops the parts a column lacks. Primary keys and unique constraints
    // show through their indexes, and the sorting hides the order of creation.
    if (m_server)
        return scalar(QStringLiteral(
            "SELECT string_agg(d, ';' ORDER BY d) FROM ("
            "SELECT table_name || '.' || column_name || ' ' || data_type"
            " || coalesce('(' || character_maximum_length || ')', '')"
            " || coalesce(' COLLATE ' || collation_name, '')"
            " || CASE WHEN is_nullable = 'NO' THEN ' NOT NULL' ELSE '' END"
            " || coalesce(' DEFAULT ' || column_default, '') AS d"
            " FROM information_schema.columns WHERE table_schema = current_schema()"
            " UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema()) s"));
    // The indexes SQLite makes by itself for a constraint have no SQL of their own and are left
    // out; the constraint shows in its table's text.
    return scalar(QStringLiteral("SELECT group_concat(sql, ';') FROM (SELECT sql FROM sqlite_schema "
                                 "WHERE sql IS NOT NULL ORDER BY type, name)"));
}
