// The receipt and delivery-note windows: what they add to the editor, the
// buyer's tax id check and the import of an invoice.
#include "DocumentTestSupport.h"

#include "core/lookup/frmListView.h"
#include "core/text/ThaiDate.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmReceipt.h"

#include <QDate>

#include <string>

using namespace doctest;

namespace {

// The notice a successful import ends with. The import tests for both windows compare against this
// one text, character for character.
const QString kImported = QStringLiteral("นำเข้าข้อมูลจากใบแจ้งหนี้เรียบร้อย");

// The tests share this fixture, which brings a window to the state of a half-typed new document:
// Add pressed, buyer name and address filled, one line in the grid. From there a test spoils a
// field, saves or imports.
struct Receipt : EngineDocumentFixture {
    // The two windows keep the buyer's name in different boxes, so the caller passes the indexes:
    // 2 and 3 for the receipt, 7 and 3 for the delivery note. Add comes first because the fields
    // belong to the new document it opens.
    template <class W>
    W& adding(int name, int address)
    {
        W& w = window<W>();
        click(w, QStringLiteral("Add"));
        w.txtFieldData(name).setText(QStringLiteral("ร้าน ตัวอย่าง"));
        w.txtFieldData(address).setText(QStringLiteral("เชียงใหม่"));
        addLine(w, {"ค่าบริการ", "1", "งาน", "500"});
        return w;
    }
    // The receipt or the delivery note being added, as adding() leaves it.
    DocumentEditor& addingOne(const std::string& kind)
    {
        // Only the exact text "receipt" selects the receipt; any other kind falls through to the
        // delivery note. The entries of kKinds must therefore keep their spelling.
        if (kind == "receipt")
            return adding<frmReceipt>(2, 3);
        return adding<frmDeliveryNote>(7, 3);
    }
    static constexpr const char* kKinds[] = {"receipt", "delivery note"};
    QString today() const
    {
        // The expected date goes through FormatDateText as well, so the comparison follows that
        // function's format and not a literal written here.
        QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        return FormatDateText(date, 4);
    }
};

}  // namespace

TEST_P(Receipt, TheBuyersTaxIdIsCheckedBeforeTheSave)
{
    // The message is the code expected from the refused save. "01055512345AB" has the full
    // thirteen characters, so its length cannot be what refuses it, while "010555123456" is all
    // digits and one short. An empty id is allowed.
    struct Case {
        const char* what;
        const char* id;
        const char* message;  // nullptr: saved
    };
    const Case cases[] = {
        {"twelve digits", "010555123456", "11027"},
        {"letters", "01055512345AB", "11006"},
        {"empty", "", nullptr},
        {"thirteen digits", "0105551234567", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts without the messages and rows of the one before; otherwise a receipt
        // saved in one round would be counted in the next.
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM Receipt"));
        gConnection->Execute(QStringLiteral("DELETE FROM ItemReceipt"));
        frmReceipt& w = adding<frmReceipt>(2, 3);
        w.txtFieldData(19).setText(QString::fromLatin1(c.id));
        QString code;
        // The expectation is set before the click because the message comes up during the save.
        // For the accepted ids none is set, since no message should appear.
        if (c.message)
            expectMessage(code);
        click(w, QStringLiteral("Save"));
        if (c.message) {
            EXPECT_EQ(code, QString::fromLatin1(c.message));
            EXPECT_EQ(rowCount(QStringLiteral("Receipt")), 0);
            EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        } else {
            EXPECT_EQ(rowCount(QStringLiteral("Receipt")), 1);
            EXPECT_EQ(rowCount(QStringLiteral("ItemReceipt")), 1);
        }
    }
}

// With the name empty the save stops at 10004. Once the name is back and the address is empty it
// stops at 10005, so each field is shown to be required on its own.
TEST_P(Receipt, TheDeliveryNoteLeavesAnEmptyBuyerToTheRequiredCheck)
{
    frmDeliveryNote& w = adding<frmDeliveryNote>(7, 3);
    EXPECT_EQ(w.txtFieldData(0).Text(), firstNumber(QStringLiteral("DN")));
    w.txtFieldData(7).setText(QString());
    QString code;
    expectMessage(code);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(code, QStringLiteral("10004"));
    EXPECT_EQ(rowCount(QStringLiteral("DeliveryOrder")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("ItemDeliveryOrder")), 0);
    w.txtFieldData(7).setText(QStringLiteral("ร้าน ตัวอย่าง"));
    w.txtFieldData(3).setText(QString());
    // The same variable is used again: it still holds 10004 here, so reading 10005 below proves
    // that a second message arrived.
    expectMessage(code);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(code, QStringLiteral("10005"));
}

TEST_P(Receipt, AnInvoiceIsImportedRenumberedAndRecomputed)
{
    // IV1 is stored first and is a prefix of IV10, which makes it the wrong match a loose search
    // would find.
    storeInvoice(QStringLiteral("IV1"), QStringLiteral("ลูกค้าหนึ่ง"), {{"ก", "1", "ชิ้น", "100"}});
    storeInvoice(QStringLiteral("IV10"), QStringLiteral("ลูกค้าสิบ"),
                 {{"ข", "2", "ชิ้น", "50"}, {"ค", "3", "ชิ้น", "10"}, {"ง", "1", "ชิ้น", "1"}},
                 QStringLiteral("10"), QStringLiteral("26.10"));
    // Stored numbers and amounts that the import does not trust.
    gConnection->Execute(QStringLiteral("UPDATE ItemInvoice SET ItemNo = '7', ItemAmount = '999.00' "
                                        "WHERE InvoiceNo = 'IV10' AND ItemName = 'ข'"));
    frmReceipt& w = window<frmReceipt>();
    click(w, QStringLiteral("Add"));
    // Kept from before the import, to show that the receipt does not take over the invoice's
    // number and to find the saved lines at the end.
    const QString number = w.txtFieldData(0).Text();
    // The answer is queued first because ImportInvoice shows its notice before it returns.
    msgs.answer(vb::vbOK);
    w.ImportInvoice(QStringLiteral("IV10"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kImported);
    EXPECT_EQ(msgs.last().title, QStringLiteral("Information"));
    // The invoice named exactly, not the first one its number begins.
    EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("ลูกค้าสิบ"));
    EXPECT_EQ(w.txtFieldData(13).Text(), QStringLiteral("IV10"));
    EXPECT_EQ(w.txtFieldData(0).Text(), number);
    EXPECT_EQ(w.txtFieldData(1).Text(), today());
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("30 วัน"));
    EXPECT_EQ(w.txtFieldData(20).Text(), QStringLiteral("สาขาบางนา"));
    // The receipt's own VAT rate stays.
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("7"));
    EXPECT_EQ(gridRows(w), (QStringList{QStringLiteral("1|ค|3.00|ชิ้น|10.00|30.00"),
                                        QStringLiteral("2|ง|1.00|ชิ้น|1.00|1.00"),
                                        QStringLiteral("3|ข|2.00|ชิ้น|50.00|100.00")}));
    // The discount is worked out again from the percentage: 100.00 + 30.00 + 1.00 = 131.00, and 10
    // % of that is 13.10. The 26.10 stored with the invoice is not used.
    EXPECT_EQ(w.txtFieldData(17).Text(), QStringLiteral("10"));
    EXPECT_EQ(w.txtFieldData(6).Text(), QStringLiteral("131.00"));
    EXPECT_EQ(w.txtFieldData(18).Text(), QStringLiteral("13.10"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo"), number), gridRows(w));
}

TEST_P(Receipt, PickingAnInvoiceAndDecliningKeepsOnlyTheLink)
{
    storeInvoice(QStringLiteral("IV5"), QStringLiteral("ลูกค้าห้า"), {{"ก", "1", "ชิ้น", "100"}});
    frmDeliveryNote& w = window<frmDeliveryNote>();
    click(w, QStringLiteral("Add"));
    w.txtFieldData(1).setText(QStringLiteral("REF-1"));
    // The handler has to be in place before the click, because the picker runs inside it. IV5 is
    // the only invoice this test stores, so the double click picks it.
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        auto& f = static_cast<frmListView&>(form);
        EXPECT_EQ(f.Caption(), QStringLiteral("ข้อมูลรายการใบแจ้งหนี้"));
        f.ListView1.DblClick();
    });
    // Declining still fills box 13 with the invoice number, but the buyer's name in box 7 stays
    // empty.
    msgs.answer(vb::vbNo);
    w.CmdField(13).Click();
    EXPECT_EQ(w.txtFieldData(13).Text(), QStringLiteral("IV5"));
    EXPECT_EQ(w.txtFieldData(7).Text(), QString());
    // Yes imports; the delivery note keeps its reference and takes the
    // invoice's discount (none here).
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        static_cast<frmListView&>(form).ListView1.DblClick();
    });
    // The answers are used in order: Yes to the question whether to import, then OK to the closing
    // notice.
    msgs.answer(vb::vbYes).answer(vb::vbOK);
    w.CmdField(13).Click();
    EXPECT_EQ(w.txtFieldData(7).Text(), QStringLiteral("ลูกค้าห้า"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("REF-1"));
    // Box 16 is the discount here, whereas on the receipt the same index holds the VAT rate.
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("100.00"));
}

// The bad item is the second of three, so an import that filled the window while reading would
// already have taken the first line when it fails. Comparing all boxes and rows before and after
// would reveal that.
TEST_P(Receipt, AnInvoiceLineThatIsNoNumberRefusesTheImportAndChangesNothing)
{
    struct Case {
        const char* what;
        const char* column;
        const char* value;
        const char* message;
    } cases[] = {
        {"a quantity of letters", "ItemQuantity", "สองชิ้น",
         "ไม่สามารถนำเข้าข้อมูลจากใบแจ้งหนี้เลขที่ IV7 ได้ เนื่องจากรายการที่ 2 \"ข\" มีจำนวน \"สองชิ้น\" ซึ่งไม่ใช่ตัวเลข "
         "กรุณาแก้ไขใบแจ้งหนี้ก่อน"},
        {"an empty unit price", "ItemUnitPrice", "",
         "ไม่สามารถนำเข้าข้อมูลจากใบแจ้งหนี้เลขที่ IV7 ได้ เนื่องจากรายการที่ 2 \"ข\" มีราคาต่อหน่วย \"\" ซึ่งไม่ใช่ตัวเลข "
         "กรุณาแก้ไขใบแจ้งหนี้ก่อน"},
        {"a unit price with two points", "ItemUnitPrice", "1.2.3",
         "ไม่สามารถนำเข้าข้อมูลจากใบแจ้งหนี้เลขที่ IV7 ได้ เนื่องจากรายการที่ 2 \"ข\" มีราคาต่อหน่วย \"1.2.3\" ซึ่งไม่ใช่ตัวเลข "
         "กรุณาแก้ไขใบแจ้งหนี้ก่อน"},
    };
    storeInvoice(QStringLiteral("IV7"), QStringLiteral("ลูกค้าเจ็ด"),
                 {{"ก", "1", "ชิ้น", "100"}, {"ข", "2", "ชิ้น", "50"}, {"ค", "1", "ชิ้น", "10"}},
                 QStringLiteral("5"), QStringLiteral("10.50"));
    for (const Case& c : cases) {
        // Both columns are restored before one is spoiled. Without this the letters from the first
        // case would still be in the quantity during the second, and the message would name the
        // wrong column.
        gConnection->Execute(
            QStringLiteral("UPDATE ItemInvoice SET ItemQuantity = '2.00', ItemUnitPrice = '50.00' WHERE ItemName = 'ข'"));
        // A placeholder cannot stand for a column name, so the name is put into the statement text
        // and only the value is bound.
        gConnection->Execute(QStringLiteral("UPDATE ItemInvoice SET %1 = ? WHERE ItemName = 'ข'")
                                 .arg(QString::fromLatin1(c.column)),
                             {QString::fromUtf8(c.value)});
        for (const char* kind : kKinds) {
            SCOPED_TRACE(std::string(c.what) + ", " + kind);
            forget();
            DocumentEditor& w = addingOne(kind);
            QStringList before;
            for (int i = 0; i < w.members().boxCount(); ++i)
                before << w.txtFieldData(i).Text();
            const QStringList rowsBefore = gridRows(w);
            w.ImportInvoice(QStringLiteral("IV7"));
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.message));
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
            QStringList after;
            for (int i = 0; i < w.members().boxCount(); ++i)
                after << w.txtFieldData(i).Text();
            EXPECT_EQ(after, before);
            // Guards the comparison above, which would also hold if the window had been empty both
            // times.
            EXPECT_EQ(w.txtFieldData(w.members().boxes().name).Text(), QStringLiteral("ร้าน ตัวอย่าง"));
            EXPECT_EQ(gridRows(w), rowsBefore);
        }
    }
}

TEST_P(Receipt, AnImportedDocumentTotalsAsItsInvoice)
{
    // 1,553.39 less 5 % is 1,475.72; with 7 % VAT 1,579.02, as the invoice
    // window works it out (without the discount it would be 1,662.13).
    struct Case {
        // Percent and sale are what the invoice is stored with; discount, vat and net are what the
        // window must show. For the discount as an amount: 1,553.39 - 53.39 = 1,500.00, VAT
        // 105.00, net 1,605.00.
        const char* what;
        const char* percent;
        const char* sale;
        const char* discount;
        const char* vat;
        const char* net;
    } cases[] = {
        {"a discount in percent", "5", "77.67", "77.67", "103.30", "1,579.02"},
        {"a discount as an amount", "", "53.39", "53.39", "105.00", "1,605.00"},
        {"no discount", "", "0.00", "0.00", "108.74", "1,662.13"},
    };
    for (const Case& c : cases) {
        // The same invoice number is stored again in each round with another discount, so the
        // earlier copy has to go first.
        gConnection->Execute(QStringLiteral("DELETE FROM Invoice"));
        gConnection->Execute(QStringLiteral("DELETE FROM ItemInvoice"));
        storeInvoice(QStringLiteral("IV8"), QStringLiteral("ลูกค้าแปด"), {{"ก", "1", "ชุด", "1553.39"}},
                     QString::fromUtf8(c.percent), QString::fromUtf8(c.sale));
        for (const char* kind : kKinds) {
            SCOPED_TRACE(std::string(c.what) + ", " + kind);
            forget();
            DocumentEditor& w = addingOne(kind);
            // Boxes are addressed by role because their indexes differ between the two windows.
            const DocumentBoxes& b = w.members().boxes();
            msgs.answer(vb::vbOK);
            w.ImportInvoice(QStringLiteral("IV8"));
            EXPECT_EQ(msgs.last().prompt, kImported);
            // The window already held a line of 500 before the import. A total of 1,553.39, not
            // 2,053.39, shows that the imported lines replace the grid's rows.
            EXPECT_EQ(w.txtFieldData(b.grandTotal).Text(), QStringLiteral("1,553.39"));
            EXPECT_EQ(w.txtFieldData(b.discountPercent).Text(), QString::fromUtf8(c.percent));
            EXPECT_EQ(w.txtFieldData(b.discountAmount).Text(), QString::fromUtf8(c.discount));
            EXPECT_EQ(w.txtFieldData(b.vat).Text(), QString::fromUtf8(c.vat));
            EXPECT_EQ(w.txtFieldData(b.netTotal).Text(), QString::fromUtf8(c.net));
        }
    }
}

TEST_P(Receipt, TheBuyerPickerCopiesTheCustomer)
{
    // The branch is NULL on purpose, to see what the picker does with a missing value.
    gConnection->Execute(QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME, ADDRESS, TELNO, FAX, CUST_TAXID, "
                                        "CUST_BRANCH) VALUES ('0001', 'ร้าน ก', 'ลำปาง', '054-1', '054-2', "
                                        "'0105551234567', NULL)"));
    frmReceipt& w = window<frmReceipt>();
    click(w, QStringLiteral("Add"));
    // Filled beforehand so that the empty box at the end proves the picker cleared it; a branch
    // left from another buyer would otherwise stay on the receipt.
    w.txtFieldData(20).setText(QStringLiteral("เดิม"));
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        static_cast<frmListView&>(form).ListView1.DblClick();
    });
    w.CmdField(2).Click();
    EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("ร้าน ก"));
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("ลำปาง"));
    EXPECT_EQ(w.txtFieldData(4).Text(), QStringLiteral("054-1"));
    EXPECT_EQ(w.txtFieldData(5).Text(), QStringLiteral("054-2"));
    EXPECT_EQ(w.txtFieldData(19).Text(), QStringLiteral("0105551234567"));
    EXPECT_EQ(w.txtFieldData(20).Text(), QString());
}

// Runs every test above once for each engine that bothEngines() yields, with engineCaseName naming
// the runs.
INSTANTIATE_TEST_SUITE_P(Engines, Receipt, bothEngines(), engineCaseName);
