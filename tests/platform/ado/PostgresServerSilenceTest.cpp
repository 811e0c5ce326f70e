#include "PostgresTestDatabase.h"
#include "PostgresTestServer.h"
#include "SilentRelay.h"
#include "StandInServer.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/ServerWait.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

using ado::FailureMeaning;

// What the watch heard of the waits: each state, and the ends.
class RecordingWatch final : public ado::ServerWaitWatch {
public:
    // Gives up the first wait that lasts `giveUpAt` milliseconds (none for -1).
    explicit RecordingWatch(qint64 giveUpAt = -1) : m_giveUpAt(giveUpAt) {}
    bool waiting(const ado::ServerWaitState& state) override
    {
        states.push_back(state);
        // Once: the waits after it run to their answers.
        if (m_giveUpAt < 0 || state.waited < m_giveUpAt)
            return false;
        m_giveUpAt = -1;
        return true;
    }
    void ended() override { ++ends; }

    std::vector<ado::ServerWaitState> states;
    int ends = 0;

private:
    qint64 m_giveUpAt;
};

// The watch of a test, in force while the object lives.
class WatchInForce {
public:
    explicit WatchInForce(ado::ServerWaitWatch* watch) : m_before(ado::setServerWaitWatch(watch)) {}
    ~WatchInForce() { ado::setServerWaitWatch(m_before); }
    WatchInForce(const WatchInForce&) = delete;
    WatchInForce& operator=(const WatchInForce&) = delete;

private:
    ado::ServerWaitWatch* m_before;
};

// The failure a step raises, as the windows read it.
std::optional<vb::Error> failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e;
    }
    return std::nullopt;
}

// A program's connection to a database of the test server through a
// relay that falls silent when told, with short deadlines.
class PostgresServerSilenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        before = ado::serverDeadlines();
        ado::setServerDeadlines(kRoomy);
        database = std::make_unique<PostgresTestDatabase>();
        const auto own = database->connect();
        PostgresTestServer::run(own.get(), QStringLiteral("CREATE TABLE note (code varchar(10) PRIMARY KEY)"));
        relay = std::make_unique<SilentRelay>();
        connection.Open(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres;"
                                       "SSL Mode=disable")
                            .arg(relay->host(), database->name()));
    }
    void TearDown() override
    {
        if (connection.State() == ado::adStateOpen)
            connection.Close();
        relay.reset();
        database.reset();
        if (PostgresTestServer::available())
            ado::setServerDeadlines(before);
    }

    // The deadline of the statement that meets the silence; the others
    // have room on a loaded machine.
    static constexpr ado::ServerDeadlines kRoomy{std::chrono::seconds(20), std::chrono::seconds(20)};
    static constexpr ado::ServerDeadlines kShort{std::chrono::seconds(20), std::chrono::seconds(1)};
    // `step` with the short deadline, its failure returned.
    std::optional<vb::Error> failureWithin(const ado::ServerDeadlines& deadlines, const std::function<void()>& step)
    {
        ado::setServerDeadlines(deadlines);
        const std::optional<vb::Error> failure = failureOf(step);
        ado::setServerDeadlines(kRoomy);
        return failure;
    }

    void insert(const QString& code)
    {
        connection.Execute(QStringLiteral("INSERT INTO note (code) VALUES (?)"), {vb::Variant(code)});
    }
    // The codes stored, as another program reads them.
    QString stored() const
    {
        const auto other = database->connect();
        return PostgresTestServer::scalar(other.get(),
                                          QStringLiteral("SELECT coalesce(string_agg(code, ',' ORDER BY code), '') FROM note"));
    }

    ado::ServerDeadlines before;
    std::unique_ptr<PostgresTestDatabase> database;
    std::unique_ptr<SilentRelay> relay;
    ado::Connection connection;
};

TEST_F(PostgresServerSilenceTest, AStatementUnansweredIsCancelledAtItsDeadlineAndTheNextOneReconnects)
{
    insert(QStringLiteral("A"));
    // The statement was prepared by the first insert: its values alone go out.
    relay->silenceAt("ZQB");
    const std::optional<vb::Error> failure = failureWithin(kShort, [&] { insert(QStringLiteral("ZQB")); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerSilent) << failure->description().toStdString();
    const auto silence = ado::ServerSilenceOf(*failure);
    ASSERT_TRUE(silence);
    EXPECT_EQ(silence->seconds, 1);
    EXPECT_EQ(silence->server, relay->host());
    EXPECT_EQ(stored(), QStringLiteral("A"));

    // The relay forwards new connections again: the next statement makes
    // one by itself and is stored once.
    relay->forward();
    insert(QStringLiteral("C"));
    EXPECT_EQ(stored(), QStringLiteral("A,C"));
}

TEST_F(PostgresServerSilenceTest, ATransactionCutByTheDeadlineWritesNothingAndTakesNoFurtherStatement)
{
    connection.BeginTrans();
    insert(QStringLiteral("A"));
    relay->silenceAt("ZQB");
    ASSERT_TRUE(failureWithin(kShort, [&] { insert(QStringLiteral("ZQB")); }));
    relay->forward();
    // Nothing after the cut runs on a fresh connection outside the
    // transaction: the statements fail until it is rolled back.
    const std::optional<vb::Error> after = failureOf([&] { insert(QStringLiteral("C")); });
    ASSERT_TRUE(after);
    EXPECT_EQ(ado::MeaningOf(*after), FailureMeaning::TransactionLost);
    connection.RollbackTrans();
    insert(QStringLiteral("D"));
    EXPECT_EQ(stored(), QStringLiteral("D"));
}

TEST_F(PostgresServerSilenceTest, TheWatchHearsTheWaitAndGivesItUp)
{
    ado::setServerDeadlines({std::chrono::seconds(20), std::chrono::seconds(60)});
    RecordingWatch watch(300);
    const WatchInForce inForce(&watch);
    relay->silenceAt("ZQB");
    const std::optional<vb::Error> failure = failureOf([&] { insert(QStringLiteral("ZQB")); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerWaitGivenUp) << failure->description().toStdString();
    ASSERT_GE(watch.states.size(), 2u);
    EXPECT_GE(watch.states.back().waited, 300);
    EXPECT_GE(watch.ends, 1);
    for (const ado::ServerWaitState& state : watch.states) {
        EXPECT_EQ(state.kind, ado::ServerWaitKind::Statement);
        EXPECT_EQ(state.deadline, 60000);
        EXPECT_EQ(state.server, relay->host());
    }
    relay->forward();
    insert(QStringLiteral("C"));
    EXPECT_EQ(stored(), QStringLiteral("C"));
}

TEST_F(PostgresServerSilenceTest, AReadUnansweredFailsAsARead)
{
    insert(QStringLiteral("A"));
    relay->silenceAt("note");
    ado::Recordset rows;
    const std::optional<vb::Error> failure = failureWithin(kShort, [&] {
        rows.Open(QStringLiteral("SELECT code FROM note"), connection, ado::adOpenStatic, ado::adLockReadOnly);
    });
    ASSERT_TRUE(failure);
    EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerSilent);
    relay->forward();
    rows.Open(QStringLiteral("SELECT code FROM note"), connection, ado::adOpenStatic, ado::adLockReadOnly);
    EXPECT_EQ(rows.Fields(0).Value().string(), QStringLiteral("A"));
}

// A server that takes the connection and never answers: the open keeps to
// the one connect deadline, or ends when the watch gives it up.
TEST(PostgresConnectDeadlineTest, AServerThatNeverAnswersIsGivenUpAtTheConnectDeadlineOrByTheWatch)
{
    const ado::ServerDeadlines before = ado::serverDeadlines();
    ado::setServerDeadlines({std::chrono::milliseconds(1500), std::chrono::seconds(20)});
    StandInServer silent(StandInServer::Answer::Hold);
    const QString link = QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=none;User ID=postgres;"
                                        "SSL Mode=disable")
                             .arg(silent.host());
    {
        ado::Connection connection;
        const std::optional<vb::Error> failure = failureOf([&] { connection.Open(link); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerNotOpened) << failure->description().toStdString();
    }
    {
        RecordingWatch watch(200);
        const WatchInForce inForce(&watch);
        ado::Connection connection;
        const std::optional<vb::Error> failure = failureOf([&] { connection.Open(link); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerConnectGivenUp)
            << failure->description().toStdString();
        ASSERT_FALSE(watch.states.empty());
        EXPECT_EQ(watch.states.back().kind, ado::ServerWaitKind::Connect);
        EXPECT_GE(watch.ends, 1);
    }
    ado::setServerDeadlines(before);
}

}  // namespace
