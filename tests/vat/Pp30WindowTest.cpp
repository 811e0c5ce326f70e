// The PP30 return window driven as a user drives it: the empty table, the
// defaults of Add, two stations adding, the check-box rules by click and
// key, the computation when a box loses the focus, the imports and their
// messages, Save and its question, Delete of every row of a number, a
// refused write, the function keys, the key filter, stored flags and
// periods, and the picture of each tab.

#include "VatTestSupport.h"

#include "PictureCheck.h"

#include "core/lookup/frmMonth.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/forms/Constants.h"
#include "platform/forms/QtBridge.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30data/Pp30Period.h"
#include "vat/pp30data/Pp30RecordSource.h"
#include "vat/pp30/frmPP30.h"
#include "vat/registerdata/VatPeriod.h"
#include "vat/registers/frmVatsale.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDate>
#include <QTest>
#include <QWidget>

#include <vector>

namespace vattest {
namespace {

using Check = pp30checks::Box;

// Each test stores its rows first and then opens the window through pp30(), because the window
// reads the table as it loads. Loops that open a window per case call forget() before it and count
// messages from zero after it. Rows stay in the table between cases, so a loop that needs a fresh
// table deletes them itself.
class Pp30Window : public EngineVatFixture {
protected:
    void prepare() override
    {
        // The payer box accepts a name from EMPLOYEE and blanks one it does not find, so the tests
        // that choose a payer need this row.
        gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME) VALUES ('E1', 'นาง ผู้จ่าย')"));
    }

    // The window shown, its prints kept instead of opening a viewer.
    frmPP30& pp30()
    {
        frmPP30& w = forms::New<frmPP30>();
        // Set before the window is loaded, so that no step of the window can reach a real print.
        // The lambda holds the fixture, and the texts land in `printed` in the order they were
        // printed.
        w.printer = [this](const pp30print::Pp30Texts& texts) { printed.push_back(texts); };
        forms::Load(w);
        show(w);
        return w;
    }

    // A stored return: number, month, year, and further columns.
    static void storeReturn(const QString& number, const QString& month, const QString& year,
                            const QString& more = {}, const QString& moreValues = {})
    {
        // The number, month and year are bound, but `more` and `moreValues` go into the SQL text
        // as they are. Both must start with a comma and name the same number of columns and
        // values. The filing date is fixed, so the returns stored here are ordered by their period
        // alone.
        gConnection->Execute(QStringLiteral("INSERT INTO PP30 (PP30_No, PP30_Month, PP30_Year, PP30_Date%1) "
                                            "VALUES (?, ?, ?, '15/01/2567'%2)")
                                 .arg(more, moreValues),
                             {number, month, year});
    }

    // Return 2 of March 2567: Check2, Check6 and Check13 ticked, and a payer.
    static void storeTickedReturn()
    {
        storeReturn(QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("2567"),
                    QStringLiteral(", Chk_Branch_Num, Chk_extendSubmit, Chk_Netvat_pay, Name_payer"),
                    QStringLiteral(", '1', '1', '1', 'นาง ผู้จ่าย'"));
    }

    // A statement straight on the database, as another program would run it.
    void runDirect(const QString& sql) const { db->run(sql); }

    static QString item(frmPP30& w, int n) { return w.txtFieldData(pp30computation::fieldIndex(n)).Text(); }
    static void setItem(frmPP30& w, int n, const QString& text)
    {
        // Puts the text in without typing and without moving the focus. The items are worked out
        // by a later step, such as leaving a box, an import or Save, so a test has to take that
        // step before it reads a computed item.
        w.txtFieldData(pp30computation::fieldIndex(n)).setText(text);
    }

    // The ticked boxes: "1 5".
    static QString ticked(frmPP30& w)
    {
        QStringList on;
        // Box positions count from 0 while the text counts from 1, so Check1 at position 0 gives
        // "1". With nothing ticked the result is an empty string.
        for (int i = 0; i < pp30checks::BoxCount; ++i) {
            if (w.checkBox(Check(i)).Value() == forms::vbChecked)
                on << QString::number(i + 1);
        }
        return on.join(QLatin1Char(' '));
    }

    // The keys of the enabled toolbar buttons.
    static QStringList enabledKeys(frmPP30& w)
    {
        QStringList on;
        // Toolbar buttons count from 1. Placeholders and buttons without a key are passed over, so
        // the list holds what a test could hand to click(), in toolbar order.
        for (int i = 1; i <= w.Toolbar.ButtonCount(); ++i) {
            forms::ToolbarButton& b = w.Toolbar.Buttons(i);
            if (b.Style() != forms::ToolbarButton::tbrPlaceholder && b.Enabled() && !b.Key().isEmpty())
                on << b.Key();
        }
        return on;
    }

    static void clickBox(frmPP30& w, Check box)
    {
        // On the box itself, left of its caption.
        QWidget* widget = forms::qtWidget(w.checkBox(box));
        // The point lies 6 pixels from the left edge at half height. The box has to be on the tab
        // being shown, so callers set SSTab1 before they click.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
        QApplication::processEvents();
    }

    static void keyInto(QWidget* target, int qtKey)
    {
        QTest::keyClick(target, Qt::Key(qtKey));
        // Work queued by the key, such as a focus change, is done before the caller reads the
        // window.
        QApplication::processEvents();
    }

    static void press(frmPP30& w, int qtKey)
    {
        QWidget* target = QApplication::focusWidget();
        // A key goes where the user's focus is, so that it passes through the focused control as
        // it would in use. With no focus, or with the focus left in some other window, it goes to
        // the form itself.
        if (!target || target->window() != forms::qtWidget(w)->window())
            target = forms::qtWidget(w);
        keyInto(target, qtKey);
    }

    // Puts the focus in box `box`, showing the tab that holds it.
    static void focus(frmPP30& w, int box, int tab)
    {
        // The tab comes first, because a box on a hidden tab cannot take the focus. Moving the
        // focus also makes the box that had it run its leaving step, which is how the tests start
        // a computation.
        w.SSTab1.setTab(tab);
        w.txtFieldData(box).SetFocus();
        QApplication::processEvents();
    }

    // Grows with each print of any window the test opens, so a test that prints in a loop clears
    // it for each case.
    std::vector<pp30print::Pp30Texts> printed;
};

QString buddhistToday()
{
    // The Gregorian day goes in as dd/MM/yyyy text, and FormatDateText turns it into the text that
    // the filing date box is expected to show after Add.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(today, 4);
}

TEST_P(Pp30Window, AnEmptyTableOpensWithOnlyAddAndExit)
{
    frmPP30& w = pp30();
    EXPECT_EQ(enabledKeys(w), (QStringList{QStringLiteral("Add"), QStringLiteral("Exit")}));
    ASSERT_EQ(w.CboMonth.ListCount(), 12);
    EXPECT_EQ(w.CboMonth.List(0), QStringLiteral("มกราคม"));
    EXPECT_EQ(w.CboMonth.List(11), QStringLiteral("ธันวาคม"));
    // The list runs from 19 years back to 20 years ahead of the Buddhist year, 19 + 1 + 20 = 40
    // entries. In 2024 the year is 2567, so the list goes from 2548 to 2587.
    const int year = QDate::currentDate().year() + 543;
    ASSERT_EQ(w.CboYear.ListCount(), 40);
    EXPECT_EQ(w.CboYear.List(0), QString::number(year - 19));
    EXPECT_EQ(w.CboYear.List(39), QString::number(year + 20));
    EXPECT_EQ(w.CboMonth.ListIndex(), -1);
    EXPECT_EQ(w.CboYear.ListIndex(), -1);
    // With no return to show, the window still carries the ticks of a new one. A stored return
    // whose flags are empty shows no ticks at all, as StoredFlagsAndPeriodsAsTheyAreShown expects.
    EXPECT_EQ(ticked(w), QStringLiteral("1 5"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QString());
    EXPECT_FALSE(w.Frame1.Enabled());
    EXPECT_FALSE(w.DcboPayPerson.Enabled());
}

TEST_P(Pp30Window, AddFillsTheDefaults)
{
    // The new number is one above the highest stored, not the first one free: after 5 and 7 it is
    // 8, although 6 is unused. An empty table starts at 1.
    struct Case {
        const char* name;
        QStringList stored;  // numbers already there
        const char* number;
    } cases[] = {
        {"an empty table", {}, "1"},
        {"returns 5 and 7", {QStringLiteral("5"), QStringLiteral("7")}, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        for (const QString& n : c.stored)
            storeReturn(n, QStringLiteral("1"), QStringLiteral("2567"));
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QString::fromUtf8(c.number));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxCompanyName).Text(), QStringLiteral("บริษัท ทดสอบ จำกัด"));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxLocationName).Text(), QStringLiteral("บริษัท ทดสอบ จำกัด"));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxVatId).Text(), QStringLiteral("0105551234567"));
        // The expected text begins with a space, which belongs to the value and must not be
        // trimmed here. The telephone stands in this line after its own word, while the separate
        // address part below holds the bare number.
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxAddress).Text(),
                  QStringLiteral(" 12/3 ถนนสุขุมวิท 10110 โทร 02-111-2222"));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxFirstAddressPart + 11).Text(), QStringLiteral("02-111-2222"));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxDate).Text(), buddhistToday());
        EXPECT_EQ(ticked(w), QStringLiteral("1 5"));
        for (int n = 1; n <= 16; ++n)
            EXPECT_EQ(item(w, n), QStringLiteral("0.00")) << "item " << n;
        // Worked out again here from the same function the expected defaults rest on, so the test
        // holds in whatever month it runs. The list position counts from 0 and the month box from
        // 1, so January is position 0 and "1" in the box.
        const pp30period::DefaultPeriod period = pp30period::setDefaultPeriod();
        EXPECT_EQ(w.CboMonth.Text(), period.monthName);
        EXPECT_EQ(w.CboYear.Text(), period.year);
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxMonth).Text(), QString::number(w.CboMonth.ListIndex() + 1));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxYear).Text(), period.year);
        EXPECT_EQ(w.txtFieldData(pp30checks::fieldIndex(Check::Check1)).Text(), QStringLiteral("1"));
        EXPECT_EQ(w.txtFieldData(pp30checks::fieldIndex(Check::Check5)).Text(), QStringLiteral("1"));
        // The rules did not run: both number boxes stay open.
        EXPECT_TRUE(w.txtFieldData(frmPP30::BoxBranchNumber).Enabled());
        EXPECT_TRUE(w.txtFieldData(frmPP30::BoxAdditionalNumber).Enabled());
        EXPECT_TRUE(w.Frame4.Enabled());
        EXPECT_TRUE(w.DcboPayPerson.Enabled());
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxBranch).MaxLength(), 5);
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxBranchNumber).MaxLength(), 5);
        // The mark tells an edited return from a new one. It is off after Add and on after Edit,
        // and the next test shows the difference it goes with: a new return may change its number
        // on Save, an edited one keeps it.
        EXPECT_FALSE(w.editMark());
    }
}

TEST_P(Pp30Window, TheSecondStationToSaveTakesTheNextNumber)
{
    // The number shown on Add is not reserved. Return 1 is offered, the other station stores its
    // own 1, and Save writes this one as 2, which leaves two rows and neither overwritten.
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    ASSERT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("1"));
    // Another station saves return 1 meanwhile.
    storeReturn(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2567"));
    // The answer is laid down before the click, because the print question comes up and is
    // answered while the click is still running. No keeps the test away from printing.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("2"));
    // An edited return keeps its number, whatever is stored since.
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.editMark());
    // Edit closes the filing date and both number boxes, whereas after Add the two number boxes
    // are open.
    EXPECT_FALSE(w.txtFieldData(frmPP30::BoxDate).Enabled());
    EXPECT_FALSE(w.txtFieldData(frmPP30::BoxBranchNumber).Enabled());
    EXPECT_FALSE(w.txtFieldData(frmPP30::BoxAdditionalNumber).Enabled());
    // With 3 stored, a Save that took the next number again would turn return 2 into 4. The box
    // must still read 2 and the count must be 3, so Save has rewritten the row and not added one.
    storeReturn(QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("2567"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("3"));
}

TEST_P(Pp30Window, TheGroupRulesFollowClicksAndKeys)
{
    // Every case starts from Add's ticks, "1 5". Boxes 1 to 4 exclude each other, and clicking the
    // ticked one leaves it ticked. Box 7 brings 6 with it and drops 5; clicking 6 afterwards keeps
    // 6 and drops 7. Box 5 drops 6 and 8. The pairs 9 and 10, and 11 and 12, also exclude each
    // other, but a second click on 9 leaves its pair empty.
    struct Case {
        const char* name;
        std::vector<Check> clicks;
        const char* ticks;
        bool branchNumberOn;
        bool additionalNumberOn;
    } cases[] = {
        {"(2) then (3)", {Check::Check2, Check::Check3}, "3 5", false, true},
        {"(1) clicked while ticked", {Check::Check1}, "1 5", false, true},
        {"(4)", {Check::Check4}, "4 5", false, true},
        {"within the deadline", {Check::Check7}, "1 6 7", true, true},
        {"within, then additional", {Check::Check7, Check::Check6}, "1 6", true, true},
        {"past the deadline, then normal", {Check::Check8, Check::Check5}, "1 5", true, false},
        {"1.2 after 1.1", {Check::Check9, Check::Check10}, "1 5 10", true, true},
        {"6.1 after 6.2", {Check::Check12, Check::Check11}, "1 5 11", true, true},
        {"1.1 twice", {Check::Check9, Check::Check9}, "1 5", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        // Gives the branch number something to lose, so that the check below can tell a box that
        // was merely closed from one that was closed and emptied.
        w.txtFieldData(frmPP30::BoxBranchNumber).setText(QStringLiteral("12"));
        for (Check box : c.clicks) {
            // The first eight boxes, positions 0 to 7, are on the first tab and the rest on the
            // second.
            const int tab = int(box) < 8 ? 0 : 1;
            w.SSTab1.setTab(tab);
            clickBox(w, box);
        }
        EXPECT_EQ(ticked(w), QString::fromUtf8(c.ticks));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxBranchNumber).Enabled(), c.branchNumberOn);
        // A closed branch number box must also be empty, so that no number is stored for a return
        // whose ticks do not call for one. Clicks in the other groups leave the "12" alone.
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxBranchNumber).Text(),
                  c.branchNumberOn ? QStringLiteral("12") : QString());
        // This box follows the group of boxes 5 to 8 and stays open until a click runs that
        // group's rule. After 8 and then 5 it is closed; after 7 it is open.
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxAdditionalNumber).Enabled(), c.additionalNumberOn);
    }
    // A key other than the space bar runs the rule as the boxes stand;
    // the space bar toggles first.
    forget();
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    w.Check3.SetFocus();
    keyInto(forms::qtWidget(w.Check3), Qt::Key_A);
    EXPECT_EQ(ticked(w), QStringLiteral("3 5"));
    w.Check2.SetFocus();
    keyInto(forms::qtWidget(w.Check2), Qt::Key_Space);
    EXPECT_EQ(ticked(w), QStringLiteral("2 5"));
    // Box 3 had closed the branch number by its rule, and ticking 2 opens it again.
    EXPECT_TRUE(w.txtFieldData(frmPP30::BoxBranchNumber).Enabled());
}

TEST_P(Pp30Window, LeavingABoxComputesTheItems)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    // The focus starts in item 5 so that the move to item 7 further down really leaves a box. The
    // four amounts set in between are worked out together by that one move.
    focus(w, pp30computation::fieldIndex(5), 1);
    setItem(w, 1, QStringLiteral("1000"));
    setItem(w, 2, QStringLiteral("1500"));
    setItem(w, 5, QStringLiteral("30"));
    setItem(w, 10, QStringLiteral("10.00"));
    focus(w, pp30computation::fieldIndex(7), 1);
    // Item 4 is 1,000 - 1,500 - 0 = -500, a negative result that is kept as it is. Item 8 is 30 -
    // 0 = 30, and item 11 is 30 less the 10 of item 10, 20. Nothing is overpaid, so item 12 is
    // zero and its box stays unticked while item 11's is ticked.
    EXPECT_EQ(item(w, 4), QStringLiteral("-500.00"));
    EXPECT_EQ(item(w, 8), QStringLiteral("30.00"));
    EXPECT_EQ(item(w, 11), QStringLiteral("20.00"));
    EXPECT_EQ(item(w, 12), QStringLiteral("0.00"));
    EXPECT_EQ(w.Check13.Value(), forms::vbChecked);
    EXPECT_EQ(w.Check14.Value(), forms::vbUnchecked);
    EXPECT_TRUE(msgs.shown().empty());

    // Unticking item 11's box sets only item 11.
    w.SSTab1.setTab(1);
    clickBox(w, Check::Check13);
    EXPECT_EQ(item(w, 11), QStringLiteral("0.00"));
    EXPECT_EQ(w.Check14.Value(), forms::vbUnchecked);
    // Ticking item 12's box runs a pass, which ticks item 11's again.
    clickBox(w, Check::Check14);
    // The pass works from the amounts and not from the click: 30 - 10 is still 20 to pay, so item
    // 11 comes back and the tick just put on item 12's box is taken off again.
    EXPECT_EQ(item(w, 11), QStringLiteral("20.00"));
    EXPECT_EQ(w.Check13.Value(), forms::vbChecked);
    EXPECT_EQ(w.Check14.Value(), forms::vbUnchecked);

    // A malformed item stops the pass, names the item and takes the focus back.
    focus(w, pp30computation::fieldIndex(5), 1);
    // Two decimal points make the text no amount. The pass stops before it writes a result, so
    // item 8 keeps the 30.00 of the last good pass, and the user is put back in the box to correct
    // it.
    setItem(w, 5, QStringLiteral("1.2.3"));
    focus(w, pp30computation::fieldIndex(7), 1);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(pp30computation::caption(5))) << msgs.last().prompt.toStdString();
    EXPECT_TRUE(w.txtFieldData(pp30computation::fieldIndex(5)).HasFocus());
    EXPECT_EQ(item(w, 8), QStringLiteral("30.00"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
}

TEST_P(Pp30Window, TheImportsShowTheirMessagesAndWriteTheItems)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    const QString m = w.txtFieldData(frmPP30::BoxMonth).Text();
    const QString y = w.txtFieldData(frmPP30::BoxYear).Text();
    // The register gets one sales header for the window's own period and no purchase header. One
    // click therefore gives two messages, the sales figures and then the missing purchases. The
    // VAT of 864.186 is rounded to 864.19, both in the message and in item 5.
    storeRegister(true, QStringLiteral("1"), m, y, {}, QStringLiteral("12345.5"), QStringLiteral("864.186"));
    w.CmdImp.Click();
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(msgs.shown()[0].prompt, QStringLiteral(" เดือน ") + m + QStringLiteral(" ปี ") + y
                                          + QStringLiteral("\r\n ยอดขาย : 12,345.50\r\n ภาษีขาย : 864.19"));
    EXPECT_EQ(msgs.shown()[1].prompt, QStringLiteral("ไม่พบข้อมูลภาษีซื้อของเดือน ") + m + QStringLiteral(" ปี ") + y);
    for (const vb::MsgBoxRequest& r : msgs.shown()) {
        EXPECT_EQ(r.title, pp30imports::MessageTitle);
        EXPECT_EQ(r.icon(), vb::vbInformation);
    }
    EXPECT_EQ(item(w, 1), QStringLiteral("12,345.50"));
    EXPECT_EQ(item(w, 5), QStringLiteral("864.19"));
    // A month without purchases sets the item to zero and does not stop the sales figures from
    // being taken.
    EXPECT_EQ(item(w, 7), QStringLiteral("0.00"));
    // The pass follows the import.
    EXPECT_EQ(item(w, 4), QStringLiteral("12,345.50"));
    EXPECT_EQ(item(w, 8), QStringLiteral("864.19"));
    EXPECT_EQ(w.Check13.Value(), forms::vbChecked);

    // Two headers: the message first, the items "0.00" after it.
    storeRegister(true, QStringLiteral("2"), m, y, {}, QStringLiteral("1"), QStringLiteral("1"));
    msgs.clear();
    QString atMessage;
    // Reads item 1 while the message is still open, which is the one moment that shows the order:
    // the old 12,345.50 stands until the message is closed, and the zero is written after that.
    msgs.onShow([&](const vb::MsgBoxRequest& r) {
        if (r.prompt.endsWith(QStringLiteral(" มากกว่า 1 รายการ")))
            atMessage = item(w, 1);
    });
    w.CmdImp.Click();
    EXPECT_EQ(atMessage, QStringLiteral("12,345.50"));
    EXPECT_EQ(item(w, 1), QStringLiteral("0.00"));
    // The hook refers to local variables of this test, so it is taken off before the further
    // messages and before they go out of scope.
    msgs.onShow({});

    // The carry with no return the month before.
    msgs.clear();
    // A value other than zero is put in first, so that the 0.00 below proves the failed carry
    // wrote the item and did not just leave it alone.
    setItem(w, 10, QStringLiteral("99.00"));
    w.cmdImpAccum.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("ไม่พบข้อมูลภาษีที่ชำระเกินยกมาของเดือน ")));
    EXPECT_EQ(item(w, 10), QStringLiteral("0.00"));
}

// A month of a discounted goods delivery order and a discounted service
// receipt, the receipt's date the later: the sales register imports them by
// date at the values their VAT was charged on, and PP30 takes the register's
// totals, so its item 5 is 7 % of its item 4.
TEST_P(Pp30Window, TheMonthsSalesReachItemsOneFourAndFiveThroughTheRegister)
{
    frmVatsale& r = shownWindow<frmVatsale>();
    click(r, QStringLiteral("Add"));
    const int month = r.CboMonth.ListIndex() + 1;
    const QString year = r.CboYear.Text();
    // The dates are built from the period the register window itself proposes, so both documents
    // fall in that month whenever the test runs.
    const QString monthYear = QStringLiteral("/") + vatperiod::TwoDigitMonth(month) + QStringLiteral("/") + year;
    gConnection->Execute(QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptDate, ReceiptGrandTotal, "
                                        "ReceiptSale, ReceiptVAT, Type) VALUES ('RC1', 'ลูกค้า', ?, '1,000.00', "
                                        "'100.00', '63.00', 'บริการ')"),
                         {QStringLiteral("15") + monthYear});
    gConnection->Execute(QStringLiteral("INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderName, "
                                        "DeliveryOrderDate, DeliveryOrderGrandTotal, DeliveryOrderSale, "
                                        "DeliveryOrderVAT, Type) VALUES ('69002', 'ผู้ซื้อ', ?, '33,608.00', "
                                        "'1,680.40', '2,234.93', 'สินค้า')"),
                         {QStringLiteral("03") + monthYear});
    r.CmdInputData.Click();
    click(r, QStringLiteral("Save"));
    ASSERT_TRUE(msgs.shown().empty());
    // The VAT of the two documents is added up, 63.00 + 2,234.93 = 2,297.93.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Vat_Total FROM VatSale")), QStringLiteral("2,297.93"));

    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    // The return is set to the register's period, since the import looks the month up from these
    // two boxes and the totals were saved under that period.
    w.txtFieldData(frmPP30::BoxMonth).setText(QString::number(month));
    w.txtFieldData(frmPP30::BoxYear).setText(year);
    msgs.clear();
    w.CmdImp.Click();
    // The receipt counts 1,000.00 - 100.00 = 900.00 and the delivery order 33,608.00 - 1,680.40 =
    // 31,927.60, together 32,827.60. Taking the grand totals without the discounts would give
    // 34,608.00, and the VAT would no longer match.
    EXPECT_EQ(item(w, 1), QStringLiteral("32,827.60"));
    EXPECT_EQ(item(w, 4), QStringLiteral("32,827.60"));
    EXPECT_EQ(item(w, 5), QStringLiteral("2,297.93"));
    // 7 % of 32,827.60 is 2,297.932, which rounds to the 2,297.93 of item 5.
    EXPECT_EQ(Money::parse(item(w, 4)).percent(7, Money::Rounding::HalfAwayFromZero).format(), item(w, 5));
}

TEST_P(Pp30Window, TheCarryAndSaveWorkTheTotalsOut)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    const int month = w.txtFieldData(frmPP30::BoxMonth).Text().toInt();
    const int year = w.txtFieldData(frmPP30::BoxYear).Text().toInt();
    // The carry is looked for in the month before the return's. January goes back to December of
    // the year before, so 1/2567 asks for 12/2566.
    const QString before = QString::number(month == 1 ? 12 : month - 1);
    const QString beforeYear = QString::number(month == 1 ? year - 1 : year);
    gConnection->Execute(QStringLiteral("INSERT INTO PP30 (PP30_No, PP30_Month, PP30_Year, Total_OverVat) "
                                        "VALUES ('9', ?, ?, '30.00')"),
                         {vb::Variant(before), vb::Variant(beforeYear)});
    // Item 5 at 100.00 with no purchase VAT and nothing carried gives 100.00 in item 11. That is
    // the starting point from which the 30.00 brought in below has to be taken off.
    focus(w, pp30computation::fieldIndex(5), 1);
    setItem(w, 5, QStringLiteral("100.00"));
    focus(w, pp30computation::fieldIndex(7), 1);
    ASSERT_EQ(item(w, 11), QStringLiteral("100.00"));
    // The carried tax is taken into items 11 and 12 at once.
    w.cmdImpAccum.Click();
    EXPECT_EQ(item(w, 10), QStringLiteral("30.00"));
    EXPECT_EQ(item(w, 11), QStringLiteral("70.00"));

    // An item typed just before Save (its box still holding the focus) is
    // worked into the stored totals.
    setItem(w, 1, QStringLiteral("1000"));
    setItem(w, 3, QStringLiteral("250"));
    msgs.clear();
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Item 1 is stored as it was put in, "1000", while the computed items have the money format:
    // 1000 - 0 - 250 = 750.00 and 100.00 - 30.00 = 70.00. Return 9 is only the month before's and
    // is left out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalS_ofMonth & '|' & TotalS_Vat & '|' & NetVat_Pay FROM PP30 "
                                    "WHERE PP30_No <> '9'")),
              QStringLiteral("1000|750.00|70.00"));

    // A total that is no amount stops the save with the item named.
    click(w, QStringLiteral("Edit"));
    setItem(w, 2, QStringLiteral("1.2.3"));
    msgs.clear();
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(pp30computation::caption(2))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
    EXPECT_EQ(item(w, 2), QStringLiteral("1.2.3"));
    // The row still has the amount of the first Save, so the stopped save wrote nothing, while the
    // box keeps the faulty text for the user to correct.
    EXPECT_EQ(scalar(QStringLiteral("SELECT TotalS_vat_0per FROM PP30 WHERE PP30_No <> '9'")),
              QStringLiteral("0.00"));
}

TEST_P(Pp30Window, ThePayerAndTheFilingDateComeFromTheirPickers)
{
    // The doubled quote is SQL's way to write one, so the stored name has a single apostrophe. It
    // checks that such a name is found when it is chosen.
    gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME) VALUES ('E2', 'นาย โอ''ไบรอัน')"));
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    struct Case {
        const char* shown;
        const char* payer;
    } cases[] = {
        {"นาง ผู้จ่าย", "นาง ผู้จ่าย"},
        {"นาย โอ'ไบรอัน", "นาย โอ'ไบรอัน"},
        {"นาง ผู้จ่า", ""},
    };
    // The last name lacks its final letter and matches no employee. The payer box is then emptied
    // and does not keep part of a name or the payer chosen before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        w.DcboPayPerson.setText(QString::fromUtf8(c.shown));
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxPayer).Text(), QString::fromUtf8(c.payer));
    }
    // The handler is registered first and runs inside the Click below, while the picker is open.
    // The cast relies on the form name given here. A double click takes the day, and 2024 becomes
    // 2567.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        month.MonthView1.setValue(vb::Date::fromParts(2024, 2, 29));
        month.MonthView1.DblClick();
    });
    w.cmdListCompType(6).Click();
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxDate).Text(), QStringLiteral("29/02/2567"));
    // Closing the picker without choosing a day must leave the filing date as it was.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.cmdListCompType(6).Click();
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxDate).Text(), QStringLiteral("29/02/2567"));
    // The last case above left the payer empty, so it is chosen again before the save that checks
    // the stored name.
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้จ่าย"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Name_payer & '|' & PP30_Date FROM PP30")),
              QStringLiteral("นาง ผู้จ่าย|29/02/2567"));
    // Edit reads the payer list again and keeps the return's payer.
    click(w, QStringLiteral("Edit"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้จ่าย"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Name_payer FROM PP30")), QStringLiteral("นาง ผู้จ่าย"));
}

TEST_P(Pp30Window, AFailingImportIsShownAndTheWindowGoesOn)
{
    // With the table renamed the purchase query fails in the database, while the sales query runs
    // and finds nothing. The two messages below are therefore of different kinds, a plain "not
    // found" and then the database error.
    runDirect(QStringLiteral("ALTER TABLE VatBuy RENAME TO VatBuyGone"));
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    w.SSTab1.setTab(0);
    // A real mouse click takes the failure through Qt's event handling, the way it goes for a
    // user, and the window has to survive it there.
    QTest::mouseClick(forms::qtWidget(w.CmdImp), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(msgs.shown()[0].prompt.startsWith(QStringLiteral("ไม่พบข้อมูลภาษีขายของเดือน ")));
    // The error text comes from the engine, and Postgres folds unquoted names to lower case, so
    // the table name is compared without regard to case.
    EXPECT_TRUE(msgs.shown()[1].prompt.contains(QStringLiteral("VatBuy"), Qt::CaseInsensitive))
        << msgs.shown()[1].prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("1"));
}

TEST_P(Pp30Window, SaveAsksToPrintOnlyAfterAWriteThatWasKept)
{
    struct Case {
        const char* name;
        vb::MsgBoxResult answer;
        size_t prints;
    } cases[] = {{"Yes", vb::vbYes, 1}, {"No", vb::vbNo, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        printed.clear();
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        setItem(w, 1, QStringLiteral("500.00"));
        // The answer differs by case but the question must be asked once in both. Only Yes may add
        // an entry to `printed`.
        msgs.answer(c.answer);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
        EXPECT_EQ(msgs.last().title, QStringLiteral("ข้อมูล"));
        EXPECT_EQ(msgs.last().buttons(), vb::vbYesNo);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_FALSE(w.Frame4.Enabled());
        ASSERT_EQ(printed.size(), c.prints);
        if (c.prints) {
            EXPECT_EQ(printed[0][0], QStringLiteral("1"));
            EXPECT_EQ(printed[0][20], QStringLiteral("500.00"));
            EXPECT_EQ(printed[0][pp30checks::fieldIndex(Check::Check1)], QStringLiteral("1"));
            EXPECT_EQ(printed[0][pp30checks::fieldIndex(Check::Check2)], QStringLiteral("0"));
        }
        // The three flags are joined into one text: (1) ticked, the branch box not, normal filing
        // ticked. An unticked box is stored as "0" and not left empty, or the text would be
        // shorter.
        EXPECT_EQ(scalar(QStringLiteral("SELECT Chk_Head & Chk_Branch_Num & Chk_NormalSubmit FROM PP30")),
                  QStringLiteral("101"));
    }
}

TEST_P(Pp30Window, ARefusedWriteKeepsTheTypingAndAsksNothing)
{
    // Makes the database turn down the insert itself, after the window's own checks have passed.
    // The single message below is then the failure, with no print question after it.
    refuse(QStringLiteral("INSERT"), QStringLiteral("PP30"), QStringLiteral("pp30 refused"));
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    setItem(w, 1, QStringLiteral("500.00"));
    w.SSTab1.setTab(1);
    clickBox(w, Check::Check9);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("pp30 refused"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(item(w, 1), QStringLiteral("500.00"));
    // The save's pass worked the zero totals out before the refused write.
    EXPECT_EQ(ticked(w), QStringLiteral("1 5 9 14"));
    EXPECT_TRUE(w.Frame6.Enabled());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("0"));
}

TEST_P(Pp30Window, DeleteRemovesEveryRowOfTheNumberInOneTransaction)
{
    // Rows kept by a table without its key: two of them numbered 7.
    const QString text = db->engine() == TestEngine::Postgres ? QStringLiteral("COLLATE jet_thai")
                                                               : QStringLiteral("COLLATE NOCASE");
    // The table is built again without a key so that it can hold two returns numbered 7. The
    // number column is written out first, and mid(1) skips it in the loop over the others.
    runDirect(QStringLiteral("DROP TABLE PP30"));
    QString create = QStringLiteral("CREATE TABLE PP30 (PP30_No VARCHAR(10) %1 NOT NULL").arg(text);
    for (const QString& column : pp30record::columns().mid(1))
        create += QStringLiteral(", %1 VARCHAR(100) %2").arg(column, text);
    runDirect(create + QStringLiteral(")"));
    storeReturn(QStringLiteral("7"), QStringLiteral("1"), QStringLiteral("2567"));
    // The order of periods puts 7 of January first, then 5, then 7 of March. The window therefore
    // opens on a 7, with the other 7 not next to it.
    storeReturn(QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("2567"));
    storeReturn(QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("2567"));

    // A further row that cannot go keeps the return too.
    db->refuse(QStringLiteral("DELETE"), QStringLiteral("PP30"), QStringLiteral("kept"),
               QStringLiteral("OLD.PP30_Month = '3'"));
    frmPP30& w = pp30();
    ASSERT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("7"));
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    // The trigger condition blocks just the March row. The January row could have gone, so three
    // rows left shows that the delete was undone as a whole.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("3"));
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("kept"))) << msgs.last().prompt.toStdString();

    db->allow(QStringLiteral("DELETE"), QStringLiteral("PP30"));
    forget();
    frmPP30& again = pp30();
    msgs.answer(vb::vbYes);
    click(again, QStringLiteral("Delete"));
    // With the block lifted, both rows numbered 7 go in one Delete, and the window moves to the
    // return that is left.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PP30_No FROM PP30")), QStringLiteral("5"));
    EXPECT_EQ(again.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("5"));
}

TEST_P(Pp30Window, EnterMovesOnOnlyOutsideTheNumberBoxes)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    forms::TextBox& item1 = w.txtFieldData(pp30computation::fieldIndex(1));
    focus(w, pp30computation::fieldIndex(1), 1);
    // In an amount box Enter is swallowed and the focus stays, while in the address box below the
    // same key moves the focus on.
    keyInto(forms::qtWidget(item1), Qt::Key_Return);
    EXPECT_TRUE(item1.HasFocus());
    // The box content is selected when it takes the focus, so a letter that got through would
    // replace the 0.00. The unchanged text shows that the key filter stopped it.
    keyInto(forms::qtWidget(item1), Qt::Key_X);
    EXPECT_EQ(item1.Text(), QStringLiteral("0.00"));

    forms::TextBox& address = w.txtFieldData(frmPP30::BoxAddress);
    focus(w, frmPP30::BoxAddress, 0);
    ASSERT_TRUE(address.HasFocus());
    keyInto(forms::qtWidget(address), Qt::Key_Return);
    EXPECT_FALSE(address.HasFocus());
}

// An item box is typed over whole when it takes the focus, keeps Ctrl+A,
// Ctrl+C, Ctrl+V and Ctrl+X, and takes a paste as the keys it would take
// typed.
TEST_P(Pp30Window, TheItemBoxesTakeTheEditingKeysAndAPasteAsTyped)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    forms::TextBox& item1 = w.txtFieldData(pp30computation::fieldIndex(1));
    QWidget* box = forms::qtWidget(item1);
    focus(w, pp30computation::fieldIndex(1), 1);
    // The whole text is selected on entry, so the first key typed next replaces the 0.00 and does
    // not add to it.
    EXPECT_EQ(item1.SelLength(), int(item1.Text().size()));
    QTest::keyClicks(box, QStringLiteral("250"));
    EXPECT_EQ(item1.Text(), QStringLiteral("250"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(item1.SelLength(), 3);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(item1.Text(), QString());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("250"));
    // The paste is filtered as typing is: the comma, the space and the Thai word are dropped and
    // 1500.50 stays. When the box is left, item 4 shows the same amount in the money format.
    QGuiApplication::clipboard()->setText(QStringLiteral("1,500.50 บาท"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(item1.Text(), QStringLiteral("1500.50"));
    focus(w, pp30computation::fieldIndex(7), 1);
    EXPECT_EQ(item(w, 4), QStringLiteral("1,500.50"));
}

TEST_P(Pp30Window, StoredFlagsAndPeriodsAsTheyAreShown)
{
    // Flags left empty, and a year outside the list (2400 sorts first).
    storeReturn(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2400"));
    storeTickedReturn();
    frmPP30& w = pp30();
    ASSERT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("1"));
    EXPECT_EQ(ticked(w), QString());
    // List positions count from 0, so month 5 is position 4. The year 2400 is not among the forty
    // in the list and selects nothing.
    EXPECT_EQ(w.CboMonth.ListIndex(), 4);
    EXPECT_EQ(w.CboYear.ListIndex(), -1);
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(ticked(w), QStringLiteral("2 6 13"));
    EXPECT_EQ(w.CboMonth.ListIndex(), 2);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้จ่าย"));
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(w.CboMonth.ListIndex(), 4);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567")) << "the year list keeps its entry";
    EXPECT_EQ(w.DcboPayPerson.Text(), QString());

    // Saving the row with empty flags writes all fourteen; the save works
    // the empty amounts out as zeros, which ticks "12. ชำระเกิน".
    click(w, QStringLiteral("Edit"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    QString flags;
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        flags += scalar(QStringLiteral("SELECT %1 FROM PP30 WHERE PP30_No = '1'").arg(pp30checks::column(Check(i))));
    // One digit for each box, Check1 first. Thirteen empty flags become "0", and the last is "1"
    // because a zero result ticks item 12's box.
    EXPECT_EQ(flags, QStringLiteral("00000000000001"));
    // The year list still showed 2567 from the return browsed before. The save must take the year
    // from the return itself, or this row would move to another period.
    EXPECT_EQ(scalar(QStringLiteral("SELECT PP30_Year FROM PP30 WHERE PP30_No = '1'")), QStringLiteral("2400"));
}

// Stored returns whose period or filing date the window cannot read are
// listed all the same (those of no period first), without a message as the
// window opens; the print of one whose month is no number names the box in
// Thai.
TEST_P(Pp30Window, AStoredReturnOfAnUnreadablePeriodIsListedAndItsPrintNamesTheMonth)
{
    storeReturn(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2567"));
    storeReturn(QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("2567"));
    storeReturn(QStringLiteral("3"), QStringLiteral("6"), QStringLiteral("abcd"));
    storeReturn(QStringLiteral("4"), QStringLiteral("7"), QStringLiteral("2567"));
    runDirect(QStringLiteral("UPDATE PP30 SET PP30_Date = NULL WHERE PP30_No = '4'"));
    QStringList amounts;
    // Fills in the sixteen amounts of every row, so that the month is what the print below stops
    // at and not an empty amount.
    for (int item = 1; item <= 16; ++item)
        amounts << pp30record::columns().at(pp30computation::fieldIndex(item)) + QStringLiteral(" = '0.00'");
    runDirect(QStringLiteral("UPDATE PP30 SET ") + amounts.join(QStringLiteral(", ")));
    frmPP30& w = pp30();
    QStringList shown;
    for (const auto& m : msgs.shown())
        shown << m.prompt;
    EXPECT_TRUE(shown.isEmpty()) << shown.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(w.PrimaryCLS->RecordCount(), 4);
    QStringList order{w.txtFieldData(frmPP30::BoxNumber).Text()};
    for (int i = 1; i < 4; ++i) {
        click(w, QStringLiteral("NextRecord"));
        order << w.txtFieldData(frmPP30::BoxNumber).Text();
    }
    // Return 3 has no readable year and comes first. Return 2 has the year 2567 but no readable
    // month, so it precedes month 5 of return 1 and month 7 of return 4, whose missing filing date
    // does not matter here.
    EXPECT_EQ(order, (QStringList{"3", "2", "1", "4"}));

    click(w, QStringLiteral("FirstRecord"));
    click(w, QStringLiteral("NextRecord"));
    ASSERT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("2"));
    // The fixture's printer just keeps the texts and would accept the month "x". The real print
    // function is put in its place, because the refusal comes from there.
    w.printer = pp30print::printPP30;
    msgs.clear();
    click(w, QStringLiteral("Print"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt,
              QStringLiteral("พิมพ์แบบไม่ได้: ประจำเดือน : \"x\" ไม่ใช่ตัวเลข กรุณาเลือกเดือนภาษี"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
}

// A filing date that is no day of the calendar stops the save before
// anything is worked out or written; the typing stays.
TEST_P(Pp30Window, AFilingDateThatIsNoDateStopsTheSave)
{
    // February never has 31 days. 2566 is 2023, no leap year, so its 29 February does not exist,
    // while 2567 is 2024 and has one. An empty date is refused like a wrong one.
    struct Case {
        const char* date;
        bool saved;
    } cases[] = {{"31/02/2567", false}, {"29/02/2566", false}, {"", false}, {"29/02/2567", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        setItem(w, 1, QStringLiteral("500.00"));
        w.txtFieldData(frmPP30::BoxDate).setText(QString::fromUtf8(c.date));
        // Each case shows exactly one message: the print question when the return is saved,
        // otherwise the refusal, which has just an OK to give.
        msgs.answer(c.saved ? vb::vbNo : vb::vbOK);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        if (c.saved) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(scalar(QStringLiteral("SELECT PP30_Date FROM PP30")), QString::fromUtf8(c.date));
            continue;
        }
        EXPECT_EQ(msgs.last().prompt,
                  QStringLiteral("วันที่ยื่นแบบ \"%1\" ไม่ใช่วันที่ กรุณาเลือกวันที่ยื่นแบบก่อนบันทึกข้อมูล")
                      .arg(QString::fromUtf8(c.date)));
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxDate).Text(), QString::fromUtf8(c.date));
        EXPECT_EQ(item(w, 1), QStringLiteral("500.00"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("0"));
    }
}

// An empty return number is told as the PP30 number, not as another
// window's tax id.
TEST_P(Pp30Window, AnEmptyNumberIsToldAsTheReturnsNumber)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    w.txtFieldData(frmPP30::BoxNumber).setText(QString());
    QStringList shown;
    // The handler copies the three texts while the dialog is open: the code, what is wrong and
    // what to do. It runs inside CheckRequired below, so it has to be registered before that call.
    dialogs->modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
        auto& dialog = static_cast<frmErrorMsg&>(f);
        for (int i = 0; i < 3; ++i)
            shown << dialog.txtFielddata(i).Text();
    });
    // True means that a required value is missing and has been told to the user.
    EXPECT_TRUE(w.PrimaryCLS->CheckRequired());
    EXPECT_EQ(shown, (QStringList{QStringLiteral("11091"), QStringLiteral("เลขที่แบบ ภ.พ.30: ห้ามว่าง"),
                                  QStringLiteral("กรุณาป้อนเลขที่แบบ ภ.พ.30")}));
}

// Cancel after Add or Edit shows the stored return again: its period, its
// ticks, its payer and its amounts, with the entry closed.
TEST_P(Pp30Window, CancelShowsTheStoredReturnAgain)
{
    storeReturn(QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2567"),
                QStringLiteral(", Chk_Branch_Num, Chk_extendSubmit, Name_payer, TotalS_OfMonth"),
                QStringLiteral(", '1', '1', 'นาง ผู้จ่าย', '250.00'"));
    for (const char* action : {"Add", "Edit"}) {
        SCOPED_TRACE(action);
        forget();
        frmPP30& w = pp30();
        ASSERT_EQ(ticked(w), QStringLiteral("2 6"));
        click(w, QString::fromLatin1(action));
        // The month, a tick, the payer and an amount are all moved away from the stored values, so
        // that each check after Cancel shows something restored and not something that never
        // changed.
        w.CboMonth.setListIndex(6);
        w.SSTab1.setTab(0);
        clickBox(w, Check::Check1);
        w.DcboPayPerson.setText(QString());
        setItem(w, 1, QStringLiteral("999.00"));
        click(w, QStringLiteral("Cancel"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("1"));
        EXPECT_EQ(w.CboMonth.ListIndex(), 2);
        EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
        EXPECT_EQ(ticked(w), QStringLiteral("2 6"));
        EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้จ่าย"));
        EXPECT_EQ(item(w, 1), QStringLiteral("250.00"));
        EXPECT_FALSE(w.Frame4.Enabled());
        EXPECT_FALSE(w.DcboPayPerson.Enabled());
        // A cancelled Add leaves no row behind, and a cancelled Edit neither adds nor removes one.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM PP30")), QStringLiteral("1"));
    }
}

// A search shows the return it finds as browsing does; Cancel goes back to
// the return shown before.
TEST_P(Pp30Window, SearchShowsTheFoundReturnWithItsPeriodTicksAndPayer)
{
    storeReturn(QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2566"));
    storeTickedReturn();
    frmPP30& w = pp30();
    ASSERT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("1"));
    // The same button has two steps. The first click empties the way for criteria, and the second,
    // once a number is typed, runs the search and shows what it found.
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchCriteria);
    w.txtFieldData(frmPP30::BoxNumber).setText(QStringLiteral("2"));
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("2"));
    EXPECT_EQ(ticked(w), QStringLiteral("2 6 13"));
    EXPECT_EQ(w.CboMonth.ListIndex(), 2);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้จ่าย"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("1"));
    // Return 1 was stored without flags, so ticks left over from the found return would show up
    // here.
    EXPECT_EQ(ticked(w), QString());
    EXPECT_EQ(w.CboMonth.ListIndex(), 4);
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2566"));
    EXPECT_EQ(w.DcboPayPerson.Text(), QString());
}

TEST_P(Pp30Window, FunctionKeysRunTheWindowsOwnSteps)
{
    storeReturn(QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("2567"));
    frmPP30& w = pp30();
    // F2 has to do all that the Add button does, with the next number after 4, the zero amounts
    // and the two default ticks, and not just open the record for entry.
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.txtFieldData(frmPP30::BoxNumber).Text(), QStringLiteral("5"));
    EXPECT_EQ(item(w, 13), QStringLiteral("0.00"));
    EXPECT_EQ(ticked(w), QStringLiteral("1 5"));
    // Another station takes number 5: F7 takes the next, writes the flags and asks.
    storeReturn(QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("2567"));
    msgs.answer(vb::vbYes);
    press(w, Qt::Key_F7);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Chk_Head & Chk_IsHead FROM PP30 WHERE PP30_No = '6'")),
              QStringLiteral("10"));
    ASSERT_EQ(printed.size(), 1u);
    // The printed texts carry the number given by the save, 6, and not the 5 that was shown when
    // the entry began.
    EXPECT_EQ(printed[0][0], QStringLiteral("6"));
}

TEST_P(Pp30Window, EachTabPassesThePictureCheck)
{
    storeReturn(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"));
    frmPP30& w = pp30();
    // The same window goes through both modes, so browse has to come first: Add is never
    // cancelled, and the second round is checked with the entry open.
    for (const char* mode : {"browse", "add"}) {
        SCOPED_TRACE(mode);
        if (QString::fromLatin1(mode) == QLatin1String("add")) {
            click(w, QStringLiteral("Add"));
            // A long amount with separators shows whether the box is wide enough for it.
            setItem(w, 1, QStringLiteral("1,234,567.89"));
        }
        for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
            SCOPED_TRACE(tab);
            w.SSTab1.setTab(tab);
            // The picture's name is made from the mode and the tab, such as pp30-add-tab1, so each
            // of the views has its own.
            picturecheck::CheckPicture(w, QStringLiteral("pp30-%1-tab%2").arg(QString::fromLatin1(mode)).arg(tab));
        }
    }
}

// The TEST_P bodies above run through this line, once for each engine that bothEngines() gives. A
// new TEST_P on this fixture needs no entry of its own.
INSTANTIATE_TEST_SUITE_P(Engines, Pp30Window, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
