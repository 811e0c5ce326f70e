// The schema upgrade on a database of an earlier release and on a new one.
#include "ShellTestFolder.h"

#include "core/data/modADOControl.h"
#include "core/startup/sysGlobal.h"
#include "shell/SchemaUpgrade.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"

#include <gtest/gtest.h>

namespace {

const QStringList kOldRelease = {QStringLiteral("db/fixtures/pre-upgrade.sql")};

// Every column (name, type code, size) and index (name, unique, columns)
// of the database, one line each, sorted; names in lower case, since the
// database reads them so.
QStringList shapeOf(const QString& databasePath)
{
    ado::Connection connection;
    connection.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + databasePath);
    const ado::Catalog catalog(connection);
    QStringList lines;
    for (const QString& name : catalog.tableNames()) {
        const ado::CatalogTable table = catalog.table(name);
        for (const ado::CatalogColumn& c : table.columns)
            lines << QStringLiteral("%1.%2 %3 %4").arg(name.toLower(), c.name.toLower()).arg(c.type).arg(c.definedSize);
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
    QStringList missing;
    for (const QString& line : want) {
        if (!have.contains(line))
            missing << line;
    }
    return missing;
}

}  // namespace

// Runs the upgrade on the folder's database through gConnection.
SchemaUpgrade upgraded(const ShellTestFolder& folder)
{
    folder.openConnection();
    SchemaUpgrade upgrade;
    upgrade.Run();
    gConnection->Close();
    return upgrade;
}

TEST(SchemaUpgrade, LeavesANewDatabaseAlone)
{
    ShellTestFolder folder;
    const QString before = folder.schemaText();
    const SchemaUpgrade upgrade = upgraded(folder);
    EXPECT_TRUE(upgrade.Executed().isEmpty()) << upgrade.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(upgrade.Failures().isEmpty());
    EXPECT_EQ(folder.schemaText(), before);
}

TEST(SchemaUpgrade, GivesAnOldDatabaseTheShapeOfANewOneAndThenChangesNothing)
{
    ShellTestFolder shipped;
    ShellTestFolder old(kOldRelease);
    // A company without a logo: its cheque logo starts empty, not Null.
    old.run(QStringLiteral("INSERT INTO Company (COMPANY_ID, COMPANY_NAME, COMPANY_LOGO, PSP_RATE2) "
                           "VALUES ('2', 'ไม่มีโลโก้', NULL, '3')"));
    const SchemaUpgrade first = upgraded(old);
    for (const SchemaUpgrade::Failure& f : first.Failures())
        ADD_FAILURE() << f.statement.toStdString() << ": " << f.reason.toStdString();

    // The only difference: the certificates' ID, a key of its own in a new
    // database, stays unique through the index the upgrade gives it.
    const QStringList have = shapeOf(old.databasePath());
    const QStringList want = shapeOf(shipped.databasePath());
    EXPECT_EQ(missingFrom(have, want), QStringList());
    EXPECT_EQ(missingFrom(want, have),
              QStringList{QStringLiteral("biharknatijai index idindex unique (id)")});

    // The rows got their starting values.
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT TYPE1_HARKWI FROM BIHARKNATIJAI WHERE NUMBER = '001'")),
              QStringLiteral("300"));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT TYPE2_HARKWI FROM BIHARKNATIJAI WHERE NUMBER = '001'")), QString());
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT Cheque_LOGO FROM Company WHERE COMPANY_ID = '1'")),
              QStringLiteral("logo.jpg"));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT quote(Cheque_LOGO) FROM Company WHERE COMPANY_ID = '2'")),
              QStringLiteral("''"));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT CompanyFont || '|' || CompanyPosX || '|' || LogoType FROM Bank")),
              QStringLiteral("AngsanaUPC |10|0"));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT PSP_RATE_COMPANY FROM Company WHERE COMPANY_ID = '2'")),
              QStringLiteral("3"));
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT RunningNumber FROM Company WHERE COMPANY_ID = '1'")),
              QStringLiteral("0"));

    const QString after = old.schemaText();
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Executed().isEmpty()) << second.Executed().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(old.schemaText(), after);
}

TEST(SchemaUpgrade, ChangesOnlyWhatItsTestsFindMissingOrNarrow)
{
    ShellTestFolder old(kOldRelease);
    // ChequePay already 100 wide stays so; a customer table that has the
    // tax id but not the e-mail gets neither again.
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
    EXPECT_FALSE(ColumnExists(QStringLiteral("Customer"), QStringLiteral("CUST_EMAIL")));
    EXPECT_EQ(GetColumnSize(QStringLiteral("Cheque"), QStringLiteral("ChequePay")), 100);
    EXPECT_EQ(GetColumnSize(QStringLiteral("Company"), QStringLiteral("COMPANY_VATID")), 13);
}

TEST(SchemaUpgrade, AFailingChangeIsReportedTheRestGoOnAndTheNextStartTriesItAgain)
{
    ShellTestFolder old(kOldRelease);
    old.run(QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceName) VALUES ('IV-900', 'ก'), ('iv-900', 'ข')"));
    const SchemaUpgrade first = upgraded(old);
    ASSERT_EQ(first.Failures().size(), 1);
    EXPECT_EQ(first.Failures().at(0).statement, QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)"));
    EXPECT_TRUE(first.Failures().at(0).reason.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        << first.Failures().at(0).reason.toStdString();
    // The changes before and after it were made.
    EXPECT_EQ(old.scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name IN "
                                        "('DeliveryNo', 'ReceiptNo', 'PurchaseNo', 'primarykeyindex')")),
              QStringLiteral("4"));
    old.openConnection();
    EXPECT_TRUE(ColumnExists(QStringLiteral("SPS110"), QStringLiteral("PUHARK_PSP_RATE_COMPANY")));
    gConnection->Close();

    // Put right by hand, the next start makes the index and nothing else.
    old.run(QStringLiteral("DELETE FROM Invoice WHERE InvoiceNo = 'iv-900'"));
    const SchemaUpgrade second = upgraded(old);
    EXPECT_TRUE(second.Failures().isEmpty());
    EXPECT_EQ(second.Executed(), QStringList{QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)")});
}
