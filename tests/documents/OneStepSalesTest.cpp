// The one-step sales screens: a sale typed once or taken from a quotation,
// saved as an invoice, a receipt and a delivery note under one number.
#include "DocumentTestSupport.h"

#include "MenuOpenerCheck.h"
#include "PictureCheck.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/frmPrintChoice.h"
#include "documents/onestep/OneStepWindows.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"
#include "platform/ado/Connection.h"
#include "platform/forms/Constants.h"
#include "platform/forms/QtBridge.h"

#include <QDate>
#include <QTest>

using namespace doctest;

namespace {

// The values the tests expect in the Type column of saved documents: the first from the goods
// screen, the second from the service screen.
const QString kGoods = QStringLiteral("สินค้า");
const QString kServices = QStringLiteral("บริการ");
// The questions are compared as whole prompts, so changing one word on the screen fails the tests
// that answer them.
const QString kUsedQuestion = QStringLiteral("ใบเสนอราคานี้เคยถูกทำรายการมาก่อนแล้วคุณต้องการทำรายการต่อหรือไม่?");
const QString kPrintQuestion = QStringLiteral("คุณต้องการพิมพ์เอกสารเดี๋ยวนี้หรือไม่?");
const QString kTakenQuestion = QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่");

// The tables a save inserts into or updates. everything() takes its snapshot from this list, so a
// table the save starts to write must be added here, or a half-finished save would go unnoticed
// there. The quotation's own lines in Item are not in it.
const char* const kTables[] = {"Invoice", "Receipt", "DeliveryOrder", "ItemInvoice", "ItemReceipt",
                               "ItemDeliveryOrder", "Quotation"};

// Fixture shared by the goods and the service screen. The helpers take OneStepSalesForm, the base
// of both, so the same sale can be typed and read back on either one.
struct OneStep : EngineDocumentFixture {
    // The year part of the document numbers. It comes from the current date, so an expected number
    // such as "IV" + year() + "001" holds in whatever year the tests run.
    static QString year() { return DocYearDigits(qint16(QDate::currentDate().year()), 0); }
    // The text the date box should show for the current day. The tests compare it with the box and
    // with the stored InvoiceDate.
    static QString today()
    {
        QString date = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        return FormatDateText(date, 4);
    }
    // Adds a line the way a user does, through the four entry boxes and the add button, so the
    // screen's own checks and formatting run. A quantity of "2" therefore reads "2.00" in the grid
    // afterwards.
    static void addLine(OneStepSalesForm& w, const Line& line)
    {
        w.txtFieldListName.setText(QString::fromUtf8(line.name));
        w.txtFieldAmount.setText(QString::fromUtf8(line.quantity));
        w.txtFieldUOM.setText(QString::fromUtf8(line.uom));
        w.txtFieldUnit.setText(QString::fromUtf8(line.price));
        // The button stays disabled while a box is missing its text. A failed ASSERT leaves just
        // this helper, and the calling test goes on without the line; the streamed name tells
        // which one it was.
        ASSERT_TRUE(w.Command6.Enabled()) << line.name;
        w.Command6.Click();
    }
    // Reads the lines held behind the grid, not the cells of MSHFlexGrid1, so the blank row of an
    // empty grid does not count. A row looks like "1|ก|2.00|ชิ้น|500.00|1,000.00": number, name,
    // quantity, unit, price, amount.
    static QStringList gridRows(OneStepSalesForm& w)
    {
        QStringList rows;
        for (const DocumentLine& l : w.lineGrid().lines())
            rows << QStringList{l.itemNo, l.name, l.quantity, l.uom, l.unitPrice, l.amount}.join(QLatin1Char('|'));
        return rows;
    }
    // The order is total, discount percent, discount amount, VAT, net. An empty box leaves nothing
    // between its bars, so "1,000.00||200.00|56.00|856.00" is a discount of 200.00 with no percent
    // shown.
    static QString totals(OneStepSalesForm& w)
    {
        return QStringList{w.txtGrandTotal.Text(), w.TxtSalePercen.Text(), w.TxtSale.Text(), w.txtVat.Text(),
                           w.txtNetTotal.Text()}
            .join(QLatin1Char('|'));
    }
    // A quotation with its lines stored in the order given, numbered as given.
    static void storeQuotation(const QString& number, const std::vector<std::pair<const char*, Line>>& lines,
                               const vb::Variant& flag = vb::Variant(vb::Null),
                               const vb::Variant& percent = vb::Variant(QStringLiteral("10")),
                               const vb::Variant& comment = vb::Variant(QStringLiteral("ราคารวมค่าขนส่ง")))
    {
        // The item number is stored as text, which is what lets a test tell numeric order from
        // text order. An empty list stores a quotation that has a header and no lines.
        for (const auto& [itemNo, l] : lines) {
            // The quantity is formatted before it is stored while the price is not, so "1" at
            // "400" is stored as 1.00, 400 and an amount of 400.00. A price that gives no amount
            // is stored with a zero one.
            const QString quantity = docamounts::formatText(QString::fromUtf8(l.quantity));
            const QString price = QString::fromUtf8(l.price);  // stored as typed
            const Money amount = docamounts::lineAmount(quantity, price).value_or(Money());
            gConnection->Execute(QStringLiteral("INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemDescription, "
                                                "ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount) "
                                                "VALUES (?, ?, ?, 'รายละเอียด', ?, ?, ?, ?)"),
                                 {vb::Variant(number), vb::Variant(QString::fromLatin1(itemNo)),
                                  vb::Variant(QString::fromUtf8(l.name)), vb::Variant(quantity),
                                  vb::Variant(QString::fromUtf8(l.uom)), vb::Variant(price),
                                  vb::Variant(docamounts::format(amount))});
        }
        // The type, the VAT tick of 0, the VAT rate of 10 and the payment term differ from what
        // the goods screen shows or saves, so a test can tell whether an import took them over.
        // The stored discount amount is 0.00 beside a percent of 10, so an imported discount of
        // 100.00 on 1,000.00 must have been worked out from the percent.
        gConnection->Execute(
            QStringLiteral("INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, QuotationAddress, "
                           "QuotationPhone, QuotationFax, QuotationValidity, QuotationContactName, "
                           "QuotationComment, Type, USE_VAT, VAT_RATE, QuotationPaymentTerm, QuotationSale, "
                           "SalePercen, QuotationCustTaxID, QuotationCustBranch, OperateFlag) "
                           "VALUES (?, '01/02/2567', 'ลูกค้าประจำ', 'เชียงใหม่', '053-1', '053-2', '30 วัน', "
                           "'นาย ผู้ติดต่อ', ?, 'บริการ', '0', '10', 'เงินสด', '0.00', ?, '0105559876543', "
                           "'สาขาเชียงใหม่', ?)"),
            {vb::Variant(number), comment, percent, flag});
    }
    // A sale typed by hand, ready to save.
    static void typeSale(OneStepSalesForm& w)
    {
        // Fills what a save asks for and leaves the date, the VAT settings and the numbers as the
        // screen set them. The two lines come to 2 x 1000 + 1 x 500 = 2,500 before VAT. They are
        // added to whatever the grid already holds, so call this on an empty grid when the line
        // count matters.
        w.txtName.setText(QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
        w.txtAddress.setText(QStringLiteral("กรุงเทพฯ"));
        w.txtContactName.setText(QStringLiteral("นาย ติดต่อ"));
        w.txtPONO.setText(QStringLiteral("PO-9"));
        w.txtPaymentTerm.setText(QStringLiteral("30 วัน"));
        w.TxtCustTaxID.setText(QStringLiteral("0105559876543"));
        addLine(w, {"ค่าบริการ", "2", "งาน", "1000"});
        addLine(w, {"ค่าขนส่ง", "1", "เที่ยว", "500"});
    }
    // Gives "1" for a used quotation, empty text for a Null flag and "(none)" when the quotation
    // is not there, so the three can be told apart.
    static QString flagOf(const QString& quotation)
    {
        return (storedValue(QStringLiteral("SELECT OperateFlag FROM Quotation WHERE QuotationNo = ?"),
                                      quotation));
    }
    // The first row a query gives, its columns joined by "|".
    static QString storedRow(const QString& sql)
    {
        // A query without rows gives empty text, because the end of the recordset is tested before
        // any column is read.
        ado::Recordset rs;
        rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        QStringList cells;
        for (int i = 0; !rs.IsEOF() && i < rs.Fields().Count(); ++i)
            cells << vb::TextOf(rs.value(i));
        return cells.join(QLatin1Char('|'));
    }
    static QString storedValue(const QString& sql, const QString& key = {})
    {
        ado::Recordset rs;
        // A null key, the default, sends no parameter; a key that is empty but not null is still
        // sent. A query with a "?" therefore needs its key passed. "(none)" stands for no row at
        // all, which a Null or empty column does not give.
        rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
                key.isNull() ? std::vector<vb::Variant>{} : std::vector<vb::Variant>{vb::Variant(key)});
        return rs.IsEOF() ? QStringLiteral("(none)") : vb::TextOf(rs.value(0));
    }
    // Every row of the six tables and the quotations, as text.
    static QStringList everything()
    {
        // Each row carries its table's name in front, so two snapshots differ even if the same
        // text turns up in another table. Comparing the lists before and after a save shows any
        // row added, lost or changed.
        QStringList all;
        for (const char* table : kTables)
            for (const QString& row : recordtest::storedRows(QString::fromLatin1(table)))
                all << QString::fromLatin1(table) + QLatin1Char(':') + row;
        return all;
    }
    int printChoices() const
    {
        // Counts by name among the loaded forms, so a result of 0 shows that the print window was
        // not opened at all, not merely that it is hidden.
        int n = 0;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            n += f->Name() == QLatin1String("frmPrintChoice") ? 1 : 0;
        return n;
    }
    // Gives the first loaded print window, or nullptr when none is open, so test the result before
    // using it. The cast relies on the name: no other class of form may be loaded under it.
    frmPrintChoice* printChoice() const
    {
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            if (f->Name() == QLatin1String("frmPrintChoice"))
                return static_cast<frmPrintChoice*>(f);
        return nullptr;
    }
};

}  // namespace

TEST_P(OneStep, TheScreenOpensReadyForANewSale)
{
    // Two quotations without lines are enough to fill the combo. Q2 is expected first although it
    // was stored last, so the list runs from the highest number down.
    storeQuotation(QStringLiteral("Q1"), {});
    storeQuotation(QStringLiteral("Q2"), {});
    frmGoodsForm& w = window<frmGoodsForm>();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmGoodsForm:สร้างเอกสารการขายสินค้า"));
    EXPECT_EQ(w.lblTitle.Caption(), QStringLiteral(" สร้างเอกสารการขายกรณีสินค้า"));
    // Nothing has been worked out yet, so the boxes hold a plain 0. After a save has cleared the
    // screen they read 0.00 instead.
    EXPECT_EQ(totals(w), QStringLiteral("0||0|0|0"));
    EXPECT_EQ(w.txtDate.Text(), today());
    EXPECT_FALSE(w.txtDate.Enabled());
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("7"));
    EXPECT_EQ(w.ChkField(14).Value(), forms::vbChecked);
    EXPECT_FALSE(w.TxtSale.Enabled());
    EXPECT_FALSE(w.TxtSalePercen.Enabled());
    EXPECT_FALSE(w.txtVat.Enabled());
    EXPECT_FALSE(w.CmdEdit.Visible());
    EXPECT_FALSE(w.quotationImported());
    // TxtDocNo holds the part the three documents share, the year and a counter, and starts at 001
    // as no document is stored yet. The other three boxes put IV, RC and DN in front of it and are
    // what a save compares and writes.
    EXPECT_EQ(w.TxtDocNo.Text(), year() + QStringLiteral("001"));
    EXPECT_EQ(w.txtInvoiceID.Text(), QStringLiteral("IV") + year() + QStringLiteral("001"));
    EXPECT_EQ(w.txtReceiptID.Text(), QStringLiteral("RC") + year() + QStringLiteral("001"));
    EXPECT_EQ(w.txtDeliveryOrderID.Text(), QStringLiteral("DN") + year() + QStringLiteral("001"));
    EXPECT_FALSE(w.txtInvoiceID.Visible());
    EXPECT_EQ(w.txtContactName.Tag(), QStringLiteral("[Required]"));
    ASSERT_EQ(w.Combo1.ListCount(), 2);
    EXPECT_EQ(w.Combo1.List(0), QStringLiteral("Q2"));
    // The heading and one blank row: an empty grid keeps a row below its heading. With two lines
    // the count is 3, so the blank row is used up by the first line.
    EXPECT_EQ(w.MSHFlexGrid1.Rows(), 2);
    EXPECT_EQ(w.txtPONO.Alignment(), forms::vbCenter);
}

TEST_P(OneStep, AnImportTakesTheQuotationsLinesInNumericOrderAndItsBuyer)
{
    // Stored as 10, 2, 1. Sorted as text the numbers would come out as 1, 10, 2; the grid must
    // show 1, 2, 10.
    storeQuotation(QStringLiteral("Q1"),
                   {{"10", {"สิบ", "1", "ชิ้น", "100.00"}},
                    {"2", {"สอง", "1", "ชิ้น", "400"}},
                    {"1", {"หนึ่ง", "5", "ชิ้น", "100.00"}}});
    frmGoodsForm& w = window<frmGoodsForm>();
    // Both boxes are set by hand to see what an import does to them. The payment term survives,
    // though the quotation has one of its own, while the date goes back to today and not to the
    // quotation's 01/02/2567.
    w.txtPaymentTerm.setText(QStringLiteral("ของเดิม"));
    w.txtDate.setText(QStringLiteral("01/01/2560"));
    // Nothing to import while the combo is empty.
    w.CmdImport.Click();
    EXPECT_FALSE(w.quotationImported());
    EXPECT_FALSE(w.TxtSale.Enabled());

    w.Combo1.setText(QStringLiteral("Q1"));
    w.CmdImport.Click();
    EXPECT_TRUE(w.quotationImported());
    // The discount boxes open up with the import; a sale typed by hand leaves them disabled.
    EXPECT_TRUE(w.TxtSale.Enabled());
    EXPECT_TRUE(w.TxtSalePercen.Enabled());
    // The unit price and the amount as stored.
    EXPECT_EQ(gridRows(w), (QStringList{QStringLiteral("1|หนึ่ง|5.00|ชิ้น|100.00|500.00"),
                                        QStringLiteral("2|สอง|1.00|ชิ้น|400|400.00"),
                                        QStringLiteral("10|สิบ|1.00|ชิ้น|100.00|100.00")}));
    EXPECT_EQ(w.txtName.Text(), QStringLiteral("ลูกค้าประจำ"));
    EXPECT_EQ(w.txtContactName.Text(), QStringLiteral("นาย ผู้ติดต่อ"));
    EXPECT_EQ(w.TxtCustBranch.Text(), QStringLiteral("สาขาเชียงใหม่"));
    EXPECT_EQ(w.txtDate.Text(), today());
    EXPECT_EQ(w.txtPaymentTerm.Text(), QStringLiteral("ของเดิม"));
    // The VAT tick and the rate stay as the screen had them. Had the quotation's 0 and 10 been
    // taken, the VAT below would not be 7 %.
    EXPECT_EQ(w.ChkField(14).Value(), forms::vbChecked);
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("7"));
    // 10 % of 1,000.00, VAT 7 % of the rest.
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00|10|100.00|63.00|963.00"));
    // Every cell centred, the name too.
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.setCol(1);
    EXPECT_EQ(w.MSHFlexGrid1.CellAlignment(), forms::FlexGrid::flexAlignCenterCenter);

    // A second import replaces the lines; a Null column keeps its box.
    storeQuotation(QStringLiteral("Q2"), {{"1", {"ใหม่", "1", "ชิ้น", "50.00"}}}, vb::Variant(vb::Null),
                   vb::Variant(vb::Null), vb::Variant(vb::Null));
    // Q2 has Null for both the comment and the percent, so the typed comment stays and the percent
    // box still shows the 10 that came with Q1.
    w.txtComment.setText(QStringLiteral("พิมพ์เอง"));
    w.Combo1.setText(QStringLiteral("Q2"));
    w.CmdImport.Click();
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|ใหม่|1.00|ชิ้น|50.00|50.00")});
    EXPECT_EQ(w.txtComment.Text(), QStringLiteral("พิมพ์เอง"));
    EXPECT_EQ(w.TxtSalePercen.Text(), QStringLiteral("10"));

    // A number without a quotation empties the grid and keeps the boxes.
    w.Combo1.setText(QStringLiteral("NONE"));
    w.CmdImport.Click();
    // An empty combo makes the import do nothing, but an unknown number still counts as an import
    // of no lines. No message tells the user so.
    EXPECT_EQ(w.lineGrid().CountItems(), 0);
    EXPECT_EQ(w.txtName.Text(), QStringLiteral("ลูกค้าประจำ"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_P(OneStep, LinesAreEditedWithoutAQuestionAndTheUnitPriceRefusesMinus)
{
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    // The keys below go to the Qt widget behind the box, so the window is shown and this page is
    // brought up before any typing.
    w.SSTab1.setTab(1);
    w.txtFieldUnit.setText(QString());
    // The keys are judged one at a time: "-" and "a" are dropped, the rest arrives as 12.5.
    // setText does not go through this filter.
    QTest::keyClicks(forms::qtWidget(w.txtFieldUnit), QStringLiteral("-1a2.5"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("12.5"));
    w.txtFieldUOM.setText(QString());
    w.txtFieldListName.setText(QStringLiteral("ก"));
    w.txtFieldAmount.setText(QStringLiteral("1"));
    // Name, quantity and price are filled, so the empty unit of measure alone holds the button
    // back. Filling it enables the button at once, without leaving the box.
    EXPECT_FALSE(w.Command6.Enabled());
    w.txtFieldUOM.setText(QStringLiteral("ชิ้น"));
    EXPECT_TRUE(w.Command6.Enabled());
    w.Command6.Click();
    addLine(w, {"ข", "2", "ชิ้น", "10"});
    EXPECT_EQ(w.MSHFlexGrid1.Rows(), 3);
    // A pick, a change, a click on another row: no question, the change goes.
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    EXPECT_TRUE(w.CmdEdit.Visible());
    // This leaves an unsaved change in the boxes while row 1 is picked, which is the state the
    // next click on another row has to deal with.
    QTest::keyClicks(forms::qtWidget(w.txtFieldListName), QStringLiteral("x"));
    w.MSHFlexGrid1.setRow(2);
    w.MSHFlexGrid1.Click();
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.txtFieldListName.Text(), QStringLiteral("ข"));
    // The "x" did not reach the grid. The typed price 12.5 was given its two decimals when the
    // line was added.
    EXPECT_EQ(gridRows(w)[0], QStringLiteral("1|ก|1.00|ชิ้น|12.50|12.50"));
    // A quantity that is no number is refused at the write-back.
    w.txtFieldAmount.setText(QStringLiteral("."));
    w.CmdEdit.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    // The refusal comes before any cell is written, so the line keeps 2 x 10.00 = 20.00 and is not
    // left half changed.
    EXPECT_EQ(gridRows(w)[1], QStringLiteral("2|ข|2.00|ชิ้น|10.00|20.00"));
    // The name column narrows from seven lines on.
    for (int i = 0; i < 4; ++i)
        addLine(w, {"ค", "1", "ชิ้น", "1"});
    // Two lines and four more make six, the last count at full width. The seventh line takes 240
    // off the column.
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3550);
    addLine(w, {"ง", "1", "ชิ้น", "1"});
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3310);
    // Coming back resets the quantity and the unit price.
    w.txtFieldAmount.setText(QStringLiteral("9"));
    // Raised by hand to stand for the user returning to the window. The 9 typed just before is
    // lost, as the entry boxes go back to their starting values.
    w.Activate();
    EXPECT_EQ(w.txtFieldAmount.Text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("0.00"));
}

TEST_P(OneStep, TheDiscountBoxesHaveNoChangeRulesAndTheVatBoxIsNeverTyped)
{
    // One line of 1,000.00 keeps the sums easy to follow: each percent of discount is 10.00, and
    // VAT is 7 % of what is left.
    storeQuotation(QStringLiteral("Q1"), {{"1", {"ก", "1", "ชิ้น", "1,000.00"}}});
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    w.Combo1.setText(QStringLiteral("Q1"));
    w.CmdImport.Click();
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00|10|100.00|63.00|963.00"));
    // A percent above 100 is refused and stays as typed; 100 takes the
    // whole total.
    w.TxtSalePercen.setText(QStringLiteral("150"));
    // A discount is applied when the box is left, not while its text changes, so each setText here
    // is followed by a LostFocus.
    w.TxtSalePercen.LostFocus();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ไม่เกิน 100 %"))) << msgs.last().prompt.toStdString();
    // The refused 150 stays in its box while the amounts still come from the earlier 10 %, so
    // percent and amount disagree until the user corrects the entry.
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00|150|100.00|63.00|963.00"));
    w.TxtSalePercen.setText(QStringLiteral("100"));
    w.TxtSalePercen.LostFocus();
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00|100|1,000.00|0.00|0.00"));
    // Emptying the percent keeps the amount it gave.
    w.TxtSalePercen.setText(QStringLiteral("20"));
    w.TxtSalePercen.LostFocus();
    w.TxtSalePercen.setText(QString());
    w.TxtSalePercen.LostFocus();
    // The 200.00 is what 20 % gave. VAT is 7 % of the remaining 800.00, which is 56.00, and the
    // net is 856.00.
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00||200.00|56.00|856.00"));
    // A key the amount takes empties the percent, a dropped one does not;
    // an empty amount is 0.
    w.TxtSalePercen.setText(QStringLiteral("20"));
    w.SSTab1.setTab(1);
    w.TxtSale.SetFocus();
    QTest::keyClicks(forms::qtWidget(w.TxtSale), QStringLiteral("x"));
    EXPECT_EQ(w.TxtSalePercen.Text(), QStringLiteral("20"));
    QTest::keyClicks(forms::qtWidget(w.TxtSale), QStringLiteral("1"));
    // An amount typed by hand no longer follows from a percent, so the percent is emptied at the
    // first digit the box accepts, before the focus leaves it.
    EXPECT_EQ(w.TxtSalePercen.Text(), QString());
    w.TxtSale.setText(QString());
    w.TxtSale.LostFocus();
    // With the discount back at 0.00, VAT is 7 % of the full 1,000.00, giving 70.00 and a net of
    // 1,070.00.
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00||0.00|70.00|1,070.00"));
    // The VAT tick recomputes at once.
    w.ChkField(14).setValue(forms::vbUnchecked);
    EXPECT_EQ(totals(w), QStringLiteral("1,000.00||0.00|0.00|1,000.00"));
    // The box stays closed to typing with the tick on or off; its value comes from the rate and
    // the total.
    EXPECT_FALSE(w.txtVat.Enabled());
}

TEST_P(OneStep, TheSaveChecksNameDateContactAndLinesInThatOrder)
{
    // Each case starts from a complete sale, spoils it through change and names the message code
    // the save should raise.
    struct Case {
        const char* what;
        std::function<void(OneStepSalesForm&)> change;
        const char* code;
    };
    const Case cases[] = {
        {"all three empty", [](OneStepSalesForm& w) {
             // Spaces count as empty. With all three missing, the code for the name is expected,
             // which shows that the name is tested first and that the save stops at the first
             // fault.
             w.txtName.setText(QStringLiteral("  "));
             w.txtDate.setText(QString());
             w.txtContactName.setText(QString());
         }, "11060"},
        {"no date", [](OneStepSalesForm& w) { w.txtDate.setText(QStringLiteral(" ")); }, "11064"},
        {"no contact", [](OneStepSalesForm& w) { w.txtContactName.setText(QStringLiteral(" ")); }, "11062"},
        {"no line", [](OneStepSalesForm& w) {
             // Once the first line is gone the second moves up, so removing row 1 twice empties
             // the grid.
             w.MSHFlexGrid1.setRow(1);
             w.Command5.Click();
             w.MSHFlexGrid1.setRow(1);
             w.Command5.Click();
         }, "10006"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmGoodsForm& w = window<frmGoodsForm>();
        typeSale(w);
        c.change(w);
        QString code;
        // The click below fills code, so this must be set up before it. These coded messages do
        // not pass through msgs, which is why msgs is expected to stay empty.
        expectMessage(code);
        w.CmdSave.Click();
        EXPECT_EQ(code, QString::fromLatin1(c.code));
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
        // A refused save uses up no number.
        EXPECT_EQ(w.TxtDocNo.Text(), year() + QStringLiteral("001"));
    }
}

TEST_P(OneStep, ADateOrVatRateThatIsNoneIsRefusedWithNothingWritten)
{
    struct Case {
        const char* date;
        const char* rate;
        bool vatCharged;
        const char* named;  // nullptr: saved
    };
    // Years are Buddhist: 2567 is 2024, a leap year, so 29/02 exists, while 2566 is 2023 and has
    // none. A rate that is no number is refused even with the VAT tick off; an empty rate passes
    // when no VAT is charged. "5/1/2567" is accepted with its single digits and stored as
    // "05/01/2567".
    const Case cases[] = {
        {"31/02/2567", "7", true, "วันที่ออกเอกสาร"},
        {"29/02/2566", "7", true, "วันที่ออกเอกสาร"},
        {"2567-01-05", "7", true, "วันที่ออกเอกสาร"},
        {"05/01/2567", "abc", true, "อัตราภาษีมูลค่าเพิ่ม"},
        {"05/01/2567", "abc", false, "อัตราภาษีมูลค่าเพิ่ม"},
        {"05/01/2567", "150", true, "อัตราภาษีมูลค่าเพิ่ม"},
        {"05/01/2567", "", true, "อัตราภาษีมูลค่าเพิ่ม"},
        {"5/1/2567", "10", true, nullptr},
        {"29/02/2567", "", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " \"" + c.rate + "\"");
        forget();
        // The cases that succeed leave rows behind. Emptying the tables first lets a refused case
        // be checked against an empty snapshot, and leaves a single invoice for the query on the
        // stored date.
        for (const char* table : kTables)
            gConnection->Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        frmGoodsForm& w = window<frmGoodsForm>();
        typeSale(w);
        w.txtDate.setText(QString::fromUtf8(c.date));
        w.txtFieldData(15).setText(QString::fromUtf8(c.rate));
        w.ChkField(14).setValue(c.vatCharged ? forms::vbChecked : forms::vbUnchecked);
        // Queued for the refused cases too, where the print question does not come up and the
        // answer goes unused.
        msgs.answer(vb::vbNo);  // no print
        w.CmdSave.Click();
        // One message in either outcome: the refusal, or the print question after a successful
        // save.
        ASSERT_EQ(msgs.shown().size(), 1u);
        if (c.named) {
            EXPECT_TRUE(msgs.last().prompt.contains(QString::fromUtf8(c.named))) << msgs.last().prompt.toStdString();
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
            EXPECT_EQ(everything(), QStringList());
            // What was typed stays for a mend.
            EXPECT_EQ(w.txtName.Text(), QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
            EXPECT_EQ(w.lineGrid().CountItems(), 2);
            continue;
        }
        EXPECT_EQ(msgs.last().prompt, kPrintQuestion);
        // Stored in the form the summaries count by.
        EXPECT_EQ(storedValue(QStringLiteral("SELECT InvoiceDate FROM Invoice")),
                  QString::fromUtf8(c.date).size() == 8 ? QStringLiteral("05/01/2567") : QString::fromUtf8(c.date));
    }
}

TEST_P(OneStep, AGoodsSaleWritesThreeDocumentsUnderOneNumberAndStartsTheNext)
{
    storeQuotation(QStringLiteral("Q1"), {{"1", {"ก", "2", "ชิ้น", "500.00"}}});
    frmGoodsForm& w = window<frmGoodsForm>();
    w.Combo1.setText(QStringLiteral("Q1"));
    w.CmdImport.Click();
    w.txtPONO.setText(QStringLiteral("PO-1"));
    msgs.answer(vb::vbNo);
    w.CmdSave.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kPrintQuestion);
    EXPECT_EQ(msgs.last().title, QStringLiteral("พิมพ์เอกสาร"));
    EXPECT_EQ(msgs.last().defaultAnswer(), vb::vbNo);
    EXPECT_EQ(printChoices(), 0);

    const QString iv = QStringLiteral("IV") + year() + QStringLiteral("001");
    const QString rc = QStringLiteral("RC") + year() + QStringLiteral("001");
    const QString dn = QStringLiteral("DN") + year() + QStringLiteral("001");
    // The values that follow the document number in the invoice row. 2 x 500.00 less 10 % leaves
    // 900.00, with VAT of 63.00 and a net of 963.00. The type is goods although the quotation says
    // service, and "1|7" is the screen's VAT tick and rate. The first tax number goes to
    // InvoiceTaxID; the customer's own, from the quotation, goes to InvoiceCustTaxID.
    const QString header = QStringLiteral("|PO-1|") + today()
                           + QStringLiteral("|ลูกค้าประจำ|0105551234567|เชียงใหม่|053-1|053-2|สินค้า|ราคารวมค่าขนส่ง|"
                                            "1,000.00|63.00|963.00|1|7|100.00|10|0105559876543|สาขาเชียงใหม่");
    EXPECT_EQ(storedRow(QStringLiteral(
                  "SELECT InvoiceNo, InvoicePONO, InvoiceDate, InvoiceName, InvoiceTaxID, InvoiceAddress, InvoicePhone, "
                  "InvoiceFAX, Type, InvoiceComment, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, USE_VAT, VAT_RATE, "
                  "InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch FROM Invoice"))
                  ,
              iv + header);
    // The receipt points to its invoice by number. Its payment term is empty because the import
    // does not bring in the quotation's.
    EXPECT_EQ(storedValue(QStringLiteral("SELECT ReceiptNo & '|' & InvoiceNo & '|' & ReceiptPaymentTerm & '|' "
                                         "& Type & '|' & ReceiptTaxID FROM Receipt"))
                  ,
              rc + QLatin1Char('|') + iv + QStringLiteral("||สินค้า|0105551234567"));
    // The delivery note refers to the purchase order and leaves InvoiceNo Null. The iif spells the
    // Null out, since joining with & would make it look like empty text.
    EXPECT_EQ(storedValue(QStringLiteral("SELECT DeliveryOrderNo & '|' & DeliveryOrderRef & '|' & Type & '|' & "
                                         "iif(IsNull(InvoiceNo), 'null', InvoiceNo) FROM DeliveryOrder"))
                  ,
              dn + QStringLiteral("|PO-1|สินค้า|null"));
    // The same line is expected under all three numbers; each document has its own copy in its own
    // item table.
    const QStringList line{QStringLiteral("1|ก|2.00|ชิ้น|500.00|1,000.00")};
    EXPECT_EQ(storedLines(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"), iv), line);
    EXPECT_EQ(storedLines(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo"), rc), line);
    EXPECT_EQ(storedLines(QStringLiteral("ItemDeliveryOrder"), QStringLiteral("DeliveryOrderNo"), dn), line);
    EXPECT_EQ(flagOf(QStringLiteral("Q1")), QStringLiteral("1"));

    // Cleared for the next sale; date, VAT and the combo's choice kept.
    EXPECT_EQ(w.txtName.Text(), QString());
    EXPECT_EQ(w.txtContactName.Text(), QString());
    EXPECT_EQ(w.txtPaymentTerm.Text(), QString());
    EXPECT_EQ(totals(w), QStringLiteral("0.00||0.00|0.00|0.00"));
    EXPECT_EQ(w.lineGrid().CountItems(), 0);
    EXPECT_EQ(w.txtDate.Text(), today());
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("7"));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("Q1"));
    // The link to the quotation ends with the save, although the combo still shows Q1. The next
    // save must go by this state and not by the combo's text.
    EXPECT_FALSE(w.quotationImported());
    EXPECT_FALSE(w.TxtSale.Enabled());
    EXPECT_FALSE(w.TxtSalePercen.Enabled());
    EXPECT_EQ(w.TxtDocNo.Text(), year() + QStringLiteral("002"));
    EXPECT_EQ(w.txtReceiptID.Text(), QStringLiteral("RC") + year() + QStringLiteral("002"));

    // A sale typed by hand touches no quotation, whatever the combo shows.
    gConnection->Execute(QStringLiteral("UPDATE Quotation SET OperateFlag = '0'"));
    typeSale(w);
    msgs.answer(vb::vbNo);
    w.CmdSave.Click();
    EXPECT_EQ(flagOf(QStringLiteral("Q1")), QStringLiteral("0"));
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 2);
    // Without an import the discount boxes are closed, so the percent is stored empty and the
    // amount as 0.00, which joins to "|0.00".
    EXPECT_EQ(storedValue(QStringLiteral("SELECT SalePercen & '|' & InvoiceSale FROM Invoice WHERE InvoiceNo = ?"),
                          QStringLiteral("IV") + year() + QStringLiteral("002"))
                  ,
              QStringLiteral("|0.00"));
}

TEST_P(OneStep, AFailureAtAnyOfTheSevenWritesLeavesEverythingAsItWas)
{
    // One write is refused in each round. Whichever it is, the rows the other writes may already
    // have put in must be gone again afterwards, so the save has to succeed or fail as one unit.
    const std::pair<const char*, const char*> writes[] = {
        {"INSERT", "Invoice"},     {"INSERT", "Receipt"},     {"INSERT", "DeliveryOrder"},
        {"INSERT", "ItemInvoice"}, {"INSERT", "ItemReceipt"}, {"INSERT", "ItemDeliveryOrder"},
        {"UPDATE", "Quotation"},
    };
    for (const auto& [what, table] : writes) {
        SCOPED_TRACE(table);
        forget();
        // Each round needs a new database. GoogleTest calls SetUp once before the test body, so a
        // loop that drops the database has to call it again itself.
        db.reset();
        SetUp();
        storeQuotation(QStringLiteral("Q1"), {{"1", {"ก", "1", "ชิ้น", "100.00"}}});
        frmGoodsForm& w = window<frmGoodsForm>();
        w.Combo1.setText(QStringLiteral("Q1"));
        w.CmdImport.Click();
        // Taken after the import and before the refusal is set up, so any difference found later
        // comes from the save alone.
        const QStringList before = everything();
        const QString docNo = w.TxtDocNo.Text();
        refuse(QString::fromLatin1(what), QString::fromLatin1(table), QStringLiteral("disk full"));
        w.CmdSave.Click();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("disk full"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(everything(), before);
        // The screen also stays as it was: same number, same buyer, same line and still tied to
        // the quotation, so the user can save again without typing anything anew.
        EXPECT_EQ(w.TxtDocNo.Text(), docNo);
        EXPECT_EQ(w.txtName.Text(), QStringLiteral("ลูกค้าประจำ"));
        EXPECT_EQ(w.lineGrid().CountItems(), 1);
        EXPECT_TRUE(w.quotationImported());
        EXPECT_EQ(printChoices(), 0);
    }
}

TEST_P(OneStep, ANumberTakenMeanwhileIsOfferedAFreshOne)
{
    // "No" leaves the sale unsaved on the screen; "Yes" saves it under the next free number.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        forget();
        db.reset();
        SetUp();
        frmGoodsForm& w = window<frmGoodsForm>();
        typeSale(w);
        // A receipt stored meanwhile under the shown number, with its lines.
        const QString taken = w.txtReceiptID.Text();
        gConnection->Execute(QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptName) VALUES (?, 'อื่น')"), {taken});
        gConnection->Execute(
            QStringLiteral("INSERT INTO ItemReceipt (ReceiptNo, ItemNo, ItemName) VALUES (?, '1', 'ของเขา')"), {taken});
        // Kept to show that the other sale's lines are neither replaced nor added to, whichever
        // answer is given.
        const QStringList theirs = storedLines(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo"), taken);
        msgs.answer(yes ? vb::vbYes : vb::vbNo);
        // Answers are used in the order they are queued. A "Yes" leads to a finished save, which
        // then asks about printing and needs a second answer.
        if (yes)
            msgs.answer(vb::vbNo);  // no print
        w.CmdSave.Click();
        ASSERT_GE(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown()[0].prompt, kTakenQuestion);
        EXPECT_EQ(msgs.shown()[0].title, QStringLiteral("ผลการทำงาน"));
        EXPECT_EQ(storedLines(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo"), taken), theirs);
        if (!yes) {
            EXPECT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
            EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 0);
            EXPECT_EQ(w.txtName.Text(), QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
            continue;
        }
        const QString fresh = QStringLiteral("RC") + year() + QStringLiteral("002");
        // The receipt number alone was taken, yet the invoice moves to 002 as well: the three
        // documents must keep one shared number, so a clash on one moves them all.
        EXPECT_EQ(storedValue(QStringLiteral("SELECT InvoiceNo FROM Receipt WHERE ReceiptNo = ?"), fresh),
                  QStringLiteral("IV") + year() + QStringLiteral("002"));
        EXPECT_EQ(storedLines(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo"), fresh).size(), 2);
        // Number 002 went to this sale, so the cleared screen offers 003.
        EXPECT_EQ(w.TxtDocNo.Text(), year() + QStringLiteral("003"));
    }
}

TEST_P(OneStep, AUsedQuotationIsAskedAboutAndTheImportedOneIsMarked)
{
    // A is stored as already used and B with a Null flag, which counts as not used.
    storeQuotation(QStringLiteral("A"), {{"1", {"ก", "1", "ชิ้น", "100.00"}}}, vb::Variant(QStringLiteral("1")));
    storeQuotation(QStringLiteral("B"), {{"1", {"ข", "1", "ชิ้น", "100.00"}}});
    frmGoodsForm& w = window<frmGoodsForm>();
    w.Combo1.setText(QStringLiteral("A"));
    w.CmdImport.Click();
    // No: nothing written, nothing cleared.
    msgs.answer(vb::vbNo);
    w.CmdSave.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kUsedQuestion);
    EXPECT_EQ(msgs.last().defaultAnswer(), vb::vbNo);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
    EXPECT_TRUE(w.quotationImported());
    EXPECT_EQ(w.txtName.Text(), QStringLiteral("ลูกค้าประจำ"));
    // Yes saves; the flag stays 1.
    msgs.clear();
    // The first answer is for the used quotation, the second for the print question that follows
    // the save.
    msgs.answer(vb::vbYes).answer(vb::vbNo);
    w.CmdSave.Click();
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 1);
    EXPECT_EQ(flagOf(QStringLiteral("A")), QStringLiteral("1"));

    // The quotation imported is the one marked, not what the combo shows.
    gConnection->Execute(QStringLiteral("UPDATE Quotation SET OperateFlag = NULL"));
    w.Combo1.setText(QStringLiteral("A"));
    w.CmdImport.Click();
    // Changing the combo after an import loads nothing; the sale on the screen still belongs to A.
    w.Combo1.setText(QStringLiteral("B"));
    msgs.clear();
    msgs.answer(vb::vbNo);
    w.CmdSave.Click();
    EXPECT_EQ(flagOf(QStringLiteral("A")), QStringLiteral("1"));
    // Empty text means that B is there with its flag still Null; a missing quotation would give
    // "(none)".
    EXPECT_EQ(flagOf(QStringLiteral("B")), QString());

    // A quotation deleted since the import: no question, the save goes on.
    w.Combo1.setText(QStringLiteral("B"));
    w.CmdImport.Click();
    gConnection->Execute(QStringLiteral("DELETE FROM Quotation WHERE QuotationNo = 'B'"));
    msgs.clear();
    msgs.answer(vb::vbNo);
    w.CmdSave.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kPrintQuestion);
    // One invoice from the "Yes" above, one from the second import of A and this one. The "No"
    // added none.
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 3);
}

TEST_P(OneStep, WithoutNumbersTheScreenShowsNoneAndTheSaveRefuses)
{
    // Without the company row no document number can be worked out. The screen still opens and
    // takes lines, and the refusal comes at the save.
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    frmGoodsForm& w = window<frmGoodsForm>();
    EXPECT_EQ(w.TxtDocNo.Text(), QString());
    EXPECT_EQ(w.txtInvoiceID.Text(), QString());
    // The sale is otherwise complete, so the missing number is the one thing left that can stop
    // it.
    typeSale(w);
    w.CmdSave.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ไม่สามารถสร้างเลขที่เอกสารได้ กรุณาตรวจสอบข้อมูลบริษัท"));
    for (const char* table : kTables)
        EXPECT_EQ(rowCount(QString::fromLatin1(table)), 0) << table;
}

TEST_P(OneStep, AServiceSaleIsAServiceInAllThreeAndPrintsNoDeliveryNote)
{
    frmServiceForm& w = window<frmServiceForm>();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmServiceForm:สร้างเอกสารการขายบริการ"));
    EXPECT_EQ(w.lblTitle.Caption(), QStringLiteral(" สร้างเอกสารการขายกรณีบริการ"));
    EXPECT_EQ(w.txtPONO.Alignment(), forms::vbLeftJustify);
    EXPECT_EQ(w.txtContactName.Alignment(), forms::vbLeftJustify);
    // On this screen the tab order starts with the import, then the pages, then the name. The
    // goods screen starts at the name, so the two orders must be kept apart when controls are
    // added.
    EXPECT_LT(w.Combo1.TabIndex(), w.CmdImport.TabIndex());
    EXPECT_LT(w.CmdImport.TabIndex(), w.SSTab1.TabIndex());
    EXPECT_LT(w.SSTab1.TabIndex(), w.txtName.TabIndex());
    typeSale(w);
    msgs.answer(vb::vbYes);
    w.CmdSave.Click();
    for (const char* table : {"Invoice", "Receipt", "DeliveryOrder"}) {
        SCOPED_TRACE(table);
        const auto rows = recordtest::storedRows(QString::fromLatin1(table));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ((storedValue(QStringLiteral("SELECT Type FROM ") + QString::fromLatin1(table))), kServices);
    }
    // The delivery note is stored with both lines for a service too; what a service leaves out is
    // the choice to print it.
    EXPECT_EQ(rowCount(QStringLiteral("ItemDeliveryOrder")), 2);
    frmPrintChoice* choice = printChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->Visible());
    EXPECT_EQ(choice->itemType, kServices);
    // The print window holds the numbers of the sale just saved. They must be handed over before
    // the screen moves on to its next number.
    EXPECT_EQ(choice->invoiceid, QStringLiteral("IV") + year() + QStringLiteral("001"));
    EXPECT_EQ(choice->receiptid, QStringLiteral("RC") + year() + QStringLiteral("001"));
    EXPECT_EQ(choice->deliveryOrderid, QStringLiteral("DN") + year() + QStringLiteral("001"));
    EXPECT_FALSE(choice->deliveryNoteCheck.Visible());
    // The screen is already cleared and renumbered behind it.
    EXPECT_EQ(w.TxtDocNo.Text(), year() + QStringLiteral("002"));
}

TEST_P(OneStep, TheTwoScreensOpenTogetherKeepApart)
{
    // Both windows open before anything is saved, so both show 001. The save on the service screen
    // then takes that number from under the goods screen.
    frmGoodsForm& goods = window<frmGoodsForm>();
    frmServiceForm& service = window<frmServiceForm>();
    addLine(goods, {"สินค้า ก", "1", "ชิ้น", "100"});
    EXPECT_EQ(goods.lineGrid().CountItems(), 1);
    EXPECT_EQ(service.lineGrid().CountItems(), 0);
    typeSale(service);
    msgs.answer(vb::vbNo);
    service.CmdSave.Click();
    // These are the two lines typed on the service screen. The line waiting on the goods screen
    // was not saved with them.
    EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 2);
    EXPECT_EQ((storedValue(QStringLiteral("SELECT Type FROM Invoice"))), kServices);
    EXPECT_EQ(goods.lineGrid().CountItems(), 1);
    // The goods screen still shows the numbers it worked out; the save finds them taken.
    goods.txtName.setText(QStringLiteral("ลูกค้า"));
    // The goods line added at the start is still there and the date is filled in on opening, so
    // the name and the contact complete this sale.
    goods.txtContactName.setText(QStringLiteral("ผู้ติดต่อ"));
    msgs.answer(vb::vbYes).answer(vb::vbNo);
    goods.CmdSave.Click();
    // The messages are not cleared between the two saves: entry 0 is the print question of the
    // service sale, entry 1 the first question of this one.
    EXPECT_EQ(msgs.shown()[1].prompt, kTakenQuestion);
    EXPECT_EQ((storedValue(QStringLiteral("SELECT Type FROM Invoice WHERE InvoiceNo = ?"),
                                     QStringLiteral("IV") + year() + QStringLiteral("002"))),
              kGoods);
}

TEST_P(OneStep, TheMenuAndToolbarOpenOneOfEachScreen)
{
    // Makes both windows known before the check, which asks for them by name.
    registerOneStepWindows();
    menutest::ExpectEachOpensOneInstance({"frmGoodsForm", "frmServiceForm"});
}

TEST_P(OneStep, BothScreensAndBothPagesPassThePictureCheck)
{
    storeQuotation(QStringLiteral("QT69001"),
                   {{"1", {"เครื่องพิมพ์เลเซอร์ รุ่น LX-200", "2", "เครื่อง", "8,900.00"}},
                    {"2", {"หมึกพิมพ์สีดำ", "10", "กล่อง", "1,250.50"}}});
    // Both controls sit above the tab control and stay in view on either page, so their overlap is
    // allowed by name. An overlap of any other control still fails the check.
    const std::vector<picturecheck::Exception> exceptions = {
        {QStringLiteral("Combo1"), picturecheck::Allowed::Overlaps,
         QStringLiteral("the import lies over both pages, where their labels point at it")},
        {QStringLiteral("CmdImport"), picturecheck::Allowed::Overlaps,
         QStringLiteral("the import lies over both pages, where their labels point at it")},
    };
    for (const bool goodsScreen : {true, false}) {
        for (const int tab : {0, 1}) {
            forget();
            // The two branches give different classes, so both are cast to the shared base to make
            // one expression.
            OneStepSalesForm& w = goodsScreen ? static_cast<OneStepSalesForm&>(window<frmGoodsForm>())
                                              : static_cast<OneStepSalesForm&>(window<frmServiceForm>());
            show(w);
            w.Combo1.setText(QStringLiteral("QT69001"));
            w.CmdImport.Click();
            w.txtPONO.setText(QStringLiteral("PO-2569-001"));
            w.txtPaymentTerm.setText(QStringLiteral("เครดิต 30 วัน"));
            w.SSTab1.setTab(tab);
            // The name is made of screen and page, so each of the four pictures has its own.
            const QString name = QStringLiteral("%1-tab%2").arg(w.Name()).arg(tab);
            SCOPED_TRACE(qPrintable(name));
            picturecheck::CheckPicture(w, name, exceptions);
        }
    }
}

TEST_P(OneStep, FocusCalendarAndCloseFollowTheScreensSettings)
{
    // The window gives the focus to the first control in tab order.
    const auto first = [](forms::Form& w) {
        // Finds the control with the lowest TabIndex; of two with the same index the earlier in
        // the list wins. The form must have at least one control, as the result is used without a
        // test.
        const forms::Control* best = nullptr;
        for (const forms::Control* c : w.Controls())
            if (!best || c->TabIndex() < best->TabIndex())
                best = c;
        return best->Name();
    };
    frmGoodsForm& goods = shownWindow<frmGoodsForm>();
    // The two screens differ here: a goods sale begins with the buyer's name, a service sale with
    // choosing a quotation.
    EXPECT_EQ(first(goods), QStringLiteral("txtName"));
    frmServiceForm& service = shownWindow<frmServiceForm>();
    EXPECT_EQ(first(service), QStringLiteral("Combo1"));
    // A calendar closed without a pick keeps the date.
    goods.txtDate.setText(QStringLiteral("01/01/2568"));
    // The calendar is modal and holds up the click that opens it, so the handler that closes it
    // has to be in place beforehand.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& form) { forms::Unload(form); });
    goods.cmdListCompType.Click();
    EXPECT_EQ(goods.txtDate.Text(), QStringLiteral("01/01/2568"));
    // Close with a line asks first, and leaves the other screen open.
    addLine(goods, {"ก", "1", "ชิ้น", "1"});
    // The answer must be waiting before the click. The line just added is what makes closing ask.
    msgs.answer(vb::vbYes);
    goods.Command3.Click();
    EXPECT_FALSE(goods.IsLoaded());
    EXPECT_TRUE(service.IsLoaded());
    // The question on closing is the one message of the whole test, so the calendar closed without
    // a pick raised none.
    EXPECT_EQ(msgs.shown().size(), 1u);
}

// Runs each test above once for each engine that bothEngines() gives. A new TEST_P on this fixture
// is picked up without a change here, so its SQL must work on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, OneStep, bothEngines(), engineCaseName);
