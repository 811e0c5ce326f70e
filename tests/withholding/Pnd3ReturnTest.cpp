// The PND3 return window's toolbar: the save checks in their order, the
// links a save and a delete leave, the ID drawn again, a refused write,
// the search, the period, the menu entry and the export.

#include "Pnd3TestSupport.h"

#include "MenuOpenerCheck.h"

#include "core/values/Money.h"
#include "platform/os/Files.h"
#include "withholding/pnd3/Pnd3Windows.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <tuple>

using namespace pnd3test;

namespace {

// The three ids stay 0 until storeThree() has run, so a test that compares links with them has to
// call it first.
struct Pnd3Return : EnginePnd3Fixture {
    qint32 first = 0;
    qint32 second = 0;
    qint32 third = 0;

    // The sums the tests expect come from these amounts: 1/1 pays 1,000 + 500 = 1,500.00 with tax
    // 30 + 15 = 45.00, 1/2 pays 2,000.00 with 60.00, and 1/3 pays 300.00 with 9.00. The three
    // together make 3,800.00. The second income line of 1/1 takes a grid row of its own, so three
    // certificates fill four rows.
    void storeThree()
    {
        first = store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
                       {{"TYPE1", "1000", "30"}, {"TYPE5_3", "500", "15"}}});
        // The ids are kept because PND_DETAIL links a return to a certificate by its id, while the
        // grid and tick() go by the number, such as 1/2.
        second = store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"), {{"TYPE1", "2000", "60"}}});
        third = store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ค"), {{"TYPE1", "300", "9"}}});
    }

    // A window opened afresh over one saved return, which ticks 1/2.
    frmPND3& oneSavedReturn()
    {
        // The tables are emptied before pnd3() opens the window, so the return saved next is the
        // one record it holds. The certificates are left alone: storeThree() must have stored them
        // already, or there is no 1/2 to tick.
        forget();
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        frmPND3& w = pnd3();
        saveNew(w, {"1/2"});
        return w;
    }
};

}  // namespace

// The window is asked for by its name as a string, so its registration has to come before the
// check.
TEST_P(Pnd3Return, TheMenuEntryOpensOneWindow)
{
    registerPnd3Windows();
    menutest::ExpectEachOpensOneInstance({"frmPND3"});
}

TEST_P(Pnd3Return, SaveChecksRefuseInTheirOrder)
{
    storeThree();
    // Each case fills either code or message and leaves the other null. The loop reads that to
    // decide whether it expects a coded message or a message box.
    struct Case {
        const char* name;
        std::function<void(frmPND3&)> change;
        const char* code;     // a coded message, or
        const char* message;  // a message box
    } cases[] = {
        {"additional filing without its number",
         [](frmPND3& w) { w.radioField(frmPND3::BoxAdditionalFiling).setValue(true); }, "11014", nullptr},
        {"letters in the number of a normal filing, and no withholder",
         [](frmPND3& w) {
             // Two faults at once fix the order: the answer is 11013 for the number and not 11004
             // for the withholder, so the number is checked first, on a normal filing too.
             w.txtFieldData(frmPND3::BoxAdditionalNumber).setText(QStringLiteral("ก"));
             w.txtFieldData(frmPND3::BoxWithholder).setText(QString());
         },
         "11013", nullptr},
        {"no withholder, no signer", [](frmPND3& w) {
             // Both names are missing and 11004 comes alone, so the withholder is checked before
             // the signer and the first refusal ends the checks.
             w.txtFieldData(frmPND3::BoxWithholder).setText(QString());
             w.txtFieldData(frmPND3::BoxPayName).setText(QString());
         },
         "11004", nullptr},
        {"blanks for the withholder, no signer", [](frmPND3& w) {
             // Two blanks count as a withholder: the check that gives 11004 for an empty box lets
             // them through, and the next one refuses the missing signer with 11015.
             w.txtFieldData(frmPND3::BoxWithholder).setText(QStringLiteral("  "));
             w.txtFieldData(frmPND3::BoxPayName).setText(QString());
         },
         "11015", nullptr},
        {"no surcharge", [](frmPND3& w) { w.txtFieldData(frmPND3::BoxSurcharge).setText(QString()); }, "11029",
         nullptr},
        {"letters for the surcharge", [](frmPND3& w) { w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("x")); },
         "11030", nullptr},
        // The form prints the surcharge with no sign.
        {"a negative surcharge",
         [](frmPND3& w) { w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("-1,000.00")); }, nullptr,
         "เงินเพิ่ม \"-1,000.00\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป"},
        {"a surcharge between -1 and 0",
         [](frmPND3& w) { w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("-0.50")); }, nullptr,
         "เงินเพิ่ม \"-0.50\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป"},
        {"a filing date that is no day of the calendar",
         [](frmPND3& w) { w.txtFieldData(frmPND3::BoxPrintDate).setText(QStringLiteral("31/02/2567")); }, nullptr,
         "วันที่ยื่นใบภาษี \"31/02/2567\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567"},
        {"a filing date that is no date", [](frmPND3& w) { w.txtFieldData(frmPND3::BoxPrintDate).setText(QStringLiteral("abc")); },
         nullptr, "วันที่ยื่นใบภาษี \"abc\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567"},
        {"every check met but no tick", [](frmPND3& w) { w.ClearAll.Click(); }, nullptr,
         "กรุณาเลือก รายการภาษีที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล"},
    };
    // Each case starts from a return that would be saved, with the withholder and signer filled in
    // and 1/2 ticked, and then spoils it. The refusal can therefore come from nothing but the
    // change made by the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND3& w = pnd3();
        addReturn(w);
        tick(w, QStringLiteral("1/2"));
        // The change comes after the tick, since the last case clears the ticks and the others
        // must not be refused for having none.
        c.change(w);
        QStringList codes;
        // The coded message is expected before Save is clicked, because it is shown during the
        // click. The box cases skip this and read what msgs recorded afterwards.
        if (c.code)
            expectMessages(codes);
        certtest::click(w, QStringLiteral("Save"));
        if (c.code) {
            EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
            EXPECT_TRUE(msgs.shown().empty());
        } else {
            // Exactly one box: a second would mean that the checks went on after the first fault
            // or that the save went through to its print question.
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.message));
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        }
        // A refusal leaves the window adding, so the user can correct the entry, and neither the
        // header nor a link has been written.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
    }
    // Surcharges 0.00 and 1,000.50 pass; the surcharge is stored formatted.
    for (const char* surcharge : {"0", "1,000.5"}) {
        SCOPED_TRACE(surcharge);
        forget();
        // The SELECT below has no WHERE and reads the first row, so the return of the previous
        // round must be gone.
        run(QStringLiteral("DELETE FROM PND3"));
        frmPND3& w = pnd3();
        addReturn(w);
        tick(w, QStringLiteral("1/2"));
        w.txtFieldData(frmPND3::BoxSurcharge).setText(QString::fromUtf8(surcharge));
        // The answer is queued before the click because the print question comes up while Save is
        // still running. No declines the printing; the return is stored either way.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(prompts(msgs), QStringList{QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! ")})
            << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT MONEY_OTHER, PND_MONTH, PND_YEAR FROM PND3"), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly);
        // The expected text goes through Money as well: "0" becomes 0.00 and "1,000.5" becomes
        // 1,000.50.
        EXPECT_EQ(vb::TextOf(rs.value(0)), Money::parse(QString::fromUtf8(surcharge)).format());
        EXPECT_EQ(vb::TextOf(rs.value(1)), QString::number(thisMonth()));
        EXPECT_EQ(vb::TextOf(rs.value(2)), thisYear());
    }
}

TEST_P(Pnd3Return, ASavedReturnLinksExactlyItsTickedCertificates)
{
    storeThree();
    frmPND3& w = pnd3();
    // Saving 1/1 and 1/3 but not 1/2 leaves a gap in the middle, so links taken by position or as
    // a range would show up in the ids.
    const QString id = saveNew(w, {"1/1", "1/3"});
    EXPECT_EQ(links(id), (std::vector<qint32>{first, third}));
    // Each link keeps the income and tax its certificate gave the totals.
    EXPECT_EQ(linkedSums(id), (QStringList{QStringLiteral("%1 1,500.00/45.00").arg(first),
                                           QStringLiteral("%1 300.00/9.00").arg(third)}));
    // Browsing the saved return: its branch can no longer be typed into.
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The branch box follows the mode: a save that succeeds closes it, while a refused one leaves
    // it open, as ARefusedWriteKeepsNoLinksAndAsksNothing checks.
    EXPECT_FALSE(w.txtFieldData(frmPND3::BoxBranch).Enabled());
    // A certificate no longer listed (moved to another month) and a second
    // link of a ticked one, stored meanwhile.
    const qint32 gone = store({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("นาย ง"), {{"TYPE1", "10"}},
                               {{QStringLiteral("CREATE_DATE"), "01/01/2500"}}});
    // These rows go straight into the table behind the open window, so the grid knows nothing of
    // them until the return is shown again.
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', ?, ?)"),
        {id.toInt(), gone});
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', ?, ?)"),
        {id.toInt(), first});
    // Another return's links and a PND53 link of the same number stay.
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND53', ?, ?)"),
        {id.toInt(), second});
    // The return shown again reads them; Edit: 1/1 kept, 1/3 unticked, 1/2
    // newly ticked.
    certtest::click(w, QStringLiteral("Edit"));
    // Cancel shows the stored return anew, and the second Edit then starts from the links as they
    // now stand in the table.
    certtest::click(w, QStringLiteral("Cancel"));
    certtest::click(w, QStringLiteral("Edit"));
    // X is a ticked row, q an unticked one, and the empty mark belongs to the second income line
    // of 1/1. The doubled link of 1/1 still gives one X, and the certificate of the other month
    // has no row.
    EXPECT_EQ(gridColumns(w, {certgrid::ColMark}),
              QStringList({QStringLiteral("X"), QString(), QStringLiteral("q"), QStringLiteral("X")}));
    // tick() turns the mark over: 1/3 carries an X and loses it, 1/2 carries a q and gains one.
    tick(w, QStringLiteral("1/3"));
    tick(w, QStringLiteral("1/2"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), id);
    // The save replaces the links of the return and does not add to them. The link to the unlisted
    // certificate, the second link of 1/1 and the one of the unticked 1/3 are all gone, which
    // leaves one link for each ticked certificate.
    EXPECT_EQ(links(id), (std::vector<qint32>{first, second}));
    EXPECT_EQ(linkedSums(id), (QStringList{QStringLiteral("%1 1,500.00/45.00").arg(first),
                                           QStringLiteral("%1 2,000.00/60.00").arg(second)}));
    // PND3 and PND53 returns number their ids separately but share PND_DETAIL, so a delete by
    // PND_ID without PND_TYPE would take the links of the other form too.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL WHERE PND_TYPE = 'PND53'")), 1);
    // The totals as stored.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("3,500.00"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("105.00"));
    // Delete removes the return and its PND3 links, not the PND53 one.
    msgs.answer(vb::vbYes);
    // Delete asks first, and the queued Yes lets it go on; DeleteDeclinedKeepsTheReturnAndItsLinks
    // answers No.
    certtest::click(w, QStringLiteral("Delete"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL WHERE PND_TYPE = 'PND3'")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL WHERE PND_TYPE = 'PND53'")), 1);
}

TEST_P(Pnd3Return, DeleteDeclinedKeepsTheReturnAndItsLinks)
{
    storeThree();
    frmPND3& w = pnd3();
    // One ticked certificate gives the return a link to lose, so the test can see that a declined
    // delete leaves PND_DETAIL alone as well as PND3.
    const QString id = saveNew(w, {"1/2"});
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Delete"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 1);
    EXPECT_EQ(links(id), std::vector<qint32>{second});
}

TEST_P(Pnd3Return, DeleteOfAReturnNumberedPast32767)
{
    storeThree();
    // 40000 is past 32767, the largest signed 16-bit number, so an id squeezed into such an
    // integer on the way to the DELETE would overflow or miss its row.
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PRINT_DATE) VALUES ('40000', ?, ?, ?)"),
        {QString::number(thisMonth()), thisYear(), thisMonthDate()});
    run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) VALUES ('PND3', 40000, ?)"), {first});
    frmPND3& w = pnd3();
    // The return was stored before the window opened, and the window shows it at once, so Delete
    // can work on it without a search.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("40000"));
    EXPECT_EQ(w.CountTickedRows(), 1) << "with no withholder chosen every certificate of the period is listed";
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Delete"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0);
    // The link carries the same large number in PND_ID, so its removal shows that the id reaches
    // the second table whole too.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
}

TEST_P(Pnd3Return, SaveDrawsTheIdAgainWhenAnotherReturnTookIt)
{
    storeThree();
    frmPND3& w = pnd3();
    // Add proposes the next free id, here 1 because the table is empty, but proposing it does not
    // reserve it in the database.
    addReturn(w);
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("1"));
    // Another installation saves return 1 meanwhile.
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR) VALUES ('1', '1', '2500')"));
    tick(w, QStringLiteral("1/1"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The id is settled while saving: 1 is taken by then, so the return moves on to 2. Saved under
    // the id first shown, its links would attach to the return of the other installation.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("2"));
    EXPECT_EQ(links(QStringLiteral("2")), std::vector<qint32>{first});
    EXPECT_TRUE(links(QStringLiteral("1")).empty());
}

TEST_P(Pnd3Return, ARefusedWriteKeepsNoLinksAndAsksNothing)
{
    storeThree();
    struct Case {
        const char* name;
        const char* table;
        const char* reason;
    } cases[] = {
        {"the links refused", "PND_DETAIL", "links refused"},
        {"the header refused", "PND3", "header refused"},
    };
    // Each table refuses in turn, so whichever of the two is written first, a failure of the other
    // must take it back. The header and its links are stored together or not at all.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // The refusal is set up before the window does anything, and the checks of the save pass,
        // so the failure comes from the database during the write.
        refuse(QStringLiteral("INSERT"), QString::fromLatin1(c.table), QString::fromLatin1(c.reason));
        frmPND3& w = pnd3();
        addReturn(w);
        tick(w, QStringLiteral("1/1"));
        certtest::click(w, QStringLiteral("Save"));
        // One message, the refusal itself: the question about printing belongs to a stored return
        // and must not follow a failed write.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("refused"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        // Still adding: the branch can be typed into and the totals follow
        // the ticks.
        EXPECT_TRUE(w.txtFieldData(frmPND3::BoxBranch).Enabled());
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("1,500.00"));
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND3")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND_DETAIL")), 0);
        // What was ticked stays to be saved again.
        EXPECT_EQ(w.CountTickedRows(), 1);
        // The same window saves again without retyping once the table accepts rows, which shows
        // that the failed attempt left the mode, the ticks and the connection usable.
        allow(QStringLiteral("INSERT"), QString::fromLatin1(c.table));
        msgs.clear();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(links(w.txtFieldData(frmPND3::BoxId).Text()), std::vector<qint32>{first});
        // The next case expects empty tables after its own refusal, so this return and its link
        // must not be left behind.
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
    }
}

TEST_P(Pnd3Return, FunctionKeysRunTheWindowsOwnSteps)
{
    storeThree();
    frmPND3& w = pnd3();
    // F2 does what a click on Add does: it changes the mode, draws the id and sets the defaults,
    // which the next lines check one by one.
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("1"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxSurcharge).Text(), QStringLiteral("0.00"));
    EXPECT_TRUE(w.txtFieldData(frmPND3::BoxBranch).Enabled());
    EXPECT_TRUE(w.txtFieldData(frmPND3::BoxPrintDate).Locked()) << "the filing date is picked, not typed";
    // The signer and the withholder are filled in first because their checks come before the one
    // for ticks. Without them F7 would stop at a coded message and never reach the one expected
    // here.
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    w.LoadCompanyAsWithholder();
    QStringList codes;
    // F7 with nothing ticked runs the checks as a click does.
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("กรุณาเลือก รายการภาษีที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล"));
    tick(w, QStringLiteral("1/2"));
    msgs.answer(vb::vbNo);
    press(w, Qt::Key_F7);
    // The same key saves once a row is ticked, so the first F7 left the return as it was typed.
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(links(QStringLiteral("1")), std::vector<qint32>{second});
}

TEST_P(Pnd3Return, AddFillsTheDefaultsAndThePickersFillTheWithholder)
{
    frmPND3& w = pnd3();
    // No return is stored, so the window starts out browsing with nothing to show, and the marks
    // are closed.
    EXPECT_FALSE(w.MSHFlexGrid1.Enabled()) << "the grid waits for Add, Edit or Search";
    certtest::click(w, QStringLiteral("Add"));
    EXPECT_TRUE(w.MSHFlexGrid1.Enabled());
    EXPECT_TRUE(w.radioField(frmPND3::BoxSection1).Value());
    EXPECT_TRUE(w.radioField(frmPND3::BoxNormalFiling).Value());
    EXPECT_TRUE(w.radioField(frmPND3::BoxOwnCompany).Value());
    // The month list counts from 0 and the months from 1: January is month 1 at index 0. BoxMonth
    // below holds the month number itself, without the shift.
    EXPECT_EQ(w.CboField(0).ListIndex(), thisMonth() - 1);
    EXPECT_EQ(w.CboField(1).Text(), thisYear());
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxMonth).Text(), QString::number(thisMonth()));
    // The day and month come from the calendar, but the year comes from thisYear(), the same text
    // the year list shows, so the two must agree.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/")) + thisYear();
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxPrintDate).Text(), today);
    // These boxes hold 0.00 and not an empty text from the start. The save refuses an empty
    // surcharge with 11029, so the default lets a return without one pass.
    for (int box : {12, 13, 14, 15})
        EXPECT_EQ(w.txtFieldData(box).Text(), QStringLiteral("0.00")) << box;
    // The signer: name and position from the employees.
    w.DcboPayPerson.setText(QStringLiteral("นาย สอง"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxPayName).Text(), QStringLiteral("นาย สอง"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxPayPosition).Text(), QStringLiteral("สมุห์บัญชี"));
    // The company: address parts A, empty, empty, B ... joined by one blank.
    w.LoadCompanyAsWithholder();
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxWithholder).Text(), QStringLiteral("บริษัท ผู้จ่าย จำกัด"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxBranch).Text(), QStringLiteral("12"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxVatId).Text(), QStringLiteral("0105551234567"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxAddress).Text(),
              QStringLiteral("อาคาร ก 99 สุขุมวิท กรุงเทพมหานคร 10110 02-111"));
    EXPECT_EQ(w.txtFieldData(27).Text(), QStringLiteral("10110"));
    // The agent, by its code; a name with a quote is no trouble.
    w.LoadAgentAsWithholder(QStringLiteral("A1"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxWithholder).Text(), QStringLiteral("สำนักงาน ตัวแทน"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxAddress).Text(), QStringLiteral("ถนน ตัวแทน"));
    // This code goes in as a plain value: no agent has it, nothing is loaded, and the withholder
    // keeps what the agent A1 put there.
    w.LoadAgentAsWithholder(QStringLiteral("x' OR '1'='1"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxWithholder).Text(), QStringLiteral("สำนักงาน ตัวแทน"));
    // Unlike the agent, a signer who is not found empties the name, so the name of the signer
    // chosen before cannot stay on the return. The quote must not break the lookup either.
    w.DcboPayPerson.setText(QStringLiteral("O'Neil"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxPayName).Text(), QString());
}

TEST_P(Pnd3Return, TheMarksChangeExactlyWhileTheGridIsEnabled)
{
    storeThree();
    frmPND3& w = pnd3();
    saveNew(w, {"1/2"});
    // The first click on Search opens the criteria and the second runs the search. With no
    // criterion typed it finds the one saved return.
    const auto search = [](frmPND3& w) {
        certtest::click(w, QStringLiteral("Search"));
        certtest::click(w, QStringLiteral("Search"));
    };
    struct Case {
        const char* name;
        std::function<void(frmPND3&)> reach;
        bool open;  // the grid and its two links enabled, the ticks and the totals following
    } cases[] = {
        {"browsing the saved return", [](frmPND3&) {}, false},
        {"typing search criteria", [](frmPND3& w) { certtest::click(w, QStringLiteral("Search")); }, false},
        {"the return a finished search shows", search, true},
        {"the found return, another month picked and then its own",
         [&search](frmPND3& w) {
             search(w);
             // thisMonth() counts from 1 and the list from 0, so thisMonth() % 12 is the index of
             // the following month: May gives 5, which is June, and December gives 0, January.
             // Leaving the month and coming back makes the grid load twice, and it must still be
             // open afterwards.
             w.CboField(0).setListIndex(thisMonth() % 12);
             w.CboField(0).setListIndex(thisMonth() - 1);
         },
         true},
        {"editing", [](frmPND3& w) { certtest::click(w, QStringLiteral("Edit")); }, true},
        {"editing, another month picked and then its own",
         [](frmPND3& w) {
             certtest::click(w, QStringLiteral("Edit"));
             w.CboField(0).setListIndex(thisMonth() % 12);
             w.CboField(0).setListIndex(thisMonth() - 1);
         },
         true},
    };
    // The cases share one window and one saved return. None of them saves, and each ends in
    // Browse, so the next finds 1/2 ticked again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.reach(w);
        EXPECT_EQ(w.MSHFlexGrid1.Enabled(), c.open);
        EXPECT_EQ(w.SelectAll.Enabled(), c.open);
        EXPECT_EQ(w.ClearAll.Enabled(), c.open);
        // The marks and totals are read before anything is clicked, to be compared afterwards
        // where the grid is closed.
        const QStringList marks = gridColumns(w, {certgrid::ColMark});
        const QString paid = w.txtFieldData(frmPND3::BoxIncomeTotal).Text();
        const QString tax = w.txtFieldData(frmPND3::BoxTaxTotal).Text();
        ASSERT_EQ(w.CountTickedRows(), 1);
        w.SelectAll.Click();
        // Closed, the link does nothing and the stored tick stays the only one. Open, it ticks the
        // three certificates, and the income total becomes 1,500 + 2,000 + 300 = 3,800.00.
        EXPECT_EQ(w.CountTickedRows(), c.open ? 3 : 1);
        if (c.open) {
            EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("3,800.00"));
        }
        w.ClearAll.Click();
        EXPECT_EQ(w.CountTickedRows(), c.open ? 0 : 1);
        tick(w, QStringLiteral("1/3"));
        // One tick is right in both cases but for different reasons: closed, it is still 1/2, and
        // open, it is 1/3, newly ticked after ClearAll. The marks and totals below tell them
        // apart.
        EXPECT_EQ(w.CountTickedRows(), 1);
        if (!c.open) {
            EXPECT_EQ(gridColumns(w, {certgrid::ColMark}), marks);
            EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), paid);
            EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), tax);
        } else {
            EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("300.00"));
            EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("9.00"));
        }
        // Cancel leaves the search or the edit without storing the changed ticks; when browsing
        // there is nothing to cancel.
        if (w.PrimaryCLS->mode() != RecordMode::Browse)
            certtest::click(w, QStringLiteral("Cancel"));
        EXPECT_FALSE(w.MSHFlexGrid1.Enabled()) << "browsing again";
    }
}

TEST_P(Pnd3Return, AFoundReturnSavesItsNewTicks)
{
    storeThree();
    frmPND3& w = pnd3();
    // Two returns of the same month are needed: with a single one, a save that wrote its links to
    // the wrong return would not be noticed.
    const QString found = saveNew(w, {"1/2"});
    const QString other = saveNew(w, {"1/1"});
    // The first return found by its ID, another month picked and then its
    // own: its stored tick is shown again, and a new one is taken.
    certtest::click(w, QStringLiteral("Search"));
    w.txtFieldData(frmPND3::BoxId).setText(found);
    certtest::click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    ASSERT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), found);
    w.CboField(0).setListIndex(thisMonth() % 12);
    w.CboField(0).setListIndex(thisMonth() - 1);
    // The tick of 1/2 is back after the grid was loaded twice. 1/1 shows q although the other
    // return holds it, since the marks belong to the return shown.
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColMark}),
              QStringList({"1/1|q", "|", "1/2|X", "1/3|q"}));
    tick(w, QStringLiteral("1/3"));
    // The stored tick and the new one are added together: 2,000 + 300 = 2,300.00, and 60 + 9 =
    // 69.00 tax.
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("2,300.00"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxTotal).Text(), QStringLiteral("69.00"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The save must count the ticks of a found return as it does when adding or editing, or it
    // would ask the user to choose certificates although two are ticked.
    EXPECT_TRUE(prompts(msgs).filter(QStringLiteral("กรุณาเลือก")).isEmpty()) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(links(found), (std::vector<qint32>{second, third}));
    EXPECT_EQ(links(other), std::vector<qint32>{first});
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT INCOME_TOTAL, VAT_TOTAL FROM PND3 WHERE ID = ?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(found.toInt())});
    ASSERT_FALSE(rs.IsEOF());
    // Both sides are compared as money, so the way a column writes its amount, with or without
    // decimals, makes no difference.
    EXPECT_EQ(Money::tryParse(vb::TextOf(rs.value(0))), Money::tryParse(QStringLiteral("2300")));
    EXPECT_EQ(Money::tryParse(vb::TextOf(rs.value(1))), Money::tryParse(QStringLiteral("69")));
    // The search ends on the place shown before it (the two returns of one
    // period in either order), the return there shown with its own ticks.
    const QString shown = w.txtFieldData(frmPND3::BoxId).Text();
    ASSERT_TRUE(shown == found || shown == other) << shown.toStdString();
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber, certgrid::ColMark}),
              shown == found ? QStringList({"1/1|q", "|", "1/2|X", "1/3|X"})
                             : QStringList({"1/1|X", "|", "1/2|q", "1/3|q"}));
    EXPECT_FALSE(w.MSHFlexGrid1.Enabled());
}

TEST_P(Pnd3Return, ReturnsAreShownByYearThenMonthAsNumbers)
{
    // As text, months 10 and 11 sort before 9 and the order would start 1, 5, 3. Sorted by month
    // without the year, returns 4 and 2 would come first. Neither the ids nor the order of the
    // inserts match the expected order.
    for (const auto& [id, month, year] : {std::tuple{"1", "10", "2566"}, {"2", "2", "2567"}, {"3", "9", "2566"},
                                          {"4", "1", "2567"}, {"5", "11", "2566"}}) {
        run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PRINT_DATE) VALUES (?, ?, ?, '15/01/2567')"),
            {QString::fromLatin1(id), QString::fromLatin1(month), QString::fromLatin1(year)});
    }
    frmPND3& w = pnd3();
    QStringList shown{w.txtFieldData(frmPND3::BoxId).Text()};
    // The window opens on the first return, so four steps reach the fifth and last.
    for (int i = 1; i < 5; ++i) {
        certtest::click(w, QStringLiteral("NextRecord"));
        shown << w.txtFieldData(frmPND3::BoxId).Text();
    }
    // September, October and November 2566, then January and February 2567.
    EXPECT_EQ(shown, QStringList({"3", "1", "5", "4", "2"}));
    // After the last step return 2 is shown, of month 2, which is index 1 in the list.
    EXPECT_EQ(w.CboField(0).ListIndex(), 1) << "the period of the return shown";
    EXPECT_EQ(w.CboField(1).Text(), QStringLiteral("2567"));
}

TEST_P(Pnd3Return, AStoredYearOutsideTheListIsKept)
{
    storeThree();
    // Nine years back lies before the first year the list offers, so the stored year has to be
    // added to it. Otherwise the box could not show it, and a later save would write another year.
    const QString oldYear = QString::number(thisYear().toInt() - 9);
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PUHARK, PAY_NAME, MONEY_OTHER, PRINT_DATE, TYPE1, "
                       "NORMAL) VALUES ('1', '2', ?, 'บริษัท ผู้จ่าย จำกัด', 'นาง ผู้ลงนาม', '0.00', ?, '1', '1')"),
        {oldYear, thisMonthDate()});
    frmPND3& w = pnd3();
    EXPECT_EQ(w.CboField(1).Text(), oldYear);
    EXPECT_EQ(w.CboField(0).ListIndex(), 1);
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ข้อมูลภาษีของเดือน กุมภาพันธ์ ปี ") + oldYear);
    EXPECT_EQ(w.CboField(1).List(0), oldYear) << "in its place, before the others";
    certtest::click(w, QStringLiteral("Edit"));
    // A certificate of that period to tick.
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET CREATE_DATE = ?"), {QStringLiteral("03/02/") + oldYear});
    // Edit filled the grid while the certificates still had their old dates, so it is loaded again
    // after the update; otherwise 1/1 would not be there to tick.
    w.LoadCertificates();
    tick(w, QStringLiteral("1/1"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT PND_MONTH, PND_YEAR FROM PND3"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    // The save writes back the period it read, although that year is not one the list offers by
    // itself.
    EXPECT_EQ(vb::TextOf(rs.value(0)), QStringLiteral("2"));
    EXPECT_EQ(vb::TextOf(rs.value(1)), oldYear);
}

TEST_P(Pnd3Return, SearchKeepsTheGridWhileTheCriteriaAreTyped)
{
    storeThree();
    frmPND3& w = pnd3();
    saveNew(w, {"1/1"});
    // A return of another month, saved earlier in the list.
    const int otherMonth = thisMonth() % 12 + 1;
    // The return is inserted behind the open window, so the search has to read the table to find
    // it and cannot rely on the records already loaded.
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_VATID, PRINT_DATE, NORMAL) VALUES "
                       "('7', ?, ?, 'บริษัท ผู้จ่าย จำกัด', '0105551234567', ?, '1')"),
        {QString::number(otherMonth), thisYear(), thisMonthDate()});
    const QStringList before = gridRows(w);
    certtest::click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchCriteria);
    // While criteria are typed, the month is something to look for and not the period of a return.
    // Loading the grid for it would replace the rows of the return still shown.
    w.CboField(0).setListIndex(otherMonth - 1);
    EXPECT_EQ(gridRows(w), before) << "no reload while the criteria are typed";
    certtest::click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    EXPECT_TRUE(w.txtFieldData(frmPND3::BoxPrintDate).Locked()) << "the found return's date is picked, not typed";
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxId).Text(), QStringLiteral("7"));
    EXPECT_EQ(w.CboField(0).ListIndex(), otherMonth - 1);
    // The grid keeps one empty row when no certificate is listed, so a size of 1 means none.
    // Finding return 7 does load the grid for its period.
    EXPECT_EQ(gridRows(w).size(), 1) << "no certificate in that month";
}

TEST_P(Pnd3Return, NoReturnLeftToShowEmptiesTheGrid)
{
    struct Case {
        const char* name;
        std::function<void(frmPND3&)> steps;
        RecordMode mode;
    } cases[] = {
        {"a search that finds nothing",
         [](frmPND3& w) {
             certtest::click(w, QStringLiteral("Search"));
             w.txtFieldData(frmPND3::BoxId).setText(QStringLiteral("99"));
             certtest::click(w, QStringLiteral("Search"));
         },
         RecordMode::SearchResults},
        {"the only return deleted",
         [this](frmPND3& w) {
             // The answer is queued inside the step, after the return was saved, so that it goes
             // to the delete question and not to one asked by the save.
             msgs.answer(vb::vbYes);
             certtest::click(w, QStringLiteral("Delete"));
         },
         RecordMode::Browse},
    };
    storeThree();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPND3& w = oneSavedReturn();
        // Four rows, two of them for 1/1, prove that the grid was filled beforehand, so the empty
        // row at the end comes from the steps.
        ASSERT_EQ(gridRows(w).size(), 4);
        c.steps(w);
        EXPECT_EQ(w.PrimaryCLS->mode(), c.mode);
        EXPECT_EQ(w.PrimaryCLS->RecordCount(), 0);
        // What is left is the single empty row, with no text in its cells. Rows that stayed would
        // belong to a return no longer shown.
        EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("||||||||||||")});
    }
}

TEST_P(Pnd3Return, WhatThePeriodAndTheSurchargeDoFollowsTheMode)
{
    storeThree();
    struct Case {
        const char* name;
        std::function<void(frmPND3&)> reach;
        RecordMode mode;
        bool pickReloads;       // another month picked: the grid is filled for it
        bool totalsFollowTicks;  // a surcharge typed: the last total is the ticked tax plus it
    } cases[] = {
        {"browsing", [](frmPND3&) {}, RecordMode::Browse, true, false},
        {"adding", [](frmPND3& w) { certtest::click(w, QStringLiteral("Add")); }, RecordMode::Adding, true, true},
        {"editing", [](frmPND3& w) { certtest::click(w, QStringLiteral("Edit")); }, RecordMode::Editing, true, true},
        {"typing search criteria", [](frmPND3& w) { certtest::click(w, QStringLiteral("Search")); },
         RecordMode::SearchCriteria, false, false},
        {"a return found",
         [](frmPND3& w) {
             certtest::click(w, QStringLiteral("Search"));
             certtest::click(w, QStringLiteral("Search"));
         },
         RecordMode::SearchResults, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmPND3& w = oneSavedReturn();
        c.reach(w);
        ASSERT_EQ(w.PrimaryCLS->mode(), c.mode);
        // Three questions about one mode: isSearchMode() is true while criteria are typed,
        // isEditPressed() in Editing, and isEditing() when adding, editing or showing a found
        // return, the modes in which the totals follow the ticks.
        EXPECT_EQ(w.isSearchMode(), c.mode == RecordMode::SearchCriteria);
        EXPECT_EQ(w.isEditing(), c.totalsFollowTicks);
        EXPECT_EQ(w.isEditPressed(), c.mode == RecordMode::Editing);
        // A new return has no ticks yet, so the last total is 0 + 10 = 10.00. An edited or found
        // one has 1/2 ticked, which gives 60 + 10 = 70.00.
        const QString expectedLast = c.totalsFollowTicks ? (c.mode == RecordMode::Adding ? "10.00" : "70.00")
                                                         : QStringLiteral("unchanged");
        // A text that no calculation gives is put in first, so that it is still there if the
        // surcharge does not start one. The order matters: typing the surcharge is what sets the
        // total off.
        w.txtFieldData(frmPND3::BoxTaxAndSurcharge).setText(QStringLiteral("unchanged"));
        w.txtFieldData(frmPND3::BoxSurcharge).setText(QStringLiteral("10.00"));
        EXPECT_EQ(w.txtFieldData(frmPND3::BoxTaxAndSurcharge).Text(), expectedLast);
        const int rowsBefore = int(gridRows(w).size());
        // The following month has no certificates, so a reload leaves the one empty row, and where
        // picking does not reload, the row count stays as it was.
        w.CboField(0).setListIndex(thisMonth() % 12);
        EXPECT_EQ(int(gridRows(w).size()), c.pickReloads ? 1 : rowsBefore);
        if (w.PrimaryCLS->mode() != RecordMode::Browse)
            certtest::click(w, QStringLiteral("Cancel"));
    }
}

TEST_P(Pnd3Return, ExportWritesTheFileOfTheTickedPayees)
{
    // The flag is set before the window is opened, and the lower-case case at the end starts a new
    // window after changing it.
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    storeThree();
    frmPND3& w = pnd3();
    EXPECT_TRUE(w.CommandExport.Visible());
    saveNew(w, {"1/1", "1/3"});
    const QString path = userFile(QStringLiteral("pnd3.txt"));
    // The file name is queued before the click, since the export asks for it while it runs.
    dialogs->file(path);
    w.CommandExport.Click();
    ASSERT_TRUE(QFile::exists(path));
    // The file is read back in code page 874, the Thai Windows encoding; read as UTF-8 its Thai
    // names would come out garbled.
    QStringList lines = os::ReadLinesCp874(path);
    lines.removeAll(QString());
    // Two lines for two ticked certificates: the two incomes of 1/1 do not give a line each, and
    // the unticked 1/2 gives none.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("3100100000001")));
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารเรียบร้อย: "))) << msgs.last().prompt.toStdString();
    // Lower-case y hides the button.
    forget();
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'y'"));
    EXPECT_FALSE(pnd3().CommandExport.Visible());
}

TEST_P(Pnd3Return, ChoosingAnAdditionalFilingAsksForItsNumber)
{
    storeThree();
    // This return is stored as an additional filing with number 2, so that loading it sets the
    // option from the record and not by a user's choice.
    run(QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PUHARK, PAY_NAME, MONEY_OTHER, PRINT_DATE, TYPE1, "
                       "TYPE2, TYPE2_DETAIL, NORMAL) VALUES ('1', ?, ?, 'บริษัท ผู้จ่าย จำกัด', 'นาง ผู้ลงนาม', "
                       "'0.00', ?, '0', '1', '2', '1')"),
        {QString::number(thisMonth()), thisYear(), thisMonthDate()});
    frmPND3& w = pnd3();
    // Showing and editing the stored return keeps its number.
    EXPECT_TRUE(w.radioField(frmPND3::BoxAdditionalFiling).Value());
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxAdditionalNumber).Text(), QStringLiteral("2"));
    certtest::click(w, QStringLiteral("Edit"));
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxAdditionalNumber).Text(), QStringLiteral("2"));
    certtest::click(w, QStringLiteral("Cancel"));
    // A new return: choosing the additional filing empties the number.
    certtest::click(w, QStringLiteral("Add"));
    // The number is typed before the option is chosen, so its loss can be seen. The user has to
    // give it afterwards, and a save without it is refused with 11014.
    w.txtFieldData(frmPND3::BoxAdditionalNumber).setText(QStringLiteral("5"));
    w.radioField(frmPND3::BoxAdditionalFiling).setValue(true);
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxAdditionalNumber).Text(), QString());
}

TEST_P(Pnd3Return, AWithholderNameWithAQuoteListsItsCertificates)
{
    // The doubled quote is how SQL writes one quote in a text, so the stored name is O'Brien Co.
    // Without a tax number in Company, and with 0999 on the certificate, the two can be matched by
    // name alone.
    run(QStringLiteral("UPDATE Company SET COMPANY_NAME = 'O''Brien Co', COMPANY_VATID = NULL"));
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "100"}},
           {{QStringLiteral("PUHARK_NAME"), "O'Brien Co"}, {QStringLiteral("PUHARK_VATID"), "0999"}}});
    frmPND3& w = pnd3();
    addReturn(w);
    // The certificate is listed, so the quote in the name neither broke the query nor changed what
    // it looks for.
    EXPECT_EQ(gridColumns(w, {certgrid::ColNumber}), QStringList{QStringLiteral("1/1")});
}

// Each test above runs once for each engine that bothEngines() gives, so what it expects has to
// hold on both databases. A new TEST_P of this suite joins in without further setup.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd3Return, bothEngines(), engineCaseName);
