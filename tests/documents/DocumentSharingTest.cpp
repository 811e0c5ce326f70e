// Two machines on one document: a save writes the header fields it
// changed, so changes to different fields both stay, the same field
// changed on both is refused in Thai, and the window shows the document as
// stored. "Another machine" is a connection of its own, outside the program.
#include "DocumentTestSupport.h"

#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"
#include "OtherMachine.h"
#include "platform/ado/Connection.h"

#include <functional>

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
    // A changes the remark, and its totals as a change of its lines would.
    a.run(QStringLiteral("UPDATE Invoice SET InvoiceComment = 'ส่งภายในวันศุกร์', InvoiceGrandTotal = '2,000.00', "
                         "InvoiceVAT = '200.00', InvoiceNetTotal = '2,200.00' WHERE InvoiceNo = 'IV1'"));
    b.txtFieldData(1).setText(QStringLiteral("60 วัน"));
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    // B wrote its payment term alone: A's remark and totals stay.
    EXPECT_EQ(recordtest::storedRows(kSharedInvoiceColumns),
              QStringList{QStringLiteral("IV1|60 วัน|ส่งภายในวันศุกร์|2,000.00|2,200.00")});
    EXPECT_EQ(storedInvoiceLines(), lines);
    // B's window shows A's remark and totals beside its own payment term.
    EXPECT_EQ(b.txtFieldData(1).Text(), QStringLiteral("60 วัน"));
    EXPECT_EQ(b.txtFieldData(12).Text(), QStringLiteral("ส่งภายในวันศุกร์"));
    EXPECT_EQ(b.txtFieldData(9).Text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(b.txtFieldData(11).Text(), QStringLiteral("2,200.00"));
    // The remark B now shows is the one its next save checks against.
    click(b, QStringLiteral("Edit"));
    b.txtFieldData(12).setText(QStringLiteral("ส่งภายในวันจันทร์"));
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(recordtest::storedRows(kSharedInvoiceColumns),
              QStringList{QStringLiteral("IV1|60 วัน|ส่งภายในวันจันทร์|2,000.00|2,200.00")});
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

namespace {

// The header column that box `box` of a document window shows.
QString columnOf(const DocumentEditor& w, int box)
{
    for (const DocumentColumn& c : w.members().columns) {
        if (c.box == box)
            return c.column;
    }
    return {};
}

// The two header fields of a document as stored: "remark|other".
QString storedPair(const DocumentEditor& w, const QString& number, int remark, int other)
{
    const DocumentMembers& m = w.members();
    return recordtest::storedRows(QStringLiteral("(SELECT %1, %2 FROM %3 WHERE %4 = '%5')")
                                      .arg(columnOf(w, remark), columnOf(w, other), m.headerTable, m.numberColumn,
                                           number))
        .join(QLatin1Char(';'));
}

}  // namespace

TEST_P(DocumentSharing, EveryDocumentWindowMergesDifferentHeaderFieldsAndRefusesTheSameOne)
{
    struct Kind {
        const char* name;
        std::function<DocumentEditor&()> open;
    };
    const Kind kinds[] = {
        {"receipt", [this]() -> DocumentEditor& { return window<frmReceipt>(); }},
        {"delivery note", [this]() -> DocumentEditor& { return window<frmDeliveryNote>(); }},
        {"quotation", [this]() -> DocumentEditor& { return window<frmQuotation>(); }},
        {"purchase order", [this]() -> DocumentEditor& { return window<frmPurchaseOrder>(); }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        forget();
        // A document of the kind, as this window saves one.
        DocumentEditor& b = kind.open();
        const DocumentBoxes& boxes = b.members().boxes();
        click(b, QStringLiteral("Add"));
        for (int box : {boxes.name, boxes.address, boxes.contact}) {
            if (box >= 0)
                b.txtFieldData(box).setText(QStringLiteral("ร้าน ตัวอย่าง"));
        }
        addLine(b, {"ค่าบริการ", "1", "งาน", "1000"});
        click(b, QStringLiteral("Save"));
        ASSERT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        const QString number = b.txtFieldData(boxes.number).Text();
        const QString table = b.members().headerTable;
        const QString where = QStringLiteral(" WHERE %1 = '%2'").arg(b.members().numberColumn, number);
        // The remark, and the payment term (the delivery note's order
        // reference).
        const int remark = boxes.comment;
        const int other = boxes.paymentTerm >= 0 ? boxes.paymentTerm : boxes.poReference;
        const QStringList lines = gridRows(b);
        OtherMachine a(*db);

        // A changes the remark, B the other field: both stay.
        click(b, QStringLiteral("Edit"));
        a.run(QStringLiteral("UPDATE %1 SET %2 = 'จาก A'").arg(table, columnOf(b, remark)) + where);
        b.txtFieldData(other).setText(QStringLiteral("จาก B"));
        click(b, QStringLiteral("Save"));
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        EXPECT_EQ(storedPair(b, number, remark, other), QStringLiteral("จาก A|จาก B"));
        EXPECT_EQ(b.txtFieldData(remark).Text(), QStringLiteral("จาก A"));
        EXPECT_EQ(b.txtFieldData(other).Text(), QStringLiteral("จาก B"));
        EXPECT_EQ(gridRows(b), lines);

        // Both change the other field: B's save is refused, nothing written.
        click(b, QStringLiteral("Edit"));
        a.run(QStringLiteral("UPDATE %1 SET %2 = 'อีกครั้งจาก A'").arg(table, columnOf(b, other)) + where);
        b.txtFieldData(other).setText(QStringLiteral("อีกครั้งจาก B"));
        click(b, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.startsWith(kChangedElsewhere)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(storedPair(b, number, remark, other), QStringLiteral("จาก A|อีกครั้งจาก A"));
        EXPECT_EQ(enabledButtons(b), QStringLiteral("4 7"));
        EXPECT_EQ(b.txtFieldData(other).Text(), QStringLiteral("อีกครั้งจาก B"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentSharing, bothEngines(), engineCaseName);
