// The command stopped by Ctrl-C, SIGTERM or a hang-up at each step: at its
// password prompts on a terminal (a pseudo-terminal here), while copy reads
// the file through a copy of it in the temporary folder, while the server
// makes the database, and while each command waits on a server that keeps
// silent. Each run has a temporary folder of its own, empty before and
// after: nothing of the run is left there or on the server, the terminal
// echoes again, and the run says what it left. Beside them, the two other
// ends of the wait for a server: its time-out, and a password refused.
#include "SetupRunFixture.h"

#include "QStringPrinting.h"
#include "StandInServer.h"
#include "TestDatabase.h"

#include "platform/ado/DataLink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <csignal>

#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The command on a terminal of its own: its output read as a person sees
// it, its prompts answered as typed.
class TerminalRun {
public:
    struct End {
        int exitCode = -1;  // -1: ended by a signal
        int signal = 0;     // the signal that ended it
        QString output;
        bool echoes = false;  // the terminal echoes what is typed
    };

    TerminalRun(const QStringList& arguments, const QProcessEnvironment& environment)
    {
        std::vector<QByteArray> texts{QByteArray(KESTROVA_SERVER_SETUP)};
        for (const QString& a : arguments)
            texts.push_back(a.toUtf8());
        std::vector<QByteArray> variables;
        for (const QString& v : environment.toStringList())
            variables.push_back(v.toUtf8());
        std::vector<char*> argv;
        for (QByteArray& t : texts)
            argv.push_back(t.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (QByteArray& v : variables)
            envp.push_back(v.data());
        envp.push_back(nullptr);
        m_pid = ::forkpty(&m_master, nullptr, nullptr, nullptr);
        if (m_pid == 0) {
            for (const int s : {SIGINT, SIGTERM, SIGHUP})
                ::signal(s, SIG_DFL);
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
    }

    ~TerminalRun()
    {
        if (m_pid > 0 && !m_ended) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0)
            ::close(m_master);
    }

    bool started() const { return m_pid > 0; }

    // Reads until `text` has shown and the terminal has stopped echoing
    // (the command waits for the password then); false when it ends or
    // 30 seconds pass first.
    bool awaitPrompt(const QString& text)
    {
        for (int i = 0; i < 3000; ++i) {
            readFor(10);
            if (m_output.contains(text) && !echoes())
                return true;
            if (m_closed)
                return false;
        }
        return false;
    }

    void type(const QByteArray& line) { [[maybe_unused]] const ssize_t n = ::write(m_master, line.constData(), size_t(line.size())); }
    void send(int signal) { ::kill(m_pid, signal); }

    End finish()
    {
        for (int i = 0; i < 6000 && !m_closed; ++i)
            readFor(10);
        End end;
        int status = 0;
        if (::waitpid(m_pid, &status, 0) == m_pid) {
            m_ended = true;
            if (WIFEXITED(status))
                end.exitCode = WEXITSTATUS(status);
            else if (WIFSIGNALED(status))
                end.signal = WTERMSIG(status);
        }
        end.output = m_output;
        end.echoes = echoes();
        return end;
    }

private:
    bool echoes() const
    {
        termios now{};
        return ::tcgetattr(m_master, &now) == 0 && (now.c_lflag & ECHO) != 0;
    }

    void readFor(int ms)
    {
        pollfd p{m_master, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return;
        char buffer[4096];
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            m_closed = true;
        else
            m_output += QString::fromUtf8(buffer, int(n));
    }

    pid_t m_pid = -1;
    int m_master = -1;
    bool m_closed = false;
    bool m_ended = false;
    QString m_output;
};

class ServerSetupInterruptionTest : public SetupRunFixture {};

// Ctrl-C (typed, as the terminal sends it), SIGTERM or a hang-up at each
// password prompt: the command ends by itself, saying it made nothing, the
// terminal echoes again, and copy's copy of the file it had read already
// is gone. The server's password is asked for by a server of the test's.
TEST_F(ServerSetupInterruptionTest, ASignalAtAPasswordPromptEndsTheRunEchoingAndLeavesNothing)
{
    const TestDatabase file(seeded());
    const QString brought = leftWithLog(file, 10);
    const StandInServer asking(StandInServer::Answer::AskForPassword);
    QTemporaryDir programFolder;
    ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db"))
        .write(programFolder.filePath(QStringLiteral("datalink.udl")));
    const QString database = newDatabase();
    const QString role = newRole();
    const QStringList names{QStringLiteral("--database"), database, QStringLiteral("--role"), role};
    const QStringList onTestServer{QStringLiteral("--host"), PostgresTestServer::socketFolder(),
                                   QStringLiteral("--user"), QStringLiteral("postgres")};
    const QStringList create = QStringList{QStringLiteral("create")} + names + onTestServer;
    const QStringList copy = QStringList{QStringLiteral("copy"), brought} + names
                             + QStringList{QStringLiteral("--host"), asking.folder(), QStringLiteral("--user"),
                                           QStringLiteral("postgres")};
    const QStringList link = QStringList{QStringLiteral("link"), programFolder.path()} + names
                             + QStringList{QStringLiteral("--host"), PostgresTestServer::socketFolder()};
    const QByteArray ctrlC = "\x03";
    const struct {
        const char* name;
        QStringList arguments;
        QList<QByteArray> typed;  // the answers to the prompts before
        const char* prompt;
        QByteArray keys;  // typed at the prompt, or
        int signal;       // sent there
    } cases[] = {
        {"Ctrl-C at create's first prompt", create, {}, "Password for the new role", ctrlC, 0},
        {"a hang-up at create's second asking", create, {kRolePassword}, "Once more: ", {}, SIGHUP},
        {"SIGTERM at the administrator's password", create, {kRolePassword, kRolePassword},
         "Password for the first administrator (admin): ", {}, SIGTERM},
        {"Ctrl-C at the server's password, copy", copy, {kRolePassword, kRolePassword}, "Password on the server: ",
         ctrlC, 0},
        {"a hang-up at the server's password, copy", copy, {kRolePassword, kRolePassword},
         "Password on the server: ", {}, SIGHUP},
        {"SIGTERM at the server's password, copy", copy, {kRolePassword, kRolePassword},
         "Password on the server: ", {}, SIGTERM},
        {"Ctrl-C at link's prompt", link, {}, "Password of the role", ctrlC, 0},
        {"a hang-up at link's prompt", link, {}, "Password of the role", {}, SIGHUP},
    };
    const QString linkBefore = QFile(programFolder.filePath(QStringLiteral("datalink.udl"))).exists()
                                   ? ado::DataLink::read(programFolder.filePath(QStringLiteral("datalink.udl"))).dataSource()
                                   : QString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(leftInTemporaryFolder(), QStringList());
        TerminalRun run(c.arguments, environment());
        ASSERT_TRUE(run.started());
        // Each answer once the terminal waits for it: a new password is
        // asked for twice.
        for (qsizetype i = 0; i < c.typed.size(); ++i) {
            ASSERT_TRUE(run.awaitPrompt(i == 0 ? QStringLiteral("Password") : QStringLiteral("Once more: "))) << i;
            run.type(c.typed[i] + '\n');
        }
        ASSERT_TRUE(run.awaitPrompt(QString::fromUtf8(c.prompt)));
        if (c.signal)
            run.send(c.signal);
        else
            run.type(c.keys);
        const TerminalRun::End end = run.finish();
        expectStoppedCleanly(end.exitCode, end.signal, end.output);
        EXPECT_TRUE(end.output.contains(QLatin1String("Interrupted before anything was made or changed.")))
            << qPrintable(end.output);
        EXPECT_TRUE(end.echoes) << "the terminal's echo is left off";
        if (c.arguments == copy) {
            EXPECT_TRUE(end.output.contains(copyRemoved(brought))) << qPrintable(end.output);
            EXPECT_TRUE(end.output.contains(QLatin1String("to read it was removed."))) << qPrintable(end.output);
        }
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
        EXPECT_EQ(ado::DataLink::read(programFolder.filePath(QStringLiteral("datalink.udl"))).dataSource(), linkBefore);
        EXPECT_FALSE(QFile::exists(QDir(environment().value(QStringLiteral("HOME"))).filePath(
            QStringLiteral(".config/Kestrova/Kestrova.conf"))));
    }
}

// A signal while copy reads the file through its copy in the temporary
// folder, sent as that copy's folder appears: the run ends once the file
// is read, removes the copy and makes nothing on the server.
TEST_F(ServerSetupInterruptionTest, ASignalWhileTheFileIsCopiedToBeReadLeavesNoCopy)
{
    const TestDatabase file(seeded());
    const QString brought = leftWithLog(file, 20000);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        ASSERT_EQ(leftInTemporaryFolder(), QStringList());
        const QString database = newDatabase();
        const QString role = newRole();
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(watch, 0);
        ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(temporaryFolder()).constData(), IN_CREATE), 0);
        QProcess setup;
        setup.setProcessEnvironment(environment());
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral(KESTROVA_SERVER_SETUP),
                    {QStringLiteral("copy"), brought, QStringLiteral("--database"), database,
                     QStringLiteral("--role"), role, QStringLiteral("--host"), PostgresTestServer::socketFolder(),
                     QStringLiteral("--user"), QStringLiteral("postgres")});
        // Written now: nothing runs the event loop that would write it later.
        ASSERT_TRUE(setup.waitForStarted());
        setup.write(kRolePassword + '\n');
        setup.waitForBytesWritten();
        setup.closeWriteChannel();
        pollfd p{watch, POLLIN, 0};
        const bool appeared = ::poll(&p, 1, 30000) == 1;
        if (appeared)
            ::kill(static_cast<pid_t>(setup.processId()), signal);
        ::close(watch);
        ASSERT_TRUE(setup.waitForFinished(60000));
        const QString output = QString::fromUtf8(setup.readAll());
        ASSERT_TRUE(appeared) << "no copy was made: " << qPrintable(output);
        expectStoppedCleanly(setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1,
                             setup.exitStatus() == QProcess::NormalExit ? 0 : signal, output);
        EXPECT_TRUE(output.contains(copyRemoved(brought))) << qPrintable(output);
        EXPECT_FALSE(databaseExists(database));
        EXPECT_FALSE(roleExists(role));
    }
}

// Each command waiting on a host that took the connection and keeps
// silent (over TCP; link also on a Unix socket, and at a hang-up), its
// time-out far off: the signal ends the run within a second, as made
// nothing; nothing changes in the program folder or the settings store.
TEST_F(ServerSetupInterruptionTest, ASignalWhileTheServerKeepsSilentEndsEachCommandAtOnceChangingNothing)
{
    const TestDatabase file(seeded());
    QTemporaryDir programFolder;
    const QString linkPath = programFolder.filePath(QStringLiteral("datalink.udl"));
    ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db")).write(linkPath);
    const QStringList names{QStringLiteral("--database"), QStringLiteral("office"), QStringLiteral("--role"),
                            QStringLiteral("office")};
    const QStringList create{QStringLiteral("create")};
    const QStringList copy{QStringLiteral("copy"), file.databasePath()};
    const QStringList link{QStringLiteral("link"), programFolder.path()};
    const QList<QByteArray> createInput{kRolePassword, kAdminPassword};
    const QList<QByteArray> roleInput{kRolePassword};
    using Listening = StandInServer::Listening;
    const struct {
        const char* name;
        QStringList command;
        QList<QByteArray> input;
        Listening listening;
        int signal;
    } cases[] = {
        {"create, Ctrl-C", create, createInput, Listening::Loopback, SIGINT},
        {"create, SIGTERM", create, createInput, Listening::Loopback, SIGTERM},
        {"copy, Ctrl-C", copy, roleInput, Listening::Loopback, SIGINT},
        {"copy, SIGTERM", copy, roleInput, Listening::Loopback, SIGTERM},
        {"link, Ctrl-C", link, roleInput, Listening::Loopback, SIGINT},
        {"link, SIGTERM", link, roleInput, Listening::Loopback, SIGTERM},
        {"link on a socket, a hang-up", link, roleInput, Listening::Socket, SIGHUP},
        {"link on a socket, Ctrl-C", link, roleInput, Listening::Socket, SIGINT},
        {"link on a socket, SIGTERM", link, roleInput, Listening::Socket, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StandInServer silent(StandInServer::Answer::Hold, c.listening);
        QProcess setup;
        start(setup,
              c.command + names
                  + QStringList{QStringLiteral("--host"), silent.host(), QStringLiteral("--port"), silent.port()},
              c.input, onStandIn());
        const bool arrived = silent.awaitClient();
        QElapsedTimer sinceSignal;
        sinceSignal.start();
        if (arrived)
            ::kill(static_cast<pid_t>(setup.processId()), c.signal);
        const bool ended = setup.waitForFinished(60000);
        const qint64 took = sinceSignal.elapsed();
        silent.release();
        ASSERT_TRUE(ended);
        const QString output = QString::fromUtf8(setup.readAll());
        ASSERT_TRUE(arrived) << qPrintable(output);
        // Far less than the 15 seconds the command waits for an answer.
        EXPECT_LT(took, 3000) << qPrintable(output);
        expectStoppedCleanly(setup.exitStatus() == QProcess::NormalExit ? setup.exitCode() : -1,
                             setup.exitStatus() == QProcess::NormalExit ? 0 : c.signal, output);
        EXPECT_TRUE(output.contains(QLatin1String("Interrupted before anything was made or changed.")))
            << qPrintable(output);
        EXPECT_EQ(ado::DataLink::read(linkPath).dataSource(), QStringLiteral("Kestrova.db"));
        EXPECT_FALSE(QFile::exists(QDir(environment().value(QStringLiteral("HOME"))).filePath(
            QStringLiteral(".config/Kestrova/Kestrova.conf"))));
    }
}

// Without a signal a silent server is given up on after the time-out
// (PGCONNECT_TIMEOUT, here the shortest libpq allows), named with the
// database that was to be made.
TEST_F(ServerSetupInterruptionTest, ASilentServerIsGivenUpOnAfterTheTimeOut)
{
    StandInServer silent(StandInServer::Answer::Hold, StandInServer::Listening::Loopback);
    QProcessEnvironment e = onStandIn();
    e.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("2"));
    QProcess setup;
    start(setup,
          {QStringLiteral("create"), QStringLiteral("--database"), QStringLiteral("office"), QStringLiteral("--role"),
           QStringLiteral("office"), QStringLiteral("--host"), silent.host(), QStringLiteral("--port"), silent.port(),
           QStringLiteral("--user"), QStringLiteral("postgres")},
          {kRolePassword, kAdminPassword}, e);
    const bool ended = setup.waitForFinished(60000);
    silent.release();
    ASSERT_TRUE(ended);
    const QString output = QString::fromUtf8(setup.readAll());
    EXPECT_EQ(setup.exitCode(), 1) << qPrintable(output);
    EXPECT_TRUE(output.contains(QStringLiteral("kestrova-server-setup: The database office was not made: connecting "
                                               "to the server 127.0.0.1 (port %1) as postgres failed: timeout expired. "
                                               "Nothing was made or changed.\n")
                                    .arg(silent.port())))
        << qPrintable(output);
    EXPECT_EQ(leftInTemporaryFolder(), QStringList());
}

// A password the server refuses (over TCP, where libpq asks again without
// TLS once refused over it, and keeps both answers): the command names the
// database it was to make or link and the server, and gives the server's
// reason once.
TEST_F(ServerSetupInterruptionTest, ARefusedPasswordNamesTheDatabaseAndTheServerOnce)
{
    const TestDatabase file(seeded());
    QTemporaryDir programFolder;
    const QString linkPath = programFolder.filePath(QStringLiteral("datalink.udl"));
    ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db")).write(linkPath);
    const QByteArray serverPassword = "server-pass-3391";
    const QString reason = QStringLiteral("password authentication failed for user \"postgres\".");
    const struct {
        const char* name;
        QStringList command;
        QList<QByteArray> input;
        QString said;  // %1 the server's port, %2 the reason
    } commands[] = {
        {"create", {QStringLiteral("create"), QStringLiteral("--user"), QStringLiteral("postgres")},
         {kRolePassword, kAdminPassword, serverPassword},
         QStringLiteral("The database office_books was not made: the server 127.0.0.1 (port %1) refused the password of "
                        "postgres: %2 Nothing was made or changed.")},
        {"copy", {QStringLiteral("copy"), file.databasePath(), QStringLiteral("--user"), QStringLiteral("postgres")},
         {kRolePassword, serverPassword},
         QStringLiteral("The database office_books was not made: the server 127.0.0.1 (port %1) refused the password of "
                        "postgres: %2 Nothing was made or changed.")},
        {"link", {QStringLiteral("link"), programFolder.path()}, {kRolePassword},
         QStringLiteral("The server 127.0.0.1 (port %1) refused the password of the role office for the database "
                        "office_books: %2 Nothing was changed.")},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.name);
        StandInServer refusing(StandInServer::Answer::AskForPassword, StandInServer::Listening::LoopbackTls);
        QProcess setup;
        start(setup,
              c.command
                  + QStringList{QStringLiteral("--database"), QStringLiteral("office_books"), QStringLiteral("--role"),
                                QStringLiteral("office"), QStringLiteral("--host"), refusing.host(),
                                QStringLiteral("--port"), refusing.port()},
              c.input, onStandIn());
        ASSERT_TRUE(setup.waitForFinished(60000));
        const QString output = QString::fromUtf8(setup.readAll());
        EXPECT_EQ(setup.exitCode(), 1) << qPrintable(output);
        EXPECT_TRUE(output.contains(QStringLiteral("kestrova-server-setup: ") + c.said.arg(refusing.port(), reason)
                                    + QLatin1Char('\n')))
            << qPrintable(output);
        EXPECT_EQ(output.count(QLatin1String("password authentication failed")), 1) << qPrintable(output);
        EXPECT_FALSE(output.contains(QLatin1String(serverPassword)));
        EXPECT_FALSE(output.contains(QLatin1String(kRolePassword)));
        EXPECT_EQ(leftInTemporaryFolder(), QStringList());
        EXPECT_EQ(ado::DataLink::read(linkPath).dataSource(), QStringLiteral("Kestrova.db"));
    }
}

}  // namespace
