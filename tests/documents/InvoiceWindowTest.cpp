// The invoice window: the document editor's exemplar, from an empty table
// through adding, saving, editing, deleting and browsing.
#include "DocumentTestSupport.h"

#include "core/messages/modTrace.h"
#include "core/startup/MenuRegistry.h"
#include "core/globals/sysGlobal.h"
#include "documents/DocumentWindows.h"
#include "core/text/ThaiDate.h"
#include "documents/frmInvoice.h"
#include "MenuOpenerCheck.h"
#include "platform/ado/Connection.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/vb/Error.h"

#include <QDate>
#include <QTest>

using namespace doctest;

namespace {

// Gives the tests below their invoice window and their view of the stored lines. Messages,
// refusals and row counts come from EngineDocumentFixture. A Line is four texts in the order name,
// quantity, unit of measure, price, so the two default lines come to 1 x 1000 + 2 x 117.25 =
// 1,234.50.
struct Invoice : EngineDocumentFixture {
    // A new invoice with a buyer and the lines given, not saved yet.
    frmInvoice& adding(const std::vector<Line>& lines = {{"ค่าบริการ", "1", "งาน", "1000"},
                                                         {"ค่าอะไหล่", "2", "ชิ้น", "117.25"}})
    {
        // Starts from a fresh window and leaves it in the adding state, with the buyer's name (box
        // 5) and address (box 6) filled because the save refuses an invoice without them. A test
        // that wants a refusal takes one of these away afterwards.
        frmInvoice& w = window<frmInvoice>();
        click(w, QStringLiteral("Add"));
        w.txtFieldData(5).setText(QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
        w.txtFieldData(6).setText(QStringLiteral("กรุงเทพฯ"));
        for (const Line& l : lines)
            addLine(w, l);
        return w;
    }
    // Reads the lines back as "number|name|quantity|unit|price|line total", the same shape
    // gridRows gives for the window. The invoice number is not part of a row, so the lines of two
    // invoices can also be compared directly.
    static QStringList stored(const QString& number)
    {
        return storedLines(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"), number);
    }
};

}  // namespace

TEST_P(Invoice, AnEmptyTableOffersAddAndExit)
{
    frmInvoice& w = window<frmInvoice>();
    // The numbers of the enabled buttons, joined by blanks. "1 8" is the state with nothing
    // stored; while a new invoice is being typed the same call gives "4 7".
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("0/0"));
    EXPECT_EQ(w.Caption(), QStringLiteral("frmInvoice: ใบแจ้งหนี้ - Invoice"));
    EXPECT_FALSE(w.lineFrame.Enabled());
    // The header row is counted, so 2 means the header and one blank row, never a grid without a
    // body.
    EXPECT_EQ(w.MSHFlexGrid1.Rows(), 2);
    EXPECT_FALSE(w.Combo1.Visible());
}

TEST_P(Invoice, AddFillsTheDefaultsOfANewInvoice)
{
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("Add"));
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(w.txtFieldData(0).Text(), firstNumber(QStringLiteral("IV")));
    EXPECT_EQ(w.txtFieldData(3).Text(), FormatDateText(today, 4));
    EXPECT_EQ(w.txtFieldData(4).Text(), QStringLiteral("0105551234567"));
    // The VAT rate in percent, which later tests rely on: a total of 1,000.00 without discount
    // gives a VAT of 70.00.
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("7"));
    EXPECT_EQ(w.CboField(13).Text(), QStringLiteral("สินค้า"));
    EXPECT_EQ(w.ChkField(14).Value(), 1);
    // Box 9 is the total of the lines, 16 the discount amount, 10 the VAT and 11 the net total.
    // They start as "0.00", while the discount percent in box 17 starts empty, which means that no
    // percent was given.
    for (int box : {9, 10, 11, 16})
        EXPECT_EQ(w.txtFieldData(box).Text(), QStringLiteral("0.00")) << box;
    EXPECT_EQ(w.txtFieldData(17).Text(), QString());
    // The totals are computed; the VAT amount can be typed over.
    EXPECT_FALSE(w.txtFieldData(9).Enabled());
    EXPECT_TRUE(w.txtFieldData(10).Enabled());
    EXPECT_FALSE(w.txtFieldData(11).Enabled());
    EXPECT_TRUE(w.txtFieldData(17).Enabled());
    EXPECT_TRUE(w.lineFrame.Enabled());
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_TRUE(w.CmdImport.Visible());
}

TEST_P(Invoice, ANewInvoiceIsSavedWithItsLinesAndTotals)
{
    frmInvoice& w = adding();
    // A discount of 10 % on 1,234.50 is 123.45, which leaves 1,111.05. VAT at 7 % is 77.7735,
    // rounded to 77.77, and the net total is 1,111.05 + 77.77 = 1,188.82.
    w.txtFieldData(17).setText(QStringLiteral("10"));
    // The totals are worked out when the box is left, so the test raises LostFocus itself after
    // setting the text.
    w.txtFieldData(17).LostFocus();
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("123.45"));
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("77.77"));
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("1,188.82"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    // firstNumber still gives the number just saved: it names the first of the series and does not
    // move on when an invoice is stored.
    const QString number = firstNumber(QStringLiteral("IV"));
    // The select in brackets stands where a table name would, which fixes the columns and their
    // order. The amounts come back as the boxes showed them, thousands comma included, and the
    // percent as it was typed.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT InvoiceNo, InvoiceGrandTotal, InvoiceSale, "
                                                    "SalePercen, InvoiceVAT, InvoiceNetTotal, USE_VAT FROM Invoice)")),
              QStringList{number + QStringLiteral("|1,234.50|123.45|10|77.77|1,188.82|1")});
    // The brackets round the list are needed: the macro would otherwise split its arguments at the
    // comma between the two rows, since braces do not protect a comma.
    EXPECT_EQ(stored(number), (QStringList{QStringLiteral("1|ค่าบริการ|1.00|งาน|1,000.00|1,000.00"),
                                           QStringLiteral("2|ค่าอะไหล่|2.00|ชิ้น|117.25|234.50")}));
    // The count moves from 0/0 to 1/1 and the copy box and line entry close again, which shows
    // that the window left the adding state.
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_FALSE(w.lineFrame.Enabled());
}

TEST_P(Invoice, TheChecksBeforeASaveStopItWithNothingWritten)
{
    // One thing the save needs, taken away from an otherwise complete invoice, with the message
    // that must follow. A new check in the window needs a row here.
    struct Case {
        const char* what;
        std::function<void(frmInvoice&)> change;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no line", [](frmInvoice& w) { w.lineGrid().clearGrid(); }, kNoLines},
        {"no buyer", [](frmInvoice& w) { w.txtFieldData(5).setText({}); }, QStringLiteral("กรุณาใส่ชื่อผู้ซื้อ")},
        {"no address", [](frmInvoice& w) { w.txtFieldData(6).setText({}); }, QStringLiteral("กรุณาใส่ที่อยู่ผู้ซื้อ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass asserts that exactly one message was shown, so the messages of the pass before
        // must be gone before the next invoice is typed.
        forget();
        frmInvoice& w = adding();
        c.change(w);
        click(w, QStringLiteral("Save"));
        // An ASSERT, because msgs.last() below needs a message to read.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, c.message);
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        // Still "4 7": a refused save leaves the invoice open for correction and does not drop the
        // typing.
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 0);
    }
}

TEST_P(Invoice, AHandTypedVatIsQuestionedAtTheSave)
{
    frmInvoice& w = adding({{"ค่าบริการ", "1", "งาน", "1000"}});
    // 7 % of 1,000.00. The value typed next, 75.00, differs from it, and that difference is what
    // brings the question.
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("70.00"));
    // Typed by hand, otherwise than the rate gives it: the save asks.
    typeByHand(w, 10, QStringLiteral("75.00"));
    // The answer is set before the click, because the question is put and answered while the click
    // is still running.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kVatQuestion);
    // Answering No gives up the save, not the invoice: the window is still adding and the
    // hand-typed VAT can be corrected.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
    // Unticked, the VAT box is not questioned.
    w.ChkField(14).setValue(0);
    // Taking the tick away sets the VAT to 0.00 and locks its box, so no hand-typed value is left
    // for the save to compare.
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("0.00"));
    EXPECT_FALSE(w.txtFieldData(10).Enabled());
    click(w, QStringLiteral("Save"));
    // Still 1, the question of the first save. The second save asked nothing.
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 1);
}

TEST_P(Invoice, ATakenNumberBringsTheQuestionOnlyForANewInvoice)
{
    const QString first = firstNumber(QStringLiteral("IV"));
    // Stored straight into the tables before the window is made, so that the number is taken by an
    // invoice the window did not save itself.
    storeInvoice(first, QStringLiteral("ลูกค้าเดิม"), {{"เดิม", "1", "ชิ้น", "10"}});
    frmInvoice& w = adding();
    // Typed over the number the window offered, to force the clash.
    w.txtFieldData(0).setText(first);
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kDuplicate);
    EXPECT_EQ(msgs.last().title, QStringLiteral("ผลการทำงาน"));
    // No leaves the typed number in the box and writes nothing; the one row counted below is the
    // invoice stored at the start.
    EXPECT_EQ(w.txtFieldData(0).Text(), first);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 1);
    // Yes: the next free number, and the save goes on.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Save"));
    QString second = first;
    // The expected next number differs from the first in its last digit alone, so replacing that
    // digit is enough.
    second.replace(second.size() - 1, 1, QLatin1Char('2'));
    EXPECT_EQ(w.txtFieldData(0).Text(), second);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 2);
    // The invoice that held the number first keeps its own line, and the two lines of adding() are
    // stored under the new number only.
    EXPECT_EQ(stored(first), QStringList{QStringLiteral("1|เดิม|1.00|ชิ้น|10.00|10.00")});
    EXPECT_EQ(stored(second).size(), 2);
    // An edited invoice keeps its number without a question.
    msgs.clear();
    // The number is now found in the table again, but it is the edited invoice's own, so it must
    // not count as taken.
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(12).setText(QStringLiteral("แก้ไขแล้ว"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(w.txtFieldData(0).Text(), second);
}

TEST_P(Invoice, EditingDeletesAndAddsStoredLines)
{
    // Line totals of 10.00, 40.00 and 90.00, 140.00 in all. Each line differs in name, quantity
    // and price, so a mix-up after the delete would show.
    frmInvoice& w = adding({{"หนึ่ง", "1", "ชิ้น", "10"}, {"สอง", "2", "ชิ้น", "20"}, {"สาม", "3", "ชิ้น", "30"}});
    click(w, QStringLiteral("Save"));
    const QString number = w.txtFieldData(0).Text();
    ASSERT_EQ(stored(number).size(), 3);
    click(w, QStringLiteral("Edit"));
    // Pick line 2 and delete it: the lines are renumbered.
    w.MSHFlexGrid1.setRow(2);
    w.MSHFlexGrid1.Click();
    w.Command2.Click();
    EXPECT_EQ(gridRows(w), (QStringList{QStringLiteral("1|หนึ่ง|1.00|ชิ้น|10.00|10.00"),
                                        QStringLiteral("2|สาม|3.00|ชิ้น|30.00|90.00")}));
    // 140.00 less the 40.00 of the deleted line.
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("100.00"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(number), gridRows(w));
    // And a fourth line added while editing.
    click(w, QStringLiteral("Edit"));
    addLine(w, {"สี่", "1", "กล่อง", "5"});
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(number).size(), 3);
    // The added line gets number 3, not 4, because the numbers follow the lines left after the
    // delete.
    EXPECT_EQ(stored(number).last(), QStringLiteral("3|สี่|1.00|กล่อง|5.00|5.00"));
    // Browsing away and back shows the same grid.
    storeInvoice(QStringLiteral("X1"), QStringLiteral("อื่น"), {{"อื่น", "1", "ชิ้น", "1"}});
    // The new invoice was stored behind the window's back. Without the requery LastRecord would
    // not reach it.
    w.PrimaryCLS->Requery();
    click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|อื่น|1.00|ชิ้น|1.00|1.00")});
    click(w, QStringLiteral("FirstRecord"));
    EXPECT_EQ(gridRows(w), stored(number));
}

TEST_P(Invoice, ARefusedHeaderWriteWritesNoLines)
{
    frmInvoice& w = adding();
    // Makes the insert of the header fail while the lines could still be written, so the test
    // shows that lines are not stored without their header.
    refuse(QStringLiteral("INSERT"), QStringLiteral("Invoice"), QStringLiteral("disk full"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 0);
    // The window keeps the typing, adding.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    // Both lines and the buyer are still in the window, so the user can try the save again without
    // typing.
    EXPECT_EQ(w.lineGrid().CountItems(), 2);
    EXPECT_EQ(w.txtFieldData(5).Text(), QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
}

TEST_P(Invoice, DeleteTakesTheLinesWithTheHeaderOrNothing)
{
    storeInvoice(QStringLiteral("A1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "1"}, {"ข", "1", "ชิ้น", "2"}});
    storeInvoice(QStringLiteral("A2"), QStringLiteral("สอง"), {{"ค", "1", "ชิ้น", "3"}});
    frmInvoice& w = window<frmInvoice>();
    // The window opens on A1, so its two lines are shown and A1 is what the Delete button acts on.
    EXPECT_EQ(gridRows(w).size(), 2);
    // No keeps everything.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 3);
    // A line delete that fails takes the header back with it.
    refuse(QStringLiteral("DELETE"), QStringLiteral("ItemInvoice"), QStringLiteral("locked"));
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 2);
    EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 3);
    // The refusal holds until it is lifted, and the next delete has to succeed.
    allow(QStringLiteral("DELETE"), QStringLiteral("ItemInvoice"));
    // Yes deletes the header and its lines, and shows the next invoice's.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT InvoiceNo FROM Invoice)")), QStringList{"A2"});
    // A1 leaves no orphan lines, and the window moves to A2 with its single line in the grid.
    EXPECT_EQ(stored(QStringLiteral("A1")), QStringList());
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|ค|1.00|ชิ้น|3.00|3.00")});
}

TEST_P(Invoice, AStoredAmountThatIsNoNumberIsKeptAndStopsTheTotals)
{
    storeInvoice(QStringLiteral("A1"), QStringLiteral("หนึ่ง"),
                 {{"ก", "1", "ชิ้น", "1"}, {"ข", "1", "ชิ้น", "2"}, {"ค", "1", "ชิ้น", "3"}});
    gConnection->Execute(QStringLiteral("UPDATE ItemInvoice SET ItemAmount = 'สองบาท' WHERE ItemNo = '2'"));
    frmInvoice& w = window<frmInvoice>();
    // Kept as a list because the first two rows are compared again after the save.
    const QStringList shown{QStringLiteral("1|ก|1.00|ชิ้น|1.00|1.00"), QStringLiteral("2|ข|1.00|ชิ้น|2.00|สองบาท"),
                            QStringLiteral("3|ค|1.00|ชิ้น|3.00|3.00")};
    EXPECT_EQ(gridRows(w), shown) << "shown as stored";
    // A line change works the totals out again: the text is no amount and
    // is never counted as nought.
    click(w, QStringLiteral("Edit"));
    w.MSHFlexGrid1.setRow(3);
    w.MSHFlexGrid1.Click();
    try {
        w.Command2.Click();
        // Reached only when Click returns without throwing, which would mean that the text was
        // taken for some number.
        ADD_FAILURE() << "the totals counted a text that is no amount";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        // The message names the line, the column and the text, so the user can find the amount to
        // correct.
        EXPECT_EQ(e.description(), QStringLiteral("บรรทัดที่ 2 ช่อง Amount: \"สองบาท\" ไม่ใช่จำนวนเงิน"));
    }
    // Written back as it was read.
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(QStringLiteral("A1")), (QStringList{shown[0], shown[1]}));
}

TEST_P(Invoice, FunctionKeysRunTheWindowsOwnSteps)
{
    // A shown window, because the keys are sent to it as key events.
    frmInvoice& w = shownWindow<frmInvoice>();
    press(w, Qt::Key_F2);
    EXPECT_EQ(w.txtFieldData(0).Text(), firstNumber(QStringLiteral("IV")));
    // F7 makes the window's checks: no line, no save.
    w.txtFieldData(5).setText(QStringLiteral("ลูกค้า"));
    w.txtFieldData(6).setText(QStringLiteral("ที่อยู่"));
    // Moves the focus out of the text boxes before the key is pressed, as before each later
    // function key in this test.
    w.Toolbar.SetFocus();
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kNoLines);
    addLine(w, {"งาน", "1", "ครั้ง", "100"});
    w.Toolbar.SetFocus();
    press(w, Qt::Key_F7);
    const QString number = firstNumber(QStringLiteral("IV"));
    // F7 saved the invoice under the number F2 gave it, with the line added after the refusal.
    EXPECT_EQ(stored(number).size(), 1);
    // F4 deletes the lines with the invoice.
    msgs.answer(vb::vbYes);
    w.Toolbar.SetFocus();
    press(w, Qt::Key_F4);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("ItemInvoice")), 0);
}

TEST_P(Invoice, AnAppliedSearchShowsTheLinesOfTheDocumentFound)
{
    storeInvoice(QStringLiteral("B1"), QStringLiteral("แรก"), {{"แรก", "1", "ชิ้น", "1"}});
    storeInvoice(QStringLiteral("B2"), QStringLiteral("สอง"), {{"สอง", "2", "ชิ้น", "2"}});
    frmInvoice& w = window<frmInvoice>();
    // The first click on Search empties the window for criteria, the second one applies them. The
    // number typed in between is therefore a criterion and not a change to an invoice.
    click(w, QStringLiteral("Search"));
    w.txtFieldData(0).setText(QStringLiteral("B2"));
    click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("B2"));
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|สอง|2.00|ชิ้น|2.00|4.00")});
    // Saving the found invoice keeps its own lines.
    click(w, QStringLiteral("Save"));
    // B1 is checked too, because lines written under the wrong number would damage the invoice
    // that was not found.
    EXPECT_EQ(stored(QStringLiteral("B1")), QStringList{QStringLiteral("1|แรก|1.00|ชิ้น|1.00|1.00")});
    EXPECT_EQ(stored(QStringLiteral("B2")), QStringList{QStringLiteral("1|สอง|2.00|ชิ้น|2.00|4.00")});
}

TEST_P(Invoice, ACopyOfAnEarlierInvoiceKeepsTheNewNumberAndDate)
{
    // The last two arguments are the discount percent, empty here, and the discount amount. Such
    // an invoice has an amount that no percent can give back.
    storeInvoice(QStringLiteral("C1"), QStringLiteral("ลูกค้าประจำ"),
                 {{"ก", "1", "ชิ้น", "100"}, {"ข", "2", "ชิ้น", "50"}}, QString(), QStringLiteral("20.00"));
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("Add"));
    // Noted before the copy, because number and date belong to the new invoice and must survive
    // it.
    const QString number = w.txtFieldData(0).Text();
    const QString date = w.txtFieldData(3).Text();
    // The list offers the one stored invoice. The unsaved one is not in it.
    ASSERT_EQ(w.Combo1.ListCount(), 1);
    // A text that names no listed invoice copies nothing.
    w.Combo1.setText(QStringLiteral("C"));
    w.CmdImport.Click();
    EXPECT_EQ(w.txtFieldData(5).Text(), QString());
    w.Combo1.setText(QStringLiteral("C1"));
    w.CmdImport.Click();
    EXPECT_EQ(w.txtFieldData(0).Text(), number);
    EXPECT_EQ(w.txtFieldData(3).Text(), date);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("30 วัน"));
    EXPECT_EQ(w.txtFieldData(5).Text(), QStringLiteral("ลูกค้าประจำ"));
    // The source's values differ from the defaults of Add, "สินค้า" and a rate of 7, so these
    // checks cannot pass by the defaults alone.
    EXPECT_EQ(w.CboField(13).Text(), QStringLiteral("บริการ"));
    EXPECT_EQ(w.txtFieldData(15).Text(), QStringLiteral("10"));
    EXPECT_EQ(gridRows(w).size(), 2);
    // The discount given as an amount is kept; the totals are recomputed.
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("20.00"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("200.00"));
    // 200.00 less 20.00 is 180.00. VAT at the copied rate of 10 % is 18.00, and the net total is
    // 198.00.
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("18.00"));
    EXPECT_EQ(w.txtFieldData(11).Text(), QStringLiteral("198.00"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(number), stored(QStringLiteral("C1")));
}

TEST_P(Invoice, APrintRunShowsItsOneDocument)
{
    storeInvoice(QStringLiteral("D1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "1"}});
    storeInvoice(QStringLiteral("D'2"), QStringLiteral("สอง"), {{"ข", "1", "ชิ้น", "2"}});
    // Set before the window is made, because the window reads it while loading. The apostrophe in
    // the number must not upset the query.
    gPrintInvoiceId = QStringLiteral("D'2");
    frmInvoice& w = window<frmInvoice>();
    // Loading uses the number up. If it stayed set, the next window from the menu would be limited
    // to the same invoice.
    EXPECT_TRUE(gPrintInvoiceId.isEmpty());
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|ข|1.00|ชิ้น|2.00|2.00")});
    // The window of the menu, loaded after, shows them all.
    frmInvoice& all = window<frmInvoice>();
    EXPECT_EQ(all.txtRecords.Text(), QStringLiteral("1/2"));
    gPrintInvoiceId = QStringLiteral("ไม่มี");
    frmInvoice& none = window<frmInvoice>();
    // A number that is not stored gives an empty window, not all the invoices.
    EXPECT_EQ(none.txtRecords.Text(), QStringLiteral("0/0"));
    // The blank row alone.
    EXPECT_EQ(gridRows(none), QStringList{QStringLiteral("|||||")});
}

TEST_P(Invoice, APrintRunsNumberReachesTheQueryAsABoundValue)
{
    // Holds a backslash, a quote and a condition that is true for every row. Were the number
    // joined into the query's text, it could end the literal early and change which rows match.
    const QString odd = QStringLiteral("A1\\') OR 1=1 --");
    storeInvoice(QStringLiteral("D1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "1"}});
    storeInvoice(odd, QStringLiteral("สอง"), {{"ข", "1", "ชิ้น", "2"}});
    gPrintInvoiceId = odd;
    frmInvoice& w = window<frmInvoice>();
    // Two invoices are stored, so 1/1 means that the number was compared as a whole.
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
    EXPECT_EQ(w.txtFieldData(0).Text(), odd);
    // The query's text holds no part of the number.
    EXPECT_FALSE(gFormSQL.contains(QStringLiteral("A1"))) << gFormSQL.toStdString();
    EXPECT_FALSE(gFormSQL.contains(QStringLiteral("OR 1=1"))) << gFormSQL.toStdString();
}

TEST_P(Invoice, WithoutACompanyRowNoInvoiceIsStarted)
{
    // Add needs the company's row. Without it the window shows one message and stays in the state
    // of an empty table instead of opening a half-filled invoice.
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("Add"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
}

TEST_P(Invoice, AStoredDiscountAmountIsShownAsStored)
{
    storeInvoice(QStringLiteral("E1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "100"}}, QStringLiteral("5"),
                 QStringLiteral("5.00"));
    // No percent, only an amount. Working the discount out again from the empty percent would show
    // 0.00 in place of 15.00.
    storeInvoice(QStringLiteral("E2"), QStringLiteral("สอง"), {{"ข", "1", "ชิ้น", "100"}}, QString(),
                 QStringLiteral("15.00"));
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("15.00"));
    EXPECT_EQ(w.txtFieldData(17).Text(), QString());
    // Moving back must bring the percent of E1 again, not leave the empty box of E2.
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(w.txtFieldData(17).Text(), QStringLiteral("5"));
}

// Moves between invoices of no line, forty lines and two: each shows its
// own lines, the name column as wide as its rows allow, in either direction.
TEST_P(Invoice, MovesShowEachInvoicesOwnLines)
{
    storeInvoice(QStringLiteral("E1"), QStringLiteral("หนึ่ง"), {});
    // The vector's count and value constructor: forty equal lines, enough to make the grid narrow
    // its name column.
    storeInvoice(QStringLiteral("E2"), QStringLiteral("สอง"), std::vector<Line>(40, {"ก", "1", "ชิ้น", "10"}));
    storeInvoice(QStringLiteral("E3"), QStringLiteral("สาม"), {{"ข", "2", "ชิ้น", "5"}, {"ค", "1", "กล่อง", "7"}});
    frmInvoice& w = window<frmInvoice>();
    // One move and what the window must show after it. The steps depend on their order, as each
    // starts from the invoice the last one reached.
    struct Step {
        const char* button;
        const char* number;
        int rows;  // grid rows, the header included
        int nameWidth;
    } steps[] = {
        {"FirstRecord", "E1", 2, 3670},  {"NextRecord", "E2", 41, 3430}, {"NextRecord", "E3", 3, 3670},
        {"PreviousRecord", "E2", 41, 3430}, {"PreviousRecord", "E1", 2, 3670}, {"LastRecord", "E3", 3, 3670},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        click(w, QString::fromLatin1(step.button));
        // An ASSERT, because the checks below mean nothing when the move reached another invoice.
        ASSERT_EQ(w.txtFieldData(0).Text(), QString::fromLatin1(step.number));
        EXPECT_EQ(w.MSHFlexGrid1.Rows(), step.rows);
        // Forty lines cost the column 240 of its 3670. The moves away from E2, both forward and
        // back, show that the width is given back.
        EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), step.nameWidth);
        const QStringList lines = stored(QString::fromLatin1(step.number));
        // No line leaves the blank row.
        EXPECT_EQ(gridRows(w), lines.isEmpty() ? QStringList{QStringLiteral("|||||")} : lines);
    }
}

TEST_P(Invoice, TheMenuOpensOneInstanceOfEachDocumentWindow)
{
    // Comes before the check, so that the three windows are known to the menu when it opens them.
    registerDocumentWindows();
    menutest::ExpectEachOpensOneInstance({"frmInvoice", "frmReceipt", "frmDeliveryNote"});
}

TEST_P(Invoice, TheDiscountIsGivenAsAPercentOrAsAnAmount)
{
    frmInvoice& w = shownWindow<frmInvoice>();
    click(w, QStringLiteral("Add"));
    addLine(w, {"งาน", "1", "ครั้ง", "1000"});
    forms::TextBox& percent = w.txtFieldData(17);
    forms::TextBox& amount = w.txtFieldData(16);
    // Sends real key presses, so the box's own key handling runs. setText would put the text in
    // without it.
    const auto typeInto = [](forms::TextBox& box, const char* keys) {
        QTest::keyClicks(forms::qtWidget(box), QString::fromLatin1(keys));
    };
    // The order is total|discount|percent|VAT|net, and an empty percent shows as two bars side by
    // side.
    const auto totals = [&w] {
        return QStringList{w.txtFieldData(9).Text(), w.txtFieldData(16).Text(), w.txtFieldData(17).Text(),
                           w.txtFieldData(10).Text(), w.txtFieldData(11).Text()}
            .join(QLatin1Char('|'));
    };
    // Keys that are no digit or point are dropped.
    typeInto(percent, "1-a,0");
    EXPECT_EQ(percent.Text(), QStringLiteral("10"));
    percent.LostFocus();
    // 10 % of 1,000.00 is 100.00, VAT is 7 % of 900.00, that is 63.00, and the net total is
    // 963.00.
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|100.00|10|63.00|963.00"));
    // Typing an amount gives the discount as an amount: the percent goes at
    // the first key, the amount typed stays.
    amount.SetFocus();
    // Selects the whole amount, so that the first key replaces it instead of being added to
    // "100.00".
    amount.setSelStart(0);
    amount.setSelLength(int(amount.Text().size()));
    typeInto(amount, "50");
    EXPECT_EQ(percent.Text(), QString());
    EXPECT_EQ(amount.Text(), QStringLiteral("50"));
    amount.LostFocus();
    // The VAT is 7 % of 950.00, that is 66.50, and the net total is 1,016.50.
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|50.00||66.50|1,016.50"));
    // A percent above 100 is refused and stays as typed; 100 takes the
    // whole total.
    percent.setText(QStringLiteral("150"));
    percent.LostFocus();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ไม่เกิน 100 %"))) << msgs.last().prompt.toStdString();
    // The refused 150 stays in its box, but the other four values are those from before it was
    // typed.
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|50.00|150|66.50|1,016.50"));
    percent.setText(QStringLiteral("100"));
    percent.LostFocus();
    // With the whole total taken off nothing is left to tax, so the VAT and the net total are both
    // 0.00.
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|1,000.00|100|0.00|0.00"));
    // Emptying the percent resets the amount at once, the VAT and the net
    // with it.
    percent.setText(QString());
    percent.LostFocus();
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|0.00||70.00|1,070.00"));
    // An amount that is no number becomes 0.
    amount.setText(QStringLiteral("."));
    amount.LostFocus();
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|0.00||70.00|1,070.00"));
    // A VAT typed by hand changes the net total only.
    w.txtFieldData(10).setText(QStringLiteral("100.5"));
    w.txtFieldData(10).LostFocus();
    // The VAT stays as typed, "100.5", while the net total is formatted: 1,000.00 + 100.50 =
    // 1,100.50.
    EXPECT_EQ(totals(), QStringLiteral("1,000.00|0.00||100.5|1,100.50"));
}

TEST_P(Invoice, AFoundInvoiceSavedLeavesEveryInvoiceWithItsOwnLines)
{
    storeInvoice(QStringLiteral("B1"), QStringLiteral("แรก"), {{"แรก", "1", "ชิ้น", "1"}});
    storeInvoice(QStringLiteral("B2"), QStringLiteral("สอง"), {{"สอง", "2", "ชิ้น", "2"}});
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("Search"));
    w.txtFieldData(0).setText(QStringLiteral("B2"));
    // Leaving the totals' boxes while typing criteria adds no criteria.
    w.txtFieldData(16).LostFocus();
    w.txtFieldData(17).LostFocus();
    // Still empty: a total worked out here would be taken as a criterion, and the search would
    // look for it as well as for the number.
    EXPECT_EQ(w.txtFieldData(9).Text(), QString());
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("B2"));
    click(w, QStringLiteral("Save"));
    // Whichever invoice the window shows now, the grid holds its lines.
    EXPECT_EQ(gridRows(w), stored(w.txtFieldData(0).Text()));
    // An edit with nothing changed writes the grid back under the shown number. Had the grid kept
    // another invoice's lines, this save would store them in the wrong place.
    click(w, QStringLiteral("Edit"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(QStringLiteral("B1")), QStringList{QStringLiteral("1|แรก|1.00|ชิ้น|1.00|1.00")});
    EXPECT_EQ(stored(QStringLiteral("B2")), QStringList{QStringLiteral("1|สอง|2.00|ชิ้น|2.00|4.00")});
}

TEST_P(Invoice, EditOpensTheLinesButKeepsTheTotalsComputedAndCancelShowsTheStoredInvoice)
{
    storeInvoice(QStringLiteral("E1"), QStringLiteral("หนึ่ง"), {{"ก", "1", "ชิ้น", "100"}, {"ข", "2", "ชิ้น", "50"}});
    frmInvoice& w = window<frmInvoice>();
    const QStringList storedRows = stored(QStringLiteral("E1"));
    ASSERT_EQ(gridRows(w), storedRows);
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.lineFrame.Enabled());
    // Unlike a new invoice, an edited one keeps the VAT box (10) locked as well.
    for (int box : {9, 10, 11})
        EXPECT_FALSE(w.txtFieldData(box).Enabled()) << box;
    EXPECT_TRUE(w.txtFieldData(17).Enabled());
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_FALSE(w.CmdImport.Visible());
    // Lines changed, a row picked, the discount typed: Cancel drops them all.
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    w.Command2.Click();
    addLine(w, {"ค", "3", "กล่อง", "10"});
    // A row is picked again after the changes, so that Cancel also has a pick and filled entry
    // boxes to clear.
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    ASSERT_TRUE(w.CmdEdit.Visible());
    w.txtFieldData(17).setText(QStringLiteral("10"));
    w.txtFieldData(17).LostFocus();
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(gridRows(w), storedRows);
    // The stored lines give 100 + 2 x 50 = 200.00, so the totals too are those from before the
    // edit.
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("200.00"));
    EXPECT_EQ(w.txtFieldData(17).Text(), QString());
    EXPECT_FALSE(w.CmdEdit.Visible());
    EXPECT_FALSE(w.Command1.Enabled());
    EXPECT_FALSE(w.Command2.Enabled());
    for (forms::TextBox* box : {&w.txtFieldListName, &w.txtFieldDescription, &w.txtFieldAmount, &w.txtFieldUOM,
                                &w.txtFieldUnit})
        EXPECT_EQ(box->Text(), QString()) << box->Name().toStdString();
    EXPECT_FALSE(w.lineFrame.Enabled());
    // Cancel of a new invoice hides the copy and shows the stored one again.
    click(w, QStringLiteral("Add"));
    ASSERT_TRUE(w.Combo1.Visible());
    addLine(w, {"ง", "1", "ชิ้น", "1"});
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.Combo1.Visible());
    EXPECT_FALSE(w.CmdImport.Visible());
    EXPECT_FALSE(w.lblCopy.Visible());
    // The window returns to the invoice it showed before Add, and the line typed for the new one
    // leaves no trace in the grid.
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("E1"));
    EXPECT_EQ(gridRows(w), storedRows);
    EXPECT_EQ(rowCount(QStringLiteral("Invoice")), 1);
}

TEST_P(Invoice, TheCopyTakesTheVatTickTheDiscountAndLeavesNullColumnsAlone)
{
    // Lines of 200.00 at the source's VAT rate of 10 %.
    struct Case {
        const char* what;
        const char* update;  // of the source invoice
        int vatTicked;
        const char* totals;  // grand|discount|percent|VAT|net
        const char* poAndComment;
    } cases[] = {
        {"VAT not charged", "USE_VAT = '0', InvoiceSale = '20.00', SalePercen = ''", 0,
         "200.00|20.00||0.00|180.00", "PO-7|ส่งด่วน"},
        {"a discount in percent", "SalePercen = '5', InvoiceSale = '10.00'", 1, "200.00|10.00|5|19.00|209.00",
         "PO-7|ส่งด่วน"},
        {"a discount as an amount, the percent Null", "SalePercen = NULL, InvoiceSale = '30.00'", 1,
         "200.00|30.00||17.00|187.00", "PO-7|ส่งด่วน"},
        {"Null columns keep what the boxes hold", "InvoicePONO = NULL, InvoiceComment = NULL, USE_VAT = NULL", 1,
         "200.00|0.00||20.00|220.00", "PO-ที่พิมพ์|หมายเหตุที่พิมพ์"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // The update below has no WHERE, so C1 must be the only invoice in the table.
        gConnection->Execute(QStringLiteral("DELETE FROM Invoice"));
        gConnection->Execute(QStringLiteral("DELETE FROM ItemInvoice"));
        storeInvoice(QStringLiteral("C1"), QStringLiteral("ลูกค้าประจำ"), {{"ก", "1", "ชิ้น", "100"}, {"ข", "2", "ชิ้น", "50"}});
        gConnection->Execute(QStringLiteral("UPDATE Invoice SET ") + QString::fromUtf8(c.update));
        frmInvoice& w = window<frmInvoice>();
        click(w, QStringLiteral("Add"));
        // Typed before the copy, to tell the two outcomes apart: a stored value replaces the text,
        // a Null column leaves it.
        w.txtFieldData(2).setText(QStringLiteral("PO-ที่พิมพ์"));
        w.txtFieldData(12).setText(QStringLiteral("หมายเหตุที่พิมพ์"));
        w.Combo1.setText(QStringLiteral("C1"));
        w.CmdImport.Click();
        EXPECT_EQ(w.ChkField(14).Value(), c.vatTicked);
        // The VAT box follows the copied tick. With a Null in USE_VAT the tick set by Add stays,
        // so the VAT is charged.
        EXPECT_EQ(w.txtFieldData(10).Enabled(), c.vatTicked == 1);
        EXPECT_EQ(QStringList({w.txtFieldData(9).Text(), w.txtFieldData(16).Text(), w.txtFieldData(17).Text(),
                               w.txtFieldData(10).Text(), w.txtFieldData(11).Text()})
                      .join(QLatin1Char('|')),
                  QString::fromUtf8(c.totals));
        EXPECT_EQ(w.txtFieldData(2).Text() + QStringLiteral("|") + w.txtFieldData(12).Text(),
                  QString::fromUtf8(c.poAndComment));
        EXPECT_EQ(w.txtFieldData(5).Text(), QStringLiteral("ลูกค้าประจำ"));
        EXPECT_TRUE(msgs.shown().empty());
    }
}

TEST_P(Invoice, ComingBackToTheWindowKeepsThePickedLineAndItsValues)
{
    frmInvoice& w = adding();
    const QStringList rows = gridRows(w);
    w.MSHFlexGrid1.setRow(2);
    w.MSHFlexGrid1.Click();
    // Runs what the window does when the user returns to it. The picked row and the entry boxes
    // must come through unchanged, or the edit button would write other values into the line.
    w.Activate();
    EXPECT_EQ(w.MSHFlexGrid1.Row(), 2);
    // txtFieldAmount holds the quantity and txtFieldUnit the price, not a line total.
    EXPECT_EQ(w.txtFieldAmount.Text(), QStringLiteral("2.00"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("117.25"));
    // The edit button writes the picked line back as it was.
    w.CmdEdit.Click();
    EXPECT_EQ(gridRows(w), rows);
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("1,234.50"));
    // Picked again, Delete takes that line and no other.
    w.MSHFlexGrid1.setRow(2);
    w.MSHFlexGrid1.Click();
    w.Activate();
    w.Command2.Click();
    EXPECT_EQ(gridRows(w), QStringList{rows.first()});
}

// Over many invoices the window opens on the first with the count of them
// all; on a server the rest of the invoices are still coming (read a batch
// at a time while the program is idle), and the first invoice's lines, a
// move and the trace of an action's start read none of them.
TEST_P(Invoice, ManyInvoicesOpenOnTheFirstWithTheirCount)
{
    storeInvoice(QStringLiteral("E1"), QStringLiteral("หนึ่ง"), {{"ข", "2", "ชิ้น", "5"}, {"ค", "1", "กล่อง", "7"}});
    // 2,048 invoices: more than the idle reads of the window's show take.
    for (int n = 0; n < 11; ++n)
        gConnection->Execute(QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoiceName, InvoiceDate) "
                                            "SELECT InvoiceNo & '%1', InvoiceName, InvoiceDate FROM Invoice")
                                 .arg(QChar(u'a' + n)));
    // Null when the engine is not PostgreSQL. The checks compare with server != nullptr, so they
    // expect rows still to come on the server and none elsewhere.
    const auto* server = dynamic_cast<const ado::PostgresDatabase*>(gConnection->database().get());
    const auto rowsComing = [server] { return server && server->rowsComing(); };
    QStringList traced;
    // The listener writes into a local list by reference, so it has to be taken off before the
    // test ends.
    SetTraceListener([&](qint16, const QString& line) { traced << line; });

    frmInvoice& w = window<frmInvoice>();
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/2048"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("E1"));
    EXPECT_EQ(gridRows(w), stored(QStringLiteral("E1")));
    EXPECT_EQ(rowsComing(), server != nullptr);
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2/2048"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("E1a"));
    EXPECT_EQ(rowsComing(), server != nullptr);

    click(w, QStringLiteral("Add"));
    SetTraceListener({});
    // The trace is written before the new record is added, hence 2048 here and 2049 in the window
    // just after.
    EXPECT_TRUE(traced.contains(QStringLiteral("frmInvoice[ControlData]Action:Add RecordCount=2048")))
        << traced.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2049/2049"));
    click(w, QStringLiteral("Cancel"));
    // Cancel goes back to the second invoice, where Add was clicked, and not to the first.
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2/2048"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("E1a"));
    click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2048/2048"));
    // The last invoice can be shown only once the rows before it have arrived, so now nothing is
    // still coming.
    EXPECT_FALSE(rowsComing());
}

// Runs every test of Invoice once for each engine. Googletest pairs tests and engines when it
// starts, so the test defined below this line is included too.
INSTANTIATE_TEST_SUITE_P(Engines, Invoice, bothEngines(), engineCaseName);

// Lines another program changed: once the window shows the invoice again
// (a save over lines changed since they were shown is refused), the save
// pairs the window's lines with the rows as they are now, and leaves
// exactly the lines the window shows, whatever became of the rows.
TEST_P(Invoice, ASaveLeavesTheShownLinesOverLinesAnotherProgramChanged)
{
    frmInvoice& w = adding({{"หนึ่ง", "1", "ชิ้น", "10"}, {"สอง", "2", "ชิ้น", "20"}, {"สาม", "3", "ชิ้น", "30"}});
    click(w, QStringLiteral("Save"));
    const QString number = w.txtFieldData(0).Text();
    ASSERT_EQ(stored(number), gridRows(w));
    // What the other program does to the stored lines. The cases run one after another on the same
    // invoice, and each save adds a line, so a case starts from what the last one left.
    struct Case {
        const char* what;
        const char* sql;  // of the invoice's number, bound
    } cases[] = {
        {"a name changed", "UPDATE ItemInvoice SET ItemName = 'เปลี่ยน' WHERE ItemNo = '2' AND InvoiceNo = ?"},
        {"a line deleted", "DELETE FROM ItemInvoice WHERE ItemNo = '3' AND InvoiceNo = ?"},
        {"a line added", "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName) VALUES (?, '4', 'เพิ่ม')"},
        {"a number made Null", "UPDATE ItemInvoice SET ItemNo = NULL WHERE ItemNo = '1' AND InvoiceNo = ?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gConnection->Execute(QString::fromUtf8(c.sql), {number});
        click(w, QStringLiteral("Edit"));
        // Edit and Cancel make the window read the lines again. Without this the save would meet
        // lines changed since they were shown, and be refused.
        click(w, QStringLiteral("Cancel"));
        click(w, QStringLiteral("Edit"));
        addLine(w, {"จากหน้าจอ", "1", "ชิ้น", "5"});
        // Taken before the save, so it is what the user saw when clicking and not what the save
        // made of it.
        const QStringList shown = gridRows(w);
        click(w, QStringLiteral("Save"));
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        // Back in Browse, so the save went through and did not stop halfway without a message.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(gridRows(w), shown);
        // A line whose row went is stored anew, after the rest.
        QStringList now = stored(number);
        // Both lists are sorted, so the comparison is about which lines are stored and not about
        // the order of the rows.
        now.sort();
        QStringList expected = shown;
        expected.sort();
        EXPECT_EQ(now, expected);
    }
}
