// Two machines on one document: a save writes the header fields it
// changed, so changes to different fields both stay, the same field
// changed on both is refused in Thai, and the window shows the document as
// stored. "Another machine" is a connection of its own, outside the program.
#include "DocumentTestSupport.h"

#include "documents/frmInvoice.h"
#include "OtherMachine.h"
#include "platform/ado/Connection.h"

using namespace doctest;

namespace {

const QString kChangedElsewhere =
    QStringLiteral("รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้บันทึกรายการนี้");
const QString kSharedInvoiceColumns = QStringLiteral("(SELECT InvoiceNo, InvoicePaymentTerm, InvoiceComment, "
                                                     "InvoiceGrandTotal, InvoiceNetTotal FROM Invoice)");

struct DocumentSharing : EngineDocumentFixture {
    void prepare() override
    {
        storeInvoice(QStringLiteral("IV1"), QStringLiteral("ลูกค้า"),
                     {{"ค่าบริการ", "1", "งาน", "1000"}, {"ค่าอะไหล่", "2", "ชิ้น", "117.25"}});
        // Its VAT as the window works it out, so that a save asks nothing.
        gConnection->Execute(QStringLiteral("UPDATE Invoice SET InvoiceVAT = '123.45', InvoiceNetTotal = '1,357.95'"));
    }
    static QStringList storedInvoiceLines()
    {
        return storedLines(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"), QStringLiteral("IV1"));
    }
};

}  // namespace

TEST_P(DocumentSharing, DifferentHeaderFieldsOfAnInvoiceBothSaveAndTheWindowShowsTheStoredInvoice)
{
    const QStringList lines = storedInvoiceLines();
    OtherMachine a(*db);
    frmInvoice& b = window<frmInvoice>();
    click(b, QStringLiteral("Edit"));
    a.run(QStringLiteral("UPDATE Invoice SET InvoiceComment = 'ส่งภายในวันศุกร์' WHERE InvoiceNo = 'IV1'"));
    b.txtFieldData(1).setText(QStringLiteral("60 วัน"));
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(recordtest::storedRows(kSharedInvoiceColumns),
              QStringList{QStringLiteral("IV1|60 วัน|ส่งภายในวันศุกร์|1,234.50|1,357.95")});
    EXPECT_EQ(storedInvoiceLines(), lines);
    // B's window shows A's remark beside its own payment term.
    EXPECT_EQ(b.txtFieldData(1).Text(), QStringLiteral("60 วัน"));
    EXPECT_EQ(b.txtFieldData(12).Text(), QStringLiteral("ส่งภายในวันศุกร์"));
    EXPECT_EQ(gridRows(b), lines);
    // The remark B now shows is the one its next save checks against.
    click(b, QStringLiteral("Edit"));
    b.txtFieldData(12).setText(QStringLiteral("ส่งภายในวันจันทร์"));
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(recordtest::storedRows(kSharedInvoiceColumns),
              QStringList{QStringLiteral("IV1|60 วัน|ส่งภายในวันจันทร์|1,234.50|1,357.95")});
}

TEST_P(DocumentSharing, TheSameHeaderFieldChangedOnBothIsRefusedInThaiWithNothingWritten)
{
    const QStringList lines = storedInvoiceLines();
    OtherMachine a(*db);
    frmInvoice& b = window<frmInvoice>();
    click(b, QStringLiteral("Edit"));
    a.run(QStringLiteral("UPDATE Invoice SET InvoicePaymentTerm = '45 วัน' WHERE InvoiceNo = 'IV1'"));
    b.txtFieldData(1).setText(QStringLiteral("60 วัน"));
    b.txtFieldData(12).setText(QStringLiteral("ด่วนมาก"));
    click(b, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(kChangedElsewhere)) << msgs.last().prompt.toStdString();
    EXPECT_EQ(recordtest::storedRows(kSharedInvoiceColumns),
              QStringList{QStringLiteral("IV1|45 วัน|ส่งด่วน|1,234.50|1,357.95")});
    EXPECT_EQ(storedInvoiceLines(), lines);
    // Still editing, with what was typed.
    EXPECT_EQ(enabledButtons(b), QStringLiteral("4 7"));
    EXPECT_EQ(b.txtFieldData(1).Text(), QStringLiteral("60 วัน"));
    EXPECT_EQ(b.txtFieldData(12).Text(), QStringLiteral("ด่วนมาก"));
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentSharing, bothEngines(), engineCaseName);
