// A document's figures are stored as texts of at most 20 characters: the
// line entry refuses a line whose figures or whose document totals would
// not fit, before the line reaches the grid.
#include "DocumentTestSupport.h"

#include "documents/frmInvoice.h"
#include "documents/onestep/frmGoodsForm.h"
#include "platform/forms/QtBridge.h"

#include <QTest>

using namespace doctest;

namespace {

// Runs an invoice window and a one-step sales window against values at and past 20 characters,
// checking that a refused line changes neither grid nor totals and a refused save writes no rows.
// The width counts the formatted text, commas and decimals included, so 14 digits already make 21
// characters. Tests start from a fresh adding() or window, put lines in through the helpers, then
// read the recorded messages. Each adding() calls forget() first, and the message counts rely on
// starting from none.
struct AmountWidth : EngineDocumentFixture {
    // Boxes 5 and 6 take the buyer's name and address, so a later save is not stopped for leaving
    // them blank.
    frmInvoice& adding()
    {
        forget();
        frmInvoice& w = window<frmInvoice>();
        click(w, QStringLiteral("Add"));
        w.txtFieldData(5).setText(QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
        w.txtFieldData(6).setText(QStringLiteral("กรุงเทพฯ"));
        return w;
    }
    // Only fills the entry boxes; the caller presses the button, so it can record the grid and
    // totals beforehand.
    static void typeLine(DocumentEditor& w, const char* quantity, const char* price)
    {
        w.txtFieldListName.setText(QStringLiteral("ของ"));
        w.txtFieldAmount.setText(QString::fromLatin1(quantity));
        w.txtFieldUOM.setText(QStringLiteral("ชิ้น"));
        w.txtFieldUnit.setText(QString::fromLatin1(price));
    }
    // One line of the given unit price added on a one-step screen.
    static void addOneStepLine(OneStepSalesForm& w, const char* price)
    {
        w.txtFieldListName.setText(QStringLiteral("ของ"));
        w.txtFieldAmount.setText(QStringLiteral("1"));
        w.txtFieldUOM.setText(QStringLiteral("ชิ้น"));
        w.txtFieldUnit.setText(QString::fromLatin1(price));
        w.Command6.Click();
    }
    // Joins four boxes into one text, so a single comparison shows that none of them moved.
    static QString totals(frmInvoice& w)
    {
        return QStringList{w.txtFieldData(9).Text(), w.txtFieldData(16).Text(), w.txtFieldData(10).Text(),
                           w.txtFieldData(11).Text()}
            .join(QLatin1Char('|'));
    }
};

}  // namespace

TEST_P(AmountWidth, ALineWhoseFiguresOrTotalsWouldNotFitIsRefusedWhenAdded)
{
    struct Case {
        const char* what;
        std::vector<Line> before;  // added first, accepted
        const char* quantity;
        const char* price;
        const char* named;  // nullptr: added
    };
    // Each value passes the checks before the one it aims at. 99999999999999.99 is 17 characters
    // as typed but 21 as 99,999,999,999,999.99. Two lines of 5,000,000,000,000.00 fit at 20
    // characters each, while their sum, 10,000,000,000,000.00, needs 21. 9,999,999,999,999.00 also
    // fits, until a VAT of 1.00 or more lifts the net to 14 digits. The last case is 18 characters
    // itself, leaving room for its net to grow.
    const Case cases[] = {
        {"a unit price of 21 characters", {}, "1", "99999999999999.99", "ราคาต่อหน่วย"},
        {"a quantity of 21 characters", {}, "99999999999999", "1", "จำนวน มากเกิน"},
        {"a line amount beyond what an amount holds", {}, "1000000", "1000000000", "จำนวนเงินของรายการ"},
        {"a line amount of 21 characters", {}, "10", "9999999999999", "จำนวนเงินของรายการ"},
        {"a grand total of 21 characters", {{"ก", "1", "ชิ้น", "5000000000000"}}, "1", "5000000000000",
         "ยอดรวม"},
        {"a net total of 21 characters with its VAT", {}, "1", "9999999999999", "ยอดรวม"},
        {"the widest that fits", {}, "1", "999999999999", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmInvoice& w = adding();
        for (const Line& l : c.before)
            addLine(w, l);
        // The earlier lines must go in without a message, or the count of one below could not be
        // pinned on the line under test.
        ASSERT_TRUE(msgs.shown().empty());
        const QStringList rows = gridRows(w);
        const QString shown = totals(w);
        const int count = w.CountItems();
        typeLine(w, c.quantity, c.price);
        w.Command1.Click();
        if (!c.named) {
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(w.CountItems(), count + 1);
            continue;
        }
        // Stops the test here on failure, since the checks that follow read the last message.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QString::fromUtf8(c.named))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        // The grid and the totals as they were; the typing stays for a mend.
        EXPECT_EQ(gridRows(w), rows);
        EXPECT_EQ(totals(w), shown);
        EXPECT_EQ(w.txtFieldUnit.Text(), QString::fromLatin1(c.price));
    }
}

TEST_P(AmountWidth, AnEditedLineIsHeldToTheSameWidths)
{
    frmInvoice& w = adding();
    addLine(w, {"ก", "1", "ชิ้น", "5000000000000"});
    addLine(w, {"ข", "1", "ชิ้น", "1"});
    const QStringList rows = gridRows(w);
    const QString shown = totals(w);
    // Clicking the second line's row picks it for editing; with the first line at
    // 5,000,000,000,000.00, the new price takes the total to 21 characters.
    w.MSHFlexGrid1.setRow(2);
    w.MSHFlexGrid1.Click();
    w.txtFieldUnit.setText(QStringLiteral("5000000000000"));
    w.CmdEdit.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(gridRows(w), rows);
    EXPECT_EQ(totals(w), shown);
    // Saved as it stands.
    msgs.clear();
    // The row is not clicked again: the refused edit must leave the line still picked, so that a
    // smaller price can be put in straight away.
    w.txtFieldUnit.setText(QStringLiteral("2"));
    w.CmdEdit.Click();
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 1);
}

TEST_P(AmountWidth, TheQuantityAndPriceBoxesTakeTwentyCharacters)
{
    frmInvoice& w = adding();
    show(w);
    w.SSTab1.setTab(1);
    // Sends real key presses, 25 digits to each box, and expects the last five to be dropped. This
    // limit cannot replace the check on adding, because formatting lengthens what was typed.
    for (forms::TextBox* box : {&w.txtFieldAmount, &w.txtFieldUnit}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->setText(QString());
        box->SetFocus();
        QTest::keyClicks(forms::qtWidget(*box), QString(25, QLatin1Char('1')));
        EXPECT_EQ(box->Text().size(), 20);
    }
}

// The same sum as on the invoice: the first 5,000,000,000,000.00 is accepted and the second would
// make 10,000,000,000,000.00, so the count stays at one and the grand total stands.
TEST_P(AmountWidth, TheOneStepScreenRefusesALineItsTotalsCannotHold)
{
    frmGoodsForm& w = window<frmGoodsForm>();
    addOneStepLine(w, "5000000000000");
    ASSERT_TRUE(msgs.shown().empty());
    const QString grand = w.txtGrandTotal.Text();
    addOneStepLine(w, "5000000000000");
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ยอดรวม")));
    EXPECT_EQ(w.CountItems(), 1);
    EXPECT_EQ(w.txtGrandTotal.Text(), grand);
}

TEST_P(AmountWidth, ADiscountOrVatTypedThatMakesATotalTooWideIsRefusedAtTheSave)
{
    struct Case {
        const char* what;
        int box;  // typed into, then left
        const char* typed;
        const char* named;
        const char* title;
    };
    const Case cases[] = {
        // Past the grand total too: refused as typed and at the save by
        // the discount's own rule.
        {"a discount wider than its column", 16, "99999999999999", "ส่วนลด", ""},
        {"a VAT that makes the net total too wide", 10, "99999999999999", "Net Total", "พบข้อผิดพลาด"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmInvoice& w = adding();
        addLine(w, {"ก", "1", "ชิ้น", "1000"});
        w.txtFieldData(c.box).setText(QString::fromLatin1(c.typed));
        // setText alone does not leave the box, so the loss of focus is raised by hand to run what
        // follows typing.
        w.txtFieldData(c.box).LostFocus();
        msgs.answer(vb::vbYes);  // the VAT typed by hand is meant
        click(w, QStringLiteral("Save"));
        // Does not count the messages, as the VAT question or an earlier refusal may come before
        // the one that matters, which is the last.
        ASSERT_FALSE(msgs.shown().empty());
        EXPECT_TRUE(msgs.last().prompt.contains(QString::fromUtf8(c.named))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(msgs.last().title, QString::fromUtf8(c.title));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        // Both tables are checked, so a refusal that left a header or item lines behind would
        // show.
        EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 0);
    }
}

TEST_P(AmountWidth, TheOneStepSaveRefusesADiscountWiderThanItsColumn)
{
    frmGoodsForm& w = window<frmGoodsForm>();
    w.txtName.setText(QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
    w.txtContactName.setText(QStringLiteral("นาย ติดต่อ"));
    // Name, contact and one good line are in place, so the discount is the only thing left to
    // refuse.
    addOneStepLine(w, "1000");
    w.TxtSale.setText(QStringLiteral("99999999999999"));
    w.TxtSale.LostFocus();
    w.CmdSave.Click();
    // One message in all, counting both leaving the box and pressing save.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ส่วนลด"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
}

// Runs each TEST_P above once per engine.
INSTANTIATE_TEST_SUITE_P(Engines, AmountWidth, bothEngines(), engineCaseName);
