// The PND54 return window: its form and record, the section pages and the
// option groups mirrored into their flag boxes, the rates the income types
// propose, the pickers and calendars, Enter as Tab, the tax following the
// amounts and the rate, and the menu entry.

#include "EmptiedBox.h"
#include "Pnd54TestSupport.h"

#include "MenuOpenerCheck.h"

#include "withholding/pnd54/Pnd54Windows.h"

#include <QApplication>

using namespace pnd54test;

namespace {

struct Pnd54Window : Pnd54Fixture {
    // A stored record: section, income type and payment form as flags.
    void storeRecord(const QString& id, bool section70, int type, const QString& rate = QStringLiteral("15"))
    {
        // The two lists run in parallel: a column added here needs its value at the same place in
        // the list below, since the INSERT pairs them by position.
        QStringList columns = {QStringLiteral("ID"), QStringLiteral("TYPE1"), QStringLiteral("TYPE2"),
                               QStringLiteral("RATE1"), QStringLiteral("T1"), QStringLiteral("T2"),
                               QStringLiteral("PRINT_DATE"), QStringLiteral("INCOME_TOTAL1"),
                               QStringLiteral("TAX_TOTAL1")};
        // The tax is fixed at 150.00 whatever rate is passed. With a rate of 12, a tax worked out
        // anew from 1,000.00 would read 120.00, so a test can tell the stored tax from a
        // recomputed one. T2 is set in each stored row, which is why the browsing test expects the
        // borne option.
        std::vector<vb::Variant> values = {id,
                                           section70 ? QStringLiteral("1") : QStringLiteral("0"),
                                           section70 ? QStringLiteral("0") : QStringLiteral("1"),
                                           rate,
                                           QStringLiteral("0"),
                                           QStringLiteral("1"),
                                           QStringLiteral("07/02/2567"),
                                           QStringLiteral("1,000.00"),
                                           QStringLiteral("150.00")};
        // MT1 to MT11 belong to options 18 to 28, so flag k stands for option 17 + k. Type 26 sets
        // MT9 alone; type 0 matches no k and leaves all eleven flags at 0.
        for (int k = 1; k <= 11; ++k) {
            columns << QStringLiteral("MT%1").arg(k);
            values.emplace_back(17 + k == type ? QStringLiteral("1") : QStringLiteral("0"));
        }
        // One placeholder per column, counted after the loop above has added the MT columns: 9 +
        // 11 = 20 marks for 20 values.
        QStringList marks;
        for (qsizetype i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        run(QStringLiteral("INSERT INTO PND54 (%1) VALUES (%2)").arg(columns.join(QLatin1Char(',')), marks.join(',')),
            values);
    }

    static bool pageShown(frmPND54& w, int page) { return w.SSTab1.TabVisible(page); }
};

}  // namespace

TEST_F(Pnd54Window, TheMenuEntryOpensOneWindow)
{
    registerPnd54Windows();
    menutest::ExpectEachOpensOneInstance({"frmPND54"});
}

TEST_F(Pnd54Window, TheWindowStatesItsFormAndBindsTheRecordInColumnOrder)
{
    frmPND54& w = pnd54();
    EXPECT_EQ(w.ScaleWidth(), 10560);
    EXPECT_EQ(w.ScaleHeight(), 7200);
    EXPECT_EQ(w.BorderStyle(), forms::vbFixedSingle);
    EXPECT_FALSE(w.MaxButton());
    EXPECT_FALSE(w.MinButton());
    EXPECT_TRUE(w.MDIChild());
    EXPECT_EQ(w.Caption(), QStringLiteral("frmPND54: แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.54"));
    EXPECT_EQ(w.lblTitle.Caption(), QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.54"));
    EXPECT_EQ(w.SSTab1.TabCaption(PageMain), QStringLiteral("ข้อมูลหลัก"));
    EXPECT_EQ(w.SSTab1.TabCaption(Page70), QStringLiteral("ส่วน ก (มาตรา 70)"));
    EXPECT_EQ(w.SSTab1.TabCaption(Page70Bis), QStringLiteral("ส่วน ข (มาตรา 70 ทวิ)"));
    // A name's position in this list is the index of its box, so the order is part of what is
    // checked: TYPE1 is 2, MT1 is 18, RATE1 is 58 and T1 is 60. Moving a column shifts the binding
    // of the boxes after it.
    const QStringList columns = {
        "ID", "PUHARK_NAME", "TYPE1", "TYPE2", "TYPE1_NAME", "TYPE1_ADDR1", "TYPE1_ADDR2", "TYPE1_ADDR3",
        "TYPE1_ADDR4", "TYPE1_DATE", "TYPE1_DOC", "TYPE2_NAME", "TYPE2_ADDR1", "TYPE2_ADDR2", "TYPE2_ADDR3",
        "TYPE2_ADDR4", "TYPE2_DATE", "TYPE2_DOC", "MT1", "MT2", "MT3", "MT4", "MT5", "MT6", "MT7", "MT8", "MT9",
        "MT10", "MT11", "MT8_DETAIL", "MT11_DETAIL", "PAY_NAME1", "PAY_POSITION1", "PAY_NAME2", "PAY_POSITION2",
        "PRINT_DATE", "INCOME_TOTAL1", "TAX_TOTAL1", "MONEY_OTHER1", "GRAND_TOTAL1", "PUHARK_VATID",
        "PUHARK_ADDR1", "PUHARK_ADDR2", "PUHARK_ADDR3", "PUHARK_ADDR4", "PUHARK_ADDR5", "PUHARK_ADDR6",
        "PUHARK_ADDR7", "PUHARK_ADDR8", "PUHARK_ADDR9", "PUHARK_ADDR10", "PUHARK_ADDR11", "PUHARK_ADDR12",
        "PUHARK_BRANCH", "INCOME_TOTAL2", "TAX_TOTAL2", "MONEY_OTHER2", "GRAND_TOTAL2", "RATE1", "TYPE_NAME", "T1",
        "T2", "Address"};
    // This has to stop the test rather than just report, because the loop below reads columns[i]
    // up to BoxCount and would run past a shorter list.
    ASSERT_EQ(columns.size(), BoxCount);
    for (int i = 0; i < BoxCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.PrimaryCLS->adoPrimaryRS().fieldIndex(columns[i]), i);
        // Both sides are raised to upper case because the list itself mixes cases ("Address"
        // beside "PUHARK_NAME"); only the spelling and the position count here.
        EXPECT_EQ(w.txtFieldData(i).DataField().toUpper(), columns[i].toUpper());
    }
    // The pickers and options go with the boxes: off while browsing.
    const auto pickersAndOptions = [&w] {
        // Gives one character per control, '+' for enabled and '-' for disabled: eight pickers
        // first, then six options. A failed comparison thus shows by position which control is out
        // of step.
        QString out;
        for (int i : {1, 4, 9, 11, 16, 31, 33, 35})
            out += w.CmdField(i).Enabled() ? QLatin1Char('+') : QLatin1Char('-');
        // A sample of the options: both section options (2, 3), the first and last income types
        // (18, 28) and both payment forms (60, 61).
        for (int i : {2, 3, 18, 28, 60, 61})
            out += w.radioField(i).Enabled() ? QLatin1Char('+') : QLatin1Char('-');
        return out;
    };
    EXPECT_EQ(pickersAndOptions(), QStringLiteral("--------------"));
    // The number and the filing date are required (the number the key).
    certtest::click(w, QStringLiteral("Add"));
    EXPECT_EQ(pickersAndOptions(), QStringLiteral("++++++++++++++"));
    for (int i = 0; i < BoxCount; ++i) {
        SCOPED_TRACE(i);
        // The filing date's box serves as the model of a required box's colour. The comparison
        // works both ways: the number's box must share that colour, and a box that is not required
        // must not.
        EXPECT_EQ(w.txtFieldData(i).BackColor() == w.txtFieldData(BoxPrintDate).BackColor(),
                  i == BoxId || i == BoxPrintDate);
    }
}

TEST_F(Pnd54Window, TheSectionPageAndTheOptionsFollowTheRecordShown)
{
    storeRecord(QStringLiteral("1"), true, 26);   // type 1.9
    storeRecord(QStringLiteral("2"), false, 0);   // section 70 bis, no type
    storeRecord(QStringLiteral("3"), true, 24);   // type 1.7
    frmPND54& w = pnd54();
    // Section and type are option indexes, not column values. A null move checks the window as it
    // opens, before any button is clicked.
    struct Case {
        const char* move;
        int section;
        int type;  // 0: none
    } cases[] = {
        {nullptr, BoxSection70, 26},
        {"NextRecord", BoxSection70Bis, 0},
        {"NextRecord", BoxSection70, 24},
        {"FirstRecord", BoxSection70, 26},
        {"LastRecord", BoxSection70, 24},
        {"PreviousRecord", BoxSection70Bis, 0},
    };
    // The cases form one walk through the three records and depend on their order: 1, 2, 3, then
    // first (1), last (3) and previous (2). A case taken out or moved changes what the later ones
    // land on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move ? c.move : "load");
        if (c.move)
            certtest::click(w, QString::fromLatin1(c.move));
        EXPECT_TRUE(w.radioField(c.section).Value());
        EXPECT_TRUE(pageShown(w, PageMain));
        EXPECT_EQ(pageShown(w, Page70), c.section == BoxSection70);
        EXPECT_EQ(pageShown(w, Page70Bis), c.section == BoxSection70Bis);
        // Options that should be off are checked too. On record 2 the type is 0, which equals no
        // option, so the choice left by the record shown before must have been cleared.
        for (int option = BoxFirstIncomeType; option <= BoxLastIncomeType; ++option)
            EXPECT_EQ(w.radioField(option).Value(), option == c.type) << option;
        EXPECT_TRUE(w.radioField(BoxBorne).Value());
        // Record 3 is the telling one: its type 24 would propose 10, so a proposal made while
        // browsing would replace the stored 15.
        EXPECT_EQ(box(w, BoxRate), QStringLiteral("15")) << "browsing proposes no rate";
    }
}

TEST_F(Pnd54Window, SaveWritesEveryOptionIntoItsOwnFlag)
{
    struct Case {
        const char* what;
        int section;
        int type;
        int paymentForm;
    } cases[] = {
        {"section 70, type 1.9, withheld", BoxSection70, 26, BoxWithheld},
        {"section 70, type 1.6, borne", BoxSection70, 23, BoxBorne},
        {"section 70 bis", BoxSection70Bis, 18, BoxWithheld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is dropped and the table emptied before pnd54() is called again, so that no
        // case starts from the record saved by the one before.
        forget();
        run(QStringLiteral("DELETE FROM PND54"));
        frmPND54& w = pnd54();
        addSection70(w);
        w.radioField(c.type).setValue(true);
        w.radioField(c.paymentForm).setValue(true);
        // The record is first filled as a section 70 one and then switched. Section 70 bis has a
        // payee box of its own, so that box is filled here before saving.
        if (c.section == BoxSection70Bis) {
            w.radioField(BoxSection70Bis).setValue(true);
            w.txtFieldData(BoxPayee70Bis).setText(QStringLiteral("Pacific Holdings Ltd"));
        }
        certtest::click(w, QStringLiteral("Save"));
        // Being back in Browse shows that the save went through. After a refused save the flag
        // checks below would mean nothing, so the test stops here.
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        const QString id = box(w, BoxId);
        EXPECT_EQ(stored(QStringLiteral("TYPE1"), id), c.section == BoxSection70 ? "1" : "0");
        EXPECT_EQ(stored(QStringLiteral("TYPE2"), id), c.section == BoxSection70Bis ? "1" : "0");
        // An unchosen type must be stored as "0", not left out. For type 26 only k = 9 expects
        // "1". The section 70 bis case still expects its type 18 in MT1, so changing the section
        // does not drop the income type.
        for (int k = 1; k <= 11; ++k)
            EXPECT_EQ(stored(QStringLiteral("MT%1").arg(k), id), 17 + k == c.type ? "1" : "0") << k;
        EXPECT_EQ(stored(QStringLiteral("T1"), id), c.paymentForm == BoxWithheld ? "1" : "0");
        EXPECT_EQ(stored(QStringLiteral("T2"), id), c.paymentForm == BoxBorne ? "1" : "0");
        EXPECT_EQ(pageShown(w, Page70), c.section == BoxSection70);
        EXPECT_EQ(pageShown(w, Page70Bis), c.section == BoxSection70Bis);
    }
}

TEST_F(Pnd54Window, IncomeTypesProposeTheirRateOnlyWhileAddingOrEditing)
{
    // The stored rate of 12 is neither of the proposed rates, 10 and 15, so a proposal made at the
    // wrong moment cannot pass unnoticed.
    storeRecord(QStringLiteral("1"), true, 18, QStringLiteral("12"));
    frmPND54& w = pnd54();
    // Browsing: a type chosen by code proposes nothing.
    w.radioField(24).setValue(true);
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("12"));
    // Shows the stored record again before Edit, so that the type set by code while browsing is
    // not what the editing starts from.
    certtest::click(w, QStringLiteral("FirstRecord"));
    certtest::click(w, QStringLiteral("Edit"));
    // From the last type to the first: each click chooses a type not yet chosen.
    for (int option = BoxLastIncomeType; option >= BoxFirstIncomeType; --option) {
        SCOPED_TRACE(option);
        w.radioField(option).setValue(true);
        // The rate goes from 15 to 10 at BoxDividends (24) and back to 15 at 23, so a proposal
        // replaces the rate already in the box instead of only filling an empty one.
        EXPECT_EQ(box(w, BoxRate), option == BoxDividends ? QStringLiteral("10") : QStringLiteral("15"));
    }
    // The section 70 option applies the default of the type chosen.
    w.radioField(BoxDividends).setValue(true);
    // A typed 7 stands in the box when the section changes. Section 70 is already chosen, so the
    // test goes to 70 bis and back to make choosing it a real change; the 7 then gives way to the
    // 10 of the chosen type.
    w.txtFieldData(BoxRate).setText(QStringLiteral("7"));
    w.radioField(BoxSection70Bis).setValue(true);
    w.radioField(BoxSection70).setValue(true);
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("10"));
    // Called directly with the same type still chosen, the method gives the same rate again, so
    // repeating it does no harm.
    w.SetDefaultRate();
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("10"));
    // Cancel gives the stored type and rate back, not the type's default.
    certtest::click(w, QStringLiteral("Cancel"));
    EXPECT_TRUE(w.radioField(18).Value());
    EXPECT_EQ(box(w, BoxRate), QStringLiteral("12"));
    // The stored tax of 150.00 does not match 12 percent of 1,000.00, which is 120.00. Seeing
    // 150.00 means that Cancel put the rate back without working the tax out again.
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("150.00"));
}

TEST_F(Pnd54Window, ANewRecordWithoutAnIncomeTypeHasAnEmptyRate)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    EXPECT_EQ(box(w, BoxRate), QString());
    certtest::click(w, QStringLiteral("Cancel"));
    // With a type chosen before Add, the new record takes its default.
    storeRecord(QStringLiteral("1"), true, 24, QStringLiteral("12"));
    // The row was inserted behind an open window, so that window is dropped and the next pnd54()
    // opens one that shows the row.
    forget();
    frmPND54& shown = pnd54();
    certtest::click(shown, QStringLiteral("Add"));
    EXPECT_TRUE(shown.radioField(BoxDividends).Value());
    // The row shown before Add holds 12. Getting 10 means that the new record keeps the chosen
    // type but takes its rate from the type's default, not from the earlier record.
    EXPECT_EQ(box(shown, BoxRate), QStringLiteral("10"));
}

TEST_F(Pnd54Window, TheTaxFollowsTheAmountsAndTheRateWhileAddingOrEditing)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    // Each case changes one box and states all four computed boxes, so a change in one section
    // that leaks into the other is caught as well.
    struct Case {
        const char* what;
        int box;
        const char* text;
        const char* tax70;
        const char* total70;
        const char* tax70Bis;
        const char* total70Bis;
    } cases[] = {
        {"an income", BoxIncome70, "1,000.00", "0.00", "0.00", "0.00", "0.00"},
        {"a rate recomputes", BoxRate, "15", "150.00", "150.00", "0.00", "0.00"},
        {"a surcharge", BoxSurcharge70, "25.50", "150.00", "175.50", "0.00", "0.00"},
        {"another rate", BoxRate, "10", "100.00", "125.50", "0.00", "0.00"},
        // Nothing is worked out from a text that is no figure.
        {"a rate of letters", BoxRate, "x", "", "", "0.00", "0.00"},
        {"a surcharge of letters", BoxSurcharge70, "abc", "", "", "0.00", "0.00"},
        {"the rate again", BoxRate, "15", "150.00", "", "0.00", "0.00"},
        {"an income of letters", BoxIncome70, "มาก", "", "", "0.00", "0.00"},
        {"a profit, whatever the rate", BoxProfit70Bis, "2500", "", "", "250.00", "250.00"},
        {"its surcharge", BoxSurcharge70Bis, "12.50", "", "", "250.00", "262.50"},
    };
    // The texts pile up from case to case. Putting the rate back to 15 restores the tax of 150.00,
    // but the total stays empty because the surcharge still holds "abc". The profit of 2500 gives
    // 250.00 although the rate box says 15, as section 70 bis takes a fixed 10 percent; its
    // surcharge then makes 250.00 + 12.50 = 262.50.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read as UTF-8 because one of the texts is Thai; the expected figures are plain ASCII.
        w.txtFieldData(c.box).setText(QString::fromUtf8(c.text));
        EXPECT_EQ(box(w, BoxTax70), QString::fromLatin1(c.tax70));
        EXPECT_EQ(box(w, BoxTotal70), QString::fromLatin1(c.total70));
        EXPECT_EQ(box(w, BoxTax70Bis), QString::fromLatin1(c.tax70Bis));
        EXPECT_EQ(box(w, BoxTotal70Bis), QString::fromLatin1(c.total70Bis));
    }
    // A rate set by an income type's click recomputes as a typed one does.
    w.txtFieldData(BoxIncome70).setText(QStringLiteral("1,000.00"));
    w.txtFieldData(BoxSurcharge70).setText(QStringLiteral("0.00"));
    w.radioField(BoxDividends).setValue(true);
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("100.00"));
    // Type 19 proposes 15, so 1,000.00 goes from a tax of 100.00 to 150.00, and with a surcharge
    // of 0.00 the total equals the tax.
    w.radioField(19).setValue(true);
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("150.00"));
    EXPECT_EQ(box(w, BoxTotal70), QStringLiteral("150.00"));
    // Browsing computes nothing.
    certtest::click(w, QStringLiteral("Cancel"));
    ASSERT_FALSE(w.isAutoCalc()) << "Cancel ends the working out";
    w.txtFieldData(BoxIncome70).setText(QStringLiteral("1,000.00"));
    w.txtFieldData(BoxRate).setText(QStringLiteral("15"));
    // With the computing still on, 1,000.00 at 15 would give exactly 150.00. Any other content
    // will do, so the check does not depend on what the box held after Cancel.
    EXPECT_NE(box(w, BoxTax70), QStringLiteral("150.00"));
    // The computed boxes are not typed into.
    for (int i : {BoxTax70, BoxTotal70, BoxTax70Bis, BoxTotal70Bis})
        EXPECT_TRUE(w.txtFieldData(i).Locked()) << i;
}

// A surcharge emptied as a user empties it counts as 0 at once, in either
// section: the total shown is the tax alone; Save still asks for a figure.
TEST_F(Pnd54Window, AnEmptiedSurchargeLeavesTheTaxAloneAtOnce)
{
    struct Section {
        const char* what;
        int page;
        int surcharge;
        int total;
    } sections[] = {{"section 70", Page70, BoxSurcharge70, BoxTotal70},
                    {"section 70 bis", Page70Bis, BoxSurcharge70Bis, BoxTotal70Bis}};
    // Each section is tried with each way of emptying a box, in a window of its own, so a
    // surcharge emptied in one round cannot affect the next.
    for (const Section& section : sections) {
        for (const emptiedbox::Emptying how : emptiedbox::kEmptyings) {
            SCOPED_TRACE(std::string(section.what) + ", " + emptiedbox::name(how));
            forget();
            frmPND54& w = pnd54();
            addSection70(w, QStringLiteral("15,000.00"));
            if (section.page == Page70Bis) {
                w.radioField(BoxSection70Bis).setValue(true);
                w.txtFieldData(BoxPayee70Bis).setText(QStringLiteral("Pacific Holdings Ltd"));
                // 22,500.00 at the 10 percent of section 70 bis is 2,250.00, the same tax as
                // 15,000.00 at 15 percent. That lets one pair of expected totals serve both
                // sections.
                w.txtFieldData(BoxProfit70Bis).setText(QStringLiteral("22,500.00"));
            }
            // The surcharge's page is brought to the front, and the events are let through, before
            // the box is worked on as a user would work on it.
            w.SSTab1.setTab(section.page);
            QApplication::processEvents();
            QString savedCode;
            // The answer to the message is set up before the check that leads to the save. It
            // writes into savedCode, which therefore has to live until the check has read it.
            expectMessage(savedCode);
            emptiedbox::checkEmptiedSurcharge(w, w.txtFieldData(section.surcharge), w.txtFieldData(section.total),
                                              QStringLiteral("2,250.00"), QStringLiteral("2,400.00"), how, msgs, savedCode);
        }
    }
}

TEST_F(Pnd54Window, TypedAmountsAreFormattedWhenLeft)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    const std::pair<int, const char*> cases[] = {
        {BoxIncome70, "500"}, {BoxSurcharge70, "1234.5"}, {BoxProfit70Bis, "7"}, {BoxSurcharge70Bis, "0"}};
    // Runs in parallel with the cases above and is read with the same index, so an amount added
    // there needs its formatted text here.
    const char* const kept[] = {"500.00", "1,234.50", "7.00", "0.00"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        w.txtFieldData(cases[i].first).SetFocus();
        w.txtFieldData(cases[i].first).setText(QString::fromLatin1(cases[i].second));
        // The formatting happens when the box loses the focus, not when its text is set. Moving to
        // another box is what triggers it, and the events are processed before the text is read.
        w.txtFieldData(BoxDocument70).SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(box(w, cases[i].first), QString::fromLatin1(kept[i]));
    }
    // Letters stay as typed, for the save to refuse by name.
    w.txtFieldData(BoxIncome70).SetFocus();
    w.txtFieldData(BoxIncome70).setText(QStringLiteral("abc"));
    w.txtFieldData(BoxDocument70).SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(box(w, BoxIncome70), QStringLiteral("abc"));
}

TEST_F(Pnd54Window, TheWithholderIsTheFirstCompanyRowInOneLine)
{
    // The address parts are chosen to be awkward: one has spaces around it and others are NULL.
    // The single line must trim the first and skip the empty ones without leaving double spaces,
    // giving "12/3 Road 5".
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR1 = ' 12/3 ', COMPANY_ADDR4 = NULL, COMPANY_ADDR7 = 'Road 5', "
                       "COMPANY_ADDR10 = NULL, COMPANY_POSTCODE = NULL, COMPANY_PHONE = NULL"));
    run(QStringLiteral("INSERT INTO Company (COMPANY_ID, COMPANY_NAME) VALUES ('99', 'บริษัท อื่น จำกัด')"));
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    QString title;
    // The list's answer has to be waiting before the click that opens the list. Row 1 is the other
    // company, yet the boxes below expect the first row's data whichever row is picked.
    pickInList(1, &title);  // the second row
    w.CmdField(BoxWithholder).Click();
    EXPECT_EQ(title, QStringLiteral("ข้อมูลผู้นำส่งภาษี"));
    EXPECT_EQ(box(w, BoxWithholder), QStringLiteral("บริษัท ผู้จ่าย จำกัด"));
    EXPECT_EQ(box(w, BoxVatId), QStringLiteral("0105551234567"));
    EXPECT_EQ(box(w, BoxBranch), QStringLiteral("12"));
    EXPECT_EQ(box(w, BoxAddress), QStringLiteral("12/3 Road 5"));
    // The separate part boxes keep the column's text as stored, spaces included; only the one-line
    // address is trimmed. Part 7 sits six boxes after the first.
    EXPECT_EQ(box(w, BoxFirstAddressPart), QStringLiteral(" 12/3 "));
    EXPECT_EQ(box(w, BoxFirstAddressPart + 6), QStringLiteral("Road 5"));
    // Closed without a pick: nothing changes.
    w.txtFieldData(BoxWithholder).setText(QStringLiteral("พิมพ์เอง"));
    pickInList(-1);
    w.CmdField(BoxWithholder).Click();
    EXPECT_EQ(box(w, BoxWithholder), QStringLiteral("พิมพ์เอง"));
}

TEST_F(Pnd54Window, ThePickersFillTheirBoxes)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    struct Case {
        int button;
        int row;
        const char* title;
        // Pairs of box index and expected text. The first pair is also the one read again after
        // the list is closed without a pick.
        std::vector<std::pair<int, const char*>> boxes;
    } cases[] = {
        {BoxPayee70, 0, "ข้อมูลรายชื่อผู้รับเงินได้",
         {{4, "Nordwind Consulting GmbH"}, {5, "12"}, {6, "Hafenstrasse"}, {7, "Hamburg"}, {8, "Germany"}}},
        {BoxPayee70Bis, 1, "ข้อมูลรายชื่อผู้รับเงินได้",
         {{11, "Pacific Holdings Ltd"}, {12, "8"}, {13, "Queen's Road"}, {14, "Hong Kong"}, {15, "China"}}},
        {BoxSignerName1, 0, "ข้อมูลรายชื่อพนักงาน", {{31, "นาง ผู้ลงนาม"}, {32, "ผู้จัดการ"}}},
        {BoxSignerName2, 1, "ข้อมูลรายชื่อพนักงาน", {{33, "นาย สอง"}, {34, "สมุห์บัญชี"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QString title;
        pickInList(c.row, &title);
        w.CmdField(c.button).Click();
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        for (const auto& [i, text] : c.boxes)
            EXPECT_EQ(box(w, i), QString::fromUtf8(text)) << i;
        // Closed without a pick, the boxes stay.
        pickInList(-1);
        w.CmdField(c.button).Click();
        EXPECT_EQ(box(w, c.boxes[0].first), QString::fromUtf8(c.boxes[0].second));
    }
    // An answer still pending here would mean that some click never opened its list, which
    // unchanged boxes alone would not reveal.
    EXPECT_EQ(dialogs->pending(), 0);
}

TEST_F(Pnd54Window, TheCalendarsOpenOnTodayAndWriteTheBuddhistYear)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    for (int i : {BoxPayDate70, BoxPayDate70Bis, BoxPrintDate}) {
        SCOPED_TRACE(i);
        // An old date is put in the box first, so that a calendar opening on the box's own date
        // could not be mistaken for one opening on today.
        w.txtFieldData(i).setText(QStringLiteral("01/01/2560"));
        QDate opened;
        pickInCalendar(QDate(2024, 3, 5), &opened);
        w.CmdField(i).Click();
        EXPECT_EQ(opened, QDate::currentDate());
        // The Buddhist year is the Gregorian one plus 543: 2024 + 543 = 2567, with the day and
        // month unchanged.
        EXPECT_EQ(box(w, i), QStringLiteral("05/03/2567"));
        // An invalid date stands for a calendar closed without a choice, and the date picked
        // before must then remain.
        pickInCalendar(QDate());
        w.CmdField(i).Click();
        EXPECT_EQ(box(w, i), QStringLiteral("05/03/2567"));
    }
}

TEST_F(Pnd54Window, EnterMovesToTheNextBox)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    // The income box lies on the section 70 page, so that page is shown first for the box to be
    // able to take the focus.
    w.SSTab1.setTab(Page70);
    w.txtFieldData(BoxIncome70).SetFocus();
    QApplication::processEvents();
    const QWidget* before = QApplication::focusWidget();
    // Confirms that the focus really starts in the income box; otherwise the later check that it
    // has moved could pass without Enter doing anything.
    ASSERT_EQ(before, forms::qtWidget(w.txtFieldData(BoxIncome70)));
    press(w, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), before);
    // Either the tax box or the rate box is accepted as the next stop, so the test does not fix
    // which of the two comes first.
    EXPECT_TRUE(w.txtFieldData(BoxTax70).HasFocus() || w.txtFieldData(BoxRate).HasFocus());
    EXPECT_EQ(box(w, BoxIncome70), QStringLiteral("0.00")) << "Enter types nothing";
}
