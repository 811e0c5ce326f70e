#include "AdoTestDatabase.h"
#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"

#include <chrono>
#include <thread>

using namespace ado;

namespace {

// The write-back on a server database, where text columns compare ignoring
// letter case and a table without a key has nothing to locate a row by but
// its values: another program's changes that the collation hides are
// conflicts, every type of value read still matches itself, and a write on
// one of several alike rows changes that one alone.
class PostgresWriteBackTest : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (!PostgresTestServer::available())
            return;
        auto setup = database().connect();
        makeCustomerSchema(setup.get());
        PostgresTestServer::run(setup.get(), ado::postgresSchema(QStringLiteral(
            "CREATE TABLE Remark (Topic VARCHAR(20) COLLATE NOCASE, Body LONGTEXT COLLATE NOCASE,"
            " Amount CURRENCY);\n")));
    }

protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        if (IsSkipped())
            return;
        SharedDatabase::setBusyTimeout(300);
        other = database().connect();
        seed();
        connection.setCursorLocation(adUseClient);
        connection.Open(database().dataLink());
    }
    void TearDown() override
    {
        connection.Close();
        SharedDatabase::setBusyTimeout(3000);
    }

    void seed() const
    {
        PostgresTestServer::run(other.get(), QStringLiteral(
            "DELETE FROM customer; DELETE FROM rate; DELETE FROM remark;"
            "INSERT INTO customer (customercode, customername, credit, active, note, visits, since) VALUES "
            "('C1', 'Acme', 1.5, 0, 'memo text', 7, '2026-01-02 03:04:05'),"
            "('C2', NULL, NULL, NULL, NULL, NULL, NULL);"
            "INSERT INTO rate VALUES ('a1', 0.1), ('b2', NULL);"
            "INSERT INTO remark VALUES ('Same', 'x', 1.5), ('Same', 'x', 1.5), ('Gap', NULL, NULL), ('Gap', NULL, NULL)"));
    }

    void open(Recordset& rs, const QString& sql)
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic);
    }
    // As std::string, for readable failures.
    std::string scalar(const QString& sql) const { return PostgresTestServer::scalar(other.get(), sql).toStdString(); }
    void run(const QString& sql) const { PostgresTestServer::run(other.get(), sql); }

    PostgresTestServer::ConnectionPtr other;
    Connection connection;
};

// A change that only the case-insensitive collation overlooks is another
// program's change all the same: neither an edit nor a delete goes over it.
TEST_F(PostgresWriteBackTest, AChangeTheCollationOverlooksIsAConflict)
{
    const struct {
        const char* what;
        const char* table;
        const char* row;       // the first row of the table, as SQL
        const char* column;
        const char* theirs;    // SQL of the value the other program writes
        const char* edited;    // the field this program changes
        const char* conflict;  // a word of the message
    } cases[] = {
        {"letter case", "customer", "customercode = 'C1'", "customername", "'ACME'", "CustomerName", "changed"},
        {"a trailing blank", "customer", "customercode = 'C1'", "customername", "'Acme '", "CustomerName", "changed"},
        {"an invisible character", "customer", "customercode = 'C1'", "customername", "E'Acme\\u200B'",
         "CustomerName", "changed"},
        {"the letter case of a memo", "customer", "customercode = 'C1'", "note", "'MEMO TEXT'", "Note", "changed"},
        // The key itself: the record read is no longer there by its key.
        {"the letter case of a text key", "rate", "percent = 0.1", "code", "'A1'", "Percent", "deleted"},
    };
    for (const auto& c : cases) {
        for (bool deleting : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (deleting ? ", delete" : ", edit"));
            seed();
            const QString table = QString::fromLatin1(c.table);
            const QString row = QString::fromLatin1(c.row);
            const QString column = QString::fromLatin1(c.column);
            Recordset rs;
            open(rs, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
            const std::string count = scalar(QStringLiteral("SELECT count(*) FROM ") + table);
            run(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %4").arg(table, column, QString::fromLatin1(c.theirs), row));
            const std::string theirs = scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %3").arg(table, column, row));
            QString description;
            if (deleting) {
                EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }, &description), AdoErr::ProviderFailure);
            } else {
                rs.setValue(QString::fromLatin1(c.edited), QStringLiteral("0.5"));
                EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
                rs.CancelUpdate();
            }
            EXPECT_TRUE(description.contains(QLatin1String(c.conflict))) << description.toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT %2 FROM %1 WHERE %3").arg(table, column, row)), theirs);
            EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM ") + table), count);
        }
    }
}

// Each value as it was read still matches the row: numbers by their value
// (the Currency 1.5 stored as 1.5000), Null as Null, dates, booleans,
// memos and floating point as they came.
TEST_F(PostgresWriteBackTest, EveryKindOfValueReadStillMatchesItsRow)
{
    Recordset rs;
    open(rs, QStringLiteral("SELECT * FROM Customer ORDER BY CustomerCode"));
    const struct {
        const char* field;
        vb::Variant value;
        const char* stored;
    } cases[] = {
        {"CustomerName", vb::Variant(QStringLiteral("New name")), "New name"},
        {"Credit", vb::Variant(QStringLiteral("2.25")), "2.2500"},
        {"Active", vb::Variant(true), "-1"},
        {"Note", vb::Variant(QStringLiteral("another memo")), "another memo"},
        {"Visits", vb::Variant(qint32(8)), "8"},
        {"Since", vb::Variant(QStringLiteral("03-Feb-26 04:05:06")), "2026-02-03 04:05:06"},
    };
    for (const char* code : {"C1", "C2"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(code) + ": " + c.field);
            rs.MoveFirst();
            if (code[1] == '2')
                rs.MoveNext();
            ASSERT_EQ(rs.value(QStringLiteral("CustomerCode")), vb::Variant(QString::fromLatin1(code)));
            rs.setValue(QString::fromLatin1(c.field), c.value);
            EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), 0);
            EXPECT_EQ(scalar(QStringLiteral("SELECT %1 FROM customer WHERE customercode = '%2'")
                                 .arg(QString::fromLatin1(c.field).toLower(), QString::fromLatin1(code))),
                      c.stored);
        }
    }
    // A delete checks every value the row holds now.
    rs.MoveFirst();
    rs.Delete();
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM customer")), "0");

    // A double read back as it was, and a row read with Nulls, are deleted.
    Recordset rates;
    open(rates, QStringLiteral("SELECT * FROM Rate ORDER BY Code"));
    rates.setValue(QStringLiteral("Percent"), 0.2);
    rates.Update();
    rates.Delete();
    rates.MoveNext();
    rates.Delete();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM rate")), "0");
}

// A table with no key: an edit or a delete of one of two alike rows
// changes that one alone, Nulls among their values or not.
TEST_F(PostgresWriteBackTest, AWriteOnOneOfTwoAlikeRowsChangesOneRow)
{
    Recordset rs;
    open(rs, QStringLiteral("SELECT * FROM Remark ORDER BY Topic DESC"));
    ASSERT_EQ(rs.value(QStringLiteral("Topic")), vb::Variant(QStringLiteral("Same")));
    rs.setValue(QStringLiteral("Body"), QStringLiteral("ours"));
    rs.Update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(body, ',' ORDER BY body) FROM remark WHERE topic = 'Same'")),
              "ours,x");
    // The row changed is still the one this program shows.
    rs.setValue(QStringLiteral("Amount"), 3);
    rs.Update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(body || '/' || amount, ',' ORDER BY body) FROM remark "
                                    "WHERE topic = 'Same'")),
              "ours/3.0000,x/1.5000");
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM remark WHERE topic = 'Same'")), "1");

    rs.MoveNext();
    ASSERT_EQ(rs.value(QStringLiteral("Topic")), vb::Variant(QStringLiteral("Gap")));
    rs.setValue(QStringLiteral("Amount"), 1);
    rs.Update();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM remark WHERE topic = 'Gap' AND amount IS NULL")),
              "1");
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM remark WHERE topic = 'Gap'")), "1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM remark")), "2");
}

// Another program writes the alike rows and holds them until it commits:
// the write waits for it and then changes one of them, as they still match.
TEST_F(PostgresWriteBackTest, AWriteOnAlikeRowsWaitsForAnotherProgramsWriteOfThem)
{
    connection.Close();
    SharedDatabase::setBusyTimeout(5000);
    connection.Open(database().dataLink());
    Recordset rs;
    open(rs, QStringLiteral("SELECT Topic, Body FROM Remark WHERE Topic = 'Same'"));
    run(QStringLiteral("BEGIN; UPDATE remark SET amount = 2 WHERE topic = 'Same'"));
    std::thread commit([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        run(QStringLiteral("COMMIT"));
    });
    rs.setValue(QStringLiteral("Body"), QStringLiteral("ours"));
    const int updateError = errorNumberOf([&] { rs.Update(); });
    commit.join();
    EXPECT_EQ(updateError, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(body || '/' || amount, ',' ORDER BY body) FROM remark "
                                    "WHERE topic = 'Same'")),
              "ours/2.0000,x/2.0000");

    run(QStringLiteral("BEGIN; UPDATE remark SET amount = 3 WHERE topic = 'Same'"));
    std::thread again([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        run(QStringLiteral("COMMIT"));
    });
    rs.MoveFirst();
    const int deleteError = errorNumberOf([&] { rs.Delete(); });
    again.join();
    EXPECT_EQ(deleteError, 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM remark WHERE topic = 'Same'")), "1");
}

// Alike rows that another program deleted, or changed in a way the
// collation overlooks, are not there to write: the conflict, nothing changed.
TEST_F(PostgresWriteBackTest, AlikeRowsGoneOrChangedAreAConflict)
{
    Recordset rs;
    open(rs, QStringLiteral("SELECT * FROM Remark ORDER BY Topic DESC"));
    run(QStringLiteral("DELETE FROM remark WHERE topic = 'Same'"));
    QString description;
    rs.setValue(QStringLiteral("Body"), QStringLiteral("ours"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("deleted"))) << description.toStdString();
    rs.CancelUpdate();
    EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("deleted"))) << description.toStdString();

    rs.MoveLast();
    run(QStringLiteral("UPDATE remark SET topic = 'GAP'"));
    EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }), AdoErr::ProviderFailure);
    rs.setValue(QStringLiteral("Body"), QStringLiteral("ours"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(topic || '/' || coalesce(body, '-'), ',') FROM remark")),
              "GAP/-,GAP/-");
}

}  // namespace
