// A record's lines as a window read them, and the check of its save, with
// two connections on one database on both engines: machine B (gConnection)
// reads a return's lines; machine A (a connection of its own) changes them
// or deletes the return; B's check, inside its transaction, refuses as a
// record changed by another program. A save in flight holds the return:
// the other machine's check waits for it and then sees what it wrote.

#include "CoreTestDatabase.h"
#include "OtherMachine.h"

#include "core/data/LinesAsRead.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString kReturnTables = QStringLiteral(
    "CREATE TABLE Ret (ID VARCHAR(10) NOT NULL PRIMARY KEY, NOTE VARCHAR(20));\n"
    "CREATE TABLE RetLine (LineId INTEGER PRIMARY KEY AUTOINCREMENT, RET_ID VARCHAR(10), KIND VARCHAR(5), "
    "NAME VARCHAR(20), AMOUNT CURRENCY);\n"
    "INSERT INTO Ret (ID, NOTE) VALUES ('1', 'first');\n"
    "INSERT INTO Ret (ID, NOTE) VALUES ('2', 'second');\n"
    "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'A', 'นาย หนึ่ง', 30000);\n"
    "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'A', 'นาย สอง', 50000);\n"
    "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'B', 'นาย สอง', NULL);\n"
    "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('2', 'A', 'นาง อื่น', 1000);\n");

LinesAsRead::Source returnLines()
{
    return {QStringLiteral("Ret"), QStringLiteral("ID"),
            QStringLiteral("select * from RetLine where RET_ID = ? and KIND <> ?")};
}

class LinesAsReadTest : public ::testing::TestWithParam<TestEngine> {
public:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        m_busyTimeout = ado::SharedDatabase::busyTimeout();
        ado::SharedDatabase::setBusyTimeout(200);
        TestDatabase::Options options;
        options.engine = GetParam();
        options.sqlFiles.clear();
        options.sql = kReturnTables;
        db = std::make_unique<CoreTestDatabase>(options);
        machineA = std::make_unique<OtherMachine>(*db);
    }
    void TearDown() override
    {
        machineA.reset();
        db.reset();
        ado::SharedDatabase::setBusyTimeout(m_busyTimeout);
    }

    // B's check inside a transaction of its own, rolled back: the failure's
    // meaning, or nothing when it passed.
    std::optional<ado::FailureMeaning> checkOfB(const LinesAsRead& lines, bool deleting = false)
    {
        gConnection->BeginTrans();
        try {
            lines.check(*gConnection, deleting);
        } catch (const vb::Error& e) {
            gConnection->RollbackTrans();
            return ado::MeaningOf(e);
        }
        gConnection->RollbackTrans();
        return std::nullopt;
    }
    int count(const QString& sql) { return db->scalar(sql).toInt(); }

    std::unique_ptr<CoreTestDatabase> db;
    std::unique_ptr<OtherMachine> machineA;

private:
    int m_busyTimeout = 0;
};

}  // namespace

TEST_P(LinesAsReadTest, AnythingAnotherMachineChangedInTheLinesReadOrTheirReturnIsRefused)
{
    struct Case {
        const char* what;
        const char* a;  // what machine A wrote after B read
        bool refused;
    };
    const Case cases[] = {
        {"nothing", "UPDATE Ret SET NOTE = 'first' WHERE ID = '1'", false},
        {"the header's other fields", "UPDATE Ret SET NOTE = 'changed' WHERE ID = '1'", false},
        {"another return's lines", "UPDATE RetLine SET AMOUNT = 2000 WHERE RET_ID = '2'", false},
        {"a line outside the lines read", "UPDATE RetLine SET NAME = 'x' WHERE RET_ID = '1' AND KIND = 'B'", false},
        {"an amount", "UPDATE RetLine SET AMOUNT = 35000 WHERE RET_ID = '1' AND NAME = 'นาย หนึ่ง'", true},
        {"two amounts swapped, the sum the same",
         "UPDATE RetLine SET AMOUNT = 80000 - AMOUNT WHERE RET_ID = '1' AND KIND = 'A'", true},
        {"an amount emptied", "UPDATE RetLine SET AMOUNT = NULL WHERE RET_ID = '1' AND NAME = 'นาย หนึ่ง'", true},
        {"a name in other letters", "UPDATE RetLine SET NAME = 'นาย หนึ่ง ' WHERE RET_ID = '1' AND AMOUNT = 30000",
         true},
        {"a line removed", "DELETE FROM RetLine WHERE RET_ID = '1' AND AMOUNT = 50000", true},
        {"a line added", "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'A', 'นาง สาม', 1)", true},
        {"the same lines written again", "DELETE FROM RetLine WHERE RET_ID = '1' AND KIND = 'A';"
                                         "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'A', 'นาย หนึ่ง', 30000);"
                                         "INSERT INTO RetLine (RET_ID, KIND, NAME, AMOUNT) VALUES ('1', 'A', 'นาย สอง', 50000)",
         true},
        {"the return deleted with its lines", "DELETE FROM RetLine WHERE RET_ID = '1'; DELETE FROM Ret WHERE ID = '1'",
         true},
        {"the return deleted, its lines left", "DELETE FROM Ret WHERE ID = '1'", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db->run(QStringLiteral("DELETE FROM RetLine; DELETE FROM Ret;"));
        db->run(kReturnTables.section(QLatin1Char('\n'), 2));
        LinesAsRead b(returnLines());
        b.take(*gConnection, QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("B")});
        for (const QString& statement : QString::fromUtf8(c.a).split(QLatin1Char(';')))
            machineA->run(statement);
        const std::optional<ado::FailureMeaning> meaning = checkOfB(b);
        if (c.refused)
            EXPECT_EQ(meaning, ado::FailureMeaning::ChangedByAnother);
        else
            EXPECT_EQ(meaning, std::nullopt);
    }
}

TEST_P(LinesAsReadTest, NothingReadPassesAndAReadThatFailedRefuses)
{
    LinesAsRead b(returnLines());
    EXPECT_EQ(checkOfB(b), std::nullopt);
    // A read that fails half-way (here: its table is gone) leaves lines
    // the window does not know: a save over them is refused.
    LinesAsRead broken({QStringLiteral("Ret"), QStringLiteral("ID"), QStringLiteral("select * from NoSuchTable where X = ?")});
    EXPECT_THROW(broken.take(*gConnection, QStringLiteral("1")), vb::Error);
    EXPECT_THROW(broken.check(*gConnection), vb::Error);
    broken.forget();
    EXPECT_NO_THROW(broken.check(*gConnection));
}

TEST_P(LinesAsReadTest, TheLinesASaveWroteAreTheOnesItsNextCheckComparesWith)
{
    LinesAsRead b(returnLines());
    const std::vector<vb::Variant> lines{QStringLiteral("1"), QStringLiteral("B")};
    b.take(*gConnection, QStringLiteral("1"), lines);
    // A save undone keeps the lines read before it.
    gConnection->BeginTrans();
    b.check(*gConnection);
    gConnection->Execute(QStringLiteral("UPDATE RetLine SET AMOUNT = 31000 WHERE RET_ID = '1' AND AMOUNT = 30000"));
    b.readWritten(*gConnection, QStringLiteral("1"), lines);
    gConnection->RollbackTrans();
    b.dropWritten();
    EXPECT_EQ(checkOfB(b), std::nullopt);
    // A save done: its own lines are then the ones read.
    gConnection->BeginTrans();
    b.check(*gConnection);
    gConnection->Execute(QStringLiteral("UPDATE RetLine SET AMOUNT = 32000 WHERE RET_ID = '1' AND AMOUNT = 30000"));
    b.readWritten(*gConnection, QStringLiteral("1"), lines);
    gConnection->CommitTrans();
    b.keepWritten();
    EXPECT_EQ(checkOfB(b), std::nullopt);
    machineA->run(QStringLiteral("UPDATE RetLine SET AMOUNT = 33000 WHERE RET_ID = '1' AND AMOUNT = 32000"));
    EXPECT_EQ(checkOfB(b), ado::FailureMeaning::ChangedByAnother);
}

TEST_P(LinesAsReadTest, ASaveInFlightHoldsItsReturnButNotOthers)
{
    LinesAsRead b(returnLines());
    LinesAsRead other(returnLines());
    b.take(*gConnection, QStringLiteral("1"), {QStringLiteral("1"), QStringLiteral("B")});
    other.take(*gConnection, QStringLiteral("2"), {QStringLiteral("2"), QStringLiteral("B")});
    // A's save of return 1 is under way, as its own check leaves it: the
    // return held, one line written, nothing committed.
    machineA->begin();
    machineA->run(QStringLiteral("UPDATE Ret SET ID = ID WHERE ID = '1'"));
    machineA->run(QStringLiteral("UPDATE RetLine SET AMOUNT = 35000 WHERE RET_ID = '1' AND AMOUNT = 30000"));
    if (GetParam() == TestEngine::Postgres) {
        // B's check of the same return waits for A's save and gives up as
        // busy; a save of another return goes through meanwhile.
        EXPECT_EQ(checkOfB(b), ado::FailureMeaning::Busy);
        EXPECT_EQ(checkOfB(other), std::nullopt);
    } else {
        // The file takes one writer at a time: B's transaction waits and
        // gives up as busy, whatever it saves.
        EXPECT_THROW(gConnection->BeginTrans(), vb::Error);
    }
    machineA->commit();
    // Once A's save is in, B's check sees it.
    EXPECT_EQ(checkOfB(b), ado::FailureMeaning::ChangedByAnother);
    EXPECT_EQ(checkOfB(other), std::nullopt);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RetLine WHERE AMOUNT = 35000")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, LinesAsReadTest, bothEngines(), engineCaseName);
