/*
 * Runs the single-value lookups, the schema questions and the row cursor of clsQuery against a
 * small real database, then the year digits that depend on a setting in Company. Each test first
 * builds its own CoreTestDatabase, because the functions under test take no connection: they are
 * called bare, and the tests themselves use gConnection without opening it. A scripted message box
 * stands in where a test has to know whether an error was shown to the user or kept quiet.
 */
#include "CoreTestDatabase.h"

#include "core/data/clsQuery.h"
#include "core/data/modADOControl.h"
#include "core/globals/sysGlobal.h"
#include "core/data/CompanyRow.h"
#include "core/data/sysQueries.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <gtest/gtest.h>

namespace {

// The tests lean on the gaps in these rows: LOGO and the first NOTE are NULL, and the doubled
// apostrophe stores the name O'Neil.
const QStringList kFixture = {
    QStringLiteral("CREATE TABLE Company (COMPANY_ID VARCHAR(10), COMPANY_NAME VARCHAR(100), "
                   "COMPANY_VATID VARCHAR(13), LOGO VARCHAR(50))"),
    QStringLiteral("INSERT INTO Company VALUES ('1', 'บริษัท ทดสอบ จำกัด', '0105551234567', NULL)"),
    QStringLiteral("CREATE TABLE Header (HeaderID LONG, HeaderType VARCHAR(20), HeaderFormType VARCHAR(20), "
                   "HeaderTitle VARCHAR(100))"),
    QStringLiteral("INSERT INTO Header VALUES (1, 'สินค้า', 'invoice', 'INVOICE::ใบแจ้งหนี้')"),
    QStringLiteral("CREATE TABLE DOTRAN (DOTRAN_CODE VARCHAR(10), DOTRAN_NAME VARCHAR(100), NOTE VARCHAR(50))"),
    QStringLiteral("INSERT INTO DOTRAN VALUES ('0001', 'นาย ก', NULL)"),
    QStringLiteral("INSERT INTO DOTRAN VALUES ('0002', 'O''Neil', 'x')"),
};

}  // namespace

TEST(SingleValueQueries, AnswerTheirEmptyValues)
{
    CoreTestDatabase db(kFixture);
    vb::ScriptedMsgBox script;
    EXPECT_EQ(GetDescription3(QStringLiteral("select COMPANY_NAME from Company")),
              vb::Variant(QStringLiteral("บริษัท ทดสอบ จำกัด")));
    struct Case { const char* sql; };
    // Three ways to have no value: a NULL in the row, no row at all, and a statement the database
    // cannot run. The callers get the same answer for all three.
    for (const char* sql : {"select LOGO from Company", "select LOGO from Company where COMPANY_ID = '9'",
                            "select nonsense from nowhere where"}) {
        // The two lookups differ only in that answer: this one gives the text "0", the next an
        // empty string.
        EXPECT_EQ(GetDescription3(QString::fromLatin1(sql)), vb::Variant(QStringLiteral("0"))) << sql;
        EXPECT_EQ(GetDescription2(QString::fromLatin1(sql)), vb::Variant(QString())) << sql;
    }
    // A user's value goes in bound, apostrophe and all.
    EXPECT_EQ(GetDescription2(QStringLiteral("select DOTRAN_CODE from DOTRAN where DOTRAN_NAME = ?"),
                              {QStringLiteral("O'Neil")}),
              vb::Variant(QStringLiteral("0002")));
    // Even the statement that cannot run put up no message box.
    EXPECT_TRUE(script.shown().empty());
}

TEST(SingleValueQueries, CompanyAndHeader)
{
    CoreTestDatabase db(kFixture);
    EXPECT_EQ(GetHeaderTitle(QStringLiteral("invoice"), QStringLiteral("สินค้า")), QStringLiteral("INVOICE::ใบแจ้งหนี้"));
    // The leading space belongs to the fallback text, so a caller comparing against it must keep
    // it.
    EXPECT_EQ(GetHeaderTitle(QStringLiteral("receipt"), QStringLiteral("บริการ")), QStringLiteral(" No Header Found"));
    EXPECT_EQ(GetCompanyVatId(), QStringLiteral("0105551234567"));
    EXPECT_EQ(GetCompanyField(QStringLiteral("company_name")), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    // Text that is more than a column name raises an error, while the lower-case name above is
    // accepted.
    EXPECT_THROW(GetCompanyField(QStringLiteral("COMPANY_NAME from Company; --")), vb::Error);
    EXPECT_TRUE(GetConnectionString().startsWith(QStringLiteral("FILE NAME=")));

    // The script is created after the delete, so the one box counted below comes from the lookup.
    // Unlike the description lookups, this one tells the user when the row is missing.
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    vb::ScriptedMsgBox script;
    EXPECT_EQ(GetCompanyVatId(), QString());  // no row: the error is shown
    EXPECT_EQ(script.shown().size(), 1u);
    EXPECT_EQ(script.last().icon(), vb::vbCritical);
}

TEST(SchemaQueries, ColumnsAndSizes)
{
    CoreTestDatabase db(kFixture);
    EXPECT_TRUE(ColumnExists(QStringLiteral("Company"), QStringLiteral("LOGO")));
    EXPECT_FALSE(ColumnExists(QStringLiteral("Company"), QStringLiteral("MISSING")));
    EXPECT_FALSE(ColumnExists(QStringLiteral("Nowhere"), QStringLiteral("LOGO")));
    EXPECT_FALSE(ColumnExists(QStringLiteral("Company"), QStringLiteral("1) from Company; drop table Company; --")));
    // Asked a second time to show that Company and its column survived the name above, which
    // carried a drop statement.
    EXPECT_TRUE(ColumnExists(QStringLiteral("Company"), QStringLiteral("LOGO")));
    EXPECT_EQ(GetColumnSize(QStringLiteral("Company"), QStringLiteral("COMPANY_VATID")), 13);
    EXPECT_EQ(GetColumnSize(QStringLiteral("DOTRAN"), QStringLiteral("DOTRAN_NAME")), 100);
    // A missing column answers -1, which no declared width can be; the widths above are those of
    // the CREATE TABLE, such as 13 for VARCHAR(13).
    EXPECT_EQ(GetColumnSize(QStringLiteral("Company"), QStringLiteral("MISSING")), -1);
}

TEST(clsQuery, HandsOutValuesOfTheCurrentRow)
{
    CoreTestDatabase db(kFixture);
    {
        // A query without rows: the readers give their fallback values, and the moves at the end
        // of the block must pass without an error.
        clsQuery q;
        q.AssignSQL(QStringLiteral("select * from dotran where  DOTRAN_CODE = ?"), {QStringLiteral("0009")});
        EXPECT_EQ(q.RecCount(), 0);
        EXPECT_EQ(q.GetFieldFromName(QStringLiteral("DOTRAN_NAME")), vb::Variant(QStringLiteral("none")));
        EXPECT_EQ(q.GetCode(), vb::Variant(QStringLiteral("none")));
        EXPECT_EQ(q.GetFieldFromNameWithEmpty(QStringLiteral("DOTRAN_NAME")), vb::Variant(QString()));
        EXPECT_FALSE(q.nextRec());
        q.MoveFirst();
        q.MoveNext();
    }
    clsQuery q;
    q.AssignSQL(QStringLiteral("select * from dotran order by DOTRAN_CODE"));
    EXPECT_EQ(q.RecCount(), 2);
    EXPECT_EQ(q.GetCode(), vb::Variant(QStringLiteral("0001")));  // the first row is current
    // NOTE is the only NULL in row 0001. Here the null comes through as it is, while
    // GetFieldFromName on the next line turns it into an empty string.
    EXPECT_TRUE(q.GetDesc2().isNull());
    EXPECT_EQ(q.GetFieldFromName(QStringLiteral("note")), vb::Variant(QString()));
    EXPECT_EQ(q.GetFieldFromNameWithEmpty(QStringLiteral("no_such_column")), vb::Variant(QString()));
    // The same unknown column gives an empty value from the WithEmpty reader but an error from
    // this one.
    EXPECT_THROW(q.GetFieldFromName(QStringLiteral("no_such_column")), vb::Error);
    EXPECT_FALSE(q.preRec());
    EXPECT_TRUE(q.nextRec());
    EXPECT_EQ(q.GetDesc(), vb::Variant(QStringLiteral("O'Neil")));
    // At the last row the step answers false and leaves that row current, so 0002 can still be
    // read afterwards.
    EXPECT_FALSE(q.nextRec());
    EXPECT_EQ(q.GetCode(), vb::Variant(QStringLiteral("0002")));
    EXPECT_TRUE(q.preRec());
    // The filter narrows the rows already open, from two to one; an apostrophe inside its quoted
    // value is doubled as in SQL.
    q.filter(QStringLiteral("DOTRAN_NAME='O''Neil'"));
    EXPECT_EQ(q.RecCount(), 1);
    EXPECT_FALSE(q.closeRS());
}

#include "core/text/ThaiDate.h"

TEST(RunningNumberMode, ReadFromTheCompanyRow)
{
    CoreTestDatabase db({QStringLiteral("CREATE TABLE Company (COMPANY_ID VARCHAR(10), RunningNumber SMALLINT)"),
                         QStringLiteral("INSERT INTO Company VALUES ('1', 0)")});
    EXPECT_EQ(GetRunningNumberMode(), 0);
    // With 0 the digits are those of the Buddhist year: 2007 + 543 = 2550, so "50".
    EXPECT_EQ(DocYearDigits(2007), QStringLiteral("50"));
    gConnection->Execute(QStringLiteral("UPDATE Company SET RunningNumber = 1"));
    // With 1 they are those of the Western year: 2550 - 543 = 2007, so "07". The changed setting
    // counts at the next call, with nothing reloaded in between.
    EXPECT_EQ(DocYearDigits(2550), QStringLiteral("07"));
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    EXPECT_THROW(DocYearDigits(2550), vb::Error);  // no company row
}
