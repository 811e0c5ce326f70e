// The PND54 toolbar: the save checks one refusal at a time with the
// window kept as typed, the amounts formatted and the tax recomputed
// before a save, a refused write, the Add defaults, the number taken again
// at the save of a new record, the empty required boxes named, the
// window's state flags, and the function keys running the same steps; on
// both engines.

#include "Pnd54TestSupport.h"

#include <functional>

using namespace pnd54test;

namespace {

// The fixture of the tests below, each of which runs once for each engine the suite is
// instantiated with at the end.
struct Pnd54Toolbar : windowtest::OnBothEngines<Pnd54Fixture> {
    // Counts the rows in the table itself, so a refused save is seen to have written nothing,
    // whatever the window shows.
    int records() { return rowCount(QStringLiteral("SELECT * FROM PND54")); }
};

}  // namespace

TEST_P(Pnd54Toolbar, EachRefusedCheckKeepsTheWindowAsTyped)
{
    // One change to a return ready to be saved, and the refusal it must meet. Exactly one of code
    // and message is set. A page of -1 leaves the page unchecked, as for the empty filing date,
    // which the controller refuses.
    struct Case {
        const char* what;
        std::function<void(frmPND54&)> change;
        const char* code;     // a catalogue message, or
        const char* message;  // the start of a message of its own
        int page;
        // Most rows leave the income alone and take this default; the rows that type another
        // income give the text that must still stand in the box.
        const char* income = "1,000.00";  // the income box afterwards
    } cases[] = {
        {"no withholder", [](frmPND54& w) { w.txtFieldData(BoxWithholder).setText(QString()); }, "11065", nullptr,
         PageMain},
        {"neither signer", [](frmPND54& w) { w.txtFieldData(BoxSignerName1).setText(QString()); }, "11066",
         nullptr, PageMain},
        {"no payee", [](frmPND54& w) { w.txtFieldData(BoxPayee70).setText(QString()); }, "11067", nullptr, Page70},
        {"no surcharge", [](frmPND54& w) { w.txtFieldData(BoxSurcharge70).setText(QString()); }, "11029", nullptr,
         Page70},
        {"a surcharge of letters", [](frmPND54& w) { w.txtFieldData(BoxSurcharge70).setText(QStringLiteral("x")); },
         "11030", nullptr, Page70},
        {"section 70 bis without its payee",
         [](frmPND54& w) { w.radioField(BoxSection70Bis).setValue(true); }, "11067", nullptr, Page70Bis},
        {"an income of letters", [](frmPND54& w) { w.txtFieldData(BoxIncome70).setText(QStringLiteral("มาก")); },
         nullptr, "จำนวนเงินได้พึงประเมินจ่าย \"มาก\" ไม่ใช่จำนวนเงิน", Page70, "มาก"},
        // The form prints amounts with no sign.
        {"a negative surcharge",
         [](frmPND54& w) { w.txtFieldData(BoxSurcharge70).setText(QStringLiteral("-5.00")); }, nullptr,
         "เงินเพิ่ม (มาตรา 70) \"-5.00\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป", Page70},
        {"an income between -1 and 0",
         [](frmPND54& w) { w.txtFieldData(BoxIncome70).setText(QStringLiteral("-0.50")); }, nullptr,
         "จำนวนเงินได้พึงประเมินจ่าย \"-0.50\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป", Page70, "-0.50"},
        {"a filing date that is none",
         [](frmPND54& w) { w.txtFieldData(BoxPrintDate).setText(QStringLiteral("32/01/2567")); }, nullptr,
         "วันที่ยื่นใบภาษี \"32/01/2567\" ไม่ใช่วันที่", PageMain},
        // The controller's own check of a required box names it.
        {"no filing date", [](frmPND54& w) { w.txtFieldData(BoxPrintDate).setText(QString()); }, nullptr,
         "กรุณาใส่ข้อมูล วันที่ยื่นใบภาษี", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPND54& w = pnd54();
        // Type 24 brings a rate of 10, where the helper's default type brings 15. The checks at
        // the end of the loop can then tell a kept choice from one put back to the default.
        addSection70(w, QStringLiteral("1,000.00"), 24);
        c.change(w);
        // Starts on a page other than the one the refusal belongs to, so the tab check below
        // passes only if the save itself moved there.
        w.SSTab1.setTab(c.page == Page70 ? PageMain : Page70);
        QString code;
        // Has to be set up before the click, since the message comes up during the save. The code
        // is filled in then and compared afterwards.
        if (c.code)
            expectMessage(code);
        certtest::click(w, QStringLiteral("Save"));
        if (c.code) {
            EXPECT_EQ(code, QString::fromLatin1(c.code));
            // A catalogue message is taken by expectMessage and not listed here, so an empty list
            // means no second refusal followed it.
            EXPECT_TRUE(msgs.shown().empty());
        } else {
            // Exactly one message shows that the checks stop at the first refusal, and it makes
            // reading the last one below valid.
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_TRUE(msgs.last().prompt.startsWith(QString::fromUtf8(c.message))) << msgs.last().prompt.toStdString();
        }
        if (c.page >= 0) {
            EXPECT_EQ(w.SSTab1.Tab(), c.page) << "the refusal's page is shown";
        }
        // Still adding, with no row in the table: the refusal came before the write, and the user
        // can correct the box and save again.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(records(), 0);
        // The text must be just as typed, even when it is no amount: the letters and the -0.50 may
        // not be cleared or reformatted by the refused save.
        EXPECT_EQ(box(w, BoxIncome70), QString::fromUtf8(c.income));
        EXPECT_EQ(box(w, BoxRate), QStringLiteral("10"));
        EXPECT_TRUE(w.radioField(BoxDividends).Value());
        // The tax has to go on following the typing after a refusal; a successful save is what
        // lowers this flag.
        EXPECT_TRUE(w.isAutoCalc());
    }
}

TEST_P(Pnd54Toolbar, TheRequiredBoxesAreNamedInTheControllersMessage)
{
    frmPND54& w = pnd54();
    // The controller's message for an empty required box ends with this caption, as the row
    // without a filing date above shows, so changing a label changes the message too.
    EXPECT_EQ(w.lblName(BoxId).Caption(), QStringLiteral("เลขที่"));
    EXPECT_EQ(w.lblName(BoxPrintDate).Caption(), QStringLiteral("วันที่ยื่นใบภาษี"));
    // The number's label is hidden, yet it keeps its caption.
    EXPECT_FALSE(w.lblName(BoxId).Visible());
}

TEST_P(Pnd54Toolbar, SaveFormatsTheTypedAmountsAndKeepsTheTaxWithTheRate)
{
    frmPND54& w = pnd54();
    // Typed without decimals on purpose. At the default type's 15 percent, 500 gives a tax of
    // 75.00; the surcharge typed as 2.5 is stored as 2.50, and the total is 77.50.
    addSection70(w, QStringLiteral("500"));
    w.txtFieldData(BoxSurcharge70).setText(QStringLiteral("2.5"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QString id = box(w, BoxId);
    // A null value stands for today's date, which is only known when the test runs. INCOME_TOTAL2
    // belongs to the section not chosen and keeps the zero that Add put there.
    const std::pair<const char*, const char*> columns[] = {
        {"INCOME_TOTAL1", "500.00"}, {"TAX_TOTAL1", "75.00"}, {"MONEY_OTHER1", "2.50"},
        {"GRAND_TOTAL1", "77.50"},   {"RATE1", "15"},         {"TYPE1", "1"},
        {"PRINT_DATE", nullptr},     {"TYPE1_DATE", nullptr}, {"INCOME_TOTAL2", "0.00"},
    };
    for (const auto& [column, value] : columns) {
        SCOPED_TRACE(column);
        EXPECT_EQ(stored(QString::fromLatin1(column), id), value ? QString::fromLatin1(value) : today());
    }
    EXPECT_FALSE(w.isAutoCalc()) << "a saved record computes nothing more";
    // Editing: the tax follows the rate again, and the save keeps it so.
    certtest::click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.isEditing());
    // 10 percent of 500.00 is 50.00, and with the surcharge of 2.50 the total becomes 52.50. Only
    // the rate is typed, so both stored amounts must come from a new calculation.
    w.txtFieldData(BoxRate).setText(QStringLiteral("10"));
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(box(w, BoxId), id) << "an edited record keeps its number";
    EXPECT_EQ(stored(QStringLiteral("TAX_TOTAL1"), id), QStringLiteral("50.00"));
    EXPECT_EQ(stored(QStringLiteral("GRAND_TOTAL1"), id), QStringLiteral("52.50"));
}

TEST_P(Pnd54Toolbar, AddFillsTheDefaultsOfANewRecord)
{
    // The stored record differs from the defaults in its section, date and rate, so a value that
    // Add failed to set would show up as this record's.
    run(QStringLiteral("INSERT INTO PND54 (ID, TYPE1, TYPE2, MT9, PRINT_DATE, RATE1) VALUES ('4', '0', '1', '1', "
                       "'01/01/2560', '12')"));
    frmPND54& w = pnd54();
    // Makes sure the window opened on section 70 bis; otherwise finding section 70 after Add would
    // prove nothing.
    ASSERT_TRUE(w.radioField(BoxSection70Bis).Value());
    // F2 runs Add and its defaults as a click does.
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    // One above the highest number stored, 4.
    EXPECT_EQ(box(w, BoxId), QStringLiteral("5"));
    EXPECT_TRUE(w.radioField(BoxSection70).Value());
    EXPECT_TRUE(w.SSTab1.TabVisible(Page70));
    EXPECT_FALSE(w.SSTab1.TabVisible(Page70Bis));
    for (int i : {BoxPrintDate, BoxPayDate70, BoxPayDate70Bis})
        EXPECT_EQ(box(w, i), today()) << i;
    // The amount boxes of both sections start at zero, not only those of the section shown. An
    // empty surcharge would be refused at the save.
    for (int i : {36, 37, 38, 39, 54, 55, 56, 57})
        EXPECT_EQ(box(w, i), QStringLiteral("0.00")) << i;
    EXPECT_TRUE(w.radioField(26).Value()) << "the type of the record shown stays";
    // The default rate, not the 12 of the record shown before, although the type option is carried
    // over.
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("15"));
    EXPECT_TRUE(w.isAutoCalc());
    EXPECT_FALSE(w.isEditing());
}

TEST_P(Pnd54Toolbar, ANewRecordTakesTheNextNumberFreeAtItsSave)
{
    frmPND54& w = pnd54();
    addSection70(w);
    // The table is empty, so Add offers 1. The number is only provisional until the save.
    ASSERT_EQ(box(w, BoxId), QStringLiteral("1"));
    // Another installation saves number 1 meanwhile.
    run(QStringLiteral("INSERT INTO PND54 (ID, PUHARK_NAME, PRINT_DATE) VALUES ('1', 'อีกเครื่อง', '01/01/2567')"));
    press(w, Qt::Key_F7);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Number 1 was taken after Add, so the save has to look again and move to 2. The two names
    // read next show that the other installation's row was not overwritten and that this one went
    // in beside it.
    EXPECT_EQ(box(w, BoxId), QStringLiteral("2"));
    EXPECT_EQ(stored(QStringLiteral("PUHARK_NAME"), QStringLiteral("1")), QStringLiteral("อีกเครื่อง"));
    EXPECT_EQ(stored(QStringLiteral("PUHARK_NAME"), QStringLiteral("2")), QStringLiteral("บริษัท ผู้จ่าย จำกัด"));
    // F7 runs the checks as a click does.
    press(w, Qt::Key_F2);
    // F2 has begun another record; emptying one box is enough to see that the key, like the
    // button, stops at the checks.
    w.txtFieldData(BoxWithholder).setText(QString());
    QString code;
    expectMessage(code);
    press(w, Qt::Key_F7);
    EXPECT_EQ(code, QStringLiteral("11065"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
}

TEST_P(Pnd54Toolbar, ARefusedWriteIsReportedAndTheTypingStays)
{
    // Set before the save so that the checks pass and the INSERT itself fails, which is a later
    // point of failure than in the tests above.
    refuse(QStringLiteral("INSERT"), QStringLiteral("PND54"), QStringLiteral("refused here"));
    frmPND54& w = pnd54();
    addSection70(w, QStringLiteral("2,000.00"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("refused here"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(box(w, BoxIncome70), QStringLiteral("2,000.00"));
    // 15 percent of 2,000.00. The computed box has to survive the failed write along with the
    // typed one.
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("300.00"));
    EXPECT_TRUE(w.isAutoCalc()) << "the tax still follows the typing";
    allow(QStringLiteral("INSERT"), QStringLiteral("PND54"));
    // The same window saves once the table accepts the INSERT, with nothing typed again. A single
    // row afterwards shows that the failed attempt left none behind.
    certtest::click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(records(), 1);
}

TEST_P(Pnd54Toolbar, TheWindowsStateFollowsTheKeys)
{
    // Filled in further than the rows other tests insert, because the steps below go from Edit
    // straight to Save with nothing typed, and this record has to pass the save checks as it
    // stands.
    run(QStringLiteral("INSERT INTO PND54 (ID, TYPE1, PRINT_DATE, PUHARK_NAME, PAY_NAME1, TYPE1_NAME, MONEY_OTHER1, "
                       "INCOME_TOTAL1, RATE1, TYPE1_DATE) VALUES ('1', '1', '01/01/2567', 'บริษัท', 'นาย ก', 'X', "
                       "'0.00', '100.00', '15', '01/01/2567')"));
    frmPND54& w = pnd54();
    // The steps run on one window in this order, and each starts from the state the one before it
    // left. Automatic calculation is on in both Add and Edit, the editing flag in Edit alone, and
    // a second Search lowers what the first one raised.
    struct Step {
        const char* key;
        bool autoCalc;
        bool editing;
        bool searching;
    } steps[] = {
        {"Edit", true, true, false},     {"Cancel", false, false, false}, {"Add", true, false, false},
        {"Cancel", false, false, false}, {"Edit", true, true, false},      {"Save", false, false, false},
        {"Search", false, false, true},  {"Search", false, false, false},  {"Cancel", false, false, false},
    };
    EXPECT_FALSE(w.isAutoCalc() || w.isEditing() || w.isSearching()) << "all lowered at load";
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        certtest::click(w, QString::fromLatin1(s.key));
        EXPECT_EQ(w.isAutoCalc(), s.autoCalc);
        EXPECT_EQ(w.isEditing(), s.editing);
        EXPECT_EQ(w.isSearching(), s.searching);
    }
}

TEST_P(Pnd54Toolbar, TheTaxAlwaysAgreesWithTheRateShown)
{
    frmPND54& w = pnd54();
    // A large income makes small differences in the rate visible: 12.35 percent gives 123,500.00,
    // while a rate cut to 12.3 would give 123,000.00.
    addSection70(w, QStringLiteral("1,000,000.00"));
    // A rate the box cannot keep whole gives no tax, and is refused by
    // the name of its box.
    w.txtFieldData(BoxRate).setText(QStringLiteral("12.34567"));
    // The tax falls to zero instead of keeping the amount of the former rate or using a rounded
    // one, so the window never pairs this rate with a tax that does not belong to it.
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("0.00"));
    // Leaves the rate's page, so that finding it shown after the save proves the refusal brought
    // it back.
    w.SSTab1.setTab(PageMain);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("อัตราภาษีร้อยละ \"12.34567\" มีทศนิยมเกิน 2 ตำแหน่ง")))
        << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.SSTab1.Tab(), Page70);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(records(), 0);
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("12.34567")) << "the typing stays";
    // A rate of two decimals is taken exactly, shown and stored so.
    w.txtFieldData(BoxRate).setText(QStringLiteral("12.35"));
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("123,500.00"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QString id = box(w, BoxId);
    EXPECT_EQ(stored(QStringLiteral("RATE1"), id), QStringLiteral("12.35"));
    EXPECT_EQ(stored(QStringLiteral("TAX_TOTAL1"), id), QStringLiteral("123,500.00"));
    // The surcharge is still the 0.00 set by Add, so the total equals the tax.
    EXPECT_EQ(stored(QStringLiteral("GRAND_TOTAL1"), id), QStringLiteral("123,500.00"));
}

TEST_P(Pnd54Toolbar, RecordsAreBrowsedInTheOrderOfTheirNumber)
{
    // Stored out of order; a key that is no number comes before number 1.
    for (const char* id : {"10", "2", "11", "A", "1", "9"}) {
        // The numbers are stored as text, and sorted as text they would come out as 1, 10, 11, 2,
        // 9, A. The list therefore tells the two orders apart.
        run(QStringLiteral("INSERT INTO PND54 (ID, TYPE1, PRINT_DATE) VALUES (?, '1', '01/01/2567')"),
            {vb::Variant(QString::fromLatin1(id))});
    }
    frmPND54& w = pnd54();
    EXPECT_EQ(box(w, BoxId), QStringLiteral("A"));
    // Starts with the record shown at opening, so five moves are enough to visit all six.
    QStringList seen = {box(w, BoxId)};
    for (int i = 0; i < 5; ++i) {
        certtest::click(w, QStringLiteral("NextRecord"));
        seen << box(w, BoxId);
    }
    EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("A 1 2 9 10 11"));
    certtest::click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(box(w, BoxId), QStringLiteral("11"));
    certtest::click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(box(w, BoxId), QStringLiteral("10"));
    // A new record takes the next number and is shown last.
    addSection70(w);
    // One above 11, the highest number; the key A does not get in the way of finding it.
    EXPECT_EQ(box(w, BoxId), QStringLiteral("12"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Moves away and back, so that 12 is reached by browsing and is not just the saved record
    // still on show.
    certtest::click(w, QStringLiteral("FirstRecord"));
    certtest::click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(box(w, BoxId), QStringLiteral("12"));
}

// Without this line the TEST_P bodies above would have no parameters to run with. Each is run for
// every value of bothEngines(), under a name made by engineCaseName.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd54Toolbar, bothEngines(), engineCaseName);
