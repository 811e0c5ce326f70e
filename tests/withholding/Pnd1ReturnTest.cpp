// The PND1 return window: Add's defaults, the save's checks in their
// order, the number drawn again, header and lines written and deleted
// together, and what each way of showing a return shows.

#include "Pnd1TestSupport.h"

#include "core/lookup/frmMonth.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "withholding/pnd1data/Pnd1Lines.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include <functional>

using namespace pnd1test;

namespace {

using F = frmPND1;

struct Pnd1Return : Pnd1Fixture {};

// Shown as plain text and not by a message code, so the tests compare the prompt itself with it.
const QString kNoPnd1Lines = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");

}  // namespace

TEST_F(Pnd1Return, AddFillsTheDefaultsOfANewReturn)
{
    frmPND1& w = pnd1();
    EXPECT_FALSE(w.Frame1.Enabled()) << "the lines wait for Add or Edit";
    // Picked before Add, because Add is expected to fill both the payer's name and the payer's
    // position from this pick.
    w.DcboPayPerson().setText(QStringLiteral("นาย สอง"));
    certtest::click(w, QStringLiteral("Add"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    // Day and month come from the clock and the year from thisYear(), the same helper the year box
    // is checked against.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/")) + thisYear();
    // The address parts are boxes in a row from BoxFirstAddressPart: + 3 holds the 99 that begins
    // the joined address, and + 11 the phone number, which the joined text ends with after a word
    // of its own.
    const struct {
        int box;
        QString expected;
    } boxes[] = {
        {F::BoxWithholder, QStringLiteral("บริษัท ผู้จ่าย จำกัด")},
        {F::BoxVatId, QStringLiteral("0105551234567")},
        {F::BoxBranch, QStringLiteral("12")},
        {F::BoxBookNumber, QStringLiteral("กค 0702/1")},
        {F::BoxBookDate, QStringLiteral("05/01/2567")},
        {F::BoxAddress, QStringLiteral("99 สุขุมวิท กรุงเทพมหานคร 10110 โทร 02-111")},
        {F::BoxFirstAddressPart + 3, QStringLiteral("99")},
        {F::BoxFirstAddressPart + 11, QStringLiteral("02-111")},
        {F::BoxId, QStringLiteral("1")},
        {F::BoxPrintDate, today},
        {F::BoxPayName, QStringLiteral("นาย สอง")},
        {F::BoxPayPosition, QStringLiteral("สมุห์บัญชี")},
        {F::BoxSurcharge, QStringLiteral("0.00")},
        {F::BoxFirstTypeTotal, QStringLiteral("0")},
        {F::BoxAllCount, QStringLiteral("0")},
        {F::BoxAllTax, QStringLiteral("0.00")},
        {F::BoxGrandTotal, QStringLiteral("0.00")},
        {F::BoxMonth, QString::number(thisMonth())},
        {F::BoxYear, thisYear()},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(w.text(b.box), b.expected);
    }
    EXPECT_TRUE(w.option(QStringLiteral("Option8")).Value()) << "normal filing";
    EXPECT_TRUE(w.option(QStringLiteral("Option1")).Value()) << "on the paper form";
    EXPECT_EQ(w.CboMonth().ListIndex(), thisMonth() - 1);
    EXPECT_EQ(w.CboYear().Text(), thisYear());
    EXPECT_TRUE(gridLines(w).isEmpty());
    EXPECT_TRUE(w.Frame1.Enabled());
    EXPECT_FALSE(w.txtFieldData(F::BoxPrintDate).Enabled()) << "the filing date is picked, not typed";
    EXPECT_EQ(w.txtFieldData(F::BoxBranch).MaxLength(), 5) << "the five digits of a branch number";
}

TEST_F(Pnd1Return, ACompanyWithoutALetterOrPhoneLeavesThoseBoxesEmpty)
{
    // The columns are emptied before the window is opened and Add is pressed, so the Nulls are
    // what it reads. The address must then end at 10110, without the word that stands before a
    // phone number.
    run(QStringLiteral("UPDATE Company SET PND_BOOK_NUMBER = NULL, PND_BOOK_DATE = NULL, COMPANY_PHONE = NULL, "
                       "COMPANY_BRANCH = NULL"));
    frmPND1& w = pnd1();
    addReturn(w);
    EXPECT_EQ(w.text(F::BoxBookNumber), QString());
    EXPECT_EQ(w.text(F::BoxBookDate), QString());
    EXPECT_EQ(w.text(F::BoxBranch), QString()) << "a Null branch fills an empty box";
    EXPECT_EQ(w.text(F::BoxFirstAddressPart + 11), QString());
    EXPECT_EQ(w.text(F::BoxAddress), QStringLiteral("99 สุขุมวิท กรุงเทพมหานคร 10110")) << "no word without a phone";
}

// A case prepares a new return with one or more faults, presses Save and looks for one refusal.
// The cases named "comes before" carry two faults at once and expect the message of the earlier
// check: with no payer and a surcharge of letters the answer is 11026, not 11030. After a refusal
// the window is still adding and neither table has a row.
TEST_F(Pnd1Return, SaveChecksRunInTheirOrderAndTheFirstFailureStopsTheSave)
{
    struct Case {
        const char* name;
        std::function<void(frmPND1&)> enter;
        QString refusal;  // a message code, or the warning's text
    } cases[] = {
        {"no line", [](frmPND1&) {}, kNoPnd1Lines},
        {"no line comes before no payer",
         [](frmPND1& w) { w.setText(F::BoxPayName, QString()); }, kNoPnd1Lines},
        {"no payer", [](frmPND1& w) { addLines(w); w.setText(F::BoxPayName, QString()); }, "11026"},
        {"no payer comes before a bad surcharge",
         [](frmPND1& w) {
             addLines(w);
             w.setText(F::BoxPayName, QString());
             w.setText(F::BoxSurcharge, QStringLiteral("ห้า"));
         },
         "11026"},
        {"additional filing without its number",
         [](frmPND1& w) {
             // Option9 is the additional filing, which asks for a number: left empty it is refused
             // with 11014, and the letter in the next case with 11013.
             addLines(w);
             w.option(QStringLiteral("Option9")).setValue(true);
         },
         "11014"},
        {"additional filing numbered with a letter",
         [](frmPND1& w) {
             addLines(w);
             w.option(QStringLiteral("Option9")).setValue(true);
             w.setText(F::BoxAdditionalNumber, QStringLiteral("ก"));
         },
         "11013"},
        {"no surcharge", [](frmPND1& w) { addLines(w); w.setText(F::BoxSurcharge, QString()); }, "11029"},
        {"a surcharge of letters",
         [](frmPND1& w) { addLines(w); w.setText(F::BoxSurcharge, QStringLiteral("ห้า")); }, "11030"},
        {"one employee twice under one type", [](frmPND1& w) { addLines(w); addLines(w, 1); }, "11054"},
        {"no filing date, after the window's own checks",
         [](frmPND1& w) { addLines(w); w.setText(F::BoxPrintDate, QString()); }, "10034"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND1& w = pnd1();
        addReturn(w);
        c.enter(w);
        QString code;
        // code is filled when the message is shown, inside the click, so this has to be set up
        // before Save is pressed.
        expectMessage(code);
        certtest::click(w, QStringLiteral("Save"));
        // The catalogue codes in the table all begin with 1 and the Thai warning does not, so the
        // first character tells which kind of refusal to look for. A new case with a code that
        // begins otherwise would be compared as a warning's text.
        if (c.refusal.startsWith(QLatin1Char('1'))) {
            EXPECT_EQ(code, c.refusal);
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.refusal);
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        }
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1_DETAIL")), 0);
    }
}

// The choices are stored as 0 and 1 beside their details: the additional filing gives TYPE1 0,
// TYPE2 1 and its number 2, and the second media option gives M1 0, M2 1 and the quantity 1. The
// surcharge is read with its comma, so the grand total is 3,000.25 + 1,234.50 = 4,234.75.
TEST_F(Pnd1Return, ASaveAcceptsNumbersAsTheyAreWrittenAndStoresTheOptions)
{
    frmPND1& w = pnd1();
    addReturn(w);
    addLines(w);
    w.option(QStringLiteral("Option9")).setValue(true);
    w.setText(F::BoxAdditionalNumber, QStringLiteral("2"));
    w.option(QStringLiteral("Option2")).setValue(true);
    w.setText(F::BoxMediaQuantity, QStringLiteral("1"));
    w.setText(F::BoxSurcharge, QStringLiteral("1,234.50"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT TYPE1, TYPE2, TYPE2_DETAIL, M1, M2, M2_DETAIL, OTHER_MONEY, GAMOUNT3, GRAND_TOTAL "
                           "FROM PND1"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    QStringList stored;
    for (int i = 0; i < 9; ++i)
        stored << vb::TextOf(rs.value(i));
    EXPECT_EQ(stored.join(QLatin1Char('|')), QStringLiteral("0|1|2|0|1|1|1,234.50|3,000.25|4,234.75"));
}

TEST_F(Pnd1Return, ANewReturnsNumberIsDrawnAgainAtSave)
{
    // The number shown on Add is provisional. Once return 1 has been stored from elsewhere, Save
    // must move this one to 2 with its three lines, and the single line of the other return must
    // be left as it was.
    frmPND1& w = pnd1();
    addReturn(w);
    ASSERT_EQ(w.text(F::BoxId), QStringLiteral("1"));
    addLines(w);
    // Another installation saves return 1 meanwhile.
    storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย อื่น|100|1")});
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(w.text(F::BoxId), QStringLiteral("2"));
    EXPECT_EQ(storedLines(QStringLiteral("2")).size(), 3);
    EXPECT_EQ(storedLines(QStringLiteral("1")), QStringList{QStringLiteral("ประเภท 1|นาย อื่น|100.00|1.00")});
}

// Header and lines belong to one save, so a refused insert of a line must take the header back
// too. The new return expects both tables empty afterwards, the edited one its stored header and
// line as they were.
TEST_F(Pnd1Return, AFailedLineWriteLeavesNeitherHeaderNorLinesAndTheWindowAsTyped)
{
    struct Case {
        const char* name;
        bool edit;
    } cases[] = {{"a new return", false}, {"an edited return", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // A header and its lines are in separate tables, so both are emptied before a case.
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL"));
        if (c.edit)
            storeReturn(QStringLiteral("5"), {QStringLiteral("1|นาย เดิม|1000|10")});
        frmPND1& w = pnd1();
        if (c.edit) {
            certtest::click(w, QStringLiteral("Edit"));
            addLines(w, 2);
        } else {
            addReturn(w);
            addLines(w);
        }
        const QStringList typed = gridLines(w);
        const RecordMode mode = w.PrimaryCLS->mode();
        refuse(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"), QStringLiteral("lines refused"));
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_FALSE(msgs.shown().empty());
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("lines refused"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.PrimaryCLS->mode(), mode);
        EXPECT_EQ(gridLines(w), typed);
        EXPECT_TRUE(w.comboClickEnabled()) << "raised again after the failed line save";
        if (c.edit) {
            // The old line is still there and the one just added is not, so nothing the save did
            // to the lines before the refused insert was kept.
            EXPECT_EQ(storedLines(QStringLiteral("5")), QStringList{QStringLiteral("ประเภท 1|นาย เดิม|1,000.00|10.00")});
            // 0.00 is the tax total the stored header started with; a header written with the
            // total of the edited lines would not be found.
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1 WHERE GAMOUNT3 = '0.00'")), 1)
                << "the header keeps its stored totals";
        } else {
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1")), 0);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1_DETAIL")), 0);
        }
        // The refusal outlasts the click, and the next case needs inserts into this table to store
        // its return.
        allow(QStringLiteral("INSERT"), QStringLiteral("PND1_DETAIL"));
        msgs.clear();
    }
}

TEST_F(Pnd1Return, SaveRecomputesTheTotalsFromTheLines)
{
    frmPND1& w = pnd1();
    addReturn(w);
    addLines(w);
    // Totals typed over by code are not what the lines give.
    w.setText(F::BoxAllTax, QStringLiteral("9.99"));
    w.setText(F::BoxSurcharge, QStringLiteral("5"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // A type has three boxes in a row from BoxFirstTypeTotal: count, income and tax. The lines
    // give 50,000.00 + 20,000.50 + 9,000.00 = 79,000.50 and 2,500.00 + 500.25 = 3,000.25, the
    // third having no tax, and the surcharge of 5 makes 3,005.25. The 9.99 is replaced, while the
    // surcharge is an entry and keeps its text.
    const struct {
        int box;
        const char* expected;
    } totals[] = {
        {F::BoxFirstTypeTotal, "3"},      {F::BoxFirstTypeTotal + 1, "79,000.50"},
        {F::BoxFirstTypeTotal + 2, "3,000.25"}, {F::BoxAllCount, "3"},
        {F::BoxAllIncome, "79,000.50"},   {F::BoxAllTax, "3,000.25"},
        {F::BoxSurcharge, "5"},           {F::BoxGrandTotal, "3,005.25"},
    };
    for (const auto& t : totals) {
        SCOPED_TRACE(t.box);
        EXPECT_EQ(w.text(t.box), QString::fromUtf8(t.expected));
    }
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1 WHERE GAMOUNT3 = '3,000.25' AND GRAND_TOTAL = '3,005.25'")),
              1);
}

TEST_F(Pnd1Return, APeriodPickWhileAddingOrEditingChangesThePeriodOnly)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย เดิม|1000|10")});
    // A month that differs from the current one, with December going round to January: 12 % 12 + 1
    // = 1, and 5 gives 6.
    const int otherMonth = thisMonth() % 12 + 1;
    struct Case {
        const char* name;
        bool edit;
    } cases[] = {{"adding", false}, {"editing", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND1& w = pnd1();
        if (c.edit)
            certtest::click(w, QStringLiteral("Edit"));
        else
            addReturn(w);
        addLines(w, 2);
        const QStringList typed = gridLines(w);
        const QString tax = w.text(F::BoxAllTax);
        // The list counts from 0, so the position is one less than the month. The pick changes the
        // month box and the caption, and must not replace the lines or their totals while they are
        // unsaved.
        w.CboMonth().setListIndex(otherMonth - 1);
        EXPECT_EQ(gridLines(w), typed) << "the typed lines stay";
        EXPECT_EQ(w.text(F::BoxAllTax), tax);
        EXPECT_EQ(w.text(F::BoxMonth), QString::number(otherMonth));
        EXPECT_TRUE(w.Label1.Caption().contains(w.CboMonth().Text()));
        certtest::click(w, QStringLiteral("Cancel"));
    }
}

TEST_F(Pnd1Return, EveryWayOfShowingAReturnShowsItsOwnStateAndLines)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย หนึ่ง|1000|10")}, QStringLiteral("1"));
    // Stored with type 4 ahead of type 1 but expected in the grid the other way round: the lines
    // are shown in order of type, not as they were stored.
    storeReturn(QStringLiteral("2"), {QStringLiteral("4|นาย สอง|2000|20"), QStringLiteral("1|นาย สาม|3000|30")},
                QStringLiteral("2"));
    const QStringList first = {QStringLiteral("ประเภท 1|นาย หนึ่ง|1,000.00|10.00")};
    const QStringList second = {QStringLiteral("ประเภท 1|นาย สาม|3,000.00|30.00"),
                                QStringLiteral("ประเภท 4|นาย สอง|2,000.00|20.00")};
    // act takes the window from its opening state to the return to look at, and the lines and the
    // month must then be that return's own. The cancelled edit adds a line first, so the stored
    // line must come back alone. The search starts from return 2 and ends on return 1.
    struct Case {
        const char* name;
        std::function<void(frmPND1&)> act;
        QStringList lines;
        int month;
    } cases[] = {
        {"load", [](frmPND1&) {}, first, 1},
        {"next", [](frmPND1& w) { certtest::click(w, QStringLiteral("NextRecord")); }, second, 2},
        {"cancel of an edit",
         [](frmPND1& w) {
             certtest::click(w, QStringLiteral("Edit"));
             addLines(w, 1);
             certtest::click(w, QStringLiteral("Cancel"));
         },
         first, 1},
        {"a search from the last return",
         [](frmPND1& w) {
             certtest::click(w, QStringLiteral("LastRecord"));
             certtest::click(w, QStringLiteral("Search"));
             certtest::click(w, QStringLiteral("Search"));
         },
         first, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmPND1& w = pnd1();
        msgs.answer(vb::vbYes);
        c.act(w);
        EXPECT_EQ(gridLines(w), c.lines);
        EXPECT_EQ(w.CboMonth().ListIndex(), c.month - 1);
        EXPECT_TRUE(w.option(QStringLiteral("Option8")).Value());
        EXPECT_TRUE(w.option(QStringLiteral("Option2")).Value());
        EXPECT_EQ(w.DcboPayPerson().Text(), QStringLiteral("นาง ผู้ลงนาม"));
        EXPECT_EQ(w.text(F::BoxMediaQuantity), QStringLiteral("2")) << "showing changes no stored box";
        msgs.clear();
    }
}

TEST_F(Pnd1Return, AFoundReturnIsSavedWithItsOwnLinesAndNumber)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย หนึ่ง|1000|10")}, QStringLiteral("1"));
    storeReturn(QStringLiteral("2"), {QStringLiteral("4|นาย สอง|2000|20")}, QStringLiteral("2"));
    frmPND1& w = pnd1();
    // The window goes to return 2 first, so a search that finds return 1 has to change the number
    // and the lines together. If the lines of return 2 stayed in the grid, Save could put them
    // under number 1, which the last two checks would show.
    certtest::click(w, QStringLiteral("LastRecord"));
    certtest::click(w, QStringLiteral("Search"));
    certtest::click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.text(F::BoxId), QStringLiteral("1"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1")), 2);
    // Whichever return the window shows then, it shows that one's lines.
    EXPECT_EQ(gridLines(w), storedLines(w.text(F::BoxId)));
    EXPECT_EQ(storedLines(QStringLiteral("1")), QStringList{QStringLiteral("ประเภท 1|นาย หนึ่ง|1,000.00|10.00")});
    EXPECT_EQ(storedLines(QStringLiteral("2")), QStringList{QStringLiteral("ประเภท 4|นาย สอง|2,000.00|20.00")});
}

TEST_F(Pnd1Return, OptionsTakeNoClickWhileBrowsing)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย หนึ่ง|1000|10")});
    frmPND1& w = pnd1();
    for (const char* name : {"Option1", "Option8"}) {
        SCOPED_TRACE(name);
        // The click goes to the Qt widget and not through setValue, so it takes the path of a real
        // mouse click, which the window must turn down while browsing. The point near the left
        // edge at half height is meant to fall on the button itself.
        QWidget* widget = forms::qtWidget(w.option(QString::fromLatin1(name)));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(6, widget->height() / 2));
        QApplication::processEvents();
    }
    // Option2 and its two boxes are as stored; a click let through on Option1 would have switched
    // away from it.
    EXPECT_TRUE(w.option(QStringLiteral("Option2")).Value());
    EXPECT_EQ(w.text(F::BoxMediaQuantity), QStringLiteral("2"));
    EXPECT_EQ(w.text(F::BoxMediaReceipt), QStringLiteral("ทร 15"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1 WHERE M2_DETAIL = '2'")), 1);
}

TEST_F(Pnd1Return, DeleteRemovesTheHeaderAndItsLinesTogether)
{
    // headers and lines are the rows left of the two returns stored: 1 and 1 after a delete, 2 and
    // 2 when the lines are refused, since the header may not go alone. 40000 is above 32767, the
    // largest signed 16-bit number, so a number held in such a type would not find its return.
    struct Case {
        const char* name;
        QString id;
        bool refuseLines;
        int headers;
        int lines;
    } cases[] = {
        {"a small number", QStringLiteral("3"), false, 1, 1},
        {"a number beyond 16 bits", QStringLiteral("40000"), false, 1, 1},
        {"the lines refused", QStringLiteral("3"), true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL"));
        storeReturn(c.id, {QStringLiteral("1|นาย ลบ|1000|10")}, QStringLiteral("1"));
        storeReturn(QStringLiteral("2"), {QStringLiteral("1|นาย อยู่|500|5")}, QStringLiteral("2"));
        // Comes after the clearing DELETEs above, which need this same table.
        if (c.refuseLines)
            refuse(QStringLiteral("DELETE"), QStringLiteral("PND1_DETAIL"), QStringLiteral("lines kept"));
        frmPND1& w = pnd1();
        // Stops the test if the window opened on the other return, for the Delete below would then
        // remove the wrong one.
        ASSERT_EQ(w.text(F::BoxId), c.id);
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Delete"));
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1")), c.headers);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1_DETAIL")), c.lines);
        // The return shown next shows its own lines.
        EXPECT_EQ(gridLines(w).size(), 1);
        // Part 1 of a grid line is the name, after the type. Once a return is deleted the
        // remaining one is shown; after a refused delete the same return stays.
        EXPECT_EQ(gridLines(w).value(0).section(QLatin1Char('|'), 1, 1),
                  c.refuseLines ? QStringLiteral("นาย ลบ") : QStringLiteral("นาย อยู่"));
        if (c.refuseLines)
            allow(QStringLiteral("DELETE"), QStringLiteral("PND1_DETAIL"));
        msgs.clear();
    }
}

TEST_F(Pnd1Return, FunctionKeysRunTheToolbarsPath)
{
    // F2 does what Add does and F7 what Save does. The default surcharge shows that Add filled the
    // boxes and did not just change the mode. The first F7 is refused for want of a line, and the
    // second, with lines, saves.
    frmPND1& w = pnd1();
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.text(F::BoxSurcharge), QStringLiteral("0.00"));
    w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kNoPnd1Lines);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    addLines(w);
    press(w, Qt::Key_F7);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(storedLines(QStringLiteral("1")).size(), 3);
}

TEST_F(Pnd1Return, TheTotalsFollowTheLinesWhileAddingAndAnEmptyTaxIsNothing)
{
    frmPND1& w = pnd1();
    addReturn(w);
    // The third employee has no tax, seen as nothing after the last bar of the grid line, and the
    // total takes that as 0.00. With the second employee the sums are 9,000.00 + 20,000.50 =
    // 29,000.50 and 500.25.
    addLines(w, 3);
    EXPECT_EQ(gridLines(w), QStringList{QStringLiteral("ประเภท 1|นางสาว สาม|9,000.00|")});
    EXPECT_EQ(w.text(F::BoxAllTax), QStringLiteral("0.00"));
    addLines(w, 2);
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal), QStringLiteral("2"));
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal + 1), QStringLiteral("29,000.50"));
    EXPECT_EQ(w.text(F::BoxAllTax), QStringLiteral("500.25"));
    w.setText(F::BoxSurcharge, QStringLiteral("5"));
    EXPECT_EQ(w.text(F::BoxGrandTotal), QStringLiteral("505.25"));
    // The selected line goes.
    w.MSHFlexGrid1.setRow(1);
    // Row and RowSel are the two ends of the selection; both at 1 select one line, the first one
    // added.
    w.MSHFlexGrid1.setRowSel(1);
    w.CmdDelete.Click();
    EXPECT_EQ(gridLines(w), QStringList{QStringLiteral("ประเภท 1|นาย สอง|20,000.50|500.25")});
    EXPECT_EQ(w.text(F::BoxAllCount), QStringLiteral("1"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(storedLines(QStringLiteral("1")), QStringList{QStringLiteral("ประเภท 1|นาย สอง|20,000.50|500.25")});
}

TEST_F(Pnd1Return, AnEditedTaxAndAPickedTypeReachTheTotalsAndTheSave)
{
    frmPND1& w = pnd1();
    addReturn(w);
    addLines(w);
    // A click on a cell opens the editor of its column: TextPase for the tax, CboType for the
    // type. Row and column must be set before it, as the click takes the current cell.
    const auto openCell = [&w](int row, int column) {
        w.MSHFlexGrid1.setRow(row);
        w.MSHFlexGrid1.setCol(column);
        w.MSHFlexGrid1.Click();
    };
    // The tax of the second line, typed in its cell.
    openCell(2, pnd1lines::ColTax);
    auto& tax = static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextPase")));
    ASSERT_TRUE(tax.Visible());
    tax.setText(QStringLiteral("600"));
    // The typed tax is taken into the line when the box is left, and the total becomes 2,500.00 +
    // 600.00 = 3,100.00.
    tax.LostFocus();
    EXPECT_EQ(w.text(F::BoxAllTax), QStringLiteral("3,100.00"));
    // The third line becomes type 3: its amounts move with it.
    openCell(3, pnd1lines::ColType);
    auto& type = static_cast<forms::ComboBox&>(w.cellEditor(QStringLiteral("CboType")));
    ASSERT_TRUE(type.Visible());
    // The list counts from 0, so index 2 is type 3. Its boxes start at (3 - 1) * 3 = 6, which
    // makes + 6 its count and + 7 its income, and the count of type 1 falls from 3 to 2.
    type.setListIndex(2);
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal), QStringLiteral("2"));
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal + 6), QStringLiteral("1"));
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal + 7), QStringLiteral("9,000.00"));
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The empty tax of the third line comes back from the tables as 0.00.
    EXPECT_EQ(storedLines(QStringLiteral("1")),
              (QStringList{QStringLiteral("ประเภท 1|นาง ผู้ลงนาม|50,000.00|2,500.00"),
                           QStringLiteral("ประเภท 1|นาย สอง|20,000.50|600.00"),
                           QStringLiteral("ประเภท 3|นางสาว สาม|9,000.00|0.00")}));
}

TEST_F(Pnd1Return, TheFilingDateIsPickedFromTheCalendarOnly)
{
    frmPND1& w = pnd1();
    addReturn(w);
    EXPECT_FALSE(w.txtFieldData(F::BoxPrintDate).Enabled());
    // The dialog runs inside the click that opens it, so what it is to do must be registered
    // first. The pick of 5 March 2024 comes back with the year 2024 + 543 = 2567.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        month.MonthView1.setValue(vb::Date::fromParts(2024, 3, 5));
        month.MonthView1.DblClick();
    });
    w.cmdListCompType(F::BoxPrintDate).Click();
    EXPECT_EQ(w.text(F::BoxPrintDate), QStringLiteral("05/03/2567"));
    // Closed without a pick: the date stays.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.cmdListCompType(F::BoxPrintDate).Click();
    EXPECT_EQ(w.text(F::BoxPrintDate), QStringLiteral("05/03/2567"));
}
