#include "AdoTestDatabase.h"

#include "platform/ado/ColumnTexts.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ado;

// A recordset keeps the texts it reads one after another in blocks of 64 KB,
// each with its size before it and a zero byte after it, and a text too long
// for a block in one of its own. Texts of every size around those places must
// read, filter and write back as the database holds them. So must the texts
// of a column that repeats itself past the number of texts the recordset
// keeps once for a column.

namespace {

constexpr int kBlock = 64 * 1024;

// The text of the given length in UTF-8 bytes, told apart from every other by
// `seed`: Thai where the length leaves room for a three-byte character.
QString textOfLength(int length, int seed)
{
    const QString head = QStringLiteral("%1:").arg(seed);
    QString text = head.left(length);
    int bytes = int(text.size());
    const QString thai = QStringLiteral("ก");
    while (bytes + 3 <= length && bytes < length - 5) {
        text += thai;
        bytes += 3;
    }
    while (bytes < length) {
        text += QLatin1Char(char('a' + (seed + bytes) % 26));
        ++bytes;
    }
    return text;
}

class RecordsetTextSizes : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(QStringLiteral(R"(
CREATE TABLE Doc (
    DocId INTEGER PRIMARY KEY AUTOINCREMENT,
    Body  LONGTEXT COLLATE NOCASE,
    Tag   VARCHAR(20) COLLATE NOCASE,
    Qty   LONG
);
)"),
                                               GetParam());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }

    void openDocs(Recordset& rs)
    {
        rs.Open(QStringLiteral("SELECT Body, Tag, Qty, DocId FROM Doc ORDER BY DocId"), connection,
                adOpenKeyset, adLockOptimistic);
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

TEST_P(RecordsetTextSizes, TextsAroundTheEndsOfBlocksReadFilterAndWriteBackAsStored)
{
    // Each text takes its length, four bytes of size and a zero byte of a
    // block: short texts, then texts of 1000 bytes to near the end of the
    // first block, a text ending it at its last byte, one overrunning the
    // next block by a byte, texts filling a block alone (all but a byte,
    // exactly), and texts too long for a block.
    std::vector<int> lengths = {0, 1, 7, 8, 9, 15, 16, 17};
    int used = 0;
    for (int length : lengths)
        used += length + 5;
    while (used + 1005 <= kBlock - 2000) {
        lengths.push_back(1000);
        used += 1005;
    }
    lengths.push_back(kBlock - used - 5);  // ends the block to its last byte
    lengths.push_back(12);
    lengths.push_back(kBlock - 17 - 5 + 1);  // one byte more than the block has left
    lengths.push_back(kBlock - 6);           // a block to itself, all but a byte
    lengths.push_back(kBlock - 5);           // a block to itself, exactly
    lengths.push_back(kBlock - 4);           // a byte too long for a block
    lengths.push_back(3 * kBlock);
    lengths.push_back(3);
    lengths.push_back(0);

    // Body alone of the texts read: its texts are the only ones in the blocks.
    const QString select = QStringLiteral("SELECT Body, Qty, DocId FROM Doc ORDER BY DocId");
    std::vector<QString> bodies;
    {
        Recordset rs;
        rs.Open(select, connection, adOpenKeyset, adLockOptimistic);
        for (size_t i = 0; i < lengths.size(); ++i) {
            bodies.push_back(textOfLength(lengths[i], int(i)));
            ASSERT_EQ(bodies.back().toUtf8().size(), lengths[i]) << i;
            rs.AddNew();
            rs.setValue(0, bodies.back());
            rs.setValue(1, qint32(i));
            rs.Update();
        }
    }

    Recordset rs;
    rs.Open(select, connection, adOpenKeyset, adLockOptimistic);
    ASSERT_EQ(rs.RecordCount(), int(lengths.size()));
    for (size_t i = 0; i < lengths.size(); ++i, rs.MoveNext()) {
        SCOPED_TRACE(i);
        const vb::Variant body = rs.value(0);
        ASSERT_TRUE(body.isString());
        ASSERT_EQ(body.string().size(), bodies[i].size());
        ASSERT_EQ(body.string(), bodies[i]);
        ASSERT_EQ(rs.value(1), vb::Variant(qint32(i)));
    }

    // A filter compares the kept bytes; each short text finds its own row.
    for (size_t i : {size_t(1), size_t(8), lengths.size() - 2}) {
        rs.setFilter(QStringLiteral("Body = '") + bodies[i] + QLatin1Char('\''));
        ASSERT_EQ(rs.RecordCount(), 1) << i;
        EXPECT_EQ(rs.value(1), vb::Variant(qint32(i)));
    }
    rs.setFilter(QString());

    // Each row written back: the update finds its row by the values read,
    // and stores the edited text as the cache holds it.
    for (size_t i = 0; i < lengths.size(); ++i) {
        rs.setAbsolutePosition(int(i) + 1);
        rs.setValue(1, qint32(i) + 1000);
        rs.setValue(0, bodies[i] + QStringLiteral("ข"));
        rs.Update();
        ASSERT_EQ(rs.value(0), vb::Variant(bodies[i] + QStringLiteral("ข"))) << i;
    }
    rs.Requery();
    for (size_t i = 0; i < lengths.size(); ++i, rs.MoveNext()) {
        ASSERT_EQ(rs.value(0), vb::Variant(bodies[i] + QStringLiteral("ข"))) << i;
        ASSERT_EQ(rs.value(1), vb::Variant(qint32(i) + 1000)) << i;
    }
}

TEST_P(RecordsetTextSizes, AColumnRepeatingMoreTextsThanAreKeptOnceReadsAndWritesEachText)
{
    // Each tag met twice, in successive rows: the column repeats itself
    // enough to be kept once a text, past the number of texts it may keep.
    const int tags = ColumnTexts::MaxEntries + 40;
    db->run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO Doc (Body, Tag, Qty) SELECT 'b', 'g' || (i / 2), i FROM n")
                .arg(2 * tags - 1));
    const auto tagOf = [](int row) { return vb::Variant(QStringLiteral("g%1").arg(row / 2)); };

    Recordset rs;
    openDocs(rs);
    ASSERT_EQ(rs.RecordCount(), 2 * tags);
    for (int i = 0; !rs.IsEOF(); rs.MoveNext(), ++i)
        ASSERT_EQ(rs.value(1), tagOf(i)) << i;

    // Rows on either side of the last text kept once: the filter finds both
    // rows of a tag, and an edit of one leaves its twin alone.
    for (const int row : {2 * ColumnTexts::MaxEntries - 2, 2 * ColumnTexts::MaxEntries + 2}) {
        SCOPED_TRACE(row);
        rs.setFilter(QStringLiteral("Tag = '") + tagOf(row).string() + QLatin1Char('\''));
        ASSERT_EQ(rs.RecordCount(), 2);
        EXPECT_EQ(rs.value(2), vb::Variant(qint32(row)));
        rs.setFilter(QString());
        rs.setAbsolutePosition(row + 1);
        rs.setValue(1, QStringLiteral("h%1").arg(row));
        rs.Update();
        rs.setAbsolutePosition(row + 2);
        EXPECT_EQ(rs.value(1), tagOf(row));
        rs.setValue(2, qint32(-1));
        rs.Update();
    }
    rs.Requery();
    for (const int row : {2 * ColumnTexts::MaxEntries - 2, 2 * ColumnTexts::MaxEntries + 2}) {
        rs.setAbsolutePosition(row + 1);
        EXPECT_EQ(rs.value(1), vb::Variant(QStringLiteral("h%1").arg(row)));
        rs.MoveNext();
        EXPECT_EQ(rs.value(1), tagOf(row));
        EXPECT_EQ(rs.value(2), vb::Variant(qint32(-1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetTextSizes, bothEngines(), engineCaseName);
