/*
 * Brings the tables of the database behind gConnection up to the layout the program works with.
 * Run takes the steps one after another; a step looks in the catalog first and then hands its SQL
 * to RunUnit, which sends the statements as one transaction. A failed unit is rolled back and
 * noted in m_failures, and the run goes on with the next one. There is no stored version number:
 * what the catalog shows decides what is still to be done, so a step must be harmless when it is
 * run again at a later start.
 */
#include "shell/session/SchemaUpgrade.h"

#include "core/data/modADOControl.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"

namespace {

// The income rows of a certificate, in the order of its withheld-tax columns.
const char* const kIncomeRows[] = {"type1",       "TYPE2",       "TYPE3",       "TYPE4_1",     "TYPE4_2_1_1",
                                   "TYPE4_2_1_2", "TYPE4_2_1_3", "TYPE4_2_1_4", "TYPE4_2_2",   "TYPE4_2_3",
                                   "TYPE5_1",     "TYPE5_2",     "TYPE5_3",     "TYPE5_4",     "TYPE5_5",
                                   "TYPE5_6",     "TYPE5_7",     "TYPE5_8",     "TYPE6"};

// One ALTER adds the columns of all 19 income rows; "type1" gives "type1_HarkWi Currency". The
// names must agree with those that withheldValuesStatement fills, which differ in letter case
// only.
QString withheldColumnsStatement()
{
    QStringList columns;
    for (const char* row : kIncomeRows)
        columns << QString::fromLatin1(row) + QStringLiteral("_HarkWi Currency");
    return QStringLiteral("ALTER table BIHARKNATIJAI Add ") + columns.join(QStringLiteral(" , "));
}

// Fills the new columns of every certificate, as there is no Where: an amount of 1000 at a rate of
// 3 gives (1000 * 3)/100 = 30 withheld. A row whose amount or rate is Null gets Null.
QString withheldValuesStatement()
{
    QStringList assignments;
    for (const char* row : kIncomeRows) {
        const QString r = QString::fromLatin1(row);
        assignments << r + QStringLiteral("_HARKWI = (") + r + QStringLiteral("_amount * ") + r
                + QStringLiteral("_rate)/100");
    }
    return QStringLiteral("Update BIHARKNATIJAI Set   ") + assignments.join(QStringLiteral(" , "));
}

}  // namespace

// Nothing is returned: a statement that fails is caught in RunUnit, so the later steps still get
// their turn, and the outcome is read from m_failures.
void SchemaUpgrade::Run()
{
    UpgradeWithholdingColumns();
    UpgradeChequePayWidth();
    UpgradeRunningNumber();
    UpgradeVatIdWidth();
    UpgradeBranchColumns();
    UpgradeSocialSecurityRate();
    UpgradeSocialSecurityBranchWidth();
    UpgradePurchaseOrderLineId();
    UpgradeReturnLinkAmounts();
}

// Runs the statements in order as one transaction, so that either all of them stay or none does.
// Returns false after a failure, with the error noted, instead of passing it on. Statements that
// depend on each other, such as adding a column and filling it, belong in one call; independent
// ones belong in separate calls, so that one failure does not undo the others.
bool SchemaUpgrade::RunUnit(const QStringList& statements)
{
    QString current;
    try {
        gConnection->BeginTrans();
        for (const QString& statement : statements) {
            current = statement;
            // Noted before it is executed, so m_executed also holds the statement that failed and
            // those rolled back with it.
            m_executed << statement;
            WriteTrace(40, statement);
            gConnection->Execute(statement);
        }
        // From here a failure is the commit's own, so the last statement must not be blamed for
        // it: the entry in m_failures then has an empty statement. The same holds when BeginTrans
        // fails.
        current.clear();
        gConnection->CommitTrans();
        return true;
    } catch (...) {
        // The error is taken before the rollback, which may fail in its turn; what gets recorded
        // is the first cause.
        const vb::Error e = vb::toError(std::current_exception());
        vb::TryStep([] { gConnection->RollbackTrans(); });
        WriteTrace(10, current + QStringLiteral(": ") + e.description());
        m_failures.append({current, e.description()});
        return false;
    }
}

// The one tested column stands for everything the statements do. That works because RunUnit keeps
// them together: after a failure the column is missing again, and the next start repeats the whole
// unit. If the column is there, none of the statements runs, so a column added to an existing list
// later would not reach databases already upgraded; it needs a test of its own.
void SchemaUpgrade::AddWhenMissing(const QString& table, const QString& column, const QStringList& statements)
{
    if (!ColumnExists(table, column))
        RunUnit(statements);
}

bool SchemaUpgrade::IndexExists(const QString& table, const QString& index)
{
    bool found = false;
    vb::TryStep([&] {
        for (const ado::CatalogIndex& i : ado::Catalog(*gConnection).table(table).indexes) {
            if (!i.primaryKey && i.name.compare(index, Qt::CaseInsensitive) == 0)
                found = true;
        }
    });
    return found;
}

// The first release's changes. Each part tests for what it makes, so a
// part that failed is tried again at the next start on its own.
void SchemaUpgrade::UpgradeWithholdingColumns()
{
    // The withheld tax of every existing certificate is computed with its
    // columns, so the columns never stand there without their values.
    AddWhenMissing(QStringLiteral("BIHARKNATIJAI"), QStringLiteral("type1_HarkWi"),
                   {withheldColumnsStatement(), withheldValuesStatement()});
    // These run whether or not the certificate columns were just added, and even if adding them
    // failed.
    UpgradeChequeLogo();
    UpgradeBankLayout();
    UpgradeNameWidths();
    UpgradeDocumentIndexes();
    UpgradeCertificateKey();
}

void SchemaUpgrade::UpgradeChequeLogo()
{
    // The cheque logo starts as the letterhead logo; a company without a
    // logo keeps the empty text the new column gives (it takes no Null).
    AddWhenMissing(QStringLiteral("Company"), QStringLiteral("Cheque_LOGO"),
                   {QStringLiteral("ALTER table Company Add Cheque_LOGO Varchar(50)  WITH COMPRESSION NOT NULL "),
                    QStringLiteral("Update Company Set   Cheque_LOGO = COMPANY_LOGO Where COMPANY_LOGO Is Not Null")});
}

void SchemaUpgrade::UpgradeBankLayout()
{
    // The twelve columns come in a single ALTER, so CompanyPosX can stand for them all. The Update
    // gives the banks already stored their starting positions, widths and font; the declared
    // default of 0 is for the number columns of banks added afterwards.
    AddWhenMissing(
        QStringLiteral("Bank"), QStringLiteral("CompanyPosX"),
        {QStringLiteral("ALTER table Bank Add CompanyPosX Long DEFAULT  0  , CompanyPosY  Long DEFAULT  0  "
                        ",CompanyFont  Varchar(50)  WITH COMPRESSION NOT NULL  ,CompanyFontSize  Varchar(50)  "
                        "WITH COMPRESSION NOT NULL ,CompanyFontType  Varchar(50)  WITH COMPRESSION NOT NULL  "
                        ",CompanyWidth  Long DEFAULT  0  ,CompanyStatus  Long  DEFAULT  0  ,LogoPosX  Long DEFAULT  "
                        "0   ,LogoPosY  Long DEFAULT  0  ,LogoType  Long DEFAULT  0   ,LogoWidth  Long DEFAULT  0   "
                        ",LogoHeight  Long DEFAULT  0 "),
         QStringLiteral("Update Bank Set   CompanyPosX = '10', CompanyPosY = '10', CompanyFont = 'AngsanaUPC ', "
                        "CompanyFontSize = '10', CompanyFontType = '10' , CompanyWidth = '10', CompanyStatus = '0', "
                        "LogoPosX = '10' , LogoPosY = '10' , LogoType = '0', LogoWidth = '10', LogoHeight = '10' ")});
}

void SchemaUpgrade::UpgradeNameWidths()
{
    // Widened to 150 characters; a column that is already that wide (or
    // wider) is left alone, so nothing is ever cut.
    const QStringList columns[] = {
        {QStringLiteral("Header"), QStringLiteral("HeaderTitle")},
        {QStringLiteral("Receipt"), QStringLiteral("ReceiptName")},
        {QStringLiteral("Customer"), QStringLiteral("Name")},
        {QStringLiteral("Quotation"), QStringLiteral("QuotationName")},
        {QStringLiteral("Invoice"), QStringLiteral("InvoiceName")},
        {QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderName")},
        {QStringLiteral("PurchaseOrder"), QStringLiteral("PurchaseOrderName")},
    };
    for (const QStringList& c : columns) {
        const qint16 size = GetColumnSize(c[0], c[1]);
        // A size of 50 is widened, while 150 or 255 is left as it is; a negative size also leaves
        // the column alone. Each column is a unit of its own, so one that cannot be altered does
        // not hold back the rest.
        if (size >= 0 && size < 150)
            RunUnit({QStringLiteral("ALTER table ") + c[0] + QStringLiteral(" ALTER Column ") + c[1]
                     + QStringLiteral(" Varchar(150)")});
    }
}

void SchemaUpgrade::UpgradeDocumentIndexes()
{
    // Each entry is index name, table, column; note that IndexExists takes the table first.
    const QStringList indexes[] = {
        {QStringLiteral("DeliveryNo"), QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo")},
        {QStringLiteral("QuotationNo"), QStringLiteral("Quotation"), QStringLiteral("QuotationNo")},
        {QStringLiteral("InvoiceNo"), QStringLiteral("Invoice"), QStringLiteral("InvoiceNo")},
        {QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"), QStringLiteral("ReceiptNo")},
        {QStringLiteral("PurchaseNo"), QStringLiteral("PurchaseOrder"), QStringLiteral("PurchaseOrderNo")},
    };
    for (const QStringList& i : indexes) {
        // A unique index cannot be made while two documents share a number. The unit then fails
        // and is noted, the table stays without the index, and the next start tries again.
        if (!IndexExists(i[1], i[0]))
            RunUnit({QStringLiteral("CREATE UNIQUE INDEX ") + i[0] + QStringLiteral(" ON ") + i[1]
                     + QStringLiteral(" (") + i[2] + QStringLiteral(")")});
    }
}

void SchemaUpgrade::UpgradeCertificateKey()
{
    // The certificates were keyed by their ID; they become keyed by book and
    // number, the ID staying unique.
    if (IndexExists(QStringLiteral("BIHARKNATIJAI"), QStringLiteral("primarykeyindex")))
        return;
    QStringList statements;
    if (IndexExists(QStringLiteral("BIHARKNATIJAI"), QStringLiteral("PRIMARYKEY")))
        statements << QStringLiteral("DROP INDEX PRIMARYKEY ON BIHARKNATIJAI");
    if (!IndexExists(QStringLiteral("BIHARKNATIJAI"), QStringLiteral("idindex")))
        statements << QStringLiteral("ALTER TABLE BIHARKNATIJAI ADD CONSTRAINT idindex  UNIQUE (ID)");
    // NUMBER is a reserved word in Jet SQL, hence the brackets.
    statements << QStringLiteral(
        "ALTER TABLE BIHARKNATIJAI ADD CONSTRAINT primarykeyindex  PRIMARY KEY (BOOK_NUMBER,[NUMBER])");
    RunUnit(statements);
}

void SchemaUpgrade::UpgradeChequePayWidth()
{
    // Only a width of exactly 50 is changed. Once widened to 255 the column no longer passes the
    // test, and a column of another width is not touched.
    if (GetColumnSize(QStringLiteral("Cheque"), QStringLiteral("chequePay")) == 50)
        RunUnit({QStringLiteral("ALTER table Cheque ALTER Column ChequePay Varchar(255)")});
}

void SchemaUpgrade::UpgradeRunningNumber()
{
    // The default serves rows added later; the Update sets the company rows already there to 0
    // explicitly.
    AddWhenMissing(QStringLiteral("Company"), QStringLiteral("RunningNumber"),
                   {QStringLiteral("ALTER table Company Add RunningNumber Long DEFAULT  0 "),
                    QStringLiteral("Update Company Set   RunningNumber = 0")});
}

void SchemaUpgrade::UpgradeVatIdWidth()
{
    const QStringList columns[] = {
        {QStringLiteral("Company"), QStringLiteral("COMPANY_VATID")},
        {QStringLiteral("BIHARKNATIJAI"), QStringLiteral("PUHARK_VATID")},
        {QStringLiteral("PND3"), QStringLiteral("PUHARK_VATID")},
        {QStringLiteral("PND53"), QStringLiteral("PUHARK_VATID")},
        {QStringLiteral("PND54"), QStringLiteral("PUHARK_VATID")},
    };
    for (const QStringList& c : columns) {
        // The old width of 10 is the sign that the column is still to be widened; at 13 the test
        // fails, so a second run does nothing.
        if (GetColumnSize(c[0], c[1]) == 10)
            RunUnit({QStringLiteral("ALTER TABLE ") + c[0] + QStringLiteral("   ALTER COLUMN ") + c[1]
                     + QStringLiteral(" Varchar(13)")});
    }
}

void SchemaUpgrade::UpgradeBranchColumns()
{
    // Each group tests the first column it adds only.
    struct Group {
        const char* table;
        // If this column exists the whole group is skipped. It need not be the first one added:
        // for Invoice it is InvoiceCustBranch, the second.
        const char* tested;
        QStringList added;  // "name Varchar(n)"
    };
    // Company stands here twice because its two groups are tested and added apart: a database that
    // has IS_APPEND_ADDSTEL but not IS_EXPORT_ONLINE gets just the latter.
    const Group groups[] = {
        {"Customer", "CUST_TAXID",
         {QStringLiteral("CUST_TAXID Varchar(13)"), QStringLiteral("CUST_BRANCH Varchar(250)"),
          QStringLiteral("CUST_EMAIL Varchar(250)")}},
        {"Supplier", "SUPPLIER_BRANCH", {QStringLiteral("SUPPLIER_BRANCH Varchar(250)")}},
        {"Company", "IS_APPEND_ADDSTEL",
         {QStringLiteral("IS_APPEND_ADDSTEL Varchar(1)"), QStringLiteral("BRANCH Varchar(250)")}},
        {"Company", "IS_EXPORT_ONLINE", {QStringLiteral("IS_EXPORT_ONLINE Varchar(1)")}},
        {"Invoice", "InvoiceCustBranch",
         {QStringLiteral("InvoiceCustTaxID Varchar(13)"), QStringLiteral("InvoiceCustBranch Varchar(250)")}},
        {"Receipt", "ReceiptCustBranch",
         {QStringLiteral("ReceiptCustTaxID Varchar(13)"), QStringLiteral("ReceiptCustBranch Varchar(250)")}},
        {"DeliveryOrder", "DeliveryCustBranch",
         {QStringLiteral("DeliveryCustTaxID Varchar(13)"), QStringLiteral("DeliveryCustBranch Varchar(250)")}},
        {"VatSale", "CompanyBranch", {QStringLiteral("CompanyBranch Varchar(250)")}},
        {"VatSale_detail", "TaxInvoiceCustTaxID",
         {QStringLiteral("TaxInvoiceCustTaxID Varchar(13)"), QStringLiteral("TaxInvoiceCustBranch Varchar(250)")}},
        {"VatBuy", "CompanyBranch", {QStringLiteral("CompanyBranch Varchar(250)")}},
        {"VatBuy_detail", "TaxInvoiceCustTaxID",
         {QStringLiteral("TaxInvoiceCustTaxID Varchar(13)"), QStringLiteral("TaxInvoiceCustBranch Varchar(250)")}},
        {"Quotation", "QuotationCustBranch",
         {QStringLiteral("QuotationCustTaxID Varchar(13)"), QStringLiteral("QuotationCustBranch Varchar(250)")}},
        {"PurchaseOrder", "PurchaseOrderCustBranch",
         {QStringLiteral("PurchaseOrderCustTaxID Varchar(13)"),
          QStringLiteral("PurchaseOrderCustBranch Varchar(250)")}},
    };
    for (const Group& g : groups) {
        const QString table = QString::fromLatin1(g.table);
        QStringList statements;
        // One ALTER for each column, for example "ALTER table Supplier Add SUPPLIER_BRANCH
        // Varchar(250) ", but the statements of a group still go into one transaction.
        for (const QString& column : g.added)
            statements << QStringLiteral("ALTER table ") + table + QStringLiteral(" Add ") + column
                    + QLatin1Char(' ');
        AddWhenMissing(table, QString::fromLatin1(g.tested), statements);
    }
}

void SchemaUpgrade::UpgradeSocialSecurityRate()
{
    // The employer's rate starts equal to the insured person's.
    AddWhenMissing(QStringLiteral("Company"), QStringLiteral("PSP_RATE_COMPANY"),
                   {QStringLiteral("ALTER table Company Add PSP_RATE_COMPANY Currency "),
                    QStringLiteral("Update Company Set   PSP_RATE_COMPANY = PSP_RATE2")});
    // A unit of its own, so it does not depend on the Company change. Each stored form takes the
    // rate from its own row, not the company's present one, and so keeps the rate it was made
    // with.
    AddWhenMissing(QStringLiteral("SPS110"), QStringLiteral("PUHARK_PSP_RATE_COMPANY"),
                   {QStringLiteral("ALTER table SPS110 Add PUHARK_PSP_RATE_COMPANY Currency "),
                    QStringLiteral("Update SPS110 Set   PUHARK_PSP_RATE_COMPANY = PUHARK_PSP_RATE2")});
}

void SchemaUpgrade::UpgradeSocialSecurityBranchWidth()
{
    // The forms keep the employer's branch by its name, as wide as the
    // company's; a column already that wide (or wider) is left alone.
    for (const char* table : {"SPS110", "SPS1031", "SPS609"}) {
        const QString name = QString::fromLatin1(table);
        const qint16 size = GetColumnSize(name, QStringLiteral("PUHARK_BRANCH"));
        // For example, 100 is widened to 250, while 250 or more and a negative size run nothing.
        if (size >= 0 && size < 250)
            RunUnit({QStringLiteral("ALTER table ") + name + QStringLiteral(" ALTER Column PUHARK_BRANCH Varchar(250)")});
    }
}

void SchemaUpgrade::UpgradePurchaseOrderLineId()
{
    // The purchase order's lines get the auto-number the other line tables
    // have, so that every engine gives them back in the order they were
    // stored. The table is made again around its rows: they go through a
    // copy numbered in the order the table holds them, and come back in
    // that order.
    const QString columns = QStringLiteral(
        "PurchaseOrderNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount");
    // Used for both the copy and the new table, so the two cannot differ. ItemId is left out of
    // the column list above, so the counter numbers the rows as they are inserted. Only the eight
    // columns named in both texts come through the rebuild: a column added to this table by an
    // earlier step would be lost unless it is put into both.
    const QString declared = QStringLiteral(
        "(ItemId COUNTER, PurchaseOrderNo Varchar(20), ItemNo Varchar(10), ItemName Varchar(100), "
        "ItemDescription LongText, ItemQuantity Varchar(20), ItemUOM Varchar(20), ItemUnitPrice Varchar(20), "
        "ItemAmount Varchar(20))");
    const QString copy = QStringLiteral("ItemPurchaseOrder_Copy");
    const QString table = QStringLiteral("ItemPurchaseOrder");
    // The order matters: the rows are in the copy before the old table is dropped, and the copy
    // goes only after they are back. Lines held as A, B, C become 1, 2, 3 in the copy, and ORDER
    // BY ItemId inserts them in that order again. Dropping the table takes its indexes along, so
    // the one on the order number is created at the end. As all this is one unit, a failure
    // halfway rolls back to the old table with its rows.
    AddWhenMissing(table, QStringLiteral("ItemId"),
                   {QStringLiteral("CREATE TABLE ") + copy + QLatin1Char(' ') + declared,
                    QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(copy, columns, table),
                    QStringLiteral("DROP TABLE ") + table,
                    QStringLiteral("CREATE TABLE ") + table + QLatin1Char(' ') + declared,
                    QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 ORDER BY ItemId").arg(table, columns, copy),
                    QStringLiteral("DROP TABLE ") + copy,
                    QStringLiteral("CREATE INDEX ItemPurchaseOrderNo ON ItemPurchaseOrder (PurchaseOrderNo)")});
}

void SchemaUpgrade::UpgradeReturnLinkAmounts()
{
    // A certificate return's links keep each certificate's income and tax
    // as the return's save took them; links written before have none.
    AddWhenMissing(QStringLiteral("PND_DETAIL"), QStringLiteral("LINKED_INCOME"),
                   {QStringLiteral("ALTER table PND_DETAIL Add LINKED_INCOME Currency "),
                    QStringLiteral("ALTER table PND_DETAIL Add LINKED_TAX Currency ")});
}
