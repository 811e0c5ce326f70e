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

INSTANTIATE_TEST_SUITE_P(Engines, TextWrite, bothEngines(), engineCaseName);

}  // namespace
