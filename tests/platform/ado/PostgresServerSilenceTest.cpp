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
    explicit RecordingWatch(int giveUpAfter = -1) : m_giveUpAfter(giveUpAfter) {}
    bool waiting(const ado::ServerWaitState& state) override
    {
        states.push_back(state);
        // Once: the waits after it run to their answers.
        return m_giveUpAfter >= 0 && int(states.size()) == m_giveUpAfter + 1;
    }
    void ended() override { ++ends; }

    std::vector<ado::ServerWaitState> states;
    int ends = 0;

private:
    int m_giveUpAfter;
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
        ado::setServerDeadlines({std::chrono::milliseconds(3000), std::chrono::milliseconds(1000)});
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
    const std::optional<vb::Error> failure = failureOf([&] { insert(QStringLiteral("ZQB")); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerSilent) << failure->description().toStdString();
    const auto silence = ado::ServerSilenceOf(*failure);
    ASSERT_TRUE(silence);
    EXPECT_EQ(silence->seconds, 1);
    EXPECT_TRUE(silence->server.contains(database->name())) << silence->server.toStdString();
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
    ASSERT_TRUE(failureOf([&] { insert(QStringLiteral("ZQB")); }));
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
    ado::setServerDeadlines({std::chrono::milliseconds(3000), std::chrono::milliseconds(60000)});
    RecordingWatch watch(2);
    const WatchInForce inForce(&watch);
    relay->silenceAt("ZQB");
    const std::optional<vb::Error> failure = failureOf([&] { insert(QStringLiteral("ZQB")); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerWaitGivenUp) << failure->description().toStdString();
    ASSERT_EQ(watch.states.size(), 3u);
    EXPECT_EQ(watch.ends, 1);
    for (const ado::ServerWaitState& state : watch.states) {
        EXPECT_EQ(state.kind, ado::ServerWaitKind::Statement);
        EXPECT_EQ(state.deadline, 60000);
        EXPECT_TRUE(state.server.contains(database->name()));
    }
    EXPECT_LT(watch.states.front().waited, watch.states.back().waited);
    watch.states.clear();
    relay->forward();
    insert(QStringLiteral("C"));
    EXPECT_EQ(stored(), QStringLiteral("C"));
    // Waits answered within a slice of the watch are not heard.
    EXPECT_TRUE(watch.states.empty());
}

TEST_F(PostgresServerSilenceTest, AReadUnansweredFailsAsARead)
{
    insert(QStringLiteral("A"));
    relay->silenceAt("note");
    ado::Recordset rows;
    const std::optional<vb::Error> failure = failureOf([&] {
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
    ado::setServerDeadlines({std::chrono::milliseconds(1500), std::chrono::milliseconds(1000)});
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
        RecordingWatch watch(1);
        const WatchInForce inForce(&watch);
        ado::Connection connection;
        const std::optional<vb::Error> failure = failureOf([&] { connection.Open(link); });
        ASSERT_TRUE(failure);
        EXPECT_EQ(ado::MeaningOf(*failure), FailureMeaning::ServerConnectGivenUp)
            << failure->description().toStdString();
        ASSERT_FALSE(watch.states.empty());
        EXPECT_EQ(watch.states.front().kind, ado::ServerWaitKind::Connect);
        EXPECT_EQ(watch.ends, 1);
    }
    ado::setServerDeadlines(before);
}

}  // namespace
