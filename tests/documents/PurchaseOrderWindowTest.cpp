// The purchase-order window: the document editor over PurchaseOrder with a
// supplier, an orderer and a signer; its checks, numbering, import, line
// keeping and look.
#include "DocumentTestSupport.h"

#include "MenuOpenerCheck.h"
#include "PictureCheck.h"
#include "core/lookup/frmListView.h"
#include "core/lookup/frmMonth.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "documents/quotations/QuotationWindows.h"
#include "documents/quotations/frmPurchaseOrder.h"

#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QDate>


using namespace doctest;

namespace {

const QString kSupplier = QStringLiteral("บริษัท วัสดุภัณฑ์ไทย จำกัด");

// The tests drive the window through its boxes and buttons and then read the tables PurchaseOrder
// and ItemPurchaseOrder. New orders come from adding(), which types them, and earlier ones from
// storeOrder(), which writes rows past the window. Boxes go by index: 1 number, 3 date, 4 address,
// 8 supplier, 9 orderer, 15 signer, 18 VAT rate, 10 to 12 and 20 amounts.
struct PurchaseOrder : EngineDocumentFixture {
    void prepare() override
    {
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_PURCHASEORDER_PREFIX = 'PO'"));
    }
    // A new order to a supplier with the lines given, not saved yet.
    frmPurchaseOrder& adding(const std::vector<Line>& lines = {{"กระดาษ A4", "10", "รีม", "120"},
                                                               {"หมึกพิมพ์", "2", "กล่อง", "850.50"}})
    {
        frmPurchaseOrder& w = window<frmPurchaseOrder>();
        click(w, QStringLiteral("Add"));
        // Supplier and address are both needed, or Save stops with message 10004. The tests of
        // that check empty them again.
        w.txtFieldData(8).setText(kSupplier);
        w.txtFieldData(4).setText(QStringLiteral("12 ถนนสุขุมวิท กรุงเทพฯ"));
        // The default lines come to 10 x 120 + 2 x 850.50 = 2,901.00, the figure the tests of
        // saving expect.
        for (const Line& l : lines)
            addLine(w, l);
        return w;
    }
    // The stored lines of an order in stored order, as gridRows shows rows.
    static QStringList stored(const QString& number)
    {
        return storedLines(QStringLiteral("ItemPurchaseOrder"), QStringLiteral("PurchaseOrderNo"), number);
    }
    // An order stored as an older program left it: the lines' numbers as
    // given, in the order given.
    static void storeOrder(const QString& number, const QString& date, const QString& signer,
                           const QString& sale, const std::vector<QString>& itemNumbers)
    {
        // The numbers go in as text and in the caller's order, so a test can store 1, 10, 2 and
        // see whether the window sorts them as numbers. Each line is one piece at 10.00.
        for (const QString& no : itemNumbers)
            gConnection->Execute(QStringLiteral("INSERT INTO ItemPurchaseOrder (PurchaseOrderNo, ItemNo, ItemName, "
                                                "ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount) "
                                                "VALUES (?, ?, ?, '', '1.00', 'ชิ้น', '10.00', '10.00')"),
                                 {number, no, QStringLiteral("รายการ ") + no});
        // Ten lines give "100.00". The text serves as grand and net total alike, since the VAT
        // stored is 0.00.
        const QString total = QString::number(10 * itemNumbers.size()) + QStringLiteral(".00");
        // The signer's flag follows the name: empty gives 0, a name gives 1. USE_VAT is 0 and
        // SalePercen Null. A test that needs a name and a flag that disagree has to change the row
        // afterwards.
        gConnection->Execute(
            QStringLiteral("INSERT INTO PurchaseOrder (PurchaseOrderAttn, PurchaseOrderNo, PurchaseOrderPaymentTerm, "
                           "PurchaseOrderDate, PurchaseOrderAddress, PurchaseOrderName, PurchaseOrderContactName, "
                           "PurchaseOrderGrandTotal, PurchaseOrderVAT, PurchaseOrderNetTotal, PurchaseOrderTaxID, "
                           "PurchaseOrderSignName, PurchaseOrderUseSign, USE_VAT, VAT_RATE, SalePercen, "
                           "PurchaseOrderSale) "
                           "VALUES ('คุณสมชาย', ?, '30 วัน', ?, 'เชียงใหม่', 'ร้าน ก', 'นางสาว ข', ?, '0.00', ?, "
                           "'0105551234567', ?, ?, '0', '7', NULL, ?)"),
            {number, date, total, total, signer, signer.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"),
             sale});
    }
};

}  // namespace

TEST_P(PurchaseOrder, AddFillsTheDefaultsOfANewOrder)
{
    frmPurchaseOrder& w = shownWindow<frmPurchaseOrder>();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmPurchaseOrder: ใบสั่งซื้อสินค้า - Purchase Order"));
    EXPECT_EQ(w.lineFrame.Name(), QStringLiteral("Frame2"));
    click(w, QStringLiteral("Add"));
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(w.txtFieldData(1).Text(), firstNumber(QStringLiteral("PO")));
    // The date box holds today in the form FormatDateText gives it, so the test uses the same
    // conversion rather than a fixed text.
    EXPECT_EQ(w.txtFieldData(3).Text(), FormatDateText(today, 4));
    EXPECT_EQ(w.txtFieldData(13).Text(), QStringLiteral("0105551234567"));
    EXPECT_EQ(w.txtFieldData(18).Text(), QStringLiteral("7"));
    for (int box : {10, 11, 12, 20})
        EXPECT_EQ(w.txtFieldData(box).Text(), QStringLiteral("0.00")) << box;
    EXPECT_EQ(w.txtFieldData(19).Text(), QString());
    // A new order has no signer but does reckon VAT: box 16 starts unticked with its block off,
    // box 17 ticked.
    EXPECT_EQ(w.ChkField(16).Value(), 0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.ChkField(17).Value(), 1);
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_TRUE(w.lineFrame.Enabled());
    // The signer's block follows its check box while adding.
    w.txtFieldData(15).setText(QStringLiteral("นาย ค"));
    w.ChkField(16).setValue(1);
    EXPECT_TRUE(w.FrmSign.Enabled());
    // Unticking does two things: it switches the block off and empties the name typed before.
    w.ChkField(16).setValue(0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.txtFieldData(15).Text(), QString());
    // The grid's widths: name 3370 up to seven rows, 3130 with more; amount 1200.
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3370);
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(6), 1200);
    // CellAlignment speaks of the current cell, so row and column are set before it is read. Row 0
    // stays current while the column moves from 1 to 3.
    w.MSHFlexGrid1.setRow(0);
    w.MSHFlexGrid1.setCol(1);
    EXPECT_EQ(w.MSHFlexGrid1.CellAlignment(), forms::FlexGrid::flexAlignLeftCenter);
    w.MSHFlexGrid1.setCol(3);
    EXPECT_EQ(w.MSHFlexGrid1.CellAlignment(), forms::FlexGrid::flexAlignCenterCenter);
    // Seven lines and the row 0 above them make eight rows, one past the limit of seven, and the
    // name column gives up 240.
    for (int i = 0; i < 7; ++i)
        addLine(w, {"กระดาษ", "1", "รีม", "100"});
    EXPECT_EQ(w.MSHFlexGrid1.Rows(), 8);
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3130);
}

TEST_P(PurchaseOrder, ANewOrderIsSavedUnderTheNextNumberWithItsLines)
{
    frmPurchaseOrder& w = adding();
    // VAT is 7 percent of 2,901.00, that is 203.07, and the two together are 3,104.07.
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("2,901.00"));
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("203.07"));
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("3,104.07"));
    // Ticked before the name is typed, the order a user has to follow, since the block is off
    // until then.
    w.ChkField(16).setValue(1);
    w.txtFieldData(15).setText(QStringLiteral("นาย ผู้จัดการ"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    const QString first = firstNumber(QStringLiteral("PO"));
    // The totals are stored as the boxes show them, with the thousands comma.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT PurchaseOrderNo, PurchaseOrderName, "
                                                    "PurchaseOrderGrandTotal, PurchaseOrderNetTotal, "
                                                    "PurchaseOrderSignName, PurchaseOrderUseSign, USE_VAT, "
                                                    "PurchaseOrderTaxID FROM PurchaseOrder)")),
              QStringList{first + QStringLiteral("|") + kSupplier
                          + QStringLiteral("|2,901.00|3,104.07|นาย ผู้จัดการ|1|1|0105551234567")});
    // Quantities and prices typed without decimals are stored with two, and the line amount is
    // worked out: 10 x 120 gives 1,200.00.
    EXPECT_EQ(stored(first), (QStringList{QStringLiteral("1|กระดาษ A4|10.00|รีม|120.00|1,200.00"),
                                          QStringLiteral("2|หมึกพิมพ์|2.00|กล่อง|850.50|1,701.00")}));
    // After a save the window is back to browsing, so the signer's block is off although this
    // order has a signer.
    EXPECT_FALSE(w.lineFrame.Enabled());
    EXPECT_FALSE(w.FrmSign.Enabled());
    // The next order takes the next running part; a taken number is offered
    // the next free one.
    click(w, QStringLiteral("Add"));
    QString second = first;
    // This gives the second number because the first one ends in 1; the last digit alone is
    // exchanged.
    second.replace(second.size() - 1, 1, QLatin1Char('2'));
    EXPECT_EQ(w.txtFieldData(1).Text(), second);
    w.txtFieldData(1).setText(first);
    w.txtFieldData(8).setText(QStringLiteral("ร้าน ข"));
    w.txtFieldData(4).setText(QStringLiteral("ลำพูน"));
    addLine(w, {"ตะปู", "1", "กล่อง", "45"});
    // The answer has to wait before the click, because the question opens while Save is running.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kDuplicate);
    EXPECT_EQ(w.txtFieldData(1).Text(), second);
    EXPECT_EQ(stored(second), QStringList{QStringLiteral("1|ตะปู|1.00|กล่อง|45.00|45.00")});
    // An edited order keeps its number without a question.
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(7).setText(QStringLiteral("ส่งภายในวันศุกร์"));
    click(w, QStringLiteral("Save"));
    // The count is still the one from the question above, so the edit asked nothing.
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(rowCount(QStringLiteral("PurchaseOrder")), 2);
}

TEST_P(PurchaseOrder, TheChecksBeforeASaveStopItWithNothingWritten)
{
    struct Case {
        const char* what;
        std::function<void(frmPurchaseOrder&)> change;
        QString message;  // a message box's prompt, or empty for the coded message
    };
    // Each change spoils an order that would otherwise save. An empty message stands for the coded
    // message 10004; of these cases the missing line alone brings a message box.
    const std::vector<Case> cases = {
        {"no line", [](frmPurchaseOrder& w) { w.lineGrid().clearGrid(); }, kNoLines},
        {"no number", [](frmPurchaseOrder& w) { w.txtFieldData(1).setText({}); }, {}},
        {"no address", [](frmPurchaseOrder& w) { w.txtFieldData(4).setText({}); }, {}},
        {"no supplier", [](frmPurchaseOrder& w) { w.txtFieldData(8).setText({}); }, {}},
        {"neither address nor supplier",
         [](frmPurchaseOrder& w) {
             w.txtFieldData(4).setText({});
             w.txtFieldData(8).setText({});
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPurchaseOrder& w = adding();
        c.change(w);
        QString code;
        // Set up before Save, since the message arrives during the click and its code is written
        // into this variable.
        if (c.message.isEmpty())
            expectMessage(code);
        click(w, QStringLiteral("Save"));
        if (c.message.isEmpty()) {
            EXPECT_EQ(code, QStringLiteral("10004"));
            EXPECT_TRUE(msgs.shown().empty());
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.message);
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        }
        // The buttons are still those of adding, so the order can be put right and saved again.
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        // Both tables are counted, for lines without their order would be as wrong as an order
        // without lines.
        EXPECT_EQ(rowCount(QStringLiteral("PurchaseOrder")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("ItemPurchaseOrder")), 0);
    }
}

TEST_P(PurchaseOrder, ARefusedSaveLeavesTheTypingAndTheCheckBoxesWorking)
{
    frmPurchaseOrder& w = adding();
    w.txtFieldData(8).setText({});
    // A line typed but not added yet.
    w.txtFieldListName.setText(QStringLiteral("แฟ้มเอกสาร"));
    w.txtFieldAmount.setText(QStringLiteral("5"));
    w.txtFieldUOM.setText(QStringLiteral("เล่ม"));
    w.txtFieldUnit.setText(QStringLiteral("35.00"));
    QString code;
    expectMessage(code);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(code, QStringLiteral("10004"));
    EXPECT_TRUE(w.isAddEdit());
    EXPECT_EQ(w.txtFieldListName.Text(), QStringLiteral("แฟ้มเอกสาร"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("35.00"));
    EXPECT_TRUE(w.Command1.Enabled());
    // The signer's box still switches its block; the VAT box the totals.
    w.ChkField(16).setValue(1);
    EXPECT_TRUE(w.FrmSign.Enabled());
    // Without VAT the net total falls back to the sum of the lines, 2,901.00.
    w.ChkField(17).setValue(0);
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("2,901.00"));
    // A header row the database refuses: no lines either, the typing stays.
    w.txtFieldData(8).setText(kSupplier);
    refuse(QStringLiteral("INSERT"), QStringLiteral("PurchaseOrder"), QStringLiteral("disk full"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(rowCount(QStringLiteral("PurchaseOrder")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("ItemPurchaseOrder")), 0);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_EQ(w.txtFieldListName.Text(), QStringLiteral("แฟ้มเอกสาร"));
    // Two lines as before: neither attempt to save took the half-typed line into the grid.
    EXPECT_EQ(w.lineGrid().CountItems(), 2);
}

TEST_P(PurchaseOrder, TheImportTakesTheEarlierOrdersDateSignerAndLinesInNumericOrder)
{
    // This is how the numbers sort as text, with "10" right after "1". The lines are stored in
    // that order, and the import has to bring them as 1, 2, 3 and so on up to 10.
    std::vector<QString> numbers;
    for (const char* no : {"1", "10", "2", "3", "4", "5", "6", "7", "8", "9"})
        numbers.push_back(QString::fromLatin1(no));
    storeOrder(QStringLiteral("PO67001"), QStringLiteral("15/01/2567"), QStringLiteral("นาย ผู้อนุมัติ"),
               QStringLiteral("0.00"), numbers);
    storeOrder(QStringLiteral("PO67002"), QStringLiteral("20/02/2567"), QString(), QStringLiteral("0.00"),
               {QStringLiteral("1")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    click(w, QStringLiteral("Add"));
    // Kept to show that an import leaves the new order its own number, though it takes over the
    // earlier date.
    const QString number = w.txtFieldData(1).Text();
    ASSERT_EQ(w.Combo1.ListCount(), 2);
    w.Combo1.setText(QStringLiteral("PO67001"));
    w.CmdImport.Click();
    EXPECT_EQ(w.txtFieldData(1).Text(), number);
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("15/01/2567"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("คุณสมชาย"));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("ร้าน ก"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("นางสาว ข"));
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("นาย ผู้อนุมัติ"));
    EXPECT_EQ(w.ChkField(16).Value(), 1);
    EXPECT_TRUE(w.FrmSign.Enabled());
    // storeOrder() writes USE_VAT 0, so the import unticks what Add had ticked.
    EXPECT_EQ(w.ChkField(17).Value(), 0);
    QStringList order;
    for (const DocumentLine& l : w.lineGrid().lines())
        order << l.itemNo;
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("1,2,3,4,5,6,7,8,9,10"));
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("100.00"));
    // An order without a signer unticks the signer's box.
    w.Combo1.setText(QStringLiteral("PO67002"));
    w.CmdImport.Click();
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("20/02/2567"));
    EXPECT_EQ(w.ChkField(16).Value(), 0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    // A Null signer's name counts as none, after an order with a signer too.
    gConnection->Execute(QStringLiteral("UPDATE PurchaseOrder SET PurchaseOrderSignName = NULL, "
                                        "PurchaseOrderUseSign = '1' WHERE PurchaseOrderNo = 'PO67002'"));
    // The order with a signer comes first, so that its tick and name are there to be left over if
    // the next import failed to clear them.
    w.Combo1.setText(QStringLiteral("PO67001"));
    w.CmdImport.Click();
    ASSERT_EQ(w.ChkField(16).Value(), 1);
    w.Combo1.setText(QStringLiteral("PO67002"));
    w.CmdImport.Click();
    EXPECT_EQ(w.ChkField(16).Value(), 0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.txtFieldData(15).Text(), QString());
    click(w, QStringLiteral("Save"));
    // After four imports the order holds just the single line of the last one: an import replaces
    // the lines and does not add to them.
    EXPECT_EQ(stored(number), stored(QStringLiteral("PO67002")));
    // The name is empty, the flag 0 and the date the imported one, not that of today.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT PurchaseOrderSignName, PurchaseOrderUseSign, "
                                                    "PurchaseOrderDate FROM PurchaseOrder WHERE PurchaseOrderNo = '")
                                     + number + QStringLiteral("')")),
              QStringList{QStringLiteral("|0|20/02/2567")});
}

TEST_P(PurchaseOrder, AnOlderOrderWithAnEmptyDiscountIsTotalledAndSaved)
{
    storeOrder(QStringLiteral("PO67001"), QStringLiteral("15/01/2567"), QString(), QString(), {QStringLiteral("1")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    // Opened but not edited, the empty discount is shown as stored; it becomes 0.00 once the
    // totals are reckoned again.
    EXPECT_EQ(w.txtFieldData(20).Text(), QString());
    click(w, QStringLiteral("Edit"));
    w.ChkField(17).setValue(1);
    // The stored 10.00 and the new 90.00 make 100.00, with VAT of 7.00 a net total of 107.00.
    addLine(w, {"เพิ่ม", "1", "ชิ้น", "90"});
    EXPECT_EQ(w.txtFieldData(20).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("100.00"));
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("7.00"));
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("107.00"));
    // A rate or discount that is no number counts as 0 and asks nothing.
    w.txtFieldData(18).setText(QStringLiteral("."));
    w.txtFieldData(20).setText(QStringLiteral("abc"));
    // Called by hand, since the test sets the text without entering the box. The totals are to be
    // reckoned anew when the box is left.
    w.txtFieldData(20).LostFocus();
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("100.00"));
    // Such a rate is not saved; a rate is.
    click(w, QStringLiteral("Save"));
    // One box shown and one line still stored: the line added above has not been written.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(stored(QStringLiteral("PO67001")).size(), 1);
    // Emptied so that the check after the second save sees that save alone.
    msgs.clear();
    w.txtFieldData(18).setText(QStringLiteral("7"));
    w.ComputeTotals();
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(stored(QStringLiteral("PO67001")).size(), 2);
}

TEST_P(PurchaseOrder, AStoredSignerIsShownAndEditedThroughItsCheckBox)
{
    storeOrder(QStringLiteral("A1"), QStringLiteral("01/01/2567"), QStringLiteral("นาย ผู้อนุมัติ"),
               QStringLiteral("0.00"), {QStringLiteral("1")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    EXPECT_EQ(w.ChkField(16).Value(), 1);
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("นาย ผู้อนุมัติ"));
    // Ticked but switched off: while browsing, the block stays closed whatever the box says. Edit
    // opens it because the box is ticked.
    EXPECT_FALSE(w.FrmSign.Enabled());
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.FrmSign.Enabled());
    w.ChkField(16).setValue(0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.txtFieldData(15).Text(), QString());
    click(w, QStringLiteral("Save"));
    // Unticking emptied the name, and the save writes that with flag 0 over the stored signer.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT PurchaseOrderSignName, PurchaseOrderUseSign "
                                                    "FROM PurchaseOrder)")),
              QStringList{QStringLiteral("|0")});
}

TEST_P(PurchaseOrder, DeleteAndF4LeaveNoLines)
{
    // Three orders, so that one is left after two deletions; A1 has two lines to show that more
    // than the first goes.
    storeOrder(QStringLiteral("A1"), QStringLiteral("01/01/2567"), QString(), QStringLiteral("0.00"),
               {QStringLiteral("1"), QStringLiteral("2")});
    storeOrder(QStringLiteral("A2"), QStringLiteral("02/01/2567"), QString(), QStringLiteral("0.00"),
               {QStringLiteral("1")});
    storeOrder(QStringLiteral("A3"), QStringLiteral("03/01/2567"), QString(), QStringLiteral("0.00"),
               {QStringLiteral("1")});
    frmPurchaseOrder& w = shownWindow<frmPurchaseOrder>();
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(stored(QStringLiteral("A1")), QStringList());
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("A2"));
    EXPECT_EQ(gridRows(w).size(), 1);
    msgs.answer(vb::vbYes);
    w.Toolbar.SetFocus();
    press(w, Qt::Key_F4);
    EXPECT_EQ(stored(QStringLiteral("A2")), QStringList());
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT PurchaseOrderNo FROM PurchaseOrder)")),
              QStringList{"A3"});
    // The one line left is that of A3, so the deletions did not touch the lines of another order.
    EXPECT_EQ(rowCount(QStringLiteral("ItemPurchaseOrder")), 1);
}

TEST_P(PurchaseOrder, CancelDisablesTheLinesAndHidesTheImport)
{
    storeOrder(QStringLiteral("A1"), QStringLiteral("01/01/2567"), QString(), QStringLiteral("0.00"),
               {QStringLiteral("1")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    click(w, QStringLiteral("Add"));
    addLine(w, {"ชั่วคราว", "1", "ชิ้น", "1"});
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.lineFrame.Enabled());
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_FALSE(w.CmdImport.Visible());
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|รายการ 1|1.00|ชิ้น|10.00|10.00")});
}

TEST_P(PurchaseOrder, ThePickListsFillTheirBoxes)
{
    // The texts differ from each other, so two boxes filled the wrong way round would show.
    gConnection->Execute(QStringLiteral(
        "INSERT INTO SUPPLIER (SUPPLIER_NO, NAME, ADDRESS, TELNO, FAX, EMAIL, CONTACT, TAXID, SUPPLIER_BRANCH) "
        "VALUES ('S01', 'ร้าน วัสดุ', 'นนทบุรี', '02-1', '02-2', 'shop@example.com', 'คุณแดง', '0105550000001', "
        "'สำนักงานใหญ่')"));
    gConnection->Execute(
        QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, TELNO) VALUES ('E01', 'นาย สมศักดิ์', '', '')"));
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    click(w, QStringLiteral("Add"));
    QStringList titles;
    // Runs inside the dialog while the button's click is still waiting. The cast holds because
    // this handler is registered for frmListView alone.
    const auto pickFirst = [&](forms::Form& form) {
        titles << form.Caption();
        static_cast<frmListView&>(form).ListView1.DblClick();
    };
    // Registered before the click, and again before the next one: the modal dialog has to find its
    // handler waiting.
    dialogs->modal(QStringLiteral("frmListView"), pickFirst);
    w.CmdField(8).Click();
    const QStringList supplier{w.txtFieldData(8).Text(),  w.txtFieldData(4).Text(),  w.txtFieldData(5).Text(),
                               w.txtFieldData(6).Text(),  w.txtFieldData(14).Text(), w.txtFieldData(0).Text(),
                               w.txtFieldData(21).Text(), w.txtFieldData(22).Text()};
    EXPECT_EQ(supplier.join(QLatin1Char('|')), QStringLiteral("ร้าน วัสดุ|นนทบุรี|02-1|02-2|shop@example.com|คุณแดง|"
                                                              "0105550000001|สำนักงานใหญ่"));
    dialogs->modal(QStringLiteral("frmListView"), pickFirst);
    w.CmdField(9).Click();
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("นาย สมศักดิ์"));
    EXPECT_EQ(w.txtFieldData(15).Text(), QString());
    // The signer's block is off in a new order, so the box is ticked before a signer is picked.
    w.ChkField(16).setValue(1);
    dialogs->modal(QStringLiteral("frmListView"), pickFirst);
    w.CmdField(15).Click();
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("นาย สมศักดิ์"));
    // One list form serves three purposes; the titles, in the order of the clicks, tell which list
    // was open.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("ข้อมูลรายชื่อผู้ขายสินค้า"), QStringLiteral("ข้อมูลรายชื่อผู้สั่งซื้อ"),
                                   QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม")}));
    // Closed without a pick: nothing changes.
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& f) { forms::Unload(f); });
    w.CmdField(8).Click();
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("ร้าน วัสดุ"));
}

TEST_P(PurchaseOrder, TheCalendarClosedWithoutAPickKeepsTheDate)
{
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    click(w, QStringLiteral("Add"));
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        // The year 2024 is 2024 + 543 = 2567 in the Buddhist era, so the box shows 05/03/2567.
        month.MonthView1.setValue(vb::Date::fromParts(2024, 3, 5));
        month.MonthView1.DblClick();
    });
    w.CmdField(3).Click();
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("05/03/2567"));
    // The box already holds a date here, so a calendar that wrote its own value or emptied the box
    // on closing would be noticed.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.CmdField(3).Click();
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("05/03/2567"));
}

TEST_P(PurchaseOrder, TheMenuOpensOneInstance)
{
    registerQuotationWindows();
    menutest::ExpectEachOpensOneInstance({"frmPurchaseOrder"});
}

TEST_P(PurchaseOrder, OnA1366x768ScreenEachPageScrollsToItsFoot)
{
    storeOrder(QStringLiteral("PO69001"), QStringLiteral("05/03/2569"), QStringLiteral("นาย ผู้อนุมัติ"),
               QStringLiteral("0.00"), {QStringLiteral("1"), QStringLiteral("2")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    show(w);
    picturecheck::CheckPicture(w, QStringLiteral("frmPurchaseOrder-1366"));
    // For each tab, the controls that must come into sight once its page is scrolled to the end.
    const std::pair<int, std::vector<forms::Control*>> feet[] = {
        {0, {&w.Frame6}},
        {1, {&w.lblGrandTotal, &w.lblDiscount, &w.lblNetTotal}},
    };
    for (const auto& [tab, foot] : feet) {
        SCOPED_TRACE(tab);
        w.SSTab1.setTab(tab);
        ASSERT_TRUE(picturecheck::ScrollInsideToEnd(w));
        for (forms::Control* control : foot)
            EXPECT_TRUE(picturecheck::InSight(*control)) << qPrintable(control->Name());
    }
}

TEST_P(PurchaseOrder, OnA1366x768ScreenItOpensAtItsTop)
{
    storeOrder(QStringLiteral("PO69001"), QStringLiteral("05/03/2569"), QStringLiteral("นาย ผู้อนุมัติ"),
               QStringLiteral("0.00"), {QStringLiteral("1"), QStringLiteral("2")});
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    picturecheck::OpenAt1366(w, QStringLiteral("frmPurchaseOrder-open-1366"));
    QPoint end;
    // A window with nothing to scroll would stand at (0, 0) anyway, so the end of the way is
    // checked as well.
    EXPECT_EQ(picturecheck::InsideScroll(w, &end), QPoint(0, 0));
    EXPECT_GT(end.y(), 0) << "the window does not scroll at 1366 x 768";
    // The focus stays in the window, as the window's own first pick.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == forms::qtWidget(w) || forms::qtWidget(w)->isAncestorOf(focus));
    EXPECT_TRUE(picturecheck::InSight(w.txtRecords));
    // Adding, the first box is current and the window stays at its top.
    click(w, QStringLiteral("Add"));
    // Lets Qt deliver the events still waiting after Add; a change of focus that scrolls the page
    // would otherwise come after the checks.
    QApplication::processEvents();
    EXPECT_EQ(w.ActiveControl(), &w.txtFieldData(1));
    EXPECT_EQ(picturecheck::InsideScroll(w), QPoint(0, 0));
}

TEST_P(PurchaseOrder, BothPagesBrowsingAndAddingLookRight)
{
    storeOrder(QStringLiteral("PO69001"), QStringLiteral("05/03/2569"), QStringLiteral("นาย ผู้อนุมัติ"),
               QStringLiteral("0.00"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    // Two modes by two tabs give four pictures. Here adding is the loop's flag and hides the
    // fixture's method of the same name, so the order is started by a click on Add.
    for (const bool adding : {false, true}) {
        for (const int tab : {0, 1}) {
            forget();
            frmPurchaseOrder& w = window<frmPurchaseOrder>();
            w.SSTab1.setTab(tab);
            show(w);
            if (adding) {
                click(w, QStringLiteral("Add"));
                // Ticked and with a line half typed, so the picture has the signer's block on and
                // text in the entry boxes.
                w.ChkField(16).setValue(1);
                w.txtFieldListName.setText(QStringLiteral("เครื่องพิมพ์เลเซอร์"));
                w.txtFieldAmount.setText(QStringLiteral("1"));
                w.txtFieldUOM.setText(QStringLiteral("เครื่อง"));
                w.txtFieldUnit.setText(QStringLiteral("8,900.00"));
            }
            // For example frmPurchaseOrder-add-tab1. The name keeps the four pictures apart and
            // also marks the trace of a failure.
            const QString name =
                QStringLiteral("frmPurchaseOrder-%1-tab%2").arg(adding ? QStringLiteral("add") : QStringLiteral("browse")).arg(tab);
            SCOPED_TRACE(qPrintable(name));
            picturecheck::CheckPicture(w, name);
        }
    }
}

// Gives the TEST_P bodies their parameter; a new test added above runs on each engine without
// further registration.
INSTANTIATE_TEST_SUITE_P(Engines, PurchaseOrder, bothEngines(), engineCaseName);
