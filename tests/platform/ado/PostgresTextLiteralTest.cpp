/*
 * Checks that quoted text keeps its backslashes when the database's default setting would treat
 * them as escapes. The suite first changes that default and fills a small invoice table; each test
 * then opens a program connection, which starts under the changed default. A plain libpq
 * connection serves as the contrast, showing what a session gets when nothing overrides the
 * setting.
 */
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

namespace {

using namespace ado;

// A server whose database reads a backslash in a quoted text as an escape
// (standard_conforming_strings off, as older servers and some set-ups
// have it): the program's connections must still read every quoted text
// as written, so that a value the quoting helper wrapped cannot end early.
class PostgresTextLiteralTest : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (!PostgresTestServer::available())
            return;
        const auto admin = database().connect();
        // ALTER DATABASE ... SET reaches only sessions started later, so it has to run before the
        // tests connect; this admin session keeps the value it began with.
        PostgresTestServer::run(admin.get(),
                                QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off;"
                                               "CREATE TABLE invoice (invoiceno varchar(40) PRIMARY KEY, "
                                               "amount numeric(19,4));"
                                               "INSERT INTO invoice VALUES ('A1', 100), ('B2', 200), ('C3', 300)")
                                    .arg(PostgresTestServer::quoteIdentifier(database().name())));
    }

protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        // A skip in the base SetUp returns only from that function, so it must be asked for here
        // before opening a connection.
        if (IsSkipped())
            return;
        connection.Open(database().dataLink());
    }
    void TearDown() override { connection.Close(); }

    qint32 count(const QString& where)
    {
        // The condition is joined in as text on purpose, since a bound value would bypass the
        // quoting under test. COUNT(*) without grouping gives exactly one row, so the value is
        // read without an end check.
        Recordset rs;
        rs.Open(QStringLiteral("SELECT COUNT(*) AS n FROM invoice WHERE ") + where, connection, adOpenStatic,
                adLockReadOnly);
        return vb::CLng(rs.value(QStringLiteral("n")));
    }

    Connection connection;
};

TEST_F(PostgresTextLiteralTest, TheDatabaseDefaultReadsBackslashesAsEscapes)
{
    // What another program's connection gets: the setting this suite is about.
    const auto other = database().connect();
    EXPECT_EQ(PostgresTestServer::scalar(other.get(), QStringLiteral("SHOW standard_conforming_strings")),
              QStringLiteral("off"));
    // The server receives 'a\'b'. Read with escapes that is a'b, three characters; read as
    // written, the text would end after the backslash and the statement would fail.
    EXPECT_EQ(PostgresTestServer::scalar(other.get(), QStringLiteral("SELECT length('a\\'b')")),
              QStringLiteral("3"));
}

TEST_F(PostgresTextLiteralTest, AQuotedValueCannotWidenAFilter)
{
    // With quotes doubled, the first value is sent as 'A1\'') OR 1=1 --'. Under escape reading, \'
    // is a quote character and the next quote ends the text, leaving the rest as SQL. A lone
    // backslash would swallow the closing quote. The plain A1 proves that the filter can match,
    // which gives the zeros their meaning.
    const struct {
        const char* value;
        int matches;
    } cases[] = {
        {"A1\\') OR 1=1 --", 0},
        {"A1\\' OR 'x'='x", 0},
        {"\\", 0},
        {"A1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(count(QStringLiteral("invoiceno = ") + QuoteText(QString::fromUtf8(c.value))), c.matches);
    }
}

TEST_F(PostgresTextLiteralTest, BackslashesStayBackslashesBoundOrQuoted)
{
    // After C++ unescaping these are a path ending in a backslash, the four characters \n\t rather
    // than a line break and a tab, and a backslash right before a quote.
    const QStringList values{QStringLiteral("C:\\Kestrova\\"), QStringLiteral("\\n\\t"), QStringLiteral("x\\'y")};
    int n = 0;
    for (const QString& value : values) {
        SCOPED_TRACE(qPrintable(value));
        const QString bound = QStringLiteral("bound%1").arg(n);
        // The number moves on only here, so both keys of a round share it (bound0, quoted0), while
        // the prefixes keep the primary key unique.
        const QString quoted = QStringLiteral("quoted%1").arg(n++);
        connection.Execute(QStringLiteral("INSERT INTO invoice (invoiceno, amount) VALUES (?, 1)"),
                           {vb::Variant(bound + value)});
        connection.Execute(QStringLiteral("INSERT INTO invoice (invoiceno, amount) VALUES (") +
                           QuoteText(quoted + value) + QStringLiteral(", 1)"));
        for (const QString& key : {bound, quoted}) {
            Recordset rs;
            // Both rows are sought through quoted text, so the bound one is found only if quoting
            // yields the very value that was bound.
            rs.Open(QStringLiteral("SELECT invoiceno FROM invoice WHERE invoiceno = ") + QuoteText(key + value),
                    connection, adOpenStatic, adLockReadOnly);
            ASSERT_FALSE(rs.IsEOF()) << qPrintable(key);
            EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("invoiceno"))), key + value);
        }
    }
    // Another program reads what was stored as it was written.
    const auto other = database().connect();
    // The pattern avoids backslashes, which this session would read as escapes and LIKE treats
    // specially too. Only the first round's bound key starts with bound0.
    EXPECT_EQ(PostgresTestServer::scalar(
                  other.get(), QStringLiteral("SELECT invoiceno FROM invoice WHERE invoiceno LIKE 'bound0%'")),
              QStringLiteral("bound0C:\\Kestrova\\"));
}

}  // namespace
