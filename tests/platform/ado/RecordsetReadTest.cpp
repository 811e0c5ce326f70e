/*
 * Checks what a Recordset gives back when it reads: field types and sizes, value kinds, moves,
 * bookmarks, filters, sorting and the order of Nulls. The parameterized tests run once for each
 * engine against a fresh invoice database, which the fixture builds and opens a client-cursor
 * connection to before the test body starts. The expectations lean on three invoices, A-001, a-002
 * and B-003, with a-002 holding Null in several of its columns. The plain tests use no fixture:
 * they build an in-memory recordset or their own database from a script.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace ado;

namespace {

class RecordsetRead : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        // Stands ahead of the database and the connection, since both are made for the engine it
        // asks about.
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }

    // Picks the expectations that differ between engines: the type codes of two columns, and
    // whether a recordset may fail once after another connection has changed a table.
    bool onServer() const { return GetParam() == TestEngine::Postgres; }

    // Declared before the connection, so that it is destroyed after it: members go in reverse
    // order, and the connection must not outlive the database it is open on.
    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

// Walks the whole recordset in its current order, filter and sort included, and leaves it at EOF.
// The result must have a column named InvoiceNo. A caller that reads on has to move to a record
// first.
QStringList invoiceNumbers(Recordset& rs)
{
    QStringList numbers;
    if (rs.RecordCount() == 0)
        return numbers;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        numbers << vb::CStr(rs.value(QStringLiteral("InvoiceNo")));
        rs.MoveNext();
    }
    return numbers;
}

}  // namespace

TEST_P(RecordsetRead, FieldsReportTheTypeCodesAndSizesOfTheirColumns)
{
    Recordset rs;
    // The condition lets no row through, so types and sizes can come only from the columns and not
    // from values.
    rs.Open(QStringLiteral("SELECT * FROM Invoice WHERE 1 = 0"), connection, adOpenKeyset,
            adLockOptimistic);
    struct Expected {
        const char* name;
        int type;
        int size;
        bool autoNumber;
    };
    const Expected expected[] = {
        {"InvoiceId", 3, 4, true},    {"InvoiceNo", 202, 13, false}, {"CustName", 202, 50, false},
        {"Code", 129, 4, false},      {"Note", 203, 536870910, false}, {"Amount", 6, 8, false},
        {"Qty", 3, 4, false},         {"Copies", 2, 2, false},       {"Rate", 5, 8, false},
        {"IssuedOn", 7, 8, false},    {"PrintedAt", 135, 8, false},  {"Paid", 11, 2, false},
        {"DocDate", 202, 10, false},
    };
    // A server keeps CHAR(n) as VARCHAR(n) and DATE as a timestamp (DATETIME):
    // the shipped schema has neither, so no window meets a fixed-length text
    // or a date-only column there.
    const auto typeOnServer = [](int type) { return type == 129 ? 202 : type == 7 ? 135 : type; };
    // An assertion that ends the test, because the loop below indexes the expected array by field
    // number and would run past its end if there were more fields.
    ASSERT_EQ(rs.Fields().Count(), int(std::size(expected)));
    EXPECT_TRUE(rs.IsEOF() && rs.IsBOF());
    for (int i = 0; i < rs.Fields().Count(); ++i) {
        const Field f = rs.Fields(i);
        // compare() gives 0 for equal names; db->nameCase() decides whether letter case counts.
        EXPECT_EQ(f.Name().compare(QLatin1String(expected[i].name), db->nameCase()), 0) << f.Name().toStdString();
        // On the server, Code is expected as 202 instead of 129 and IssuedOn as 135 instead of 7.
        // The expected sizes are the same on both engines.
        EXPECT_EQ(f.Type(), onServer() ? typeOnServer(expected[i].type) : expected[i].type) << expected[i].name;
        EXPECT_EQ(f.DefinedSize(), expected[i].size) << expected[i].name;
        EXPECT_EQ(f.Properties(2).Value, vb::Variant(expected[i].autoNumber)) << expected[i].name;
    }
    // Looked up by name, letter case ignored.
    EXPECT_EQ(rs.Fields(QStringLiteral("custname")).DefinedSize(), 50);
    // Indexes count from 0, so the third column has index 2.
    EXPECT_EQ(rs.Fields(QStringLiteral("CUSTNAME")).index(), 2);
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(QStringLiteral("Nope")); }), AdoErr::ItemNotFound);
    // The 13 fields have the indexes 0 to 12; 13 is the first one out of range and gives the same
    // error as an unknown name.
    EXPECT_EQ(errorNumberOf([&] { rs.Fields(13); }), AdoErr::ItemNotFound);
}

TEST_P(RecordsetRead, ExpressionColumnsAreTypedByTheirValues)
{
    Recordset rs;
    // None of these columns has a declaration to take a type from. The last one holds nothing but
    // Null and is still expected to get a type, the same 202 as the text beside it.
    rs.Open(QStringLiteral("SELECT count(*) AS n, sum(Rate) AS r, max(Qty) AS q, "
                           "max(CustName) AS label, Null AS empty FROM Invoice"),
            connection, adOpenStatic, adLockReadOnly);
    const int types[] = {3, 5, 3, 202, 202};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rs.Fields(i).Type(), types[i]) << i;
    // The size declared for CustName, 50, does not carry over to max(CustName): a text expression
    // reports 255.
    EXPECT_EQ(rs.Fields(3).DefinedSize(), 255);
    EXPECT_EQ(rs.value(0), vb::Variant(qint32(3)));
    // The alias is written in small letters in the statement, so this lookup ignores letter case
    // as well.
    EXPECT_TRUE(rs.value(QStringLiteral("EMPTY")).isNull());
    // An expression cannot be written back.
    EXPECT_NE(errorNumberOf([&] { rs.setValue(0, 4); }), 0);
}

TEST_P(RecordsetRead, ValuesComeAsTheKindsOfTheirTypes)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset,
            adLockOptimistic);
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceId")), vb::Variant(qint32(1)));
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Somchai Co.")));
    // Currency counts ten-thousandths, so 12345000 is 1234.5.
    EXPECT_EQ(rs.value(QStringLiteral("Amount")), vb::Variant(vb::Currency::fromScaled(12345000)));
    EXPECT_EQ(rs.value(QStringLiteral("Qty")), vb::Variant(qint32(12)));
    EXPECT_EQ(rs.value(QStringLiteral("Copies")), vb::Variant(qint16(3)));
    EXPECT_EQ(rs.value(QStringLiteral("Rate")), vb::Variant(0.07));
    // IssuedOn holds a date alone and PrintedAt a date with a time; both must arrive as a Date.
    EXPECT_EQ(rs.value(QStringLiteral("IssuedOn")), vb::Variant(vb::Date::fromParts(2023, 3, 5)));
    EXPECT_EQ(rs.value(QStringLiteral("PrintedAt")),
              vb::Variant(vb::Date::fromParts(2023, 3, 5, 14, 7, 9)));
    EXPECT_EQ(rs.value(QStringLiteral("Paid")), vb::Variant(true));
    // A date kept as text stays a text and is not converted. The year 2566 of the Buddhist era is
    // 2023, the same day as IssuedOn.
    EXPECT_EQ(rs.value(QStringLiteral("DocDate")), vb::Variant(QStringLiteral("05/03/2566")));
    // On to a-002, the invoice with the Nulls. Null must come through for text, currency, number
    // and date columns alike, while Paid reads as false there.
    rs.MoveNext();
    for (const char* name : {"CustName", "Amount", "Qty", "IssuedOn", "Note"})
        EXPECT_TRUE(rs.value(QLatin1String(name)).isNull()) << name;
    EXPECT_EQ(rs.value(QStringLiteral("Paid")), vb::Variant(false));
}

TEST_P(RecordsetRead, MovesStopAtEitherEndAndReportThePosition)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId"), connection,
            adOpenKeyset, adLockOptimistic);
    EXPECT_FALSE(rs.IsBOF());
    // Positions count from 1, unlike field indexes.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.MoveLast();
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.AbsolutePosition(), adPosEOF);
    // The first step past the last record only reaches EOF; a second one from there is an error.
    // MovePrevious behaves the same way at BOF.
    EXPECT_EQ(errorNumberOf([&] { rs.MoveNext(); }), AdoErr::NoCurrentRecord);
    EXPECT_EQ(errorNumberOf([&] { rs.value(0); }), AdoErr::NoCurrentRecord);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_EQ(rs.AbsolutePosition(), adPosBOF);
    EXPECT_EQ(errorNumberOf([&] { rs.MovePrevious(); }), AdoErr::NoCurrentRecord);

    // Move counts from the first record or from the current one.
    rs.Move(2, vb::Variant(qint32(adBookmarkFirst)));
    // Two on from the first record is the third. The count does not start from where the recordset
    // stood, which was BOF.
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("B-003")));
    rs.Move(-1);
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("a-002")));
    // From record 2 this would lead to record 7 of 3. Move stops at EOF without an error, whereas
    // setAbsolutePosition below refuses a position past the end.
    rs.Move(5);
    EXPECT_TRUE(rs.IsEOF());
    // Setting a position also leads back out of EOF.
    rs.setAbsolutePosition(2);
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("a-002")));
    EXPECT_EQ(errorNumberOf([&] { rs.setAbsolutePosition(4); }), AdoErr::InvalidArgument);
}

TEST_P(RecordsetRead, AnEmptyResultIsAtBothEnds)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice WHERE InvoiceNo = ?"), connection, adOpenKeyset,
            adLockOptimistic, adCmdText, {QStringLiteral("none")});
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    // The recordset is at both ends at once, so the test asks only for a negative position and
    // leaves open which of the two end codes it is.
    EXPECT_LT(rs.AbsolutePosition(), 0);
    // With no records these two moves must pass without an error and change nothing.
    rs.MoveFirst();
    rs.MoveLast();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(errorNumberOf([&] { rs.Bookmark(); }), AdoErr::NoCurrentRecord);
}

TEST_P(RecordsetRead, BookmarksReturnToTheirRecordUntilTheRecordsAreReadAgain)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId"), connection,
            adOpenKeyset, adLockOptimistic);
    rs.MoveNext();
    const vb::Variant mark = rs.Bookmark();
    rs.MoveLast();
    rs.setBookmark(mark);
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("a-002")));
    // An offset of 0 from a bookmark lands on the marked record itself.
    rs.Move(0, mark);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    // A record the filter hides cannot be made current; the position stays.
    rs.setFilter(QStringLiteral("InvoiceNo LIKE 'A*'"));
    rs.MoveLast();
    rs.MoveFirst();
    // The marked record is a-002, which this filter hides, leaving B-003 as the only record.
    rs.setFilter(QStringLiteral("InvoiceNo = 'B-003'"));
    EXPECT_EQ(errorNumberOf([&] { rs.setBookmark(mark); }), AdoErr::InvalidArgument);
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("B-003")));
    rs.setFilter(QString());
    // The same rows come back, yet a bookmark taken before the records were read again is no
    // longer accepted.
    rs.Requery();
    EXPECT_EQ(errorNumberOf([&] { rs.setBookmark(mark); }), AdoErr::InvalidArgument);
    EXPECT_EQ(errorNumberOf([&] { rs.setBookmark(vb::Variant()); }), AdoErr::InvalidArgument);
}

// The statement has no ORDER BY, so each order comes from setSort alone. The cases cover a leading
// blank, a direction in small letters, a missing direction, a bracketed name and two keys. In the
// two-key case a-002 leads with its Null name, and "o'neil ltd" of B-003 comes before "Somchai
// Co." of A-001.
TEST_P(RecordsetRead, SortOrdersTheRecordsOnTheClient)
{
    struct Case {
        QString sort;
        QStringList order;
    };
    const Case cases[] = {
        {QStringLiteral(" InvoiceId asc"), {"A-001", "a-002", "B-003"}},
        {QStringLiteral("InvoiceId DESC"), {"B-003", "a-002", "A-001"}},
        {QStringLiteral("InvoiceNo"), {"A-001", "a-002", "B-003"}},   // letter case ignored
        {QStringLiteral("CustName ASC, InvoiceNo DESC"), {"a-002", "B-003", "A-001"}},  // Null first
        {QStringLiteral("Amount desc"), {"A-001", "B-003", "a-002"}},
        {QStringLiteral("[IssuedOn] DESC"), {"B-003", "A-001", "a-002"}},
    };
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice"), connection, adOpenStatic, adLockOptimistic);
    for (const Case& c : cases) {
        // Each sort replaces the one before it. The recordset is at EOF after the previous round,
        // and invoiceNumbers moves it back to the first record.
        rs.setSort(c.sort);
        EXPECT_EQ(invoiceNumbers(rs), c.order) << c.sort.toStdString();
        // The text is handed back exactly as given, leading blank included.
        EXPECT_EQ(rs.Sort(), c.sort);
    }
    // A column that does not exist and a word that is no direction are told apart by their errors.
    EXPECT_EQ(errorNumberOf([&] { rs.setSort(QStringLiteral("Nope ASC")); }), AdoErr::ItemNotFound);
    EXPECT_EQ(errorNumberOf([&] { rs.setSort(QStringLiteral("InvoiceNo UP")); }),
              AdoErr::InvalidArgument);
}

// PostgreSQL left to itself puts Null last in ascending order, while SQLite puts it first. The
// same statements must give the SQLite order on both engines.
TEST_P(RecordsetRead, NullIsTheLowestValueInTheOrderOfAStatement)
{
    struct Case {
        const char* sql;
        QStringList order;
    };
    // A-001 is the paid invoice and comes first under ORDER BY Paid, so true sorts below false.
    // The other two tie there: with CustName DESC after it, B-003 comes before a-002, whose name
    // is Null. In the joins only A-001 finds a customer. In the last case the alias must win over
    // the real column: sorting by the real Paid would put A-001 first.
    const Case cases[] = {
        {"SELECT InvoiceNo FROM Invoice ORDER BY CustName, InvoiceId", {"a-002", "B-003", "A-001"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY CustName DESC", {"A-001", "B-003", "a-002"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY Qty DESC", {"A-001", "B-003", "a-002"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY Amount ASC", {"a-002", "B-003", "A-001"}},
        {"SELECT InvoiceNo, IssuedOn FROM Invoice ORDER BY 2 DESC, 1", {"B-003", "A-001", "a-002"}},
        // Keys that never hold Null (the server reads them from an index)
        // order as ever; ties are decided by the keys after them.
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId, CustName", {"A-001", "a-002", "B-003"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId DESC, InvoiceNo", {"B-003", "a-002", "A-001"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY Paid, InvoiceNo", {"A-001", "a-002", "B-003"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY Paid DESC, CustName DESC", {"B-003", "a-002", "A-001"}},
        {"SELECT i.InvoiceNo FROM Invoice AS i ORDER BY i.InvoiceNo DESC", {"B-003", "a-002", "A-001"}},
        // The customer's key holds no Null, but reads Null where an invoice
        // has no customer.
        {"SELECT Invoice.InvoiceNo FROM Invoice LEFT JOIN Customer ON Invoice.Code = Customer.Code "
         "ORDER BY Customer.Code, Invoice.InvoiceId",
         {"a-002", "B-003", "A-001"}},
        {"SELECT Invoice.InvoiceNo FROM Customer RIGHT JOIN Invoice ON Invoice.Code = Customer.Code "
         "ORDER BY Customer.Code DESC, Invoice.InvoiceNo",
         {"A-001", "a-002", "B-003"}},
        // An output column named as a NOT NULL column sorts as itself.
        {"SELECT InvoiceNo, CustName AS Paid FROM Invoice ORDER BY Paid, InvoiceId", {"a-002", "B-003", "A-001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Recordset rs;
        rs.Open(QString::fromUtf8(c.sql), connection, adOpenStatic, adLockReadOnly);
        EXPECT_EQ(invoiceNumbers(rs), c.order);
    }
    // A DISTINCT list comes sorted, Null first.
    Recordset names;
    names.Open(QStringLiteral("SELECT DISTINCT CustName FROM Invoice"), connection, adOpenStatic, adLockReadOnly);
    // Null counts as one distinct name beside the two texts.
    ASSERT_EQ(names.RecordCount(), 3);
    EXPECT_TRUE(names.value(0).isNull());
    names.MoveLast();
    EXPECT_EQ(names.value(0), vb::Variant(QStringLiteral("Somchai Co.")));
}

TEST_P(RecordsetRead, ATableMadeAgainWithNullsInItsKeyOrdersThemFirst)
{
    const QString sql = QStringLiteral("SELECT InvoiceNo FROM Renumbered ORDER BY K, InvoiceNo");
    // Opens a new recordset on the same statement text at each call, so anything remembered from
    // the first run about K being NOT NULL would show in the second.
    auto numbers = [&] {
        Recordset rs;
        rs.Open(sql, connection, adOpenStatic, adLockReadOnly);
        return invoiceNumbers(rs);
    };
    connection.Execute(QStringLiteral("CREATE TABLE Renumbered (K LONG NOT NULL, InvoiceNo TEXT(13))"));
    // The higher key goes in first, so the order of insertion cannot pass for the sorted one.
    connection.Execute(QStringLiteral("INSERT INTO Renumbered (K, InvoiceNo) VALUES (2, 'B-002')"));
    connection.Execute(QStringLiteral("INSERT INTO Renumbered (K, InvoiceNo) VALUES (1, 'A-001')"));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("A-001"), QStringLiteral("B-002")}));

    // The same statement after the program's own DDL.
    connection.Execute(QStringLiteral("DROP TABLE Renumbered"));
    connection.Execute(QStringLiteral("CREATE TABLE Renumbered (K LONG, InvoiceNo TEXT(13))"));
    connection.Execute(QStringLiteral("INSERT INTO Renumbered (K, InvoiceNo) VALUES (1, 'A-001')"));
    // K is left out and becomes Null. Z-000 would come last by its number, so only the Null key
    // can put it first.
    connection.Execute(QStringLiteral("INSERT INTO Renumbered (InvoiceNo) VALUES ('Z-000')"));
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("Z-000"), QStringLiteral("A-001")}));
}

TEST_P(RecordsetRead, SumsAddWholeNumbersCurrencyAndDoubles)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT sum(Qty) AS q, sum(Amount) AS a, sum(Rate) AS r, sum(Copies) AS c FROM Invoice"),
            connection, adOpenStatic, adLockReadOnly);
    // Sums skip Null: 12 and 7 make 19. Going through CStr checks the number without fixing the
    // kind of value that holds it.
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("q"))), QStringLiteral("19"));
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("a"))), QStringLiteral("1244.5"));
    EXPECT_EQ(rs.Fields(QStringLiteral("r")).Type(), adDouble);
    EXPECT_DOUBLE_EQ(vb::CDbl(rs.value(QStringLiteral("r"))), 0.07);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("c"))), QStringLiteral("3"));
}

// An in-memory recordset: no engine under it.
TEST(RecordsetRead, SortPutsThaiTextInDictionaryOrder)
{
    // Leading vowels do not count first: "เก" files under ก, before "ขา".
    Recordset rs;
    // The fields are appended before Open, which takes no statement and no connection here.
    rs.Fields().Append(QStringLiteral("NAME"), adVarWChar, 50);
    rs.Open();
    for (const char* name : {"ขา", "เก", "กา", "Zulu", "alpha"}) {
        rs.AddNew();
        rs.setValue(0, QString::fromUtf8(name));
        rs.Update();
    }
    rs.setSort(QStringLiteral("NAME ASC"));
    QStringList names;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        names << rs.value(0).string();
    // Only places relative to each other are compared, so the test says nothing about whether Thai
    // or Latin text comes first.
    const int ga = int(names.indexOf(QStringLiteral("กา")));
    const int ke = int(names.indexOf(QStringLiteral("เก")));
    const int kha = int(names.indexOf(QStringLiteral("ขา")));
    EXPECT_LT(ga, ke);
    // By code point "เ" lies above "ข", which would put "เก" last of the three.
    EXPECT_LT(ke, kha);
    // By code point the capital Z comes before the small a, so this holds only if letter case does
    // not decide.
    EXPECT_LT(names.indexOf(QStringLiteral("alpha")), names.indexOf(QStringLiteral("Zulu")));
}

// SQLite keeps what it is given whatever the column's declaration: a blob
// reads as the text its bytes hold, a whole number beyond a Long as a Double.
TEST(RecordsetRead, SqliteCellsReadAsTheKindsTheyAreStoredIn)
{
    AdoTestDatabase db(QStringLiteral(R"(
CREATE TABLE Raw (Id INTEGER PRIMARY KEY, Body BLOB, Big BIGINT, Txt VARCHAR(10));
INSERT INTO Raw VALUES (1, X'41C3A9', 5000000000, 'ก');
INSERT INTO Raw VALUES (2, NULL, -7, '');
)"));
    // Declared after the database, so that it is destroyed first.
    Connection connection;
    connection.setCursorLocation(adUseClient);
    connection.Open(db.connectionString());
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Body, Big, Txt FROM Raw ORDER BY Id"), connection, adOpenStatic,
            adLockReadOnly);
    // The bytes are read as UTF-8: 41 is "A", and C3 A9 together are "é".
    EXPECT_EQ(rs.value(0), vb::Variant(QStringLiteral("Aé")));
    EXPECT_EQ(rs.value(1), vb::Variant(5000000000.0));
    EXPECT_EQ(rs.value(2), vb::Variant(QStringLiteral("ก")));
    rs.MoveNext();
    EXPECT_TRUE(rs.value(0).isNull());
    // The same column gave a Double in the row above. The kind follows the cell: -7 fits a Long
    // and 5000000000 does not.
    EXPECT_EQ(rs.value(1), vb::Variant(qint32(-7)));
    // An empty text must stay a text and not turn into Null, which the first cell of this row
    // really is.
    EXPECT_TRUE(rs.value(2).isString());
    EXPECT_EQ(rs.value(2), vb::Variant(QString()));
}

TEST_P(RecordsetRead, ATableOpensByNameAndQueriesTakeBoundValues)
{
    Recordset table;
    // The source is a bare table name, not a statement, and Source() must give back that name.
    table.Open(QStringLiteral("Invoice"), connection, adOpenKeyset, adLockOptimistic,
               adCmdTableDirect);
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.Source(), QStringLiteral("Invoice"));

    Recordset query;
    // Values fill the question marks in order, and the apostrophe in the name needs no doubling.
    // B-003 passes with its quantity of 7, being more than 5.
    query.Open(QStringLiteral("SELECT InvoiceNo FROM Invoice WHERE CustName = ? AND Qty > ?"),
               connection, adOpenStatic, adLockReadOnly, adCmdText,
               {QStringLiteral("o'neil ltd"), 5});
    EXPECT_EQ(invoiceNumbers(query), QStringList{QStringLiteral("B-003")});

    Recordset broken;
    EXPECT_EQ(errorNumberOf([&] { broken.Open(QStringLiteral("SELECT * FROM Nope"), connection); }),
              AdoErr::UnknownTable);
    // A failed Open leaves the recordset closed, so the same object can be used for the next
    // attempt.
    EXPECT_EQ(broken.State(), adStateClosed);
    // Never opened, so the error must be about the connection and not about the table, which
    // exists.
    Connection closed;
    EXPECT_EQ(errorNumberOf([&] { broken.Open(QStringLiteral("Invoice"), closed); }),
              AdoErr::ObjectClosed);
}

TEST_P(RecordsetRead, FieldNamesAreFoundInAnyCaseTheFirstOfEqualNamesWinning)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT 'first' AS Code, 'second' AS CODE, 'third' AS Other"), connection, adOpenStatic,
            adLockReadOnly);
    EXPECT_EQ(rs.value(QStringLiteral("Code")), vb::Variant(QStringLiteral("first")));
    // An exact match in letter case gives no advantage: the field named CODE is second and loses
    // to the first.
    EXPECT_EQ(rs.value(QStringLiteral("CODE")), vb::Variant(QStringLiteral("first")));
    EXPECT_EQ(rs.value(QStringLiteral("code")), vb::Variant(QStringLiteral("first")));
    EXPECT_EQ(rs.value(QStringLiteral("oTHER")), vb::Variant(QStringLiteral("third")));
    // The second field of that name can still be reached by its index.
    EXPECT_EQ(rs.Fields(1).Name().compare(QStringLiteral("CODE"), db->nameCase()), 0);
    EXPECT_EQ(errorNumberOf([&] { rs.value(QStringLiteral("Missing")); }), AdoErr::ItemNotFound);
}

// The current record is found once at each move and read from there: every
// step that changes which record is current (or what it holds) must be read
// back as that record, by the caller and by a MoveComplete handler alike.
TEST_P(RecordsetRead, EveryStepReadsTheRecordItMadeCurrent)
{
    Recordset rs;
    // A batch lock keeps edits and deletions pending, which is what lets CancelBatch take them
    // back further down.
    rs.Open(QStringLiteral("SELECT InvoiceNo, Qty FROM Invoice ORDER BY InvoiceId"), connection,
            adOpenKeyset, adLockBatchOptimistic);
    // Gives the current record as "number/quantity", or the error number as text, so that steps
    // ending on no record can be compared like the others.
    const auto shown = [&rs]() -> QString {
        QString shownText;
        const int error = errorNumberOf([&] {
            const vb::Variant no = rs.value(0);
            const vb::Variant qty = rs.value(1);
            shownText = (no.isNull() ? QStringLiteral("Null") : no.string()) + QLatin1Char('/')
                        + (qty.isNull() ? QStringLiteral("Null") : vb::CStr(qty));
        });
        return error ? QStringLiteral("error %1").arg(error) : shownText;
    };
    const QString notTold = QStringLiteral("not told");
    QString seenOnMove = notTold;
    // The handler reads the record while the move is being reported, so the new record must be in
    // place before the event is raised.
    rs.onMoveComplete([&](EventReasonEnum) { seenOnMove = shown(); });

    const QString none = QStringLiteral("error %1").arg(AdoErr::NoCurrentRecord);
    struct Step {
        const char* what;
        std::function<void()> step;
        QString expected;
    };
    // The steps run in order, and each starts where the one before it ended. Clearing a filter or
    // sort returns to the first record. The deleted a-002 is skipped in both directions,
    // CancelUpdate drops the new record and goes back to A-001, and CancelBatch undoes both the
    // edit to 13 and the deletion, so the next MoveNext finds a-002 again.
    const std::vector<Step> steps = {
        {"opened", [] {}, QStringLiteral("A-001/12")},
        {"MoveLast", [&] { rs.MoveLast(); }, QStringLiteral("B-003/7")},
        {"MoveNext past the last", [&] { rs.MoveNext(); }, none},
        {"filter", [&] { rs.setFilter(QStringLiteral("InvoiceNo = 'a-002'")); }, QStringLiteral("a-002/Null")},
        {"filter cleared", [&] { rs.setFilter(QString()); }, QStringLiteral("A-001/12")},
        {"sort", [&] { rs.setSort(QStringLiteral("Qty DESC")); }, QStringLiteral("A-001/12")},
        {"MoveNext in the sort", [&] { rs.MoveNext(); }, QStringLiteral("B-003/7")},
        {"sort cleared", [&] { rs.setSort(QString()); rs.MoveNext(); }, QStringLiteral("a-002/Null")},
        {"Delete", [&] { rs.Delete(); }, none},
        {"MoveNext after Delete", [&] { rs.MoveNext(); }, QStringLiteral("B-003/7")},
        {"MovePrevious over the deleted", [&] { rs.MovePrevious(); }, QStringLiteral("A-001/12")},
        {"AddNew", [&] { rs.AddNew(); }, QStringLiteral("Null/Null")},
        {"assigned", [&] { rs.setValue(0, QStringLiteral("C-004")); rs.setValue(1, 4); }, QStringLiteral("C-004/4")},
        {"CancelUpdate", [&] { rs.CancelUpdate(); }, QStringLiteral("A-001/12")},
        {"edited", [&] { rs.setValue(1, 13); }, QStringLiteral("A-001/13")},
        {"CancelBatch", [&] { rs.CancelBatch(); rs.MoveNext(); }, QStringLiteral("a-002/Null")},
        {"changed by another program, Requery",
         [&] {
             // Written through db and not through the recordset, which has to be queried again to
             // see the 99.
             db->run(QStringLiteral("UPDATE Invoice SET Qty = 99 WHERE InvoiceNo = 'a-002'"));
             rs.Requery();
             rs.setAbsolutePosition(2);
         },
         QStringLiteral("a-002/99")},
        {"bookmark", [&] { const vb::Variant mark = rs.Bookmark(); rs.MoveFirst(); rs.setBookmark(mark); },
         QStringLiteral("a-002/99")},
        {"Close", [&] { rs.Close(); }, QStringLiteral("error %1").arg(AdoErr::ObjectClosed)},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        seenOnMove = notTold;
        s.step();
        EXPECT_EQ(shown(), s.expected);
        // Some steps, such as the first one, make no move, so nothing is compared when the handler
        // was not told. If a step moves more than once, the last report counts, and that is the
        // record the step ends on.
        if (seenOnMove != notTold) {
            EXPECT_EQ(seenOnMove, s.expected);
        }
    }
}

// A query opened again after a table's columns changed reads the table as
// it now is, whether this program changed it or another one, through a
// recordset or a forward read; another program's change may fail a forward
// read once (and a recordset on a server), never fill the old fields by
// position.
TEST_P(RecordsetRead, SelectAllOpenedAgainAfterTheColumnsChangedReadsTheTableAsItNowIs)
{
    const QString sql = QStringLiteral("SELECT * FROM Customer ORDER BY Code");
    // Gives the first row as "name=value" texts. Names are put in small letters so that one list
    // of expectations serves both engines.
    const auto opened = [&] {
        Recordset rs;
        rs.Open(sql, connection, adOpenStatic, adLockReadOnly);
        QStringList shown;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            shown << rs.Fields(i).Name().toLower() + QLatin1Char('=') + vb::CStr(rs.Fields(i).Value());
        return shown;
    };
    // Reads the same row as plain texts, without names. next() has to be called before the first
    // row can be read.
    const auto readForward = [&] {
        ForwardRead read(connection, sql);
        QStringList shown;
        EXPECT_TRUE(read.next());
        for (int i = 0; i < read.fieldCount(); ++i)
            shown << read.text(i);
        return shown;
    };
    // Reads twice each way, first through a recordset and then through a forward read. The first
    // attempt may fail only if mayFailOnce is set, and for a recordset only on the server; the
    // failure must then be ProviderFailure. The second attempt must always succeed with the
    // current columns.
    const auto checkBoth = [&](const QStringList& fields, const QStringList& values, bool mayFailOnce) {
        for (bool forward : {false, true}) {
            SCOPED_TRACE(forward ? "forward read" : "recordset");
            QStringList first;
            const int failure = errorNumberOf([&] { first = forward ? readForward() : opened(); });
            const QStringList expected = forward ? values : fields;
            if (failure == 0 || !(mayFailOnce && (forward || onServer())))
                EXPECT_EQ(first, expected) << failure;
            else
                EXPECT_EQ(failure, AdoErr::ProviderFailure);
            EXPECT_EQ(forward ? readForward() : opened(), expected);
        }
    };
    // Runs the statement once before any change, so the later checks really open it again.
    checkBoth({QStringLiteral("code=C1"), QStringLiteral("name=Somchai Co.")},
              {QStringLiteral("C1"), QStringLiteral("Somchai Co.")}, false);

    // Changed through the connection that also reads, so no failure is allowed afterwards, not
    // even once.
    connection.Execute(QStringLiteral("ALTER TABLE Customer ADD COLUMN Phone VARCHAR(20)"));
    connection.Execute(QStringLiteral("UPDATE Customer SET Phone = '02-111'"));
    checkBoth({QStringLiteral("code=C1"), QStringLiteral("name=Somchai Co."), QStringLiteral("phone=02-111")},
              {QStringLiteral("C1"), QStringLiteral("Somchai Co."), QStringLiteral("02-111")}, false);

    {
        Connection other;
        other.Open(db->connectionString());
        // Phone moves up into the place Name had. Filling the old fields by position would give
        // "name=02-111".
        other.Execute(QStringLiteral("ALTER TABLE Customer DROP COLUMN Name"));
        other.Close();
    }
    checkBoth({QStringLiteral("code=C1"), QStringLiteral("phone=02-111")},
              {QStringLiteral("C1"), QStringLiteral("02-111")}, true);
}

// Covers only the TEST_P cases. The plain tests of the same suite name run once, whatever engines
// are present.
INSTANTIATE_TEST_SUITE_P(Engines, RecordsetRead, bothEngines(), engineCaseName);

TEST(RecordsetRead, AmountsStoredAsRealsReadAsCurrencyOrTheNumberBeyondItsRange)
{
    // A real in an amount column, an integer beside it, and reals beyond
    // Currency's range (at its very end too), which keep their own kind.
    AdoTestDatabase db(QStringLiteral(R"(
CREATE TABLE Amounts (Id INTEGER PRIMARY KEY, Amount CURRENCY);
INSERT INTO Amounts VALUES (1, 12.5);
INSERT INTO Amounts VALUES (2, -0.00005);
INSERT INTO Amounts VALUES (3, 1e300);
INSERT INTO Amounts VALUES (4, 7);
INSERT INTO Amounts VALUES (5, NULL);
INSERT INTO Amounts VALUES (6, 922337203685477.5);
)"));
    Connection connection;
    connection.setCursorLocation(adUseClient);
    connection.Open(db.connectionString());
    Recordset rs;
    rs.Open(QStringLiteral("SELECT Amount FROM Amounts ORDER BY Id"), connection, adOpenStatic, adLockReadOnly);
    // In ten-thousandths, 12.5 is 125000 and the integer 7 is 70000. The second value goes through
    // fromDouble, so the rounding of half a unit is left to that function and not fixed here.
    const std::vector<vb::Variant> expected = {
        vb::Variant(vb::Currency::fromScaled(125000)), vb::Variant(vb::Currency::fromDouble(-0.00005)),
        vb::Variant(1e300), vb::Variant(vb::Currency::fromScaled(70000)), vb::Null,
        vb::Variant(922337203685477.5)};
    for (size_t i = 0; i < expected.size(); ++i, rs.MoveNext()) {
        // Ends the test if rows are missing, before a value is read with no current record.
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.value(0), expected[i]) << "row " << i + 1;
        // The kind is checked apart from the value, so the test does not depend on == telling a
        // Currency from a Double of the same amount.
        EXPECT_EQ(rs.value(0).type(), expected[i].type()) << "row " << i + 1;
    }
}
