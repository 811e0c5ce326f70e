// The document windows as a user sees them, with realistic Thai data: both
// pages of each window, browsing and adding, each picture checked
// (captions fit, no overlaps) and written to the temporary folder as
// kestrova-<window>-<mode>-tab<n>.png to look at.
#include "DocumentTestSupport.h"

#include "PictureCheck.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmPrintChoice.h"
#include "core/globals/sysGlobal.h"
#include "documents/frmReceipt.h"
#include "documents/editor/DocumentPickers.h"

using namespace doctest;

namespace {

// Takes the pictures with one template for the three window types, so a layout fault shows under
// the same picture name pattern for each of them.
struct DocumentLook : DocumentFixture {
    template <class W>
    void pictures()
    {
        // Two modes by two pages give four pictures a window. The window is opened anew for each,
        // so the text typed while adding does not turn up in another picture.
        for (const bool adding : {false, true}) {
            for (const int tab : {0, 1}) {
                forget();
                W& w = window<W>();
                w.SSTab1.setTab(tab);
                show(w);
                if (adding) {
                    // The entry boxes are filled only after Add has been clicked. The line is left
                    // unentered, so the picture shows the boxes holding text.
                    click(w, QStringLiteral("Add"));
                    w.txtFieldListName.setText(QStringLiteral("ค่าติดตั้งระบบ"));
                    w.txtFieldAmount.setText(QStringLiteral("1"));
                    w.txtFieldUOM.setText(QStringLiteral("งาน"));
                    w.txtFieldUnit.setText(QStringLiteral("12,500.00"));
                }
                // The two texts go in together through one arg call, so a percent sign in the
                // first could not be taken for a placeholder of the second.
                const QString name = QStringLiteral("%1-%2-tab%3")
                                         .arg(w.Name(), adding ? QStringLiteral("add") : QStringLiteral("browse"))
                                         .arg(tab);
                SCOPED_TRACE(qPrintable(name));
                picturecheck::CheckPicture(w, name);
            }
        }
    }
};

}  // namespace

TEST_F(DocumentLook, EachWindowOnBothPagesBrowsingAndAdding)
{
    // The figures agree with one another: 2 x 8,900 + 10 x 1,250.50 + 500 = 30,805.00, and the
    // discount of 5 percent is 1,540.25. Keep them in step when changing a line, as the receipt
    // below repeats them.
    storeInvoice(QStringLiteral("IV69001"), QStringLiteral("บริษัท ไทยรุ่งเรืองอุตสาหกรรม จำกัด"),
                 {{"เครื่องพิมพ์เลเซอร์ รุ่น LX-200", "2", "เครื่อง", "8,900"}, {"หมึกพิมพ์สีดำ", "10", "กล่อง", "1,250.50"},
                  {"ค่าขนส่ง", "1", "เที่ยว", "500"}},
                 QStringLiteral("5"), QStringLiteral("1,540.25"));
    // The receipt of the same invoice after its discount: 30,805.00 - 1,540.25 = 29,264.75, VAT at
    // 7 percent is 2,048.53, and together they make 31,313.28.
    gConnection->Execute(QStringLiteral(
        "INSERT INTO Receipt (ReceiptNo, ReceiptDate, ReceiptName, ReceiptAddress, ReceiptGrandTotal, ReceiptVAT, "
        "ReceiptNetTotal, InvoiceNo, Type, USE_VAT, VAT_RATE, ReceiptSale, ReceiptCustTaxID, ReceiptCustBranch) "
        "VALUES ('RC69001', '05/03/2569', 'บริษัท ไทยรุ่งเรืองอุตสาหกรรม จำกัด', '99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท "
        "กรุงเทพฯ 10400', '30,805.00', '2,048.53', '31,313.28', 'IV69001', 'สินค้า', '1', '7', '1,540.25', "
        "'0105551234567', 'สาขาสำนักงานใหญ่')"));
    // The delivery note carries no discount, so its VAT is 7 percent of the full 30,805.00, which
    // is 2,156.35, and the net total is 32,961.35.
    gConnection->Execute(QStringLiteral(
        "INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderDate, DeliveryOrderName, DeliveryOrderAddress, "
        "DeliveryOrderGrandTotal, DeliveryOrderVAT, DeliveryOrderNetTotal, InvoiceNo, Type, USE_VAT, VAT_RATE) "
        "VALUES ('DN69001', '05/03/2569', 'บริษัท ไทยรุ่งเรืองอุตสาหกรรม จำกัด', '99/1 ถนนพหลโยธิน กรุงเทพฯ 10400', "
        "'30,805.00', '2,156.35', '32,961.35', 'IV69001', 'สินค้า', '1', '7')"));
    pictures<frmInvoice>();
    pictures<frmReceipt>();
    pictures<frmDeliveryNote>();
}

TEST_F(DocumentLook, ThePrintChoice)
{
    frmPrintChoice& f = forms::New<frmPrintChoice>();
    // Set before Show, so the window already knows its item type when it appears.
    f.itemType = QStringLiteral("สินค้า");
    f.Show();
    picturecheck::CheckPicture(f, QStringLiteral("frmPrintChoice"));
    // These are globals and outlive the window and the fixture, so they are emptied here for the
    // tests that follow.
    gPrintInvoiceId.clear();
    gPrintReceiptId.clear();
    gPrintDeliveryOrderId.clear();
}

TEST_F(DocumentLook, TheCustomerAndEmployeeListsShowTheirWholeColumnHeaders)
{
    gConnection->Execute(QStringLiteral("INSERT INTO CUSTOMER (CUSTOMER_NO, NAME, ADDRESS, TELNO) VALUES ('C0001', "
                                        "'บริษัท ไทยรุ่งเรืองอุตสาหกรรม จำกัด', '99/1 ถนนพหลโยธิน กรุงเทพฯ', '02-123-4567')"));
    gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, TELNO) VALUES ('E0001', "
                                        "'นางสาวสมศรี รักงาน', '12 ถนนสุขุมวิท กรุงเทพฯ', '081-234-5678')"));
    for (const char* list : {"customers", "employees"}) {
        SCOPED_TRACE(list);
        // The handler is registered before the list is opened, because the picker returns only
        // once its modal window is closed. The handler takes the picture and then closes the list
        // as its control menu would, without choosing a row, which is why both pickers are
        // expected to return false.
        dialogs->modal(QStringLiteral("frmListView"), [list](forms::Form& f) {
            picturecheck::CheckPicture(f, QStringLiteral("frmListView-") + QLatin1String(list));
            forms::Unload(f, forms::vbFormControlMenu);
        });
        if (QLatin1String(list) == QLatin1String("customers"))
            EXPECT_FALSE(docpick::customer(QStringLiteral(
                "SELECT CUSTOMER_NO, NAME, ADDRESS, TELNO, FAX, CUST_TAXID, CUST_BRANCH FROM CUSTOMER")));
        else
            EXPECT_FALSE(docpick::employeeName(QStringLiteral("ข้อมูลพนักงานขาย")));
        // Nothing pending means that the handler was used, so the list really came up and was
        // pictured.
        EXPECT_EQ(dialogs->pending(), 0);
    }
}

namespace {

struct LargestFigures : DocumentFixture {
    // A document of the largest figures its columns hold, beside an
    // ordinary line: the largest quantity, the smallest and the largest
    // unit price and line amount.
    template <class W>
    void picture()
    {
        forget();
        W& w = window<W>();
        show(w);
        click(w, QStringLiteral("Add"));
        // Without VAT the total is the plain sum of the lines. With it, the largest amount would
        // be refused, as the test of the refused line shows.
        w.ChkField(w.members().boxes().useVat).setValue(forms::vbUnchecked);
        addLine(w, {"ค่าติดตั้งระบบ", "1", "งาน", "12,500.00"});
        // The largest quantity goes with a unit price of 0, so its line amount stays 0 and the
        // total has room for the largest price.
        addLine(w, {"สินค้าตัวอย่าง", "9,999,999,999,999.99", "ชิ้น", "0"});
        // The negative line has to come before the largest one. After it the sum is
        // -999,999,987,499.99, and adding 9,999,999,999,999.99 gives 9,000,000,012,500.00, which
        // fits. In the other order 12,500.00 plus the largest price would already pass the limit.
        addLine(w, {"ส่วนลดพิเศษ", "1", "ครั้ง", "-999,999,999,999.99"});
        addLine(w, {"เครื่องจักร", "1", "ชุด", "9,999,999,999,999.99"});
        // A refused line would leave the grid a row short and the picture without its figure. The
        // assertion ends only this window's picture; the caller goes on to the next window.
        ASSERT_EQ(gridRows(w).size(), 4) << gridRows(w).join(QLatin1Char('\n')).toStdString();
        w.SSTab1.setTab(1);
        const QString name = w.Name() + QStringLiteral("-largest");
        SCOPED_TRACE(qPrintable(name));
        picturecheck::CheckPicture(w, name);
    }
};

}  // namespace

TEST_F(LargestFigures, ShowWholeInTheLineGrid)
{
    picture<frmInvoice>();
    picture<frmReceipt>();
    picture<frmDeliveryNote>();
}

// With VAT charged, a unit price as large as its column would make the
// document's totals too large: the refusal names the largest that can be
// entered, and that one is added, the grid and the totals showing it whole.
TEST_F(LargestFigures, ARefusedLineNamesTheLargestFigureThatCanBeEntered)
{
    forget();
    frmInvoice& w = window<frmInvoice>();
    show(w);
    click(w, QStringLiteral("Add"));
    const DocumentBoxes b = w.members().boxes();
    w.ChkField(b.useVat).setValue(forms::vbChecked);
    w.txtFieldData(b.vatRate).setText(QStringLiteral("7"));
    // Drops earlier messages, so the count of one below belongs to the refused line alone.
    msgs.clear();
    // With 7 percent VAT this price would bring the net total to about 10.7 million million, over
    // the limit of 9,999,999,999,999.99.
    addLine(w, {"เครื่องจักร", "1", "ชุด", "9,999,999,999,999.99"});
    ASSERT_EQ(msgs.shown().size(), 1u);
    const QString refusal = msgs.last().prompt;
    EXPECT_EQ(refusal, QStringLiteral("ยอดรวมของเอกสารจะเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99) "
                                      "จำนวนเงินของรายการนี้จึงต้องไม่เกิน 9,345,794,392,523.35 "
                                      "จึงไม่สามารถเพิ่มหรือแก้ไขรายการนี้ได้"));
    EXPECT_FALSE(gridRows(w).join(QLatin1Char('\n')).contains(QStringLiteral("เครื่องจักร")));
    // VAT on this amount is 654,205,607,476.63 and the net total 9,999,999,999,999.98. One satang
    // more rounds the VAT up to .64 and makes exactly 10,000,000,000,000.00, so it is the largest
    // that fits, and .99 cannot be reached.
    addLine(w, {"เครื่องจักร", "1", "ชุด", "9,345,794,392,523.35"});
    // Still the one message of the refused line: the second entry was taken without any.
    EXPECT_EQ(msgs.shown().size(), 1u) << msgs.last().prompt.toStdString();
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|เครื่องจักร|1.00|ชุด|9,345,794,392,523.35|9,345,794,392,523.35")});
    EXPECT_EQ(w.txtFieldData(b.netTotal).Text(), QStringLiteral("9,999,999,999,999.98"));
    w.SSTab1.setTab(1);
    picturecheck::CheckPicture(w, QStringLiteral("frmInvoice-largest-vat"));
}
