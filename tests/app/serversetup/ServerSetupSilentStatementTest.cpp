// Each command through a relay to the test server that falls silent at one
// of its statements (the connection kept open, nothing answered), as a
// server that hangs or a network that drops mid-way: a signal ends the run
// at once, the statement's deadline ends it without one, and either way
// what the run made is removed over a new connection; what cannot be
// removed is named with the SQL that removes it. Beside them, a server
// that answers garbage: its bytes are never written raw to the terminal.
#include "SetupRunFixture.h"

#include "SilentRelay.h"

#include "platform/ado/DataLink.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

enum class SetupVerb { Create, Copy, Link };

class ServerSetupSilentStatementTest : public SetupRunFixture {
protected:
    using Verb = SetupVerb;

    // A command through `relay`: create and copy make `database` and
    // `role`; link points the program folder at the test server's
    // maintenance database, as its superuser (the relay silent before the
    // folder would change).
    struct Run {
        QStringList arguments;
        QList<QByteArray> input;
    };
    Run runOf(Verb verb, const SilentRelay& relay, const QString& database, const QString& role)
    {
        const QStringList onRelay{QStringLiteral("--host"), relay.host(), QStringLiteral("--port"), relay.port()};
        const QStringList names{QStringLiteral("--database"), database, QStringLiteral("--role"), role,
                                QStringLiteral("--user"), QStringLiteral("postgres")};
        switch (verb) {
        case Verb::Create:
            return {QStringList{QStringLiteral("create")} + names + onRelay, {kRolePassword, kAdminPassword}};
        case Verb::Copy:
            return {QStringList{QStringLiteral("copy"), m_brought} + names + onRelay, {kRolePassword}};
        case Verb::Link:
            break;
        }
        return {QStringList{QStringLiteral("link"), m_programFolder.path(), QStringLiteral("--database"),
                            QStringLiteral("postgres"), QStringLiteral("--role"), QStringLiteral("postgres")}
                    + onRelay,
                {kRolePassword}};
    }

    void SetUp() override
    {
        SetupRunFixture::SetUp();
        if (IsSkipped())
            return;
        // Read through a copy in the temporary folder: its log holds rows.
        m_file = std::make_unique<TestDatabase>(seeded());
        leaveWithLog(*m_file, 10, m_brought);
        ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db"))
            .write(linkPath());
    }

    QString programFolder() const { return m_programFolder.path(); }
    QString linkPath() const { return m_programFolder.filePath(QStringLiteral("datalink.udl")); }

    // Nothing of the run is left: on the server, in the temporary folder,
    // in the program folder or the settings store.
    void expectNothingLeft(Verb verb, const QString& database, const QString& role, const QString& output) const
    {
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
        EXPECT_EQ(leftInTemporaryFolder(), QStringList());
        EXPECT_EQ(ado::DataLink::read(linkPath()).dataSource(), QStringLiteral("Kestrova.db"));
        EXPECT_FALSE(QFile::exists(QDir(environment().value(QStringLiteral("HOME")))
                                       .filePath(QStringLiteral(".config/Kestrova/Kestrova.conf"))));
        if (verb != Verb::Link) {
            EXPECT_TRUE(output.contains(QLatin1String("Nothing was left on the server."))) << qPrintable(output);
        }
        if (verb == Verb::Copy) {
            EXPECT_TRUE(output.contains(copyRemoved(m_brought))) << qPrintable(output);
        }
    }

    // Where each command falls silent: create as it makes the database,
    // copy as it sends a table's rows, link as it reads the catalogue.
    static QByteArray silentAt(Verb verb)
    {
        switch (verb) {
        case Verb::Create: return "CREATE DATABASE";
        case Verb::Copy: return "FROM STDIN";
        case Verb::Link: break;
        }
        return "pg_attribute";
    }

private:
    std::unique_ptr<TestDatabase> m_file;
    QString m_brought;
    QTemporaryDir m_programFolder;
};

const struct {
    const char* name;
    SetupVerb verb;
} kVerbs[] = {
    {"create", SetupVerb::Create},
    {"copy", SetupVerb::Copy},
    {"link", SetupVerb::Link},
};

// Ctrl-C, SIGTERM or a hang-up while the server keeps silent on a
// statement: the run ends within a moment, removes what it made, and the
// temporary copy of the file is gone.
TEST_F(ServerSetupSilentStatementTest, ASignalDuringASilentStatementEndsTheRunAndRemovesWhatItMade)
{
    for (const auto& v : kVerbs) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            SCOPED_TRACE(testing::Message() << v.name << ", signal " << signal);
            SilentRelay relay;
            relay.silenceAt(silentAt(v.verb), SilentRelay::Reach::ThatConnection);
            const QString database = newDatabase();
            const QString role = newRole();
            const Run run = runOf(v.verb, relay, database, role);
            QProcess setup;
            start(setup, run.arguments, run.input, environment());
            const bool silent = relay.awaitSilence();
            QElapsedTimer sinceSignal;
            sinceSignal.start();
            if (silent)
                ::kill(static_cast<pid_t>(setup.processId()), signal);
            const bool ended = setup.waitForFinished(60000);
            const qint64 took = sinceSignal.elapsed();
            if (!ended)
                setup.kill();
            const QString output = QString::fromUtf8(setup.readAll());
            ASSERT_TRUE(silent) << qPrintable(output);
            ASSERT_TRUE(ended) << qPrintable(output);
            EXPECT_LT(took, 3000) << qPrintable(output);
            expectStoppedCleanly(setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1,
                                 setup.exitStatus() == QProcess::NormalExit ? 0 : signal, output);
            expectNothingLeft(v.verb, database, role, output);
        }
    }
}

// Without a signal the silent statement is given up at its deadline (set
// short here), saying so, and what the run made is removed.
TEST_F(ServerSetupSilentStatementTest, ASilentStatementIsGivenUpAtItsDeadline)
{
    for (const auto& v : kVerbs) {
        SCOPED_TRACE(v.name);
        SilentRelay relay;
        relay.silenceAt(silentAt(v.verb), SilentRelay::Reach::ThatConnection);
        const QString database = newDatabase();
        const QString role = newRole();
        // copy's statements before the silent one make the database.
        const QString seconds = v.verb == Verb::Copy ? QStringLiteral("4") : QStringLiteral("2");
        const Run run = runOf(v.verb, relay, database, role);
        QProcess setup;
        start(setup, run.arguments + QStringList{QStringLiteral("--statement-timeout"), seconds}, run.input,
              environment());
        const bool ended = setup.waitForFinished(60000);
        if (!ended)
            setup.kill();
        const QString output = QString::fromUtf8(setup.readAll());
        ASSERT_TRUE(ended) << qPrintable(output);
        EXPECT_TRUE(relay.awaitSilence(0)) << qPrintable(output);
        EXPECT_EQ(setup.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(setup.exitCode(), 1) << qPrintable(output);
        EXPECT_TRUE(output.contains(QStringLiteral("The server did not answer within %1 seconds").arg(seconds)))
            << qPrintable(output);
        expectNothingLeft(v.verb, database, role, output);
    }
}

// A server that stops answering altogether, new connections too: the run
// cannot remove what it made, names it, and gives the SQL that removes it,
// which does once the server answers again.
TEST_F(ServerSetupSilentStatementTest, WhatCannotBeRemovedIsNamedWithTheStatementsThatRemoveIt)
{
    SilentRelay relay;
    relay.silenceAt("CREATE DATABASE", SilentRelay::Reach::Everything);
    const QString database = newDatabase();
    const QString role = newRole();
    QProcessEnvironment e = environment();
    e.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("2"));
    const Run run = runOf(Verb::Create, relay, database, role);
    QProcess setup;
    start(setup, run.arguments, run.input, e);
    const bool silent = relay.awaitSilence();
    if (silent)
        ::kill(static_cast<pid_t>(setup.processId()), SIGTERM);
    const bool ended = setup.waitForFinished(60000);
    if (!ended)
        setup.kill();
    const QString output = QString::fromUtf8(setup.readAll());
    ASSERT_TRUE(silent) << qPrintable(output);
    ASSERT_TRUE(ended) << qPrintable(output);
    EXPECT_EQ(setup.exitCode(), 1) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("Interrupted. What this run made could not be removed from the server")))
        << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("the database %1 and the role %2 are left").arg(database, role)))
        << qPrintable(output);
    EXPECT_TRUE(roleExists(role));
    // The statements given, run as given, leave nothing.
    static const QRegularExpression statement(QStringLiteral("^    (DROP .*;)$"), QRegularExpression::MultilineOption);
    QStringList statements;
    for (auto m = statement.globalMatch(output); m.hasNext();)
        statements << m.next().captured(1);
    ASSERT_EQ(statements.size(), 2) << qPrintable(output);
    const auto admin = PostgresTestServer::connect(QStringLiteral("postgres"));
    for (const QString& sql : statements)
        PostgresTestServer::run(admin.get(), sql);
    EXPECT_FALSE(databaseExists(database));
    EXPECT_FALSE(roleExists(role));
}

// A stand-in server on a Unix socket that answers a connection's start
// with `reply` and closes it.
class GarbageAnsweringServer {
public:
    explicit GarbageAnsweringServer(QByteArray reply) : m_reply(std::move(reply))
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral(".s.PGSQL.5432")));
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.constData());
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(m_listener, 8) != 0)
            throw std::runtime_error("GarbageAnsweringServer: cannot listen");
        m_thread = std::thread([this] {
            while (true) {
                pollfd p{m_listener, POLLIN, 0};
                if (::poll(&p, 1, 100) <= 0) {
                    if (m_stopping)
                        return;
                    continue;
                }
                const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client < 0)
                    return;
                char start[1024];
                [[maybe_unused]] const ssize_t read = ::read(client, start, sizeof start);
                [[maybe_unused]] const ssize_t written = ::write(client, m_reply.constData(), size_t(m_reply.size()));
                ::close(client);
            }
        });
    }
    ~GarbageAnsweringServer()
    {
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }
    QString host() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    QByteArray m_reply;
    int m_listener = -1;
    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};

// What a server that speaks garbage sent shows escaped, for create (as
// copy connects) and link: a control character as \xNN; never the raw
// byte.
TEST_F(ServerSetupSilentStatementTest, AServersGarbageIsShownEscaped)
{
    const struct {
        const char* name;
        QByteArray reply;
        QByteArray shown;  // as the message shows it ("" for U+FFFD)
    } replies[] = {
        {"a record separator", "\x1e", "\\x1e"},
        {"an escape", "\x1b", "\\x1b"},
        {"a byte that is no UTF-8", "\xff", ""},
    };
    const QStringList names{QStringLiteral("--database"), QStringLiteral("office"), QStringLiteral("--role"),
                            QStringLiteral("office")};
    const struct {
        const char* name;
        QStringList arguments;
        QList<QByteArray> input;
    } commands[] = {
        {"create", QStringList{QStringLiteral("create"), QStringLiteral("--user"), QStringLiteral("postgres")} + names,
         {kRolePassword, kAdminPassword}},
        {"link", QStringList{QStringLiteral("link"), programFolder()} + names, {kRolePassword}},
    };
    for (const auto& r : replies) {
        GarbageAnsweringServer garbage(r.reply);
        for (const auto& c : commands) {
            SCOPED_TRACE(testing::Message() << r.name << ", " << c.name);
            QProcess setup;
            start(setup, c.arguments + QStringList{QStringLiteral("--host"), garbage.host()}, c.input, onStandIn());
            ASSERT_TRUE(setup.waitForFinished(60000));
            const QByteArray output = setup.readAll();
            EXPECT_EQ(setup.exitCode(), 1) << output.toStdString();
            EXPECT_TRUE(output.contains("but received " + r.shown)) << output.toStdString();
            EXPECT_FALSE(output.contains(r.reply)) << output.toStdString();
        }
    }
}

}  // namespace
