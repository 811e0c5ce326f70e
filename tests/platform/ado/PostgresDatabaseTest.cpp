#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerLink.h"
#include "platform/vb/Error.h"

#include <libpq-fe.h>

#include <QElapsedTimer>
#include <QThread>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using ado::AdoErr::Locked;
using ado::AdoErr::ProviderFailure;
using ado::SqlValue;

// The engine on a suite database holding the dialect's functions and a
// table made from the shipped schema's SQLite form.
class PostgresDatabaseTest : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (!PostgresTestServer::available())
            return;
        makeCustomerSchema(database().connect().get());
    }

protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        if (IsSkipped())
            return;
        ado::SharedDatabase::setBusyTimeout(300);
        m_db = ado::PostgresDatabase::open(parameters(), name());
        m_db->exec(QStringLiteral("DELETE FROM customer"));
    }
    void TearDown() override { ado::SharedDatabase::setBusyTimeout(3000); }

    static ado::ServerParameters parameters(const QString& databaseName = database().name())
    {
        ado::ServerLink link;
        link.setHost(PostgresTestServer::socketFolder());
        link.setDatabase(databaseName);
        link.setUser(QStringLiteral("postgres"));
        return link.parameters(QString());
    }
    static ado::DatabaseName name(const QString& databaseName = database().name())
    {
        return {databaseName, PostgresTestServer::socketFolder()};
    }

    void addCustomer(const QString& code, const SqlValue& credit = SqlValue::integer(0))
    {
        m_db->execute(QStringLiteral("INSERT INTO customer (customercode, customername, credit) VALUES (?, ?, ?)"),
                      {SqlValue::text(code), SqlValue::text(QStringLiteral("ร้าน ") + code), credit});
    }

    int failureOf(const QString& sql)
    {
        try {
            m_db->execute(sql, {});
        } catch (const vb::Error& e) {
            return e.number();
        }
        return 0;
    }

    std::shared_ptr<ado::PostgresDatabase> m_db;
};

TEST_F(PostgresDatabaseTest, OneConnectionPerServerDatabaseIsShared)
{
    EXPECT_EQ(ado::PostgresDatabase::open(parameters(), name()), m_db);
    EXPECT_EQ(m_db->dialect(), ado::SharedDatabase::Dialect::PostgreSql);
    EXPECT_TRUE(m_db->rowLocator(QStringLiteral("customer")).isEmpty());
}

TEST_F(PostgresDatabaseTest, ReadsValuesOfEachKindAsSqliteKeepsThem)
{
    addCustomer(QStringLiteral("C1"), SqlValue::real(1234.5));
    addCustomer(QStringLiteral("C2"), SqlValue::integer(100));
    m_db->execute(QStringLiteral("UPDATE customer SET visits = ?, since = ? WHERE customercode = ?"),
                  {SqlValue::integer(7), SqlValue::text(QStringLiteral("2024-01-31 00:00:00")),
                   SqlValue::text(QStringLiteral("c1"))});

    ado::Statement read = m_db->prepare(QStringLiteral(
        "SELECT customercode, credit, active, note, visits, since, customerid FROM customer ORDER BY customercode"));
    ASSERT_EQ(read.columnCount(), 7);
    ASSERT_TRUE(read.step());
    EXPECT_EQ(read.value(0).toText(), QStringLiteral("C1"));
    EXPECT_EQ(read.value(1).kind(), SqlValue::Kind::Real);
    EXPECT_EQ(read.value(1).real(), 1234.5);
    EXPECT_EQ(read.value(2).kind(), SqlValue::Kind::Integer);
    EXPECT_EQ(read.value(2).integer(), -1);
    EXPECT_TRUE(read.value(3).isNull());
    EXPECT_EQ(read.value(4).integer(), 7);
    EXPECT_EQ(read.value(5).toText(), QStringLiteral("2024-01-31 00:00:00"));
    EXPECT_EQ(read.value(6).kind(), SqlValue::Kind::Integer);
    ASSERT_TRUE(read.step());
    // A whole amount comes back as an integer, as from SQLite's numeric affinity.
    EXPECT_EQ(read.value(1).kind(), SqlValue::Kind::Integer);
    EXPECT_EQ(read.value(1).integer(), 100);
    EXPECT_FALSE(read.step());
}

// Numbers come back as SQLite keeps them: whole ones as integers, the
// others as the double strtod makes of the server's text, also where the
// digits do not fit the quick path.
TEST_F(PostgresDatabaseTest, NumbersReadAsStrtodReadsTheirText)
{
    const struct {
        const char* value;  // as the server writes it
        const char* type;
    } cases[] = {
        {"0", "numeric"},
        {"-0.0000", "numeric(19,4)"},
        {"1234.5000", "numeric(19,4)"},
        {"-0.0875", "numeric(19,4)"},
        {"0.1", "numeric"},
        {"123456789012.3456", "numeric(19,4)"},
        {"99999999999999.9999", "numeric(19,4)"},
        {"9007199254740.9931", "numeric"},
        {"-92233720368547.7580", "numeric"},
        {"12345678901234567890.5", "numeric"},
        {"123456789012345678901234", "numeric"},
        {"0.000000000000000000000000001", "numeric"},
        // Trailing zeros of the fraction count for nothing, however many.
        {"123456789012345.50000000", "numeric"},
        {"12345678901234567.8000", "numeric"},
        {"123456789012345678.9000", "numeric"},
        {"1000000000000000000.0000", "numeric"},
        {"-5.00000000000000000000", "numeric"},
        {"0.10000000000000000000000", "numeric"},
        {"NaN", "numeric"},
        {"-9223372036854775808", "int8"},
        {"9223372036854775807", "int8"},
        {"-2147483648", "int4"},
        {"-32768", "int2"},
        {"123456789012345678", "int8"},
        {"2.5", "float8"},
        {"-1e-300", "float8"},
        {"1.7976931348623157e+308", "float8"},
        {"-Infinity", "float8"},
        {"NaN", "float8"},
        {"0.1", "float4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ado::Statement read = m_db->prepare(QStringLiteral("SELECT '%1'::%2").arg(QLatin1String(c.value), QLatin1String(c.type)));
        ASSERT_TRUE(read.step());
        const SqlValue value = read.value(0);
        char* end = nullptr;
        errno = 0;
        const long long whole = std::strtoll(c.value, &end, 10);
        const bool fraction = *end == '.' && QByteArray(end + 1).count('0') != qsizetype(std::strlen(end + 1));
        if (errno == 0 && end != c.value && (*end == '\0' || (*end == '.' && !fraction))) {
            ASSERT_EQ(value.kind(), SqlValue::Kind::Integer);
            EXPECT_EQ(value.integer(), whole);
        } else {
            ASSERT_EQ(value.kind(), SqlValue::Kind::Real);
            const double expected = std::strtod(c.value, nullptr);
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(value.real()));
            } else {
                EXPECT_EQ(value.real(), expected);
            }
        }
    }
}

// A database made by an older program gets this program's functions when
// it is opened; one that has them is left as it is.
TEST_F(PostgresDatabaseTest, AnOlderDatabasesFunctionsAreBroughtUpToDateWhenOpened)
{
    const auto other = database().connect();
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DROP AGGREGATE jet_sum(double precision);"
        "CREATE OR REPLACE FUNCTION jet_functions_version() RETURNS text LANGUAGE sql AS $$ SELECT 'older'::text $$"));
    m_db.reset();
    m_db = ado::PostgresDatabase::open(parameters(), name());
    EXPECT_EQ(PostgresTestServer::scalar(other.get(), QStringLiteral("SELECT jet_functions_version()")),
              ado::jet::postgresFunctionsVersion());
    ado::Statement sum = m_db->prepare(QStringLiteral("SELECT jet_sum(x) FROM (VALUES (1.5::float8), (2.25)) v(x)"));
    ASSERT_TRUE(sum.step());
    EXPECT_EQ(sum.value(0).real(), 3.75);
}

// A database without the tables asked for is refused before anything goes
// into it: none of the dialect's functions, no collation. Once it has them
// it opens and gets both.
TEST_F(PostgresDatabaseTest, ADatabaseWithoutTheTablesAskedForIsRefusedUntouched)
{
    const PostgresTestDatabase other;
    const auto server = other.connect();
    const QString functions = QStringLiteral("SELECT count(*) FROM pg_proc WHERE proname LIKE 'jet\\_%'");
    const QString collation = QStringLiteral("SELECT count(*) FROM pg_collation WHERE collname = 'jet_thai'");
    const ado::RequiredTables required{{QStringLiteral("Company"), {QStringLiteral("COMPANY_ID")}},
                                       {QStringLiteral("LOGIN"), {QStringLiteral("USERNAME")}}};
    const struct {
        const char* what;
        QString sql;
        ado::Shortfall missing;
    } cases[] = {
        {"an empty database", QString(), {{QStringLiteral("Company"), {}}, {QStringLiteral("LOGIN"), {}}}},
        {"one table of two", QStringLiteral("CREATE TABLE company (company_id varchar(10))"),
         {{QStringLiteral("LOGIN"), {}}}},
        {"a table without the column", QStringLiteral("CREATE TABLE login (name varchar(15))"),
         {{QStringLiteral("LOGIN"), {QStringLiteral("USERNAME")}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.sql.isEmpty())
            PostgresTestServer::run(server.get(), c.sql);
        try {
            ado::PostgresDatabase::open(parameters(other.name()), name(other.name()), required);
            ADD_FAILURE() << "opened";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), ProviderFailure);
            EXPECT_EQ(ado::MeaningOf(e), ado::FailureMeaning::NotProgramDatabase);
            EXPECT_EQ(ado::DatabaseOf(e).database, other.name());
            EXPECT_EQ(ado::DatabaseOf(e).host, PostgresTestServer::socketFolder());
            EXPECT_EQ(ado::ShortfallOf(e), c.missing) << qPrintable(e.description());
        }
        EXPECT_EQ(PostgresTestServer::scalar(server.get(), functions), QStringLiteral("0"));
        EXPECT_EQ(PostgresTestServer::scalar(server.get(), collation), QStringLiteral("0"));
    }
    PostgresTestServer::run(server.get(), QStringLiteral("ALTER TABLE login ADD COLUMN username varchar(15)"));
    EXPECT_NE(ado::PostgresDatabase::open(parameters(other.name()), name(other.name()), required), nullptr);
    EXPECT_NE(PostgresTestServer::scalar(server.get(), functions), QStringLiteral("0"));
    EXPECT_EQ(PostgresTestServer::scalar(server.get(), collation), QStringLiteral("1"));
}

TEST_F(PostgresDatabaseTest, ColumnOriginsCarryTheSchemasDeclaredTypes)
{
    ado::Statement read = m_db->prepare(QStringLiteral(
        "SELECT customerid, customercode, credit, active, note, visits, since, customercode || 'x' AS expr FROM customer"));
    const struct {
        const char* column;
        const char* declared;
        bool notNull;
        bool primaryKey;
        bool autoIncrement;
    } cases[] = {
        {"customerid", "INTEGER", true, true, true},
        {"customercode", "VARCHAR(10)", true, false, false},
        {"credit", "CURRENCY", false, false, false},
        {"active", "BOOLEAN", false, false, false},
        {"note", "LONGTEXT", false, false, false},
        {"visits", "SMALLINT", false, false, false},
        {"since", "DATETIME", false, false, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const ado::ColumnOrigin origin = read.origin(i++);
        EXPECT_EQ(origin.table, QStringLiteral("customer"));
        EXPECT_EQ(origin.column, QLatin1String(c.column));
        EXPECT_EQ(origin.declaredType, QLatin1String(c.declared));
        EXPECT_EQ(origin.notNull, c.notNull);
        EXPECT_EQ(origin.primaryKey, c.primaryKey);
        EXPECT_EQ(origin.autoIncrement, c.autoIncrement);
        EXPECT_TRUE(origin.inMainDatabase);
    }
    EXPECT_TRUE(read.origin(7).table.isEmpty());
}

TEST_F(PostgresDatabaseTest, FailuresCarryTheProvidersNumbers)
{
    addCustomer(QStringLiteral("C1"));
    const struct {
        const char* sql;
        int number;
    } cases[] = {
        {"INSERT INTO customer (customercode) VALUES ('c1')", ProviderFailure},
        {"INSERT INTO customer (customername) VALUES ('x')", ProviderFailure},
        {"SELECT * FROM nosuchtable", ado::AdoErr::UnknownTable},
        {"SELECT nosuchcolumn FROM customer", ado::AdoErr::UnknownColumn},
        {"SELECT FROM WHERE", ado::AdoErr::SyntaxError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(failureOf(QLatin1String(c.sql)), c.number);
    }
    try {
        addCustomer(QStringLiteral("c1"));
        FAIL() << "a second row with the same code was written";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(ado::IsKeyViolation(e)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("customer.customercode")));
        EXPECT_FALSE(e.description().contains(QStringLiteral("ร้าน")));  // no bound values
    }
}

// A failing statement undoes itself alone: the transaction goes on and
// what it wrote before and after is committed.
TEST_F(PostgresDatabaseTest, AFailingStatementLeavesTheTransactionUsable)
{
    int owner = 0;
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C1"));
    EXPECT_THROW(addCustomer(QStringLiteral("C1")), vb::Error);
    EXPECT_THROW(m_db->prepare(QStringLiteral("SELECT nosuch FROM customer")), vb::Error);
    // More values than libpq sends: refused before it reaches the server.
    QStringList marks;
    for (int i = 0; i < 70000; ++i)
        marks << QStringLiteral("?");
    EXPECT_THROW(m_db->prepare(QStringLiteral("SELECT coalesce(%1)").arg(marks.join(QLatin1Char(',')))), vb::Error);
    addCustomer(QStringLiteral("C2"));
    m_db->commitTransaction(&owner);
    ado::Statement count = m_db->prepare(QStringLiteral("SELECT count(*) FROM customer"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.value(0).integer(), 2);
}

// A placeholder whose type nothing tells is taken as text, also when the
// statement is first prepared inside a transaction.
TEST_F(PostgresDatabaseTest, AnUntypedPlaceholderIsTextInsideATransactionToo)
{
    int owner = 0;
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C1"));
    ado::Statement check = m_db->prepare(QStringLiteral("SELECT ? IS NULL, count(*) FROM customer"));
    check.bind(1, SqlValue::text(QStringLiteral("x")));
    ASSERT_TRUE(check.step());
    EXPECT_EQ(check.value(0).integer(), 0);
    EXPECT_EQ(check.value(1).integer(), 1);
    check.reset();
    m_db->commitTransaction(&owner);
    EXPECT_FALSE(m_db->inEngineTransaction());
}

// A statement that waits past the lock timeout inside a transaction fails
// as locked and undoes itself alone: what the transaction wrote before and
// after it is committed.
TEST_F(PostgresDatabaseTest, ALockedStatementInsideATransactionUndoesItselfAlone)
{
    addCustomer(QStringLiteral("C1"));
    const auto other = database().connect();
    PostgresTestServer::run(other.get(), QStringLiteral("BEGIN; UPDATE customer SET visits = 1 WHERE customercode = 'C1'"));
    int owner = 0;
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C2"));
    try {
        m_db->execute(QStringLiteral("UPDATE customer SET visits = 2"), {});
        FAIL() << "the locked row was written";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), Locked);
    }
    addCustomer(QStringLiteral("C3"));
    m_db->commitTransaction(&owner);
    PostgresTestServer::run(other.get(), QStringLiteral("ROLLBACK"));
    EXPECT_EQ(PostgresTestServer::scalar(other.get(), QStringLiteral(
                  "SELECT string_agg(customercode || ':' || coalesce(visits, 0), ',' ORDER BY customercode) FROM customer")),
              QStringLiteral("C1:0,C2:0,C3:0"));
}

TEST_F(PostgresDatabaseTest, RollingBackATransactionAndASavepoint)
{
    int owner = 0;
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C1"));
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C2"));
    m_db->rollbackTransaction(&owner);
    m_db->commitTransaction(&owner);
    m_db->beginTransaction(&owner);
    addCustomer(QStringLiteral("C3"));
    m_db->rollbackTransaction(&owner);
    EXPECT_FALSE(m_db->inEngineTransaction());
    ado::Statement codes = m_db->prepare(QStringLiteral("SELECT string_agg(customercode, ',') FROM customer"));
    ASSERT_TRUE(codes.step());
    EXPECT_EQ(codes.value(0).toText(), QStringLiteral("C1"));
}

// Several statements in one text take effect whole or not at all.
TEST_F(PostgresDatabaseTest, SeveralStatementsRunWholeOrNotAtAll)
{
    EXPECT_EQ(m_db->execute(QStringLiteral("INSERT INTO customer (customercode) VALUES (?); "
                                           "INSERT INTO customer (customercode) VALUES ('a;b')"),
                            {SqlValue::text(QStringLiteral("C1"))}),
              2);
    EXPECT_THROW(m_db->execute(QStringLiteral("INSERT INTO customer (customercode) VALUES ('C2'); "
                                              "INSERT INTO customer (customercode) VALUES ('c1')"),
                               {}),
                 vb::Error);
    ado::Statement count = m_db->prepare(QStringLiteral("SELECT count(*) FROM customer"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.value(0).integer(), 2);
}

// The server refuses a prepared query whose columns changed; after DDL the
// same text is prepared again and reads the new structure.
TEST_F(PostgresDatabaseTest, StatementsPreparedBeforeAChangeOfStructureReadTheNewOne)
{
    m_db->exec(QStringLiteral("CREATE TABLE scratch (a integer)"));
    m_db->exec(QStringLiteral("INSERT INTO scratch VALUES (1)"));
    const QString read = QStringLiteral("SELECT * FROM scratch");
    EXPECT_EQ(m_db->prepare(read).columnCount(), 1);
    m_db->exec(QStringLiteral("ALTER TABLE scratch ADD b varchar(7)"));
    ado::Statement again = m_db->prepare(read);
    ASSERT_EQ(again.columnCount(), 2);
    EXPECT_EQ(again.origin(1).declaredType, QStringLiteral("VARCHAR(7)"));
    EXPECT_TRUE(again.step());
    m_db->exec(QStringLiteral("DROP TABLE scratch"));
}

// Another program changes a table's structure (a newer program's upgrade):
// a statement prepared before fails once, and is prepared anew next time.
TEST_F(PostgresDatabaseTest, AChangeOfStructureByAnotherProgramFailsOnceThenReadsTheNewOne)
{
    m_db->exec(QStringLiteral("CREATE TABLE scratch (a integer)"));
    m_db->exec(QStringLiteral("INSERT INTO scratch VALUES (1)"));
    const QString read = QStringLiteral("SELECT * FROM scratch");
    {
        ado::Statement first = m_db->prepare(read);
        EXPECT_TRUE(first.step());
    }
    const auto other = database().connect();
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE scratch ADD b varchar(7)"));
    {
        ado::Statement stale = m_db->prepare(read);
        EXPECT_THROW(stale.step(), vb::Error);
    }
    ado::Statement again = m_db->prepare(read);
    ASSERT_EQ(again.columnCount(), 2);
    EXPECT_TRUE(again.step());
    m_db->exec(QStringLiteral("DROP TABLE scratch"));
}

TEST_F(PostgresDatabaseTest, ARowLockedByAnotherProgramPastTheTimeoutIsLocked)
{
    addCustomer(QStringLiteral("C1"));
    const auto other = database().connect();
    PostgresTestServer::run(other.get(), QStringLiteral("BEGIN; UPDATE customer SET visits = 1"));
    QElapsedTimer timer;
    timer.start();
    try {
        m_db->execute(QStringLiteral("UPDATE customer SET visits = 2"), {});
        FAIL() << "the locked row was written";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), Locked);
    }
    EXPECT_GE(timer.elapsed(), 250);
    PostgresTestServer::run(other.get(), QStringLiteral("ROLLBACK"));
}

TEST_F(PostgresDatabaseTest, TheCatalogueDescribesTablesKeysAndObjects)
{
    const auto table = m_db->catalogTable(QStringLiteral("CUSTOMER"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name, QStringLiteral("customer"));
    ASSERT_EQ(table->columns.size(), 8);
    EXPECT_TRUE(table->columns[0].autoIncrement);
    EXPECT_EQ(table->columns[0].type, ado::adInteger);
    EXPECT_EQ(table->columns[1].declaredType, QStringLiteral("VARCHAR(10)"));
    EXPECT_EQ(table->columns[1].definedSize, 10);
    EXPECT_EQ(table->columns[1].collation, QStringLiteral("NOCASE"));
    EXPECT_FALSE(table->columns[1].nullable);
    EXPECT_EQ(table->columns[3].type, ado::adCurrency);
    EXPECT_EQ(table->columns[3].defaultValue, QStringLiteral("0"));
    EXPECT_EQ(table->columns[4].defaultValue, QStringLiteral("-1"));
    ASSERT_EQ(table->indexes.size(), 2);
    EXPECT_EQ(table->indexes[0].name, QStringLiteral("PrimaryKey"));
    EXPECT_EQ(table->indexes[0].columns, QStringList{QStringLiteral("customerid")});
    EXPECT_TRUE(table->indexes[1].unique);
    EXPECT_EQ(table->indexes[1].columns, QStringList{QStringLiteral("customercode")});
    EXPECT_FALSE(m_db->catalogTable(QStringLiteral("nosuch")));

    // The auto-number, and beside it the unique code for a reading that
    // leaves the auto-number out.
    const ado::TableKeys customerKeys = m_db->keysOf(QStringLiteral("Customer"));
    EXPECT_TRUE(customerKeys.autoNumber);
    EXPECT_EQ(customerKeys.uniqueKeys, std::vector<QStringList>{QStringList{QStringLiteral("customercode")}});
    const ado::TableKeys rate = m_db->keysOf(QStringLiteral("rate"));
    EXPECT_FALSE(rate.autoNumber);
    ASSERT_EQ(rate.uniqueKeys.size(), 1u);
    EXPECT_EQ(rate.uniqueKeys[0], QStringList{QStringLiteral("code")});

    EXPECT_TRUE(m_db->hasObjectNamed(QStringLiteral("CustomerCode")));
    EXPECT_FALSE(m_db->hasObjectNamed(QStringLiteral("Supplier")));
    const auto entries = m_db->catalogEntries();
    const auto customer = std::find_if(entries.begin(), entries.end(), [](const ado::CatalogEntry& e) {
        return e.name == QLatin1String("customer");
    });
    ASSERT_NE(customer, entries.end());
    EXPECT_EQ(customer->type, QStringLiteral("TABLE"));
}

// A table's keys are kept for the saves that ask for them, and read again
// after this program's own DDL, or, for another program's, after a while.
TEST_F(PostgresDatabaseTest, ATablesKeysAreReadAgainAfterAChangeOfStructure)
{
    m_db->setKeysLifetime(std::chrono::milliseconds(300));
    m_db->exec(QStringLiteral("CREATE TABLE scratch (a integer NOT NULL, b varchar(5))"));
    EXPECT_TRUE(m_db->keysOf(QStringLiteral("Scratch")).uniqueKeys.empty());
    m_db->exec(QStringLiteral("CREATE UNIQUE INDEX scratch_b ON scratch (b)"));
    EXPECT_EQ(m_db->keysOf(QStringLiteral("scratch")).uniqueKeys,
              std::vector<QStringList>{QStringList{QStringLiteral("b")}});
    const auto other = database().connect();
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE scratch ADD PRIMARY KEY (a)"));
    QThread::msleep(400);
    const std::vector<QStringList> both{QStringList{QStringLiteral("a")}, QStringList{QStringLiteral("b")}};
    EXPECT_EQ(m_db->keysOf(QStringLiteral("SCRATCH")).uniqueKeys, both);
    m_db->setKeysLifetime(std::chrono::seconds(30));
    m_db->exec(QStringLiteral("DROP TABLE scratch"));
}

}  // namespace
