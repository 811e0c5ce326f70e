#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/LastingTexts.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ado;

// A text met again in a column is kept once and read as one shared QString.
// Whatever is shared, every cell must still read as its own value, and a
// change to one cell must leave the cells that held the same text alone.

namespace {

constexpr int kRows = 3000;
// Rows whose Note is their own; past them every Note is the same text, met
// after the column has shown that it seldom repeats.
constexpr int kUniqueNotes = 1500;

const QString kAscii = QStringLiteral("Somchai Co.");
const QString kThai = QStringLiteral("บริษัท ก จำกัด");
const QString kSameNote = QStringLiteral("ส่งของแล้ว");

// What the i-th row (from 0) holds, as the script below writes it: the
// customer repeats in a cycle of ASCII text, Thai text, Null, empty text and
// the ASCII text again, so that two successive rows hold the same bytes.
vb::Variant customerOf(int i)
{
    switch (i % 5) {
    case 1: return vb::Variant(kThai);
    case 2: return vb::Null;
    case 3: return vb::Variant(QString(QLatin1String("")));
    default: return vb::Variant(kAscii);
    }
}

vb::Variant noteOf(int i)
{
    return vb::Variant(i < kUniqueNotes ? QStringLiteral("n%1").arg(i) : kSameNote);
}

class RecordsetRepeatedText : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(QStringLiteral(R"(
CREATE TABLE Sale (
    SaleId   INTEGER PRIMARY KEY AUTOINCREMENT,
    SaleNo   VARCHAR(20) COLLATE NOCASE NOT NULL,
    CustName VARCHAR(50) COLLATE NOCASE,
    Note     VARCHAR(50) COLLATE NOCASE,
    Qty      LONG
);
)"),
                                               GetParam());
        db->run(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO Sale (SaleNo, CustName, Note, Qty) SELECT 'S' || i, "
                    "CASE i %% 5 WHEN 1 THEN '%2' WHEN 2 THEN NULL WHEN 3 THEN '' ELSE '%3' END, "
                    "CASE WHEN i < %4 THEN 'n' || i ELSE '%5' END, i FROM n")
                    .arg(kRows - 1)
                    .arg(kThai, kAscii)
                    .arg(kUniqueNotes)
                    .arg(kSameNote)
                    .replace(QLatin1String("%%"), QLatin1String("%")));
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }

    void openSales(Recordset& rs)
    {
        rs.Open(QStringLiteral("SELECT SaleNo, CustName, Note, Qty, SaleId FROM Sale ORDER BY SaleId"),
                connection, adOpenKeyset, adLockOptimistic);
    }

    // Moves to the i-th row (from 0).
    static void moveToRow(Recordset& rs, int i) { rs.setAbsolutePosition(i + 1); }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

TEST_P(RecordsetRepeatedText, EveryCellReadsAsItsOwnValue)
{
    Recordset rs;
    openSales(rs);
    ASSERT_EQ(rs.RecordCount(), kRows);
    int i = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(rs.value(0), vb::Variant(QStringLiteral("S%1").arg(i)));
        const vb::Variant customer = rs.value(1);
        ASSERT_EQ(customer.type(), customerOf(i).type());
        ASSERT_EQ(customer, customerOf(i));
        ASSERT_EQ(rs.value(2), noteOf(i));
        ASSERT_EQ(rs.value(3), vb::Variant(qint32(i)));
    }
    EXPECT_EQ(i, kRows);
    // Read again, in the other direction: the same values.
    for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrevious()) {
        --i;
        ASSERT_EQ(rs.value(1), customerOf(i)) << i;
        ASSERT_EQ(rs.value(2), noteOf(i)) << i;
    }
}

TEST_P(RecordsetRepeatedText, AFilterSeesTheSharedTexts)
{
    Recordset rs;
    openSales(rs);
    rs.setFilter(QStringLiteral("CustName = '") + kThai + QLatin1Char('\''));
    EXPECT_EQ(rs.RecordCount(), kRows / 5);
    rs.setFilter(QStringLiteral("Note = '") + kSameNote + QLatin1Char('\''));
    EXPECT_EQ(rs.RecordCount(), kRows - kUniqueNotes);
    EXPECT_EQ(rs.value(3), vb::Variant(qint32(kUniqueNotes)));
}

// The shared texts are handed out as texts of the whole program's: what a
// reader keeps stays readable after the recordset, its cache and the
// connection are gone.
TEST_P(RecordsetRepeatedText, TextsReadStayAfterTheRecordsetAndConnectionClose)
{
    std::vector<vb::Variant> customers;
    std::vector<vb::Variant> notes;
    vb::Variant firstSale;
    {
        Recordset rs;
        openSales(rs);
        firstSale = rs.value(0);
        for (; !rs.IsEOF(); rs.MoveNext()) {
            customers.push_back(rs.value(1));
            notes.push_back(rs.value(2));
        }
        rs.Close();
    }
    connection.Close();
    ASSERT_EQ(int(customers.size()), kRows);
    EXPECT_TRUE(LastingTexts::program().keeps(customers[1].string()));
    // A sale's number is its own: not kept for the whole program, though
    // the column kept it until it showed that its texts seldom repeat.
    EXPECT_EQ(firstSale, vb::Variant(QStringLiteral("S0")));
    EXPECT_FALSE(LastingTexts::program().keeps(firstSale.string()));
    for (int i = 0; i < kRows; ++i) {
        ASSERT_EQ(customers[size_t(i)], customerOf(i)) << i;
        ASSERT_EQ(notes[size_t(i)], noteOf(i)) << i;
    }
}

// Rows 4 and 5 hold the same customer; rows 1500 and 1501 the same note,
// met after the note column stopped looking its texts up.
TEST_P(RecordsetRepeatedText, AnEditOfARepeatedTextLeavesTheOtherCellsAlone)
{
    struct Case {
        const char* what;
        int field;
        int edited;
        int twin;
    };
    const Case cases[] = {
        {"customer", 1, 4, 5},
        {"customer, the later row edited", 1, 5, 4},
        {"note", 2, kUniqueNotes, kUniqueNotes + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Recordset rs;
        openSales(rs);
        moveToRow(rs, c.twin);
        const vb::Variant held = rs.value(c.field);
        const vb::Variant before = held;
        moveToRow(rs, c.edited);
        ASSERT_EQ(rs.value(c.field), held);

        // Given up: the row reads as before.
        rs.setValue(c.field, QStringLiteral("ไม่เก็บ"));
        EXPECT_EQ(rs.value(c.field), QStringLiteral("ไม่เก็บ"));
        EXPECT_EQ(rs.originalValue(c.field), before);
        rs.CancelUpdate();
        EXPECT_EQ(rs.value(c.field), before);

        // Written: only the edited row changes, here and in the database.
        const QString changed = QStringLiteral("แก้แล้ว %1").arg(c.edited);
        rs.setValue(c.field, changed);
        rs.Update();
        EXPECT_EQ(rs.value(c.field), vb::Variant(changed));
        moveToRow(rs, c.twin);
        EXPECT_EQ(rs.value(c.field), before);
        EXPECT_EQ(held, before);
        rs.Requery();
        moveToRow(rs, c.edited);
        EXPECT_EQ(rs.value(c.field), vb::Variant(changed));
        moveToRow(rs, c.twin);
        EXPECT_EQ(rs.value(c.field), before);
        rs.Close();

        // Back as it was for the next case.
        openSales(rs);
        moveToRow(rs, c.edited);
        rs.setValue(c.field, before);
        rs.Update();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetRepeatedText, bothEngines(), engineCaseName);
