// The print data of the document windows: one row per grid line and copy,
// the fields in the forms the printed documents show.
#include "DocumentTestSupport.h"

#include "core/startup/sysGlobal.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "platform/ado/Recordset.h"

using namespace doctest;

namespace {

struct PrintData : DocumentFixture {
    static QStringList column(ado::Recordset& rs, const QString& field)
    {
        QStringList values;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            values << vb::TextOf(rs.value(field));
        return values;
    }
    void TearDown() override
    {
        gHeaderTitle.clear();
        DocumentFixture::TearDown();
    }
};

}  // namespace

TEST_F(PrintData, ThreeCopiesOnA4OneSetOtherwiseEachInGridOrder)
{
    storeInvoice(QStringLiteral("P1"), QStringLiteral("ลูกค้า"), {{"ก", "2", "ชิ้น", "1500"}, {"ข", "1", "ชิ้น", "10"}});
    gHeaderTitle = QStringLiteral("Invoice::ใบแจ้งหนี้");
    frmInvoice& w = window<frmInvoice>();
    const std::shared_ptr<ado::Recordset> three = w.createRecordset();
    EXPECT_EQ(three->Fields().Count(), 28);
    EXPECT_EQ(three->RecordCount(), 6);
    EXPECT_EQ(three->AbsolutePosition(), 6);
    EXPECT_EQ(column(*three, QStringLiteral("copy")), (QStringList{"1", "1", "2", "2", "3", "3"}));
    EXPECT_EQ(column(*three, QStringLiteral("ItemNo")), (QStringList{"1", "2", "1", "2", "1", "2"}));
    const std::shared_ptr<ado::Recordset> one = w.createRecordset2();
    EXPECT_EQ(column(*one, QStringLiteral("copy")), (QStringList{"0", "0"}));
    one->MoveFirst();
    const auto field = [&](const char* name) { return vb::TextOf(one->value(QString::fromLatin1(name))); };
    EXPECT_EQ(field("Header"), QStringLiteral("Invoice::ใบแจ้งหนี้"));
    EXPECT_EQ(field("ItemQuantity"), QStringLiteral("2.00"));
    EXPECT_EQ(field("ItemUnitPrice"), QStringLiteral("1,500.00"));
    EXPECT_EQ(field("ItemAmount"), QStringLiteral("3,000.00"));
    EXPECT_EQ(field("ItemDescription"), QStringLiteral("\r\n"));
    EXPECT_EQ(field("InvoiceNo"), QStringLiteral("P1"));
    EXPECT_EQ(field("InvoicePaymentTerm"), QStringLiteral("30 วัน"));
    EXPECT_EQ(field("InvoiceComment"), QStringLiteral("ส่งด่วน"));
    EXPECT_EQ(field("TotalVAT"), QStringLiteral("3,010.00"));
    EXPECT_EQ(field("ThaiTotal"), QStringLiteral("***สามพันสิบบาทถ้วน***"));
    EXPECT_EQ(field("InvoiceAppointmentDate"), QString());
    EXPECT_EQ(field("InvoiceCustBranch"), QStringLiteral("สาขาบางนา"));
}

TEST_F(PrintData, TheCellsAndBoxesInTheirPrintedForms)
{
    frmReceipt& w = window<frmReceipt>();
    click(w, QStringLiteral("Add"));
    // A document of its blank row alone still prints its header.
    w.txtFieldData(9).setText(QStringLiteral("  หมายเหตุ  "));
    w.txtFieldData(8).setText(QStringLiteral("0.00"));
    std::shared_ptr<ado::Recordset> rs = w.createRecordset2();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields().Count(), 28);
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\n"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ReceiptComment"))), QStringLiteral("หมายเหตุ"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ThaiTotal"))), QStringLiteral("***ศูนย์บาทถ้วน***"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ReceiptNo"))), w.txtFieldData(0).Text());
    // A description ending in blanks loses them after its line break.
    w.lineGrid().writeLine(1, {QStringLiteral("1"), QStringLiteral("ก"), QStringLiteral("สีแดง  "), QStringLiteral("3"),
                               QString(), QString(), QStringLiteral("1500")});
    rs = w.createRecordset2();
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\nสีแดง"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemQuantity"))), QStringLiteral("3.00"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemUnitPrice"))), QString());
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemAmount"))), QStringLiteral("1,500.00"));
}

TEST_F(PrintData, ANetTotalThatIsNoAmountStopsTheBuild)
{
    frmDeliveryNote& w = window<frmDeliveryNote>();
    click(w, QStringLiteral("Add"));
    w.txtFieldData(10).setText(QStringLiteral("abc"));
    EXPECT_THROW(w.createRecordset(), vb::Error);
    w.txtFieldData(10).setText(QStringLiteral("1,070.00"));
    const std::shared_ptr<ado::Recordset> rs = w.createRecordset();
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("Copy"))), QStringLiteral("1"));
    EXPECT_EQ(rs->Fields().Count(), 26);
}
