// Amounts typed over what a box shows, with real clicks and keys: every
// document window's discount boxes, the line entry's quantity and unit
// price, and the one-step sales' discount.
#include "DocumentTestSupport.h"

#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"
#include "platform/ado/Connection.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include <functional>

using namespace doctest;

namespace amounttyping {

void clickInto(forms::TextBox& box)
{
    QWidget* w = forms::qtWidget(box);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(w->width() / 2, w->height() / 2));
    QApplication::processEvents();
}

void typeInto(forms::TextBox& box, const QString& keys)
{
    QTest::keyClicks(forms::qtWidget(box), keys);
}

void ctrl(forms::TextBox& box, Qt::Key key)
{
    QTest::keyClick(forms::qtWidget(box), key, Qt::ControlModifier);
}

void tabAway(forms::TextBox& box)
{
    QTest::keyClick(forms::qtWidget(box), Qt::Key_Tab);
    QApplication::processEvents();
}

struct AmountTyping : EngineDocumentFixture {
    struct Kind {
        const char* name;
        std::function<DocumentEditor&(AmountTyping&)> open;
    };
    template <class W>
    static Kind kind(const char* name)
    {
        return {name, [](AmountTyping& t) -> DocumentEditor& { return t.shownWindow<W>(); }};
    }
};

TEST_P(AmountTyping, EveryDocumentsDiscountIsTypedOverWhatItShows)
{
    const AmountTyping::Kind kinds[] = {
        kind<frmInvoice>("invoice"),         kind<frmReceipt>("receipt"),
        kind<frmDeliveryNote>("delivery note"), kind<frmQuotation>("quotation"),
        kind<frmPurchaseOrder>("purchase order"),
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        DocumentEditor& w = k.open(*this);
        click(w, QStringLiteral("Add"));
        addLine(w, {"งาน", "1", "ครั้ง", "15999.99"});
        const DocumentBoxes& b = w.members().boxes();
        forms::TextBox& amount = w.txtFieldData(b.discountAmount);
        forms::TextBox& percent = w.txtFieldData(b.discountPercent);
        forms::TextBox& grand = w.txtFieldData(b.grandTotal);
        w.SSTab1.setTab(1);
        QApplication::processEvents();

        // A click into "0.00" and 500 typed is 500.00, and again over 500.00.
        ASSERT_EQ(amount.Text(), QStringLiteral("0.00"));
        for (int round = 0; round < 2; ++round) {
            percent.SetFocus();
            QApplication::processEvents();
            clickInto(amount);
            typeInto(amount, QStringLiteral("500"));
            EXPECT_EQ(amount.Text(), QStringLiteral("500")) << round;
            tabAway(amount);
            EXPECT_EQ(amount.Text(), QStringLiteral("500.00")) << round;
        }
        EXPECT_EQ(grand.Text(), QStringLiteral("15,999.99"));

        // A percent given, then keys that change nothing in the amount box:
        // the discount stays a percent.
        clickInto(percent);
        typeInto(percent, QStringLiteral("10"));
        tabAway(percent);
        ASSERT_EQ(amount.Text(), QStringLiteral("1,600.00"));
        clickInto(amount);
        ctrl(amount, Qt::Key_A);
        EXPECT_EQ(amount.SelLength(), int(amount.Text().size()));
        ctrl(amount, Qt::Key_C);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("1,600.00"));
        typeInto(amount, QStringLiteral("x"));
        EXPECT_EQ(percent.Text(), QStringLiteral("10"));
        // A paste is typed: its comma dropped, the percent gone at its first digit.
        ctrl(amount, Qt::Key_A);
        QGuiApplication::clipboard()->setText(QStringLiteral("1,234.50"));
        ctrl(amount, Qt::Key_V);
        EXPECT_EQ(amount.Text(), QStringLiteral("1234.50"));
        EXPECT_EQ(percent.Text(), QString());
        tabAway(amount);
        EXPECT_EQ(amount.Text(), QStringLiteral("1,234.50"));
        click(w, QStringLiteral("Cancel"));
        msgs.clear();
    }
}

TEST_P(AmountTyping, TheOneStepUnitPriceResetByTheWindowIsTypedOverByAClick)
{
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    w.SSTab1.setTab(1);
    w.txtFieldListName.setText(QStringLiteral("ปากกา"));
    w.txtFieldUOM.setText(QStringLiteral("ด้าม"));
    clickInto(w.txtFieldAmount);
    typeInto(w.txtFieldAmount, QStringLiteral("3"));
    clickInto(w.txtFieldUnit);
    // The user comes back to the window: it resets the price to "0.00"
    // while the box keeps the focus, and a click lands in its middle.
    w.Activate();
    ASSERT_EQ(w.txtFieldUnit.Text(), QStringLiteral("0.00"));
    w.txtFieldAmount.setText(QStringLiteral("3"));
    clickInto(w.txtFieldUnit);
    typeInto(w.txtFieldUnit, QStringLiteral("150"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("150"));
    ASSERT_TRUE(w.Command6.Enabled());
    w.Command6.Click();
    ASSERT_EQ(w.lineGrid().lines().size(), 1u);
    EXPECT_EQ(w.lineGrid().lines()[0].unitPrice, QStringLiteral("150.00"));
    EXPECT_EQ(w.lineGrid().lines()[0].amount, QStringLiteral("450.00"));
}

TEST_P(AmountTyping, OnlyAKeyTheOneStepDiscountTakesTurnsItsPercentIntoAnAmount)
{
    // A quotation of 1,000.00 at 10 % off, imported: the discount opens.
    gConnection->Execute(QStringLiteral("INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemQuantity, ItemUOM, "
                                        "ItemUnitPrice, ItemAmount) VALUES ('Q1', '1', 'ปากกา', '1.00', 'ด้าม', "
                                        "'1,000.00', '1,000.00')"));
    gConnection->Execute(QStringLiteral("INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, "
                                        "QuotationContactName, Type, USE_VAT, VAT_RATE, QuotationSale, SalePercen) "
                                        "VALUES ('Q1', '01/02/2567', 'ลูกค้าประจำ', 'นาย ผู้ติดต่อ', 'สินค้า', '0', "
                                        "'7', '100.00', '10')"));
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    w.Combo1.setText(QStringLiteral("Q1"));
    w.CmdImport.Click();
    w.SSTab1.setTab(1);
    QApplication::processEvents();
    ASSERT_EQ(w.TxtSalePercen.Text(), QStringLiteral("10"));
    ASSERT_EQ(w.TxtSale.Text(), QStringLiteral("100.00"));
    clickInto(w.TxtSale);
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_C})
        ctrl(w.TxtSale, key);
    typeInto(w.TxtSale, QStringLiteral("x/"));
    EXPECT_EQ(w.TxtSalePercen.Text(), QStringLiteral("10"));
    EXPECT_EQ(w.TxtSale.Text(), QStringLiteral("100.00"));
    ctrl(w.TxtSale, Qt::Key_A);
    typeInto(w.TxtSale, QStringLiteral("50"));
    EXPECT_EQ(w.TxtSalePercen.Text(), QString());
    tabAway(w.TxtSale);
    EXPECT_EQ(w.TxtSale.Text(), QStringLiteral("50.00"));
}

INSTANTIATE_TEST_SUITE_P(Engines, AmountTyping, bothEngines(), engineCaseName);

}  // namespace amounttyping
