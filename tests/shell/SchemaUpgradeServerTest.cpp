// The schema upgrade on a server database made from an earlier release's
// structure, as on a file.
#include "ShellServerFolder.h"

#include "core/data/modADOControl.h"
#include "core/startup/sysGlobal.h"
#include "shell/SchemaUpgrade.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"

#include <gtest/gtest.h>

namespace {

// Runs the schema upgrade against PostgreSQL databases built by ShellServerFolder and checks what
// it changes, leaves alone and reports. upgraded() opens the shared gConnection, runs the upgrade,
// closes the connection and hands back the object whose Executed and Failures the tests read.
// shapeOf reads a database through a connection of its own, and missingFrom compares two such
// readings in one direction. ColumnExists and GetColumnSize take no connection, so a test opens
// gConnection again before calling them.
const QStringList kOldRelease = {QStringLiteral("db/fixtures/pre-upgrade.sql")};
const QStringList kShipped = {QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql")};

using SchemaUpgradeServerTest = ShellServerTest;

// Every column (name, type code, size) and index (name, unique, columns)
// of the database, one line each, sorted, names in lower case.
QStringList shapeOf(const QString& connectionString)
{
    ado::Connection connection;
    connection.Open(connectionString);
    const ado::Catalog catalog(connection);
    QStringList lines;
    for (const QString& name : catalog.tableNames()) {
        const ado::CatalogTable table = catalog.table(name);
        for (const ado::CatalogColumn& c : table.columns)
            lines << QStringLiteral("%1.%2 %3 %4").arg(name.toLower(), c.name.toLower()).arg(c.type).arg(c.definedSize);
        // The columns keep their order within the index, so (a,b) and (b,a) give different lines.
        // An index that is not unique leaves the third place empty.
        for (const ado::CatalogIndex& i : table.indexes)
            lines << QStringLiteral("%1 index %2 %3 (%4)")
                         .arg(name.toLower(), i.name.toLower(), i.unique ? QStringLiteral("unique") : QString(),
                              i.columns.join(QLatin1Char(',')).toLower());
    }
    lines.sort();
    return lines;
}

QStringList missingFrom(const QStringList& have, const QStringList& want)
{
    // Lines of want that have lacks, in want's order. Extra lines in have go unreported, so
    // equality takes two calls with the arguments swapped.
    QStringList missing;
    for (const QString& line : want) {
        if (!have.contains(line))
            missing << line;
    }
    return missing;
}

SchemaUpgrade upgraded(const ShellServerFolder& folder)
{
    folder.openConnection();
    SchemaUpgrade upgrade;
    upgrade.Run();
    gConnection->Close();
    return upgrade;
}

}  // namespace

TEST_F(SchemaUpgradeServerTest, LeavesANewDatabaseAlone)
{
    const ShellServerFolder shipped(kShipped);
    // The text is taken before the run, so that a change missing from Executed would still show.
    const QString before = shipped.schemaText();
    const SchemaUpgrade upgrade = upgraded(shipped);
    EXPECT_TRUE(upgrade.Executed().isEmpty()) << upgrade.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(upgrade.Failures().isEmpty());
    EXPECT_EQ(shipped.schemaText(), before);
}

TEST_F(SchemaUpgradeServerTest, GivesAnOldDatabaseTheShapeOfANewOneAndThenChangesNothing)
{
    const ShellServerFolder shipped(kShipped);
    const ShellServerFolder old(kOldRelease, ShellServerFolder::MadeBy::SetUpCommand);
    // The row must be there before the upgrade, because the values checked below are those an
    // existing row is left with: the Null logo becomes an empty cheque_logo, and the rate '3'
    // reads as 3.0000.
    old.run(QStringLiteral("INSERT INTO company (company_id, company_name, company_logo, psp_rate2) "
                           "VALUES ('2', 'ไม่มีโลโก้', NULL, '3')"));
    const SchemaUpgrade first = upgraded(old);
    for (const SchemaUpgrade::Failure& f : first.Failures())
        ADD_FAILURE() << f.statement.toStdString() << ": " << f.reason.toStdString();

    const QStringList have = shapeOf(old.connectionString());
    const QStringList want = shapeOf(shipped.connectionString());
    EXPECT_EQ(missingFrom(have, want), QStringList());
    // The other direction: the upgraded database may have this one index beyond a new one and
    // nothing else. A column of another type or size would show in both comparisons, as its line
    // differs.
    EXPECT_EQ(missingFrom(want, have), QStringList{QStringLiteral("biharknatijai index idindex unique (id)")});

    // quote_nullable writes '' for an empty text and NULL for a Null, so the two can't be
    // confused. In the bank query || yields Null if one part is Null, so a match proves that all
    // three columns were filled.
    const struct {
        const char* query;
        const char* value;
    } values[] = {
        {"SELECT type1_harkwi FROM biharknatijai WHERE number = '001'", "300.0000"},
        {"SELECT coalesce(type2_harkwi::text, 'Null') FROM biharknatijai WHERE number = '001'", "Null"},
        {"SELECT cheque_logo FROM company WHERE company_id = '1'", "logo.jpg"},
        {"SELECT quote_nullable(cheque_logo) FROM company WHERE company_id = '2'", "''"},
        {"SELECT companyfont || '|' || companyposx || '|' || logotype FROM bank", "AngsanaUPC |10|0"},
        {"SELECT psp_rate_company FROM company WHERE company_id = '2'", "3.0000"},
        {"SELECT runningnumber FROM company WHERE company_id = '1'", "0"},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.query);
        EXPECT_EQ(old.scalar(QString::fromUtf8(v.query)), QString::fromUtf8(v.value));
    }

    // Taken between the two runs: the second must find nothing left to do.
    const QString after = old.schemaText();
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Executed().isEmpty()) << second.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(old.schemaText(), after);
}

TEST_F(SchemaUpgradeServerTest, ChangesOnlyWhatItsTestsFindMissingOrNarrow)
{
    const ShellServerFolder old(kOldRelease, ShellServerFolder::MadeBy::SetUpCommand);
    old.openConnection();
    gConnection->Execute(QStringLiteral("ALTER TABLE Cheque ALTER COLUMN ChequePay Varchar(100)"));
    gConnection->Execute(QStringLiteral("ALTER TABLE Customer ADD CUST_TAXID Varchar(13)"));
    gConnection->Close();
    const SchemaUpgrade upgrade = upgraded(old);
    EXPECT_TRUE(upgrade.Failures().isEmpty());
    const QString statements = upgrade.Executed().join(QLatin1Char('\n'));
    EXPECT_FALSE(statements.contains(QStringLiteral("ChequePay")));
    EXPECT_FALSE(statements.contains(QStringLiteral("CUST_")));
    old.openConnection();
    // CUST_TAXID stands for the customer columns as a group: as it is present, CUST_EMAIL is not
    // added either.
    EXPECT_FALSE(ColumnExists(QStringLiteral("Customer"), QStringLiteral("CUST_EMAIL")));
    EXPECT_EQ(GetColumnSize(QStringLiteral("Cheque"), QStringLiteral("ChequePay")), 100);
    EXPECT_EQ(GetColumnSize(QStringLiteral("Company"), QStringLiteral("COMPANY_VATID")), 13);
    gConnection->Close();
}

TEST_F(SchemaUpgradeServerTest, AFailingChangeIsReportedTheRestGoOnAndTheNextStartTriesItAgain)
{
    const ShellServerFolder old(kOldRelease, ShellServerFolder::MadeBy::SetUpCommand);
    // The two numbers differ in case alone, yet the unique index on InvoiceNo counts them as equal
    // and can't be made.
    old.run(QStringLiteral("INSERT INTO invoice (invoiceno, invoicename) VALUES ('IV-900', 'ก'), ('iv-900', 'ข')"));
    const SchemaUpgrade first = upgraded(old);
    // ASSERT, not EXPECT: at(0) below needs an entry to be there.
    ASSERT_EQ(first.Failures().size(), 1);
    EXPECT_EQ(first.Failures().at(0).statement, QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)"));
    EXPECT_TRUE(first.Failures().at(0).reason.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        << first.Failures().at(0).reason.toStdString();
    // The names are in lower case because PostgreSQL folds unquoted names. A count of 4 shows that
    // the other indexes were made despite the failure.
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema() "
                                        "AND indexname IN ('deliveryno', 'receiptno', 'purchaseno', 'primarykeyindex')")),
              QStringLiteral("4"));
    old.openConnection();
    EXPECT_TRUE(ColumnExists(QStringLiteral("SPS110"), QStringLiteral("PUHARK_PSP_RATE_COMPANY")));
    gConnection->Close();

    // The "C" collation compares byte by byte, so just the lower-case row goes. A comparison that
    // ignores case would delete 'IV-900' as well.
    old.run(QStringLiteral("DELETE FROM invoice WHERE invoiceno = 'iv-900' COLLATE \"C\""));
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Failures().isEmpty());
    EXPECT_EQ(second.Executed(), QStringList{QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)")});
}
