/*
 * Exercises a Recordset that is given its fields by hand instead of by a query. The tests append
 * fields, open the set, add rows and then read, filter, sort and delete them in memory. They also
 * pin down which values a field refuses and when fields may be appended, comparing the error
 * numbers that errorNumberOf returns.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// The shape of the print data the windows build: texts, amounts, numbers.
void appendPrintFields(Recordset& rs)
{
    // The 13 places of InvoiceNo and the order of the fields matter to the tests below, which also
    // reach fields by index: 0 is InvoiceNo and 2 is Amount.
    rs.Fields().Append(QStringLiteral("InvoiceNo"), adVarChar, 13);
    rs.Fields().Append(QStringLiteral("CustName"), adVarChar, 200, adFldIsNullable);
    rs.Fields().Append(QStringLiteral("Amount"), adCurrency, 0, -1);
    rs.Fields().Append(QStringLiteral("Line"), adInteger);
    rs.Fields().Append(QStringLiteral("Rate"), adDouble);
}

}  // namespace

// Follows one set from building to deleting; each step relies on the rows and the position the one
// before it left.
TEST(MemoryRecordset, RowsAreBuiltFieldByFieldAndReadFromTheFirst)
{
    Recordset rs;
    rs.setCursorLocation(adUseClient);
    appendPrintFields(rs);
    rs.Open();
    EXPECT_TRUE(rs.IsEOF() && rs.IsBOF());
    // Fields are found whatever the case of the name: amount reaches Amount.
    EXPECT_EQ(rs.Fields(QStringLiteral("amount")).Type(), adCurrency);
    // Amount was appended with size 0, yet a currency field reports 8, while a text field reports
    // the size it was given.
    EXPECT_EQ(rs.Fields(QStringLiteral("amount")).DefinedSize(), 8);
    EXPECT_EQ(rs.Fields(0).DefinedSize(), 13);
    for (int copy = 1; copy <= 3; ++copy) {
        rs.AddNew();
        rs.Fields(QStringLiteral("InvoiceNo")).setValue(QStringLiteral("INV-%1").arg(copy));
        rs.Fields(QStringLiteral("Amount")).setValue(QStringLiteral("1,234.50"));
        rs.Fields(QStringLiteral("Line")).setValue(copy);
        rs.Update();
    }
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.AbsolutePosition(), 3);  // the builder leaves it on the last row
    rs.MoveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("INV-1")));
    // The text 1,234.50 was converted on assignment, its thousands comma accepted. The scaled form
    // counts ten-thousandths: 1234.50 x 10000 = 12345000.
    EXPECT_EQ(rs.value(QStringLiteral("Amount")), vb::Variant(vb::Currency::fromScaled(12345000)));
    EXPECT_TRUE(rs.value(QStringLiteral("CustName")).isNull());  // never assigned
    EXPECT_TRUE(rs.value(QStringLiteral("Rate")).isNull());
    EXPECT_EQ(rs.Fields(2).Properties(2).Value, vb::Variant(false));

    rs.setFilter(QStringLiteral("Line >= 2"));
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.setSort(QStringLiteral("Line DESC"));
    EXPECT_EQ(rs.value(QStringLiteral("Line")), vb::Variant(qint32(3)));
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.UpdateBatch();  // nothing to write anywhere
}

TEST(MemoryRecordset, ValuesThatDoNotFitAreRefused)
{
    Recordset rs;
    appendPrintFields(rs);
    rs.Fields().Append(QStringLiteral("Name"), adVarChar, 200);
    rs.Fields().Append(QStringLiteral("ChequePay"), adVarChar, 255);
    rs.Open();
    rs.AddNew();
    // 230 characters are too many for Name with 200 but fit ChequePay with 255, so the same value
    // is refused by one and taken by the other.
    const QString payee(230, QLatin1Char('x'));
    EXPECT_EQ(errorNumberOf([&] { rs.setValue(QStringLiteral("Name"), payee); }), AdoErr::FieldValue);
    rs.setValue(QStringLiteral("ChequePay"), payee);
    EXPECT_EQ(errorNumberOf([&] { rs.setValue(QStringLiteral("Amount"), QStringLiteral("ten")); }),
              AdoErr::FieldValue);
    // Fourteen characters, one more than InvoiceNo holds.
    EXPECT_EQ(errorNumberOf([&] { rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("12345678901234")); }),
              AdoErr::FieldValue);
    // The refused assignments do not spoil the row: it can still be updated, Name stays null and
    // ChequePay keeps its value.
    rs.Update();
    EXPECT_TRUE(rs.value(QStringLiteral("Name")).isNull());
    EXPECT_EQ(rs.value(QStringLiteral("ChequePay")), vb::Variant(payee));
}

TEST(MemoryRecordset, FieldsAreAppendedOnlyBeforeOpening)
{
    Recordset rs;
    // A set without any fields cannot be opened.
    EXPECT_EQ(errorNumberOf([&] { rs.Open(); }), AdoErr::IllegalOperation);
    rs.Fields().Append(QStringLiteral("A"), adVarChar, 10);
    // Names that differ only in case count as the same field, so a second one is refused.
    EXPECT_EQ(errorNumberOf([&] { rs.Fields().Append(QStringLiteral("a"), adInteger); }),
              AdoErr::IllegalOperation);
    rs.Open();
    EXPECT_EQ(errorNumberOf([&] { rs.Fields().Append(QStringLiteral("B"), adInteger); }),
              AdoErr::ObjectOpen);
    EXPECT_EQ(errorNumberOf([&] { rs.Open(); }), AdoErr::ObjectOpen);
    rs.Close();
    EXPECT_EQ(errorNumberOf([&] { rs.MoveFirst(); }), AdoErr::ObjectClosed);
    rs.Open();  // the appended fields stay for the next use
    EXPECT_EQ(rs.Fields().Count(), 1);
}
