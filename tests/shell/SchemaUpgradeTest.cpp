// The schema upgrade on a database of an earlier release and on a new one,
// a file or a server's.
#include "PostgresTestServer.h"
#include "ShellTestFolder.h"

#include "app/serversetup/CreateServerDatabase.h"
#include "core/data/modADOControl.h"
#include "core/globals/sysGlobal.h"
#include "shell/passwords/HashCode.h"
#include "shell/session/SchemaUpgrade.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks the schema upgrade on both engines, SQLite and PostgreSQL, with one set of parameterised
// tests, and then on a server database made by createServerDatabase and owned by its own role.
// Each test builds a database, passes it to upgraded() and reads Executed and Failures from the
// object it returns. Structures are compared as sorted lines from shapeOf, values through the
// folder's scalar(). gConnection is shared by the whole program: upgraded() opens and closes it,
// so a test that needs it before or after must open it itself.
const QStringList kOldRelease = {QStringLiteral("db/fixtures/pre-upgrade.sql")};

// Every column (name, type code, size) and index (name, unique, columns)
// of the database, one line each, sorted; names in lower case, since the
// database reads them so.
QStringList shapeOf(const QString& connectionString)
{
    // A connection apart from gConnection, so the shape can be read while that one is closed, and
    // for two databases in turn.
    ado::Connection connection;
    connection.Open(connectionString);
    const ado::Catalog catalog(connection);
    QStringList lines;
    for (const QString& name : catalog.tableNames()) {
        const ado::CatalogTable table = catalog.table(name);
        // Type and size are part of the line, so a column that exists but is too narrow counts as
        // missing, just like one that isn't there.
        for (const ado::CatalogColumn& c : table.columns)
            lines << QStringLiteral("%1.%2 %3 %4").arg(name.toLower(), c.name.toLower()).arg(c.type).arg(c.definedSize);
        for (const ado::CatalogIndex& i : table.indexes)
            lines << QStringLiteral("%1 index %2 %3 (%4)")
                         .arg(name.toLower(), i.name.toLower(), i.unique ? QStringLiteral("unique") : QString(),
                              i.columns.join(QLatin1Char(',')).toLower());
    }
    // missingFrom doesn't depend on the order; sorting keeps the lists printed by a failed check
    // steady and easy to compare.
    lines.sort();
    return lines;
}

QStringList missingFrom(const QStringList& have, const QStringList& want)
{
    QStringList missing;
    for (const QString& line : want) {
        // Tests for presence alone and doesn't count: a line that want holds twice is satisfied by
        // one in have.
        if (!have.contains(line))
            missing << line;
    }
    return missing;
}

// Runs the upgrade on the database the folder's data link names, through
// gConnection.
template <class Folder>
SchemaUpgrade upgraded(const Folder& folder)
{
    // A template because ShellTestFolder and SetUpServerFolder share no base here;
    // openConnection() is all it needs from either. The connection has to be open before Run, and
    // the lists in the returned object are read after it is closed.
    folder.openConnection();
    SchemaUpgrade upgrade;
    upgrade.Run();
    gConnection->Close();
    return upgrade;
}

class SchemaUpgradeTest : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()); }

    // The SQL, or the value, of the test's engine.
    const char* onEngine(const char* sqlite, const char* postgres) const
    {
        // The second text may be nullptr, meaning that both engines share the first.
        // onEngine("300", "300.0000") gives 300.0000 on PostgreSQL and 300 on SQLite;
        // onEngine("0", nullptr) gives 0 on both.
        return GetParam() == TestEngine::Postgres && postgres ? postgres : sqlite;
    }
};

}  // namespace

TEST_P(SchemaUpgradeTest, LeavesANewDatabaseAlone)
{
    ShellTestFolder folder(GetParam());
    // Compared again after the run, since an empty Executed alone would not show a change that
    // went unrecorded.
    const QString before = folder.schemaText();
    const SchemaUpgrade upgrade = upgraded(folder);
    EXPECT_TRUE(upgrade.Executed().isEmpty()) << upgrade.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(upgrade.Failures().isEmpty());
    EXPECT_EQ(folder.schemaText(), before);
}

TEST_P(SchemaUpgradeTest, GivesAnOldDatabaseTheShapeOfANewOneAndThenChangesNothing)
{
    ShellTestFolder shipped(GetParam());
    ShellTestFolder old(kOldRelease, GetParam());
    // A company without a logo: its cheque logo starts empty, not Null.
    old.run(QStringLiteral("INSERT INTO Company (COMPANY_ID, COMPANY_NAME, COMPANY_LOGO, PSP_RATE2) "
                           "VALUES ('2', 'ไม่มีโลโก้', NULL, '3')"));
    const SchemaUpgrade first = upgraded(old);
    // Each failure is reported with its statement and reason without ending the test, so the
    // comparisons below still run and show what the failure left undone.
    for (const SchemaUpgrade::Failure& f : first.Failures())
        ADD_FAILURE() << f.statement.toStdString() << ": " << f.reason.toStdString();

    // The only difference: the certificates' ID, a key of its own in a new
    // database, stays unique through the index the upgrade gives it.
    const QStringList have = shapeOf(old.connectionString());
    const QStringList want = shapeOf(shipped.connectionString());
    // Asks what a new database has that the upgraded one lacks; the next check asks the reverse.
    // Both are needed, as missingFrom looks one way.
    EXPECT_EQ(missingFrom(have, want), QStringList());
    EXPECT_EQ(missingFrom(want, have),
              QStringList{QStringLiteral("biharknatijai index idindex unique (id)")});

    // The rows got their starting values (a server writes its amounts
    // with four decimals).
    const struct {
        // SQLite's quote and PostgreSQL's quote_nullable both write '' for an empty text and NULL
        // for a Null, which tells the two apart for company 2. Where just the number's form
        // differs, serverSql stays nullptr and serverValue alone is given.
        const char* sql;
        const char* value;
        const char* serverSql;  // nullptr: the same
        const char* serverValue;
    } values[] = {
        {"SELECT TYPE1_HARKWI FROM BIHARKNATIJAI WHERE NUMBER = '001'", "300", nullptr, "300.0000"},
        {"SELECT TYPE2_HARKWI FROM BIHARKNATIJAI WHERE NUMBER = '001'", "", nullptr, nullptr},
        {"SELECT Cheque_LOGO FROM Company WHERE COMPANY_ID = '1'", "logo.jpg", nullptr, nullptr},
        {"SELECT quote(Cheque_LOGO) FROM Company WHERE COMPANY_ID = '2'", "''",
         "SELECT quote_nullable(Cheque_LOGO) FROM Company WHERE COMPANY_ID = '2'", nullptr},
        {"SELECT CompanyFont || '|' || CompanyPosX || '|' || LogoType FROM Bank", "AngsanaUPC |10|0", nullptr, nullptr},
        {"SELECT PSP_RATE_COMPANY FROM Company WHERE COMPANY_ID = '2'", "3", nullptr, "3.0000"},
        {"SELECT RunningNumber FROM Company WHERE COMPANY_ID = '1'", "0", nullptr, nullptr},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.sql);
        // Query and expected value are chosen separately, so a row can differ between the engines
        // in one and share the other.
        EXPECT_EQ(old.scalar(QString::fromUtf8(onEngine(v.sql, v.serverSql))),
                  QString::fromUtf8(onEngine(v.value, v.serverValue)));
    }

    // Must be read after the first run and before the second, as it is the state the second has to
    // leave untouched.
    const QString after = old.schemaText();
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Executed().isEmpty()) << second.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(old.schemaText(), after);
}

TEST_P(SchemaUpgradeTest, ChangesOnlyWhatItsTestsFindMissingOrNarrow)
{
    ShellTestFolder old(kOldRelease, GetParam());
    // ChequePay already 100 wide stays so; a customer table that has the
    // tax id but not the e-mail gets neither again.
    old.openConnection();
    gConnection->Execute(QStringLiteral("ALTER TABLE Cheque ALTER COLUMN ChequePay Varchar(100)"));
    gConnection->Execute(QStringLiteral("ALTER TABLE Customer ADD CUST_TAXID Varchar(13)"));
    // Closed here because upgraded() opens and closes gConnection itself.
    gConnection->Close();
    const SchemaUpgrade upgrade = upgraded(old);
    EXPECT_TRUE(upgrade.Failures().isEmpty());
    // Joined into one text, so that a single search covers every statement. contains minds the
    // case, so the names must be spelled as the upgrade's statements spell them.
    const QString statements = upgrade.Executed().join(QLatin1Char('\n'));
    EXPECT_FALSE(statements.contains(QStringLiteral("ChequePay")));
    EXPECT_FALSE(statements.contains(QStringLiteral("CUST_")));
    old.openConnection();
    EXPECT_FALSE(ColumnExists(QStringLiteral("Customer"), QStringLiteral("CUST_EMAIL")));
    EXPECT_EQ(GetColumnSize(QStringLiteral("Cheque"), QStringLiteral("ChequePay")), 100);
    EXPECT_EQ(GetColumnSize(QStringLiteral("Company"), QStringLiteral("COMPANY_VATID")), 13);
}

TEST_P(SchemaUpgradeTest, AFailingChangeIsReportedTheRestGoOnAndTheNextStartTriesItAgain)
{
    ShellTestFolder old(kOldRelease, GetParam());
    // Two invoice numbers that are equal but for their case: the unique index treats them as
    // duplicates, which makes exactly one change fail.
    old.run(QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceName) VALUES ('IV-900', 'ก'), ('iv-900', 'ข')"));
    const SchemaUpgrade first = upgraded(old);
    // Stops the test if the count is wrong, since the lines below read entry 0.
    ASSERT_EQ(first.Failures().size(), 1);
    EXPECT_EQ(first.Failures().at(0).statement, QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)"));
    // Each engine words its error in its own way; the word UNIQUE, in whatever case, is what the
    // check relies on.
    EXPECT_TRUE(first.Failures().at(0).reason.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        << first.Failures().at(0).reason.toStdString();
    // The changes before and after it were made.
    EXPECT_EQ(old.scalar(QString::fromUtf8(onEngine(
                  "SELECT count(*) FROM sqlite_schema WHERE name IN "
                  "('DeliveryNo', 'ReceiptNo', 'PurchaseNo', 'primarykeyindex')",
                  "SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema() AND indexname IN "
                  "('deliveryno', 'receiptno', 'purchaseno', 'primarykeyindex')"))),
              QStringLiteral("4"));
    old.openConnection();
    EXPECT_TRUE(ColumnExists(QStringLiteral("SPS110"), QStringLiteral("PUHARK_PSP_RATE_COMPANY")));
    gConnection->Close();

    // Put right by hand, the next start makes the index and nothing else.
    old.run(QStringLiteral("DELETE FROM Invoice WHERE InvoiceNo = 'iv-900'"));
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Failures().isEmpty());
    // Just the index that failed is listed, so the changes that succeeded in the first run were
    // found in place and not repeated.
    EXPECT_EQ(second.Executed(), QStringList{QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)")});
}

TEST_P(SchemaUpgradeTest, PurchaseOrderLinesAreNumberedInTheOrderTheyWereStored)
{
    ShellTestFolder old(kOldRelease, GetParam());
    // Stored neither in number order nor in line order, with a line
    // description longer than any text column.
    const QString longText(600, QLatin1Char('x'));
    // Three lines in the order PO2/2, PO1/1, PO2/1. Sorting by order number or by line number
    // would number them differently, so the expected ids can come from the stored order alone. The
    // descriptions are empty, 600 long and Null.
    old.run(QStringLiteral("INSERT INTO ItemPurchaseOrder (PurchaseOrderNo, ItemNo, ItemName, ItemDescription) VALUES "
                           "('PO2', '2', 'b', ''), ('PO1', '1', 'a', '%1'), ('PO2', '1', 'c', NULL)")
                .arg(longText));
    const SchemaUpgrade upgrade = upgraded(old);
    for (const SchemaUpgrade::Failure& f : upgrade.Failures())
        ADD_FAILURE() << f.statement.toStdString() << ": " << f.reason.toStdString();

    // The last part is the length of the description: 0 for the empty one, 600 for the long one,
    // which shows it was not cut, and nothing for the Null one, so empty and Null stay distinct.
    const struct {
        const char* id;
        const char* row;
    } rows[] = {{"1", "PO2|2|b|0"}, {"2", "PO1|1|a|600"}, {"3", "PO2|1|c|"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(old.scalar(QStringLiteral("SELECT PurchaseOrderNo || '|' || ItemNo || '|' || ItemName || '|' || "
                                            "coalesce(CAST(length(ItemDescription) AS VARCHAR(10)), '') "
                                            "FROM ItemPurchaseOrder WHERE ItemId = %1")
                                 .arg(QString::fromLatin1(r.id))),
                  QString::fromLatin1(r.row));
    }
    // A line added later is numbered after them.
    old.run(QStringLiteral("INSERT INTO ItemPurchaseOrder (PurchaseOrderNo, ItemNo) VALUES ('PO3', '1')"));
    // With ids 1 to 3 taken, the next must be 4; numbering that began again at 1 would collide
    // with the existing lines.
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT ItemId FROM ItemPurchaseOrder WHERE PurchaseOrderNo = 'PO3'")),
              QStringLiteral("4"));
    // Three old lines and the new one: none was lost or doubled when the ids were given.
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT count(*) FROM ItemPurchaseOrder")), QStringLiteral("4"));
}

// Runs every TEST_P above once for each engine that bothEngines() lists, with engineCaseName
// supplying the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, SchemaUpgradeTest, bothEngines(), engineCaseName);

namespace {

// A program folder whose data link names a server database that the
// set-up command's createServerDatabase made from SQL files of the source
// tree (structure, then the rows: there must be some): the database and
// everything in it owned by a role of its own, which connects. Both are
// dropped at the end.
class SetUpServerFolder {
public:
    explicit SetUpServerFolder(const QStringList& sqlFiles)
        : m_database(uniqueName("kestrova_setup_db")), m_role(uniqueName("kestrova_setup_role"))
    {
        // The line break after each file keeps an INSERT that opens the next one at the start of a
        // line, where the search below looks for it.
        QString script;
        for (const QString& file : sqlFiles)
            script += TestDatabase::sourceText(file) + QLatin1Char('\n');
        // Splits at the first line that begins with INSERT. In "CREATE TABLE a;" followed by a
        // line break and "INSERT ..." the position is 16: left(16) is the structure, mid(16)
        // begins with INSERT. Whatever follows that point counts as rows. Without an INSERT the
        // position is -1, and left and mid would both return the whole script.
        const qsizetype rows =
            script.indexOf(QRegularExpression(QStringLiteral("^INSERT"), QRegularExpression::MultilineOption));
        CreateRequest request;
        request.server.host = PostgresTestServer::socketFolder();
        request.server.user = QStringLiteral("postgres");
        request.names = {m_database, m_role, QStringLiteral("role secret 42")};
        request.adminPassword = QStringLiteral("ลับ-Admin1");
        request.schemaScript = script.left(rows);
        request.seedScript = script.mid(rows);
        // Fewer rounds for passwords hashed during the call, to keep it quick; the 0 afterwards
        // ends the override.
        SetPasswordHashIterationsForTests(1000);
        createServerDatabase(request);
        SetPasswordHashIterationsForTests(0);
        // Replaces the data link in the folder, so that openConnection() and connectionString()
        // lead to the new database. The user is the role that owns it, not postgres, so the
        // upgrade has no more rights than that role.
        ado::DataLink::fromInitString(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;"
                                                     "User ID=%3;SSL Mode=disable")
                                          .arg(PostgresTestServer::socketFolder(), m_database, m_role))
            .write(m_folder.dataLinkPath());
    }
    ~SetUpServerFolder()
    {
        // The database goes first, because PostgreSQL won't drop a role that still owns one. FORCE
        // ends sessions that are still connected, which would otherwise block the drop. Exceptions
        // are caught because one leaving a destructor would end the test program.
        try {
            const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
            PostgresTestServer::run(server.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                                      .arg(PostgresTestServer::quoteIdentifier(m_database)));
            PostgresTestServer::run(server.get(), QStringLiteral("DROP ROLE IF EXISTS %1")
                                                      .arg(PostgresTestServer::quoteIdentifier(m_role)));
        } catch (const std::exception&) {
        }
    }
    // Not copyable: each copy's destructor would drop the same database and role.
    SetUpServerFolder(const SetUpServerFolder&) = delete;
    SetUpServerFolder& operator=(const SetUpServerFolder&) = delete;

    QString connectionString() const { return m_folder.connectionString(); }
    void openConnection() const { m_folder.openConnection(); }

private:
    static QString uniqueName(const char* prefix)
    {
        // Prefix, process id and eight hex digits padded with zeros, such as
        // kestrova_setup_db_4711_00c0ffee. The process id keeps test programs running side by side
        // apart, the random part the folders within one. The result stays well below PostgreSQL's
        // limit of 63 bytes, beyond which names are cut.
        return QStringLiteral("%1_%2_%3")
            .arg(QLatin1String(prefix))
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    }

    QString m_database;
    QString m_role;
    // Given an empty list of SQL files, as it serves here for its folder and data link; the
    // constructor then overwrites the link.
    ShellTestFolder m_folder{QStringList{}};
};

class SchemaUpgradeOnServerTest : public ::testing::Test {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(TestEngine::Postgres); }
};

}  // namespace

TEST_F(SchemaUpgradeOnServerTest, AnOldDatabaseTheSetUpCommandMadeIsUpgradedByItsOwnRole)
{
    const SetUpServerFolder old(kOldRelease);
    const SchemaUpgrade first = upgraded(old);
    for (const SchemaUpgrade::Failure& f : first.Failures())
        ADD_FAILURE() << f.statement.toStdString() << ": " << f.reason.toStdString();
    const ShellTestFolder shipped(TestEngine::Postgres);
    // Checks one direction: nothing of a new database may be missing. What the upgraded one has
    // beyond that is not compared here.
    EXPECT_EQ(missingFrom(shapeOf(old.connectionString()), shapeOf(shipped.connectionString())), QStringList());
    const SchemaUpgrade second = upgraded(old);
    // The second run, also as the owning role, must recognise the changes of the first and execute
    // nothing.
    EXPECT_TRUE(second.Executed().isEmpty()) << second.Executed().join(QLatin1Char('\n')).toStdString();
}
