// Two programs on one database, a file or a server's: this test binary runs
// a second copy of itself as the other program (the child's work is chosen
// by environment variables and done before any test runs).
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <unistd.h>

using namespace ado;

namespace {

// A test starts a second process of the same binary, hands it a task name and a connection string
// in two environment variables, and learns how far it has got from marker lines on its standard
// output. The child does its task in a global test environment's SetUp and leaves by _exit, so it
// never reaches the tests. The parent lets it finish or kills it at a marker, then checks through
// connections of its own what the database holds.
const char* const kTaskVariable = "KESTROVA_ADO_CHILD";
const char* const kChildDatabaseVariable = "KESTROVA_ADO_CHILD_DB";
constexpr int kBatchRows = 2000;

void say(const char* line)
{
    // Standard output to a pipe is buffered in full, so without the flush the marker would stay in
    // the child and the parent would wait in vain.
    std::printf("%s\n", line);
    std::fflush(stdout);
}

[[noreturn]] void waitToBeKilled()
{
    // The sleep bounds the life of a child nobody kills. _exit runs no destructors, so the open
    // Connection and Recordset get no chance to tidy up.
    std::this_thread::sleep_for(std::chrono::seconds(60));
    _exit(3);
}

// A batch of new rows; the writer stops for good at row 1000 when told to.
void writeBatch(Connection& connection, bool stopHalfway)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice WHERE 1 = 0"), connection, adOpenStatic,
            adLockBatchOptimistic);
    for (int i = 0; i < kBatchRows; ++i) {
        rs.AddNew();
        rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("K-%1").arg(i));
        rs.setValue(QStringLiteral("Amount"), i);
    }
    int written = 0;
    // Registered after the AddNew loop, so it counts only changes announced from here on. With
    // 2000 rows the 1000th call says "mid" from inside UpdateBatch and does not return, which
    // leaves the batch unfinished.
    rs.onWillChangeRecord([&](EventReasonEnum, int) {
        if (stopHalfway && ++written == kBatchRows / 2) {
            say("mid");
            waitToBeKilled();
        }
    });
    rs.UpdateBatch();
}

// The task names must match those the tests pass to start(); a name that matches no branch only
// opens the connection and returns 0.
int runChild(const QString& task, const QString& connectionString)
{
    Connection connection;
    connection.Open(connectionString);
    if (task == QLatin1String("change-first-row")) {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Invoice WHERE InvoiceNo = 'A-001'"), connection,
                adOpenKeyset, adLockOptimistic);
        rs.setValue(QStringLiteral("CustName"), QStringLiteral("Child"));
        rs.Update();
    } else if (task == QLatin1String("batch-in-transaction")) {
        connection.BeginTrans();
        writeBatch(connection, true);
    } else if (task == QLatin1String("batch-alone")) {
        // No transaction is begun here, yet the parent expects no rows left: the all-or-none
        // result has to come from UpdateBatch itself.
        writeBatch(connection, true);
    } else if (task == QLatin1String("batch-committed")) {
        connection.BeginTrans();
        writeBatch(connection, false);
        connection.CommitTrans();
        // Said only once CommitTrans has returned, so the kill falls after the commit and all 2000
        // rows must remain.
        say("committed");
        waitToBeKilled();
    } else if (task == QLatin1String("hold-lock")) {
        // A new row and a change to the first: SQLite locks the whole file
        // for them, a server that row.
        connection.BeginTrans();
        connection.Execute(QStringLiteral("INSERT INTO Invoice (InvoiceNo) VALUES ('LOCK')"));
        connection.Execute(QStringLiteral("UPDATE Invoice SET Copies = 9 WHERE InvoiceNo = 'A-001'"));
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
        if (task.isEmpty())
            return;
        int code = 0;
        try {
            code = runChild(task, qEnvironmentVariable(kChildDatabaseVariable));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "child failed: %s\n", e.what());
            code = 2;
        }
        std::fflush(stdout);
        // Without this the child would go on to run the tests its filter selects and start
        // children of its own.
        _exit(code);
    }
};

// Initialising this constant registers the environment before main runs the tests. GoogleTest owns
// the object, so it must not be deleted here.
const auto* const kChildEnvironment = ::testing::AddGlobalTestEnvironment(new ChildEnvironment);

class SharingProcess : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        // QCoreApplication keeps references to argc and argv, hence the statics, which outlive it.
        if (!QCoreApplication::instance()) {
            static int argc = 1;
            static char name[] = "test_platform_ado";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
    }

    // Starts the other program on the test's database.
    void start(QProcess& child, const QString& task)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kTaskVariable), task);
        env.insert(QLatin1String(kChildDatabaseVariable), db->connectionString());
        child.setProcessEnvironment(env);
        // One quick test to run, so that the child's set-up runs at all.
        child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                    {QStringLiteral("--gtest_filter=*SharingProcess.*")});
        // A failed ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_TRUE(child.waitForStarted(10000));
    }

    void waitForLine(QProcess& child, const QByteArray& line)
    {
        // Output can arrive in pieces, so it is gathered until the marker appears. The 20 seconds
        // apply to each wait for more output, not to the whole loop.
        QByteArray seen;
        while (!seen.contains(line)) {
            ASSERT_TRUE(child.waitForReadyRead(20000))
                << "the child did not say " << line.toStdString() << "; stderr: "
                << child.readAllStandardError().toStdString();
            seen += child.readAllStandardOutput();
        }
    }

    void kill(QProcess& child)
    {
        child.kill();  // SIGKILL: no clean-up of any kind
        // Waits for the process to be gone, since the system drops its file locks only when it
        // ends.
        child.waitForFinished(10000);
    }

    // A server ends a killed program's session, and lets its locks go, once
    // it sees the connection closed: waits for that.
    void waitForTheServerToLetGo()
    {
        if (GetParam() != TestEngine::Postgres)
            return;
        const QString othersLocks = QStringLiteral(
            "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
            "WHERE c.relname = 'invoice' AND l.pid <> pg_backend_pid()");
        // Polls up to 100 times, 100 ms apart, so about ten seconds; after that it returns without
        // failing and leaves the verdict to the caller's checks.
        for (int i = 0; i < 100 && db->scalar(othersLocks) != QLatin1String("0"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    std::unique_ptr<AdoTestDatabase> db;
    std::unique_ptr<QCoreApplication> app;
};

}  // namespace

TEST_P(SharingProcess, TheSecondWriteOfARowTheOtherProgramChangedFailsAndLosesNothing)
{
    Connection connection;
    connection.Open(db->connectionString());
    Recordset rs;
    // Opened before the child starts, so the recordset holds the first row as it stood before the
    // child's change; that is what makes the later Update conflict.
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset,
            adLockOptimistic);

    QProcess child;
    start(child, QStringLiteral("change-first-row"));
    ASSERT_TRUE(child.waitForFinished(20000));
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardError().toStdString();

    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Parent"));
    QString description;
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("changed"))) << description.toStdString();
    // The other program's change stands; this one's is still pending.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = 'A-001'")),
              QStringLiteral("Child"));
    EXPECT_EQ(rs.EditMode(), adEditInProgress);
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Parent")));
    // Read again, the row shows the other program's value and can be changed.
    rs.CancelUpdate();
    // Without reading again, the recordset would still hold the old values and the next Update
    // would conflict as before.
    rs.Requery();
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Child")));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Parent"));
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = 'A-001'")),
              QStringLiteral("Parent"));
}

TEST_P(SharingProcess, AProgramKilledInABatchLeavesAllOfItOrNone)
{
    struct Case {
        const char* task;
        const char* marker;
        int rowsLeft;
    };
    const Case cases[] = {
        {"batch-in-transaction", "mid", 0},
        {"batch-alone", "mid", 0},
        {"batch-committed", "committed", kBatchRows},
    };
    // The server's LIKE takes no case-insensitive collation: the batch's
    // rows by the first two letters there.
    const QString batchRows = db->sql(QStringLiteral("InvoiceNo LIKE 'K-%'"), QStringLiteral("left(InvoiceNo, 2) = 'K-'"));
    for (const Case& c : cases) {
        // Clears what an earlier case left, so each count covers one batch only.
        db->run(QStringLiteral("DELETE FROM Invoice WHERE ") + batchRows);
        QProcess child;
        start(child, QLatin1String(c.task));
        waitForLine(child, c.marker);
        kill(child);
        waitForTheServerToLetGo();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE ") + batchRows),
                  QString::number(c.rowsLeft))
            << c.task;
        if (GetParam() == TestEngine::Sqlite) {
            EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
        // A new connection must be able to write at once, which shows that the killed child left
        // no lock behind.
        Connection after;
        after.Open(db->connectionString());
        after.Execute(QStringLiteral("INSERT INTO Invoice (InvoiceNo) VALUES ('AFTER')"));
        after.Execute(QStringLiteral("DELETE FROM Invoice WHERE InvoiceNo = 'AFTER'"));
    }
}

TEST_P(SharingProcess, AWriteThatMeetsTheOtherProgramsLockFailsAndReadsGoOn)
{
    QProcess child;
    start(child, QStringLiteral("hold-lock"));
    waitForLine(child, "locked");

    // The 200 ms wait is in force only while this connection opens; the former value is put back
    // for later ones.
    const int before = SharedDatabase::busyTimeout();
    SharedDatabase::setBusyTimeout(200);
    Connection connection;
    connection.Open(db->connectionString());
    SharedDatabase::setBusyTimeout(before);

    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice"), connection, adOpenKeyset, adLockOptimistic);
    EXPECT_EQ(rs.RecordCount(), 3);  // the other program's row is not committed
    rs.setValue(QStringLiteral("Qty"), 1);
    QString description;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::Locked);
    // The child holds its lock for up to 60 seconds, so ending within 10 shows that the Update
    // gave up instead of waiting it out.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_TRUE(description.contains(QStringLiteral("locked"))) << description.toStdString();
    EXPECT_EQ(rs.EditMode(), adEditInProgress);

    kill(child);
    waitForTheServerToLetGo();
    // The edit is still pending after the failure, so the same Update goes through with no value
    // set again.
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 'LOCK'")),
              QStringLiteral("0"));
    // Qty 1 is the parent's write; Copies is 3 and not the child's 9, because the kill undid the
    // uncommitted change.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT Qty || '/' || Copies FROM Invoice WHERE InvoiceNo = 'A-001'")),
              QStringLiteral("1/3"));
}

// The prefix makes the full names start with "Engines/SharingProcess.", which the child's filter
// matches through its leading star.
INSTANTIATE_TEST_SUITE_P(Engines, SharingProcess, bothEngines(), engineCaseName);
