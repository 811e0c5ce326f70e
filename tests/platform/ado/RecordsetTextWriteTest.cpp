// Text written through a recordset reaches the database as the same text,
// on both engines: Thai, characters outside the basic plane, an empty text
// (not Null) and a long text larger than the cache's text blocks, whether
// the row is new or read, and a second write of the same row finds it by
// the values the first one left (no false conflict).

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ado;

namespace {

class TextWrite : public InvoiceSchemaTest {
protected:
    // The stored column of one invoice as the engine's UTF-8 bytes in hex
    // ("" for an empty text, "null" for Null).
    QString storedHex(const QString& number, const QString& column) const
    {
        const QString hex = db->sql(QStringLiteral("hex(%1)"), QStringLiteral("encode(convert_to(%1, 'UTF8'), 'hex')"))
                                .arg(column);
        return db->scalar(QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN 'null' ELSE %2 END FROM Invoice "
                                         "WHERE InvoiceNo = '%3'")
                              .arg(column, hex, number))
            .toLower();
    }
};

struct TextCase {
    const char* name;
    const char* column;
    QString text;
};

std::vector<TextCase> textCases()
{
    QString longThai;
    while (longThai.size() < 40000)
        longThai += QStringLiteral("ข้อความยาวภาษาไทย ");
    return {
        {"Thai", "CustName", QStringLiteral("บริษัท สมชาย จำกัด")},
        {"two-byte forms and ASCII", "CustName", QStringLiteral("Café © Ω ~")},
        {"outside the basic plane", "CustName", QStringLiteral("ร้าน 😀 𠀀 ABC")},
        {"empty, not Null", "CustName", QString(QLatin1String(""))},
        {"longer than a block of the cache", "Note", longThai},
    };
}

TEST_P(TextWrite, NewAndReadRowsStoreTheTextAsGivenAndWriteAgainWithoutConflict)
{
    int n = 0;
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.name);
        const QString column = QLatin1String(c.column);
        const QString expected = QString::fromLatin1(c.text.toUtf8().toHex());
        const QString number = QStringLiteral("T-%1").arg(++n);
        Recordset rs;
        openInvoices(rs);
        // A new row, then the same row edited in another column: its
        // optimistic check carries the text as first written.
        rs.AddNew();
        rs.Fields(QStringLiteral("InvoiceNo")).setValue(number);
        rs.Fields(column).setValue(c.text);
        rs.Update();
        EXPECT_EQ(storedHex(number, column), expected);
        rs.Fields(QStringLiteral("DocDate")).setValue(QStringLiteral("N1"));
        rs.Update();
        EXPECT_EQ(db->scalar(QStringLiteral("SELECT DocDate FROM Invoice WHERE InvoiceNo = '%1'").arg(number)),
                  QStringLiteral("N1"));
        // A row read from the database, written twice the same way.
        rs.MoveFirst();
        rs.Fields(column).setValue(c.text);
        rs.Update();
        EXPECT_EQ(storedHex(QStringLiteral("A-001"), column), expected);
        rs.Fields(QStringLiteral("DocDate")).setValue(QStringLiteral("R%1").arg(n));
        rs.Update();
        rs.Close();
        // Read back as the text given.
        Recordset again;
        openInvoices(again);
        EXPECT_EQ(again.value(column), vb::Variant(c.text));
        EXPECT_EQ(again.value(QStringLiteral("DocDate")), vb::Variant(QStringLiteral("R%1").arg(n)));
    }
}

// The texts of a batch are bound where the cache keeps them: each batch
// stores its own texts, also when the kept INSERT was last bound to the
// texts of a cache that is gone (after Requery, after Close, and by a
// second recordset on the same table).
TEST_P(TextWrite, EachBatchStoresItsOwnTextsWhenTheKeptInsertOutlivesTheCacheItWasBoundTo)
{
    const QString select = QStringLiteral("SELECT * FROM Invoice WHERE 1 = 0");
    const auto addBatch = [&](Recordset& rs, const QString& prefix) {
        for (int i = 1; i <= 3; ++i) {
            rs.AddNew();
            rs.Fields(QStringLiteral("InvoiceNo")).setValue(QStringLiteral("%1-%2").arg(prefix).arg(i));
            rs.Fields(QStringLiteral("CustName")).setValue(QStringLiteral("ลูกค้า %1 %2").arg(prefix).arg(i));
        }
        rs.UpdateBatch();
    };
    {
        Recordset rs;
        rs.Open(select, connection, adOpenStatic, adLockBatchOptimistic);
        addBatch(rs, QStringLiteral("B1"));
        rs.Requery();
        addBatch(rs, QStringLiteral("B2"));
        rs.Close();
        rs.Open(select, connection, adOpenStatic, adLockBatchOptimistic);
        addBatch(rs, QStringLiteral("B3"));
    }
    Recordset other;
    other.Open(select, connection, adOpenStatic, adLockBatchOptimistic);
    addBatch(other, QStringLiteral("B4"));
    for (const char* prefix : {"B1", "B2", "B3", "B4"}) {
        for (int i = 1; i <= 3; ++i) {
            const QString number = QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(i);
            SCOPED_TRACE(number.toStdString());
            EXPECT_EQ(db->scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = '%1'").arg(number)),
                      QStringLiteral("ลูกค้า %1 %2").arg(QLatin1String(prefix)).arg(i));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, TextWrite, bothEngines(), engineCaseName);

}  // namespace
