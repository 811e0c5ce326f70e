/*
 * Runs the set-up command as a real child process, with passwords on its standard input, and
 * compares its exit status, its output and what then stands on a PostgreSQL server or on disk.
 * Most tests walk a table of cases: the fixture hands out database and role names, at() adds the
 * server's address, run() feeds the input and collects the outcome, and the server is asked
 * directly what was made. Rows of one table may build on each other, so their order matters. A
 * forked child leaves SQLite files behind as an ended or crashed program would, and copy is then
 * run on them. The last tests call the pg_hba.conf notice and the server address check in this
 * process, without the command.
 */
#include "ServerSetupFixture.h"

#include "TestDatabase.h"
#include "TlsPostgresInstance.h"

#include "app/serversetup/OtherDatabasesNotice.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ServerLink.h"
#include "platform/vb/Runtime.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QProcessEnvironment>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The command as a person setting up runs it: passwords on standard input,
// messages on the terminal, the exit status.
class ServerSetupCommandTest : public ServerSetupFixture {
protected:
    // The cases below expect status 0 for work done, 1 for work refused or failed, and 2 for
    // arguments that cannot go together or lack something.
    struct Outcome {
        int status = -1;
        QString output;  // standard output and error together
    };

    // Starts the command with its own environment, hands it the whole input at once and waits up
    // to 60 seconds for its end. A test that has to act while the command is still running cannot
    // use this and drives QProcess itself, as the hang-up test does.
    static Outcome run(const QStringList& arguments, const QByteArray& input,
                       const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
    {
        QProcess setup;
        setup.setProcessEnvironment(environment);
        // One merged stream lets a single search of the output cover both channels, so a password
        // printed to either of them is found.
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral(KESTROVA_SERVER_SETUP), arguments);
        setup.write(input);
        // The channel closes once the written bytes are through, so the command meets the end of
        // input after the last line. The case whose input ends early relies on it: without the
        // close the command would go on waiting for the second password.
        setup.closeWriteChannel();
        EXPECT_TRUE(setup.waitForFinished(60000));
        return {setup.exitCode(), QString::fromUtf8(setup.readAll())};
    }

    // Appends the address of the test server, so the command's own name stays the first argument.
    // The host is a socket folder, which means these runs go over a Unix socket and not over TCP.
    static QStringList at(const QStringList& arguments)
    {
        return arguments + QStringList{QStringLiteral("--host"), PostgresTestServer::socketFolder(),
                                       QStringLiteral("--user"), QStringLiteral("postgres")};
    }
};

// Create reads two lines, the role's password first and the administrator's second; copy reads the
// role's alone. The two texts differ, so a leak in the output shows which one it was. The
// administrator's has exactly 15 characters, the most the login box takes, so every successful
// create also tests that limit from below; "sixteen-letters!" has 16 and is refused.
const QByteArray TypedRolePassword = "role-pass-8371";
const QByteArray TypedAdminPassword = "admin-pass-5529";

// The first row makes the database, and the second needs it to be there already to be refused. The
// rows after it use the other pair of names and must all fail, so one look at the server after the
// loop shows whether any of them left something.
TEST_F(ServerSetupCommandTest, CreatesOnceAndRefusesBadRunsWithoutShowingAPassword)
{
    const QString database = newDatabase();
    const QString role = newRole();
    const QString other = newDatabase();
    const QString otherRole = newRole();
    // libpq's own environment names the server when no option does.
    QProcessEnvironment libpqEnvironment = QProcessEnvironment::systemEnvironment();
    // Set in a copy of the environment that is passed to the child alone; this process keeps its
    // own.
    libpqEnvironment.insert(QStringLiteral("PGHOST"), PostgresTestServer::socketFolder());
    libpqEnvironment.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));

    // Names no host and no user, so run as it stands it depends on PGHOST and PGUSER. The second
    // row passes the same list through at() and names the server by options instead.
    const QStringList create{QStringLiteral("create"), QStringLiteral("--database"), database,
                             QStringLiteral("--role"), role};
    const QStringList createOther{QStringLiteral("create"), QStringLiteral("--database"), other,
                                  QStringLiteral("--role"), otherRole};
    const QByteArray passwords = TypedRolePassword + '\n' + TypedAdminPassword + '\n';
    // The row without a role gives no server address either: it expects status 2, for the
    // arguments, where the refusals by the server, the input or the file expect 1.
    const struct {
        const char* name;
        QStringList arguments;
        QByteArray input;
        QProcessEnvironment environment;
        int status;
        const char* says;
    } cases[] = {
        {"created", create, passwords, libpqEnvironment, 0, "Created the database"},
        {"created again", at(create), passwords, QProcessEnvironment::systemEnvironment(), 1, "already exists"},
        {"input ends early", at(createOther), TypedRolePassword + '\n', QProcessEnvironment::systemEnvironment(), 1,
         "Standard input ended before the password (Password for the first administrator (admin):)"},
        {"too long for the login box", at(createOther), TypedRolePassword + "\nsixteen-letters!\n",
         QProcessEnvironment::systemEnvironment(), 1, "the login box takes at most 15"},
        {"no role", {QStringLiteral("create"), QStringLiteral("--database"), other}, passwords,
         QProcessEnvironment::systemEnvironment(), 2, "give the new role's name (--role)"},
        {"copy of no file", at({QStringLiteral("copy"), QStringLiteral("/nonexistent/Kestrova.db"),
                                QStringLiteral("--database"), other, QStringLiteral("--role"), otherRole}),
         TypedRolePassword + '\n', QProcessEnvironment::systemEnvironment(), 1, "/nonexistent/Kestrova.db"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = run(c.arguments, c.input, c.environment);
        EXPECT_EQ(outcome.status, c.status) << qPrintable(outcome.output);
        EXPECT_TRUE(outcome.output.contains(QLatin1String(c.says))) << qPrintable(outcome.output);
        // Checked for each row, the refused ones too, since an error message could quote what was
        // typed. "$pbkdf2" is how a password hash of that kind begins, so the hash must not show
        // either.
        EXPECT_FALSE(outcome.output.contains(QLatin1String(TypedRolePassword)));
        EXPECT_FALSE(outcome.output.contains(QLatin1String(TypedAdminPassword)));
        EXPECT_FALSE(outcome.output.contains(QLatin1String("$pbkdf2")));
    }
    // Only the first row may have left anything. The role is looked for as well as the database,
    // because roles belong to the whole server and would outlast a database that was never made.
    EXPECT_TRUE(databaseExists(database));
    EXPECT_FALSE(databaseExists(other));
    EXPECT_FALSE(roleExists(otherRole));
}

TEST_F(ServerSetupCommandTest, HelpNamesTheCommands)
{
    // Help asks for no password: the input is empty and closes at once, and the status is still 0.
    const Outcome outcome = run({QStringLiteral("--help")}, {});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(outcome.output.contains(QLatin1String("kestrova-server-setup create --database NAME --role NAME")));
    EXPECT_TRUE(outcome.output.contains(QLatin1String("kestrova-server-setup copy FILE --database NAME --role NAME")));
    EXPECT_TRUE(outcome.output.contains(QLatin1String("kestrova-server-setup link FOLDER --database NAME --role NAME")));
}

// A root certificate named to create or copy: TLS is required and the
// server's certificate checked against it for this machine's loopback as
// for a remote name, so a server whose certificate another authority
// signed is refused and nothing is made there; the right authority gets in.
TEST_F(ServerSetupCommandTest, CreateAndCopyWithARootCertificateRefuseAnotherAuthority)
{
    // A server of its own with TLS, apart from the one the fixture's other tests use, so what was
    // made there is asked of this object.
    const TlsPostgresInstance tls;
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase file(options);
    const QString port = QString::number(tls.port());
    // The remote name is reached at 127.0.0.1, as another machine would be.
    QProcessEnvironment remote = QProcessEnvironment::systemEnvironment();
    // libpq connects to this address without looking the host name up, yet still compares the
    // certificate with the host name. So the name is checked as it would be for a distant server,
    // with no name service needed.
    remote.insert(QStringLiteral("PGHOSTADDR"), QStringLiteral("127.0.0.1"));
    // The environment's asking for no TLS is not heard.
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    // If the command let this setting through, the connection would carry no TLS, the wrong
    // authority would go unnoticed, and the refused run for localhost would succeed.
    plain.insert(QStringLiteral("PGSSLMODE"), QStringLiteral("disable"));
    // Two ways to name the loopback and one remote name. All three must be refused, so the check
    // may not be relaxed for a server on this machine.
    const struct {
        const char* name;
        QString host;
        QProcessEnvironment environment;
    } hosts[] = {
        {"localhost", QStringLiteral("localhost"), plain},
        {"127.0.0.1", QStringLiteral("127.0.0.1"), QProcessEnvironment::systemEnvironment()},
        {"a remote name", TlsPostgresInstance::serverName(), remote},
    };
    const struct {
        const char* name;
        QStringList command;
        QByteArray input;
    } commands[] = {
        {"create", {QStringLiteral("create")}, TypedRolePassword + '\n' + TypedAdminPassword + '\n'},
        {"copy", {QStringLiteral("copy"), file.databasePath()}, TypedRolePassword + '\n'},
    };
    // Each command is refused once for every host and then let in once, which makes eight runs in
    // all. Each run takes fresh names, so no run can fail merely because an earlier one made the
    // same database or role.
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        for (const auto& host : hosts) {
            SCOPED_TRACE(host.name);
            const QString database = newDatabase();
            const Outcome refused =
                run(command.command + QStringList{QStringLiteral("--database"), database, QStringLiteral("--role"),
                                                  newRole(), QStringLiteral("--host"), host.host, QStringLiteral("--port"),
                                                  port, QStringLiteral("--user"), QStringLiteral("postgres"),
                                                  QStringLiteral("--root-cert"), tls.authority(QStringLiteral("other"))},
                    command.input, host.environment);
            // Status 1 alone could come from any failure, such as a server that is down; the word
            // "certificate" in the output ties the refusal to the check.
            EXPECT_EQ(refused.status, 1) << qPrintable(refused.output);
            EXPECT_TRUE(refused.output.contains(QLatin1String("certificate"))) << qPrintable(refused.output);
            EXPECT_FALSE(tls.hasDatabase(database));
        }
        // The counterpart of the refusals: same host, port, user and environment as the first
        // refused row, with only the authority changed. If this run succeeds, the refusals above
        // came from the certificate and from nothing else in the arguments.
        const QString database = newDatabase();
        const Outcome made =
            run(command.command + QStringList{QStringLiteral("--database"), database, QStringLiteral("--role"), newRole(),
                                              QStringLiteral("--host"), QStringLiteral("localhost"),
                                              QStringLiteral("--port"), port, QStringLiteral("--user"),
                                              QStringLiteral("postgres"), QStringLiteral("--root-cert"),
                                              tls.authority(QStringLiteral("office"))},
                command.input, plain);
        EXPECT_EQ(made.status, 0) << qPrintable(made.output);
        EXPECT_TRUE(tls.hasDatabase(database));
    }
    // A socket has no TLS to check.
    const Outcome socket = run(at({QStringLiteral("create"), QStringLiteral("--database"), newDatabase(),
                                   QStringLiteral("--role"), newRole(), QStringLiteral("--root-cert"),
                                   tls.authority(QStringLiteral("office"))}),
                               TypedRolePassword + '\n' + TypedAdminPassword + '\n');
    // Status 2, not 1: a root certificate together with a socket folder is turned down as a pair
    // of arguments that cannot go together.
    EXPECT_EQ(socket.status, 2) << qPrintable(socket.output);
    EXPECT_TRUE(socket.output.contains(QLatin1String("not a socket folder"))) << qPrintable(socket.output);
}

// Create and copy say that the role reaches the server's other databases
// and how pg_hba.conf keeps it to its own; copy reads a WAL database file,
// with or without records in its log, and leaves nothing beside it.
TEST_F(ServerSetupCommandTest, CreateAndCopySayWhatTheRoleReachesAndLeaveNothingBesideTheFile)
{
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase closed(options);  // a WAL file its program closed
    const TestDatabase logged(options);  // one brought with records in its log alone
    // Switches the file to WAL, runs the extra SQL and returns the connection still open; the
    // caller must close it. With automatic checkpoints off, what is inserted stays in the "-wal"
    // file for as long as the connection lives.
    const auto inWal = [](const QString& path, const char* more) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, (QByteArray("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;") + more).constData(),
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        return db;
    };
    // Closing the last connection writes the log back and deletes the side files, while the
    // database file itself stays marked as WAL. That is the state wanted here: a WAL file with
    // nothing beside it.
    sqlite3_close(inWal(closed.databasePath(), ""));
    ASSERT_FALSE(QFile::exists(closed.databasePath() + QStringLiteral("-wal")));
    // This connection has to stay open until both files are copied. Closing it would move the
    // record into the database file and delete the log, and the copy would no longer have its
    // record in the log alone.
    sqlite3* program = inWal(logged.databasePath(), "INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) VALUES ('C001', 'ก');");
    const QString brought = logged.filePath(QStringLiteral("brought.db"));
    // Only the database and its "-wal" are brought along, without the "-shm". The record of
    // customer C001 can be reached through the log only, so a reader that ignores the log would
    // count 0 customers.
    ASSERT_TRUE(QFile::copy(logged.databasePath(), brought));
    ASSERT_TRUE(QFile::copy(logged.databasePath() + QStringLiteral("-wal"), brought + QStringLiteral("-wal")));
    sqlite3_close(program);
    // Kept to compare with the size after the copy: had the command written the log back into the
    // brought file, the size would have changed.
    const qint64 logSize = QFileInfo(brought + QStringLiteral("-wal")).size();
    ASSERT_GT(logSize, 0);

    // The customer counts are text, as the server returns them. The closed file holds the seed
    // alone and gives "0"; the brought one adds the record from its log and gives "1". Create
    // reads no file, so its row leaves both file and count empty.
    const struct {
        const char* name;
        QStringList command;
        QByteArray input;
        QString file;
        const char* customers;
    } cases[] = {
        {"create", {QStringLiteral("create")}, TypedRolePassword + '\n' + TypedAdminPassword + '\n', {}, nullptr},
        {"copy of a closed file", {QStringLiteral("copy"), closed.databasePath()}, TypedRolePassword + '\n',
         closed.databasePath(), "0"},
        {"copy of a file with its log", {QStringLiteral("copy"), brought}, TypedRolePassword + '\n', brought, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString database = newDatabase();
        const QString role = newRole();
        const Outcome outcome =
            run(at(c.command + QStringList{QStringLiteral("--database"), database, QStringLiteral("--role"), role}),
                c.input);
        ASSERT_EQ(outcome.status, 0) << qPrintable(outcome.output);
        EXPECT_TRUE(outcome.output.contains(
            QStringLiteral("the role %1 can also connect to the server's other databases that keep\n"
                           "PostgreSQL's default CONNECT privilege for PUBLIC")
                .arg(role)))
            << qPrintable(outcome.output);
        // PostgreSQL takes the first line of pg_hba.conf that matches a connection, so the order
        // is part of what is checked. The role's own database matches the first line and asks for
        // the password; any other database falls through to the second and is rejected. The other
        // way round, the role would be shut out of its own database too.
        EXPECT_TRUE(outcome.output.contains(QStringLiteral("    host    %1    %2    all    scram-sha-256\n"
                                                           "    host    all    %2    all    reject\n")
                                                .arg(database, role)))
            << qPrintable(outcome.output);
        if (c.file.isEmpty())
            continue;
        // A file with records in its log is read through a copy, which the
        // end removes and says so.
        EXPECT_EQ(outcome.output.contains(QStringLiteral("The copy of %1 made in ").arg(c.file))
                      && outcome.output.contains(QLatin1String("to read it was removed.")),
                  c.file == brought)
            << qPrintable(outcome.output);
        // Opening a WAL database in place would normally create a "-shm" beside it, so its absence
        // shows that the file was not opened that way.
        EXPECT_FALSE(QFile::exists(c.file + QStringLiteral("-shm")));
        // QFileInfo gives size 0 for a file that does not exist, so for the closed file 0 stands
        // for no log. For the brought one the log must have kept its exact size.
        EXPECT_EQ(QFileInfo(c.file + QStringLiteral("-wal")).size(), c.file == brought ? logSize : 0);
        const auto copy = PostgresTestServer::connect(database);
        EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT count(*) FROM customer")),
                  QLatin1String(c.customers));
    }
}

// The side files as the program leaves them beside its database file: a
// customer saved over the program's own connection, then its end (vb::End
// writes the log back into the file and closes nothing, so an empty "-wal"
// and the "-shm" stay) or a crash (the record in the log alone). A file
// written in another journal mode and left mid-transaction keeps a hot
// "-journal" whose rows are no record.
enum class Left { AtTheEnd, ByACrash, MidTransaction };

// Works in a forked child, because the files have to be left by a process that really ends without
// closing its database. The child reports through its exit status: 0 when the files are as wanted,
// 3 when an exception stopped it.
void leaveAsAProgram(const TestDatabase& file, Left how)
{
    std::fflush(nullptr);  // the child's end writes out what is buffered
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            // The transaction is begun and never committed, and _exit runs no clean-up, so the
            // journal stays behind as after a crash. The 2000 names of 200 characters come to
            // about 400,000 bytes, while ten pages of SQLite's default 4096 bytes hold about
            // 40,000; most changed pages must therefore go to the file before the end, and the
            // journal is what can undo them.
            if (how == Left::MidTransaction) {
                sqlite3* db = nullptr;
                sqlite3_open(QFile::encodeName(file.databasePath()).constData(), &db);
                // A small cache spills the transaction's pages into the file.
                sqlite3_exec(db,
                             "PRAGMA cache_size=10; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                             "FROM n WHERE i < 2000) INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) "
                             "SELECT printf('T%05d', i), printf('%.200c', 'x') FROM n",
                             nullptr, nullptr, nullptr);
                ::_exit(0);
            }
            // Opened in the child, after the fork, since an SQLite connection must not be carried
            // across one.
            ado::Connection connection;
            connection.Open(file.connectionString());
            connection.Execute(QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) VALUES ('C001', 'ก')"));
            // For a crash this is skipped and _exit follows at once: no destructor runs, the
            // connection is never closed, and the record stays in the log.
            if (how == Left::AtTheEnd)
                vb::End(0);
            ::_exit(0);
        } catch (...) {
        }
        ::_exit(3);
    }
    // Waits until the child is gone, so its file locks are released and the side files no longer
    // change. A child killed by a signal fails the check just as one that reported 3 does.
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Copy reads a file the program left and changes nothing beside it: each
// side file keeps its bytes and its modification time, none is made, and
// the server gets every committed record (those of a log a crash left
// too, none of a transaction a crash cut off).
TEST_F(ServerSetupCommandTest, CopyLeavesTheSideFilesAProgramLeftAsTheyWere)
{
    // The side files listed are the exact set expected both before and after the copy. The last
    // row counts "0" although 2000 rows were being inserted: the copy must see the file as it was
    // before the transaction.
    const struct {
        const char* name;
        Left how;
        QStringList sideFiles;
        const char* customers;
    } cases[] = {
        {"the program's end", Left::AtTheEnd, {QStringLiteral("-shm"), QStringLiteral("-wal")}, "1"},
        {"a crash with records in the log", Left::ByACrash, {QStringLiteral("-shm"), QStringLiteral("-wal")}, "1"},
        {"a crash mid-transaction", Left::MidTransaction, {QStringLiteral("-journal")}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestDatabase::Options options;
        options.sqlFiles << QStringLiteral("db/seed.sql");
        const TestDatabase file(options);
        leaveAsAProgram(file, c.how);
        const QString path = file.databasePath();
        struct Side {
            QString path;
            QByteArray bytes;
            QDateTime modified;
        };
        // Filled in the order of the suffixes below, which the size check after the loop relies
        // on: the last entry is the "-wal" for a crash with a log and the "-journal" for one
        // mid-transaction.
        std::vector<Side> sides;
        // An hour back, so that any write shows in the time.
        const timespec earlier[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        for (const QString& suffix : {QStringLiteral("-shm"), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
            QFile side(path + suffix);
            // Holds in both directions: a listed file that is missing and an unlisted one that
            // exists both stop the test, since the case would then not be the one its name says.
            ASSERT_EQ(side.exists(), c.sideFiles.contains(suffix)) << qPrintable(suffix);
            if (!side.exists())
                continue;
            // The time is set first and read back afterwards, so the later comparison is with what
            // the file system really stored.
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(side.fileName()).constData(), earlier, 0), 0);
            ASSERT_TRUE(side.open(QIODevice::ReadOnly));
            sides.push_back({side.fileName(), side.readAll(), QFileInfo(side.fileName()).lastModified()});
        }
        // After the program's own end the log is empty by design. In the other two cases an empty
        // file would mean there was nothing to recover, and the copy would prove nothing.
        if (c.how != Left::AtTheEnd) {
            EXPECT_GT(QFileInfo(sides.back().path).size(), 0) << "no records in the log or journal";
        }

        const QString database = newDatabase();
        const Outcome outcome = run(at({QStringLiteral("copy"), path, QStringLiteral("--database"), database,
                                        QStringLiteral("--role"), newRole()}),
                                    TypedRolePassword + '\n');
        ASSERT_EQ(outcome.status, 0) << qPrintable(outcome.output);
        for (const Side& side : sides) {
            SCOPED_TRACE(side.path.toStdString());
            QFile now(side.path);
            ASSERT_TRUE(now.open(QIODevice::ReadOnly));
            // Compared inside EXPECT_TRUE, so a failure does not print the binary contents of a
            // whole side file.
            EXPECT_TRUE(now.readAll() == side.bytes);
            EXPECT_EQ(QFileInfo(side.path).lastModified().toString(Qt::ISODateWithMs),
                      side.modified.toString(Qt::ISODateWithMs));
        }
        // Goes over all three suffixes again, not just the recorded files, so that a side file the
        // copy newly made is caught as well.
        for (const QString& suffix : {QStringLiteral("-shm"), QStringLiteral("-wal"), QStringLiteral("-journal")})
            EXPECT_EQ(QFile::exists(path + suffix), c.sideFiles.contains(suffix)) << qPrintable(suffix);
        const auto copy = PostgresTestServer::connect(database);
        EXPECT_EQ(PostgresTestServer::scalar(copy.get(), QStringLiteral("SELECT count(*) FROM customer")),
                  QLatin1String(c.customers));
    }
}

// A dropped ssh session hangs the command up (SIGHUP) mid-way, or Ctrl-C
// or SIGTERM comes: it ends having removed the database, the role and the
// set-up user's membership in it, and copy its copy of the file in the
// temporary folder (the file's log holds a crash's records), so that the
// same command then runs through. The server holds the set-up inside
// CREATE DATABASE (the role made, the user a member of it) until the
// signal has come. The run's temporary folder is its own, empty after.
TEST_F(ServerSetupCommandTest, AHangUpMidWayLeavesNothingOnTheServer)
{
    // The file has its record in the log alone, so copy has to work through a copy of its own in
    // the temporary folder, which the signal must then also clear away. All runs of copy below
    // read this one file.
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase file(options);
    leaveAsAProgram(file, Left::ByACrash);
    const QString setUpUser = newSetUpUser();
    // Stays open for the whole test, because the lock taken below belongs to a transaction on this
    // connection and lasts until its ROLLBACK.
    const auto admin = PostgresTestServer::connect(QStringLiteral("postgres"));
    QTemporaryDir temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    // Hidden entries are listed too, so a temporary folder or file whose name starts with a dot
    // cannot be overlooked.
    const auto leftInTemporary = [&] {
        return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const struct {
        const char* name;
        QStringList command;
        QByteArray input;
        int signal;
    } cases[] = {
        {"create, a hang-up", {QStringLiteral("create")}, TypedRolePassword + '\n' + TypedAdminPassword + '\n', SIGHUP},
        {"create, SIGTERM", {QStringLiteral("create")}, TypedRolePassword + '\n' + TypedAdminPassword + '\n', SIGTERM},
        {"copy, a hang-up", {QStringLiteral("copy"), file.databasePath()}, TypedRolePassword + '\n', SIGHUP},
        {"copy, Ctrl-C", {QStringLiteral("copy"), file.databasePath()}, TypedRolePassword + '\n', SIGINT},
    };
    // Counts every membership of the set-up user, not just that in the current role. The expected
    // 1 therefore also requires that the previous case, with its repeated run, left none behind.
    const auto memberships = [&] {
        return PostgresTestServer::scalar(admin.get(), QStringLiteral("SELECT count(*) FROM pg_auth_members m "
                                                                      "JOIN pg_roles u ON u.oid = m.member "
                                                                      "WHERE u.rolname = '%1'")
                                                           .arg(setUpUser));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString database = newDatabase();
        const QString role = newRole();
        const QStringList arguments =
            c.command + QStringList{QStringLiteral("--database"), database, QStringLiteral("--role"), role,
                                    QStringLiteral("--host"), PostgresTestServer::socketFolder(),
                                    QStringLiteral("--user"), setUpUser};
        // CREATE DATABASE records its owner in pg_shdepend: it waits here.
        PostgresTestServer::run(admin.get(), QStringLiteral("BEGIN; LOCK TABLE pg_catalog.pg_shdepend IN SHARE MODE"));
        // Started by hand, since run() would only return after the end. The SHARE lock taken above
        // lets others read the catalogue and makes those that write to it wait, so the command
        // gets as far as CREATE DATABASE and stops there.
        QProcess setup;
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral(KESTROVA_SERVER_SETUP), arguments);
        setup.write(c.input);
        setup.closeWriteChannel();
        // A connection of its own for the polling: inside a transaction PostgreSQL shows
        // pg_stat_activity as it was when first read, so asking over the one that holds the lock
        // would give the same answer each time.
        const auto watcher = PostgresTestServer::connect(QStringLiteral("postgres"));
        const QString waits = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1' "
                                             "AND wait_event_type = 'Lock' AND query LIKE 'CREATE DATABASE %'")
                                  .arg(setUpUser);
        bool held = false;
        // Up to 600 rounds of 50 milliseconds, about 30 seconds, ending early if the command does.
        // waitForFinished is more than a pause: with no event loop running, it is what passes the
        // buffered passwords on to the command.
        for (int i = 0; i < 600 && !held && setup.state() != QProcess::NotRunning; ++i) {
            held = PostgresTestServer::scalar(watcher.get(), waits) == QLatin1String("1");
            if (!held)
                setup.waitForFinished(50);
        }
        // The lock goes first, or the command could not get past CREATE DATABASE to its end. The
        // ROLLBACK also leaves the connection ready for the BEGIN of the next case, which still
        // runs.
        if (!held) {
            PostgresTestServer::run(admin.get(), QStringLiteral("ROLLBACK"));
            setup.waitForFinished(60000);
            ADD_FAILURE() << "the set-up did not wait in CREATE DATABASE: " << setup.readAll().toStdString();
            continue;
        }
        // Seen from another connection, so the role and the membership are already committed. No
        // rollback by the server will take them back; the command has to remove them itself.
        EXPECT_TRUE(roleExists(role));
        EXPECT_EQ(memberships(), QStringLiteral("1"));
        // processId is 0 once the process has ended, and kill with 0 would signal this test's
        // whole process group; hence the check before it.
        const qint64 pid = setup.processId();
        if (pid > 0)
            ::kill(static_cast<pid_t>(pid), c.signal);
        // Only after the signal, so that it arrives while CREATE DATABASE is still waiting. The
        // check of the process id comes after this line, so the lock is released even if the test
        // stops there.
        PostgresTestServer::run(admin.get(), QStringLiteral("ROLLBACK"));
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(setup.waitForFinished(60000));
        const QString output = QString::fromUtf8(setup.readAll());
        // A normal exit with status 1 shows that the command caught the signal and ended by
        // itself; killed by the signal, it would have had no chance to clean up.
        EXPECT_EQ(setup.exitStatus(), QProcess::NormalExit) << qPrintable(output);
        EXPECT_EQ(setup.exitCode(), 1) << qPrintable(output);
        EXPECT_TRUE(output.contains(QLatin1String("Interrupted. Nothing was left on the server."))) << qPrintable(output);
        // The path in the message has to lie in the folder given as TMPDIR. Otherwise the check
        // for an empty folder below would look in the wrong place and pass for no reason.
        if (c.command.first() == QLatin1String("copy")) {
            EXPECT_TRUE(output.contains(QStringLiteral("The copy of %1 made in %2/kestrova-server-setup-")
                                            .arg(file.databasePath(), temporary.path())))
                << qPrintable(output);
            EXPECT_TRUE(output.contains(QLatin1String("to read it was removed."))) << qPrintable(output);
        }
        EXPECT_EQ(leftInTemporary(), QStringList());
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
        EXPECT_EQ(memberships(), QStringLiteral("0"));

        // The very same arguments, names included: a database or role left over would make this
        // run fail with "already exists". For copy it also shows that the file and its log can
        // still be read after the interruption.
        const Outcome again = run(arguments, c.input, environment);
        EXPECT_EQ(again.status, 0) << qPrintable(again.output);
        EXPECT_TRUE(databaseExists(database));
        EXPECT_EQ(leftInTemporary(), QStringList());
    }
}

// Create and copy run by a user that is no superuser say that it keeps
// CREATEROLE, what that lets it reach, and how the server's superuser
// removes it; run by a superuser they say nothing of the kind.
TEST_F(ServerSetupCommandTest, ASetUpUserThatIsNoSuperuserIsToldHowToRemoveIt)
{
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase file(options);
    const QString setUpUser = newSetUpUser();
    // One set-up user serves the first two rows, so it must still be able to make a role and a
    // database after its first run.
    const struct {
        const char* name;
        QStringList command;
        QByteArray input;
        QString user;
        bool told;
    } cases[] = {
        {"create by a user with CREATEROLE", {QStringLiteral("create")},
         TypedRolePassword + '\n' + TypedAdminPassword + '\n', setUpUser, true},
        {"copy by a user with CREATEROLE", {QStringLiteral("copy"), file.databasePath()}, TypedRolePassword + '\n',
         setUpUser, true},
        {"create by the superuser", {QStringLiteral("create")}, TypedRolePassword + '\n' + TypedAdminPassword + '\n',
         QStringLiteral("postgres"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString database = newDatabase();
        const QString role = newRole();
        const Outcome outcome =
            run(c.command + QStringList{QStringLiteral("--database"), database, QStringLiteral("--role"), role,
                                        QStringLiteral("--host"), PostgresTestServer::socketFolder(),
                                        QStringLiteral("--user"), c.user},
                c.input);
        ASSERT_EQ(outcome.status, 0) << qPrintable(outcome.output);
        const QString quotedUser = PostgresTestServer::quoteIdentifier(setUpUser);
        // The names stand quoted as SQL identifiers, since the notice gives statements meant to be
        // run as they are.
        const QString told = QStringLiteral("keeps CREATEROLE: with it, it can grant itself the role again (GRANT %1 TO %2)")
                                 .arg(PostgresTestServer::quoteIdentifier(role), quotedUser);
        EXPECT_EQ(outcome.output.contains(told), c.told) << qPrintable(outcome.output);
        EXPECT_EQ(outcome.output.contains(QStringLiteral("    DROP ROLE %1;\n").arg(quotedUser)), c.told)
            << qPrintable(outcome.output);
        EXPECT_EQ(outcome.output.contains(QStringLiteral("    ALTER ROLE %1 NOCREATEROLE;\n").arg(quotedUser)), c.told)
            << qPrintable(outcome.output);
    }
}

// A plain name stands bare and the others in quotes. Without them "Office DB" would split into two
// fields at the space, and all would be the keyword that matches every role instead of the role of
// that name. Thai letters and a plus sign inside a name are quoted as well.
TEST(OtherDatabasesNoticeTest, QuotesNamesPgHbaWouldReadOtherwise)
{
    const struct {
        const char* database;
        const char* role;
        const char* line;
    } cases[] = {
        {"office", "kestrova", "host    office    kestrova    all"},
        {"Office DB", "all", "host    \"Office DB\"    \"all\"    all"},
        {"บริษัท", "k+1", "host    \"บริษัท\"    \"k+1\"    all"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.database);
        const QString notice = otherDatabasesNotice(QString::fromUtf8(c.database), QString::fromUtf8(c.role));
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.line))) << qPrintable(notice);
    }
}

// An installation pointed at a server database: the data link names the
// server, the password goes only into that user's settings store, and a
// server that cannot be reached changes nothing.
TEST_F(ServerSetupCommandTest, LinkPointsAnInstallationAtTheServerOrChangesNothing)
{
    // Link accepts only a database that holds the company's tables, so a real one is made first.
    // The same role and password are used for every link below.
    const QString database = newDatabase();
    const QString role = newRole();
    ASSERT_EQ(run(at({QStringLiteral("create"), QStringLiteral("--database"), database, QStringLiteral("--role"), role}),
                  TypedRolePassword + '\n' + TypedAdminPassword + '\n')
                  .status,
              0);

    // Two folders that vanish with the test: one is the user's home, where the settings go, the
    // other the installation, where the data link lies.
    QTemporaryDir home;
    QTemporaryDir folder;
    const QString linkPath = folder.filePath(QStringLiteral("datalink.udl"));
    // The installation starts with a local database file. After each refusal the link must still
    // name Kestrova.db, which shows that it was not rewritten.
    const QString localLink = QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db");
    ado::DataLink::fromInitString(localLink).write(linkPath);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    // XDG_CONFIG_HOME would take precedence over the .config folder in HOME, and the settings
    // would then land outside the temporary home.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    const QString settings = home.filePath(QStringLiteral(".config/Kestrova/Kestrova.conf"));
    // Passes the role but no set-up user, unlike create and copy, and types the role's password
    // alone.
    const auto link = [&](const QString& programFolder, const QString& db, const QStringList& more = {}) {
        return run(QStringList{QStringLiteral("link"), programFolder, QStringLiteral("--database"), db,
                               QStringLiteral("--role"), role, QStringLiteral("--host"),
                               PostgresTestServer::socketFolder()}
                       + more,
                   TypedRolePassword + '\n', environment);
    };

    // A database of the server without the company's tables, as "postgres" is.
    const QString empty = newDatabase();
    {
        const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
        PostgresTestServer::run(server.get(),
                                QStringLiteral("CREATE DATABASE %1").arg(PostgresTestServer::quoteIdentifier(empty)));
    }
    // The message that nothing changed has a default, so only the row answered in Thai names its
    // own. These refusals come before any successful link, because each of them also checks that
    // no settings file exists yet.
    const struct {
        const char* name;
        QString folder;
        QString database;
        QString says;
        QStringList more;
        const char* nothingChanged = "Nothing was changed";
    } refused[] = {
        {"no such database", folder.path(), QStringLiteral("no_such_database_here"), QStringLiteral("cannot be reached"), {}},
        {"no such folder", folder.filePath(QStringLiteral("missing")), database, QStringLiteral("does not exist"), {}},
        // A socket carries no TLS, so a root certificate cannot be checked there.
        {"a root certificate for a socket", folder.path(), database, QStringLiteral("Unix socket"),
         {QStringLiteral("--root-cert"), linkPath}},
        // The program would refuse it at every start: said in Thai, as the program says it.
        {"a database that holds no company", folder.path(), empty,
         QStringLiteral("ฐานข้อมูล %1 บนเครื่องแม่ข่าย %2 ไม่ใช่ฐานข้อมูลของบริษัท").arg(empty, PostgresTestServer::socketFolder()),
         {}, "ไม่ได้เปลี่ยนแปลงสิ่งใด"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = link(c.folder, c.database, c.more);
        // Link answers each of these with 1, the certificate for a socket included, which create
        // refuses with 2.
        EXPECT_EQ(outcome.status, 1) << qPrintable(outcome.output);
        EXPECT_TRUE(outcome.output.contains(c.says)) << qPrintable(outcome.output);
        EXPECT_TRUE(outcome.output.contains(QString::fromUtf8(c.nothingChanged))) << qPrintable(outcome.output);
        EXPECT_EQ(ado::DataLink::read(linkPath).dataSource(), QStringLiteral("Kestrova.db"));
        EXPECT_FALSE(QFile::exists(settings));
    }
    // Only its catalogue was read: no function or collation of the program went in.
    const auto emptyDatabase = PostgresTestServer::connect(empty);
    // The backslash makes the underscore literal; in LIKE a bare one matches any character, so a
    // function named "jetty" would be counted too.
    EXPECT_EQ(PostgresTestServer::scalar(emptyDatabase.get(), QStringLiteral("SELECT count(*) FROM pg_proc "
                                                                             "WHERE proname LIKE 'jet\\_%'")),
              QStringLiteral("0"));
    EXPECT_EQ(PostgresTestServer::scalar(emptyDatabase.get(),
                                         QStringLiteral("SELECT count(*) FROM pg_collation WHERE collname = 'jet_thai'")),
              QStringLiteral("0"));

    // A settings store that cannot be written: no password, so no link either.
    ASSERT_TRUE(QDir().mkpath(settings));
    // A folder now stands where the settings file belongs, so the file cannot be written. The link
    // must then stay as it was: pointing at the server without a stored password, the installation
    // would have no password to log in with.
    const Outcome unstored = link(folder.path(), database);
    EXPECT_EQ(unstored.status, 1) << qPrintable(unstored.output);
    EXPECT_TRUE(unstored.output.contains(QLatin1String("cannot be kept"))) << qPrintable(unstored.output);
    EXPECT_EQ(ado::DataLink::read(linkPath).dataSource(), QStringLiteral("Kestrova.db"));
    // rmdir removes only an empty folder, so it also shows that nothing was put inside. It has to
    // go before the next run, which needs the path for the real file.
    ASSERT_TRUE(QDir().rmdir(settings));

    const Outcome outcome = link(folder.path(), database);
    ASSERT_EQ(outcome.status, 0) << qPrintable(outcome.output);
    EXPECT_FALSE(outcome.output.contains(QLatin1String(TypedRolePassword)));
    // Read back with the program's own classes first; the raw bytes are looked at below, since a
    // password could stand in the text without any of these fields giving it.
    const ado::DataLink written = ado::DataLink::read(linkPath);
    ASSERT_TRUE(ado::ServerLink::isServer(written));
    const ado::ServerLink server = ado::ServerLink::fromDataLink(written);
    EXPECT_EQ(server.host(), PostgresTestServer::socketFolder());
    EXPECT_EQ(server.database(), database);
    EXPECT_EQ(server.user(), role);
    QFile linkFile(linkPath);
    ASSERT_TRUE(linkFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = linkFile.readAll();  // UTF-16LE after its mark
    // Skips the two bytes of the mark and takes the rest as 16-bit units: 202 bytes would give
    // 100. The text has to be decoded before the search, because in UTF-16 a zero byte follows
    // each ASCII letter and the password would never match in the raw bytes.
    const QString linkText =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    EXPECT_TRUE(linkText.contains(QLatin1String("Provider=PostgreSQL")));
    EXPECT_FALSE(linkText.contains(QLatin1String(TypedRolePassword)));
    QFile store(settings);
    ASSERT_TRUE(store.open(QIODevice::ReadOnly));
    // The store holds the password in readable form, which is why the next check matters: neither
    // the group nor others may have read or write permission on the file.
    EXPECT_TRUE(store.readAll().contains("serverpassword=" + TypedRolePassword));
    EXPECT_EQ(store.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // The installation opens the server through its data link.
    ado::Connection connection;
    connection.Open(QStringLiteral("FILE NAME=") + linkPath);
    ado::Recordset users;
    users.Open(QStringLiteral("SELECT USERNAME FROM LOGIN"), connection, ado::adOpenKeyset, ado::adLockReadOnly);
    // The first record of the login table is the administrator that create made, so the connection
    // reached the company's own database.
    EXPECT_EQ(users.value(QStringLiteral("USERNAME")), vb::Variant(QStringLiteral("admin")));
}

}  // namespace

namespace {

// Only a server on this machine is reached without TLS.
TEST(ServerAddressTest, TellsThisMachineFromAnother)
{
    // A host that starts with a slash is a socket folder. A list with commas names servers that
    // libpq tries in turn, so it counts as this machine only if each entry does: "/tmp,localhost"
    // passes, while "localhost,db.office.lan" does not.
    const struct {
        const char* host;
        bool local;
    } cases[] = {
        {"/var/run/postgresql", true}, {"localhost", true}, {"127.0.0.1", true}, {"::1", true},
        {"/tmp,localhost", true},      {"db.office.lan", false}, {"192.168.1.20", false},
        {"localhost,db.office.lan", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        ServerAddress address;
        address.host = QLatin1String(c.host);
        EXPECT_EQ(address.isThisMachine(), c.local);
    }
}

// PGHOSTADDR is where libpq connects whatever the host is called, and a
// service file can name any host where none is given.
TEST(ServerAddressTest, TheEnvironmentCanPointElsewhere)
{
    const struct {
        const char* host;
        const char* hostaddr;
        const char* service;
        bool local;
    } cases[] = {
        {"localhost", "10.0.0.5", "", false},
        {"localhost", "127.0.0.1", "", true},
        {"", "", "office", false},
        {"/var/run/postgresql", "", "office", true},
        {"", "", "", true},
    };
    const char* names[] = {"PGHOSTADDR", "PGSERVICE", "PGHOST"};
    // An optional keeps a variable that was unset apart from one set to an empty value, so each
    // can be put back as it was. The entries follow the order of the names.
    std::vector<std::optional<QByteArray>> saved;
    for (const char* name : names)
        saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    // A host in the environment would stand in for the empty one in the cases below and could
    // change their answer.
    qunsetenv("PGHOST");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.host) + " / " + c.hostaddr + " / " + c.service);
        // An empty string sets the variable to nothing instead of removing it, and the last row
        // expects that to count as not given.
        qputenv("PGHOSTADDR", c.hostaddr);
        qputenv("PGSERVICE", c.service);
        ServerAddress address;
        address.host = QLatin1String(c.host);
        EXPECT_EQ(address.isThisMachine(), c.local);
    }
    // Other tests in this process connect through libpq as well and would otherwise be sent to the
    // last row's settings. The loop above uses only EXPECT, which never returns early, so this
    // restoring is reached even after a failure.
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i])
            qputenv(names[i], *saved[i]);
        else
            qunsetenv(names[i]);
    }
}

}  // namespace
