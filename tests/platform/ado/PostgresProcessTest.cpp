// Two programs on one server database: this test binary runs a second copy
// of itself as the other program (its work chosen by environment variables
// and done before any test runs).
#include "AdoTestDatabase.h"
#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

using namespace ado;

namespace {

// Checks what a server database holds after a program is killed during or after a batch, and how a
// write fares against another program's lock. The parent test starts its own executable with a
// task and a data link in the environment. The child's global set-up does that task, prints a
// marker line and sleeps; the parent waits for the marker, so it knows how far the child has come
// before it kills it. The outcome is then read over the parent's own server connection.
const char* const kTaskVariable = "KESTROVA_PG_CHILD";
const char* const kLinkVariable = "KESTROVA_PG_CHILD_LINK";
constexpr int kBatchRows = 400;

// Output to a pipe is held in a buffer, so without the flush the marker would stay in the sleeping
// child and waitForLine() would time out.
void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// The sleep is limited so that a child whose parent has gone still ends. _exit runs no
// destructors, so no open transaction is closed in good order on this way out either.
[[noreturn]] void waitToBeKilled()
{
    std::this_thread::sleep_for(std::chrono::seconds(60));
    _exit(3);
}

// A batch of new rows; the writer stops for good halfway when told to.
void writeBatch(Connection& connection, bool stopHalfway)
{
    // The condition is never true: the recordset gets its fields but no rows, and the batch holds
    // nothing but the new records.
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Customer WHERE 1 = 0"), connection, adOpenStatic, adLockBatchOptimistic);
    for (int i = 0; i < kBatchRows; ++i) {
        rs.AddNew();
        rs.setValue(QStringLiteral("CustomerCode"), QStringLiteral("K-%1").arg(i));
        rs.setValue(QStringLiteral("Credit"), i);
    }
    int written = 0;
    // Called from within UpdateBatch() as records are about to be written. With 400 rows the 200th
    // call prints the marker and does not return, so the kill falls inside the batch. When
    // stopHalfway is false the count is not even advanced.
    rs.onWillChangeRecord([&](EventReasonEnum, int) {
        if (stopHalfway && ++written == kBatchRows / 2) {
            say("mid");
            waitToBeKilled();
        }
    });
    rs.UpdateBatch();
}

int runChild(const QString& task, const QString& link)
{
    Connection connection;
    connection.Open(link);
    if (task == QLatin1String("batch-in-transaction")) {
        connection.BeginTrans();
        writeBatch(connection, true);
    } else if (task == QLatin1String("batch-alone")) {
        // No BeginTrans here: the test expects 0 rows for this task too, so UpdateBatch() has to
        // keep the batch whole by itself.
        writeBatch(connection, true);
    } else if (task == QLatin1String("batch-committed")) {
        connection.BeginTrans();
        writeBatch(connection, false);
        connection.CommitTrans();
        // Said only after CommitTrans() has returned, so the kill cannot come before the commit.
        say("committed");
        waitToBeKilled();
    } else if (task == QLatin1String("hold-lock")) {
        connection.BeginTrans();
        // The transaction stays open, so the lock on row C1 lasts until the server ends this
        // session.
        connection.Execute(QStringLiteral("UPDATE Customer SET Visits = 1 WHERE CustomerCode = 'C1'"));
        say("locked");
        waitToBeKilled();
    }
    return 0;
}

class ChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString task = qEnvironmentVariable(kTaskVariable);
        // Without a task this is the parent, and its tests run as usual.
        if (task.isEmpty())
            return;
        int code = 0;
        try {
            code = runChild(task, qEnvironmentVariable(kLinkVariable));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child failed: %s\n", e.what());
            code = 2;
        }
        std::fflush(stdout);
        // Leaves before any test starts; otherwise the child would run the process tests itself
        // and start children of its own. _exit does not flush stdio, hence the fflush before it.
        _exit(code);
    }
};

// Initialised before main, so the environment is registered by the time the tests run; GoogleTest
// owns the object and deletes it.
const auto* const kChildEnvironment = ::testing::AddGlobalTestEnvironment(new ChildEnvironment);

class PostgresProcessTest : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (PostgresTestServer::available())
            makeCustomerSchema(database().connect().get());
    }

protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        // A skip in the base set-up returns from that function only, so this one has to stop by
        // itself.
        if (IsSkipped())
            return;
        if (!QCoreApplication::instance()) {
            // QCoreApplication keeps references to argc and argv for its whole life, so they must
            // outlive this function.
            static int argc = 1;
            static char name[] = "test_platform_ado_server";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        server = database().connect();
        // Both rows are made afresh for each test: the lock test counts exactly these two and
        // needs C1 unlocked and unchanged.
        PostgresTestServer::run(server.get(), QStringLiteral(
            "DELETE FROM customer; INSERT INTO customer (customercode) VALUES ('C1'), ('C2')"));
    }

    static QString link()
    {
        return QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres")
            .arg(PostgresTestServer::socketFolder(), database().name());
    }

    void start(QProcess& child, const QString& task)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kTaskVariable), task);
        env.insert(QLatin1String(kLinkVariable), link());
        child.setProcessEnvironment(env);
        // One quick test to run, so that the child's set-up runs at all.
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                    {QStringLiteral("--gtest_filter=PostgresProcessTest.*")});
        ASSERT_TRUE(child.waitForStarted(10000));
    }

    void waitForLine(QProcess& child, const QByteArray& line)
    {
        // Output is gathered across reads because a marker may arrive in pieces or among
        // GoogleTest's own lines. The 20 seconds apply to each wait for new output, not to the
        // whole loop.
        QByteArray seen;
        while (!seen.contains(line)) {
            ASSERT_TRUE(child.waitForReadyRead(20000))
                << "the child did not say " << line.toStdString() << "; stderr: "
                << child.readAllStandardError().toStdString();
            seen += child.readAllStandardOutput();
        }
    }

    static void kill(QProcess& child)
    {
        child.kill();  // SIGKILL: no clean-up of any kind
        child.waitForFinished(10000);
    }

    QString scalar(const QString& sql) const { return PostgresTestServer::scalar(server.get(), sql); }

    std::unique_ptr<QCoreApplication> app;
    PostgresTestServer::ConnectionPtr server;
};

TEST_F(PostgresProcessTest, AProgramKilledInABatchLeavesAllOfItOrNone)
{
    // Killed at the 200th of 400 rows, both unfinished batches must leave 0; the committed one
    // must leave all 400.
    const struct {
        const char* task;
        const char* marker;
        int rowsLeft;
    } cases[] = {
        {"batch-in-transaction", "mid", 0},
        {"batch-alone", "mid", 0},
        {"batch-committed", "committed", kBatchRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.task);
        // Every case writes the same codes, K-0 to K-399, so earlier ones are cleared first. The C
        // collation makes the pattern match independent of the column's own collation.
        PostgresTestServer::run(server.get(), QStringLiteral("DELETE FROM customer WHERE customercode COLLATE \"C\" LIKE 'K-%'"));
        QProcess child;
        start(child, QLatin1String(c.task));
        waitForLine(child, c.marker);
        kill(child);
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM customer WHERE customercode COLLATE \"C\" LIKE 'K-%'")),
                  QString::number(c.rowsLeft));
    }
}

TEST_F(PostgresProcessTest, AWriteThatMeetsTheOtherProgramsLockFailsAndReadsGoOn)
{
    QProcess child;
    start(child, QStringLiteral("hold-lock"));
    waitForLine(child, "locked");

    const int before = SharedDatabase::busyTimeout();
    // The setting is shared by the whole process: it is lowered just while this connection opens,
    // then put back for whatever opens next.
    SharedDatabase::setBusyTimeout(200);
    Connection connection;
    connection.Open(link());
    SharedDatabase::setBusyTimeout(before);

    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Customer ORDER BY CustomerCode"), connection, adOpenKeyset, adLockOptimistic);
    EXPECT_EQ(rs.RecordCount(), 2);
    // The first record by code is C1, the very row the child has locked.
    rs.setValue(QStringLiteral("Visits"), 2);
    QString description;
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::Locked);
    EXPECT_TRUE(description.contains(QStringLiteral("locked"))) << description.toStdString();
    // The failed write keeps the edit pending, which lets the second Update() below send the same
    // value without setting it again.
    EXPECT_EQ(rs.EditMode(), adEditInProgress);

    kill(child);
    // The server ends the killed program's session and lets its lock go.
    const QString othersLocks = QStringLiteral("SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                                               "WHERE c.relname = 'customer' AND l.pid <> pg_backend_pid()");
    // The session's end is not immediate, so this polls up to 50 times, 100 ms apart, about 5
    // seconds. The query leaves out locks of the asking session itself.
    for (int i = 0; i < 50 && scalar(othersLocks) != QLatin1String("0"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rs.Update();
    // The child's uncommitted 1 is gone and the repeated write has stored 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT visits FROM customer WHERE customercode = 'C1'")), QStringLiteral("2"));
}

}  // namespace
