// No document goes below zero: every window with a discount refuses one the
// document cannot take as its box is left and at Save, naming the box and
// the largest discount the document takes, and stores nothing; a discount
// of the whole total, a document given free, is stored.
#include "DocumentTestSupport.h"

#include "documents/documentdata/DocumentAmounts.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"
#include "documents/quotations/frmQuotation.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Convert.h"

#include <QApplication>
#include <QTest>

#include <functional>

using namespace doctest;

namespace belowzero {

// The quotation: one line of 15,999.99 and a discount typed as
// 5005000.
const QString kPastTheTotal = QStringLiteral(
    "ส่วนลด 5,005,000.00 เกินจำนวนเงินก่อนหักส่วนลด ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน 15,999.99 บาท");
const QString kPastHundred =
    QStringLiteral("ส่วนลด 150 % เกิน 100 % ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน 100 %");

QString pastLowered(const char* discount, const char* largest)
{
    return QStringLiteral("ส่วนลด %1 เกินจำนวนเงินก่อนหักส่วนลด ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน %2 บาท")
        .arg(QLatin1String(discount), QLatin1String(largest));
}

// Types `text` over the box's whole text, as a user who selected it first.
void typeOver(forms::TextBox& box, const QString& text)
{
    box.SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box.HasFocus()) << box.Name().toStdString();
    box.setSelStart(0);
    box.setSelLength(int(box.Text().size()));
    QTest::keyClicks(QApplication::focusWidget(), text);
}

struct BelowZero : EngineDocumentFixture {
    std::vector<OpenedKind> kinds() { return documentKinds(true); }
    // A new document of the kind with every box it requires filled and the
    // lines given, its lines' page shown.
    DocumentEditor& adding(const OpenedKind& kind, const std::vector<Line>& lines)
    {
        forget();
        DocumentEditor& w = kind.open();
        click(w, QStringLiteral("Add"));
        fillRequiredBoxes(w);
        for (const Line& line : lines)
            addLine(w, line);
        w.SSTab1.setTab(1);
        return w;
    }
    // Leaves the box with the focus by Tab.
    void tabOut(forms::Form& w)
    {
        press(w, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Types `typed` over the box and leaves it by Tab: the message shown,
    // the `count`th, is `refusal`; the typing stays, the focus is back.
    void refusedAsTyped(forms::Form& w, forms::TextBox& box, const QString& typed, const QString& refusal,
                        size_t count)
    {
        typeOver(box, typed);
        tabOut(w);
        ASSERT_EQ(msgs.shown().size(), count);
        EXPECT_EQ(msgs.last().prompt, refusal);
        EXPECT_EQ(box.Text(), typed);
        EXPECT_TRUE(box.HasFocus());
    }
    // The same taken, with no message.
    void takenAsTyped(forms::Form& w, forms::TextBox& box, const QString& typed)
    {
        const size_t count = msgs.shown().size();
        typeOver(box, typed);
        tabOut(w);
        EXPECT_EQ(msgs.shown().size(), count) << msgs.last().prompt.toStdString();
    }
    static forms::TextBox& amountBox(DocumentEditor& w) { return w.txtFieldData(w.members().boxes().discountAmount); }
    static forms::TextBox& percentBox(DocumentEditor& w)
    {
        return w.txtFieldData(w.members().boxes().discountPercent);
    }
    // grand total|percent|amount|VAT|net total
    static QString totals(DocumentEditor& w)
    {
        const DocumentBoxes b = w.members().boxes();
        QStringList texts;
        for (int box : {b.grandTotal, b.discountPercent, b.discountAmount, b.vat, b.netTotal})
            texts << w.txtFieldData(box).Text();
        return texts.join(QLatin1Char('|'));
    }
    static int stored(DocumentEditor& w) { return rowCount(w.members().headerTable); }
    static QString storedNetTotal(DocumentEditor& w)
    {
        const DocumentMembers& m = w.members();
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM %2")
                    .arg(doccolumns::column(m.columns, DocumentPart::NetTotal)->column, m.headerTable),
                *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
        const QString net = rs.IsEOF() ? QString() : vb::TextOf(rs.value(0));
        rs.Close();
        return net;
    }
    // The last message is `message`; the window still adds, nothing stored.
    void expectRefusedAtSave(DocumentEditor& w, const QString& message, size_t shown)
    {
        ASSERT_EQ(msgs.shown().size(), shown);
        EXPECT_EQ(msgs.last().prompt, message);
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        EXPECT_EQ(stored(w), 0);
        EXPECT_EQ(rowCount(w.members().lineTable), 0);
    }
};

}  // namespace belowzero

using namespace belowzero;

TEST_P(BelowZero, EachDocumentWindowRefusesADiscountPastItsTotalWhereTypedAndAtSave)
{
    for (const OpenedKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        DocumentEditor& w = adding(kind, {{"ค่าบริการ", "1", "งาน", "15999.99"}});
        ASSERT_EQ(totals(w), QStringLiteral("15,999.99||0.00|1,120.00|17,119.99"));
        ASSERT_TRUE(msgs.shown().empty());

        // Typed and left: refused, the typing kept, the focus back, the
        // totals as they were; Save tells the same and writes nothing.
        refusedAsTyped(w, amountBox(w), QStringLiteral("5005000"), kPastTheTotal, 1);
        EXPECT_EQ(totals(w), QStringLiteral("15,999.99||5005000|1,120.00|17,119.99"));
        click(w, QStringLiteral("Save"));
        expectRefusedAtSave(w, kPastTheTotal, 2);

        // A percent above 100 the same way.
        takenAsTyped(w, amountBox(w), QStringLiteral("0"));
        refusedAsTyped(w, percentBox(w), QStringLiteral("150"), kPastHundred, 3);
        EXPECT_EQ(totals(w), QStringLiteral("15,999.99|150|0.00|1,120.00|17,119.99"));
        click(w, QStringLiteral("Save"));
        expectRefusedAtSave(w, kPastHundred, 4);

        // The whole total off: a free document, stored at zero.
        takenAsTyped(w, percentBox(w), QStringLiteral("100"));
        EXPECT_EQ(totals(w), QStringLiteral("15,999.99|100|15,999.99|0.00|0.00"));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), 4u) << msgs.last().prompt.toStdString();
        EXPECT_EQ(stored(w), 1);
        EXPECT_EQ(storedNetTotal(w), QStringLiteral("0.00"));
    }
}

TEST_P(BelowZero, ASaveOverLinesDeletedOrLoweredAfterTheDiscountIsRefused)
{
    for (const OpenedKind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        DocumentEditor& w = adding(kind, {{"ก", "1", "ชิ้น", "1000"}, {"ข", "1", "ชิ้น", "200"}});
        takenAsTyped(w, amountBox(w), QStringLiteral("1100"));
        EXPECT_EQ(totals(w), QStringLiteral("1,200.00||1,100.00|7.00|107.00"));

        // The first line deleted: no VAT is worked out below zero, and
        // Save names what the document now takes.
        w.MSHFlexGrid1.setRow(1);
        w.MSHFlexGrid1.Click();
        w.Command2.Click();
        EXPECT_EQ(totals(w), QStringLiteral("200.00||1,100.00|0.00|-900.00"));
        click(w, QStringLiteral("Save"));
        expectRefusedAtSave(w, pastLowered("1,100.00", "200.00"), 1);

        // The price of the line left lowered.
        w.MSHFlexGrid1.setRow(1);
        w.MSHFlexGrid1.Click();
        w.txtFieldUnit.setText(QStringLiteral("50"));
        w.CmdEdit.Click();
        click(w, QStringLiteral("Save"));
        expectRefusedAtSave(w, pastLowered("1,100.00", "50.00"), 2);

        // Mended to the whole total.
        takenAsTyped(w, amountBox(w), QStringLiteral("50"));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), 2u) << msgs.last().prompt.toStdString();
        EXPECT_EQ(storedNetTotal(w), QStringLiteral("0.00"));
    }
}

TEST_P(BelowZero, AQuotationStoredBelowZeroIsNeitherPrintedNorSavedAsItIs)
{
    gConnection->Execute(QStringLiteral(
        "INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, "
        "ItemAmount) VALUES ('QT001', '1', 'ค่าบริการ', '', '1.00', 'งาน', '15,999.99', '15,999.99')"));
    gConnection->Execute(QStringLiteral(
        "INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, QuotationContactName, "
        "QuotationGrandTotal, QuotationVAT, QuotationNetTotal, USE_VAT, VAT_RATE, QuotationSale, SalePercen) "
        "VALUES ('QT001', '01/02/2567', 'ลูกค้า', 'ผู้ติดต่อ', '15,999.99', '0.00', '-4,989,000.01', '0', '7', "
        "'5,005,000.00', '')"));
    frmQuotation& w = shownWindow<frmQuotation>();
    ASSERT_EQ(w.txtFieldData(10).Text(), QStringLiteral("-4,989,000.01"));
    click(w, QStringLiteral("Print"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("-4,989,000.01 ต่ำกว่าศูนย์ พิมพ์เอกสารไม่ได้")))
        << msgs.last().prompt.toStdString();

    click(w, QStringLiteral("Edit"));
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.last().prompt, kPastTheTotal);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_TRUE(w.txtFieldData(18).HasFocus());
    EXPECT_EQ(storedNetTotal(w), QStringLiteral("-4,989,000.01"));
}

INSTANTIATE_TEST_SUITE_P(Engines, BelowZero, bothEngines(), engineCaseName);

// ---------------------------------------------------------------------------
// The one-step sales screens

namespace belowzero {

struct OneStepBelowZero : BelowZero {
    // A quotation of one line of `price`, its discount percent `percent`.
    static void storeQuotation(const char* price, const char* percent)
    {
        const QString amount = docamounts::formatText(QString::fromLatin1(price));
        gConnection->Execute(
            QStringLiteral("INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, "
                           "ItemUnitPrice, ItemAmount) VALUES ('Q1', '1', 'ค่าบริการ', '', '1.00', 'งาน', ?, ?)"),
            {vb::Variant(amount), vb::Variant(amount)});
        gConnection->Execute(
            QStringLiteral("INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, QuotationAddress, "
                           "QuotationContactName, USE_VAT, VAT_RATE, QuotationSale, SalePercen) "
                           "VALUES ('Q1', '01/02/2567', 'ลูกค้า', 'กรุงเทพฯ', 'ผู้ติดต่อ', '1', '7', '0.00', ?)"),
            {vb::Variant(QString::fromLatin1(percent))});
    }
    template <class W>
    OneStepSalesForm& imported()
    {
        forget();
        OneStepSalesForm& w = shownWindow<W>();
        w.Combo1.setText(QStringLiteral("Q1"));
        w.CmdImport.Click();
        w.SSTab1.setTab(1);
        return w;
    }
    std::vector<std::pair<const char*, std::function<OneStepSalesForm&()>>> screens()
    {
        return {{"goods", [this]() -> OneStepSalesForm& { return imported<frmGoodsForm>(); }},
                {"service", [this]() -> OneStepSalesForm& { return imported<frmServiceForm>(); }}};
    }
    static QString totals(OneStepSalesForm& w)
    {
        return QStringList{w.txtGrandTotal.Text(), w.TxtSalePercen.Text(), w.TxtSale.Text(), w.txtVat.Text(),
                           w.txtNetTotal.Text()}
            .join(QLatin1Char('|'));
    }
    static void clickSave(OneStepSalesForm& w)
    {
        QTest::mouseClick(forms::qtWidget(w.CmdSave), Qt::LeftButton);
        QApplication::processEvents();
    }
    static int storedSales()
    {
        return rowCount(QStringLiteral("Invoice")) + rowCount(QStringLiteral("Receipt"))
               + rowCount(QStringLiteral("DeliveryOrder"));
    }
    // A click on Save: the `count`th message is `message`, nothing stored.
    void refusedAtSave(OneStepSalesForm& w, const QString& message, size_t count)
    {
        clickSave(w);
        ASSERT_EQ(msgs.shown().size(), count);
        EXPECT_EQ(msgs.last().prompt, message);
        EXPECT_EQ(storedSales(), 0);
    }
};

}  // namespace belowzero

TEST_P(OneStepBelowZero, TheOneStepScreensRefuseADiscountPastTheTotalWhereTypedAndAtSave)
{
    storeQuotation("15999.99", "");
    for (const auto& [name, open] : screens()) {
        SCOPED_TRACE(name);
        OneStepSalesForm& w = open();
        ASSERT_EQ(totals(w), QStringLiteral("15,999.99||0.00|1,120.00|17,119.99"));

        refusedAsTyped(w, w.TxtSale, QStringLiteral("5005000"), kPastTheTotal, 1);
        EXPECT_EQ(totals(w), QStringLiteral("15,999.99||5005000|1,120.00|17,119.99"));
        // The click on Save leaves the box: told once, nothing written.
        refusedAtSave(w, kPastTheTotal, 2);

        takenAsTyped(w, w.TxtSale, QStringLiteral("0"));
        refusedAsTyped(w, w.TxtSalePercen, QStringLiteral("150"), kPastHundred, 3);

        // The whole total off: a free sale, stored at zero.
        takenAsTyped(w, w.TxtSalePercen, QStringLiteral("100"));
        EXPECT_EQ(totals(w), QStringLiteral("15,999.99|100|15,999.99|0.00|0.00"));
        msgs.answer(vb::vbNo);  // no print
        clickSave(w);
        ASSERT_EQ(msgs.shown().size(), 4u);
        EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์เอกสารเดี๋ยวนี้หรือไม่?"));
        EXPECT_EQ(storedSales(), 3);
        // The next screen starts from none stored and the quotation unused.
        for (const char* table : {"Invoice", "Receipt", "DeliveryOrder"})
            gConnection->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        gConnection->Execute(QStringLiteral("UPDATE Quotation SET OperateFlag = NULL"));
    }
}

TEST_P(OneStepBelowZero, ASaleBelowZeroFromTheLinesOrTheQuotationIsNotStored)
{
    storeQuotation("1000", "150");
    for (const auto& [name, open] : screens()) {
        SCOPED_TRACE(name);
        // A quotation's percent above 100 comes in as it was stored.
        OneStepSalesForm& w = open();
        EXPECT_EQ(totals(w), QStringLiteral("1,000.00|150|1,500.00|0.00|-500.00"));
        w.txtFieldListName.SetFocus();
        refusedAtSave(w, kPastHundred, 1);
        EXPECT_TRUE(w.TxtSalePercen.HasFocus());

        // Mended; then an amount, and the line's price lowered under it.
        takenAsTyped(w, w.TxtSalePercen, QStringLiteral("80"));
        takenAsTyped(w, w.TxtSale, QStringLiteral("800"));
        EXPECT_EQ(totals(w), QStringLiteral("1,000.00||800.00|14.00|214.00"));
        w.MSHFlexGrid1.setRow(1);
        w.MSHFlexGrid1.Click();
        w.txtFieldUnit.setText(QStringLiteral("500"));
        w.CmdEdit.Click();
        EXPECT_EQ(totals(w), QStringLiteral("500.00||800.00|0.00|-300.00"));
        refusedAtSave(w, pastLowered("800.00", "500.00"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OneStepBelowZero, bothEngines(), engineCaseName);
