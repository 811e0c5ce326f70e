// The company window: its one row, the Save checks in their order, what one
// Save writes together, Cancel, the era, the paper settings and the date
// button.

#include "CompanyTestSupport.h"

#include "core/lookup/frmMonth.h"
#include "platform/forms/Constants.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace companytest;

namespace {

// Drives the company window as a user would, through toolbar clicks, function keys and boxes, and
// compares what it shows with what the database then holds. Settings a test needs in place are
// stored first and the window loaded after, since loading is what puts them on the screen. A Save
// that is meant to fail is judged by storedState() read before and after it. Coded messages arrive
// in a modal dialog that has to be scripted before the step that raises it, while plain message
// boxes collect in msgs. Tests that loop over a table call nextCase() so that no window, message
// or scripted answer carries over.
struct CompanyWindow : EngineCompanyFixture {
    // What a Save must not have written: titles, era and row as stored.
    QString storedState()
    {
        // Titles, era and row are joined into one text so that a single comparison covers all
        // three. A Null column reads as "NULL", so a change from Null to empty text shows up too.
        return QStringList{title(1), title(5), companyColumn(QStringLiteral("RunningNumber")),
                           companyColumn(QStringLiteral("COMPANY_NAME")), companyColumn(QStringLiteral("COMPANY_PHONE"))}
            .join(QLatin1Char('|'));
    }
};

}  // namespace

TEST_P(CompanyWindow, OpensOnTheOneRowWithOnlyEditExitAndTheMoves)
{
    // The shipped row is completed first, so the name and the other values expected below are
    // known.
    fillCompany();
    // The two paper settings differ on purpose: certificates on continuous paper (1), documents on
    // A4 (0). A window that mixed up the two lists would show it.
    run(QStringLiteral("UPDATE Company SET RunningNumber = 1, Type_Paper = '1', Type_Paper2 = '0', "
                       "BiNaTiJai_Num = '1', IS_APPEND_ADDSTEL = '1'"));
    frmCompany& w = window();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmCompany: ข้อมูลบริษัท"));
    // The position in the record set and its size; with no row the same box reads "0/0".
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/1"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    // Toolbar positions count from 1 and leave out placeholders. This set is the mark of browsing,
    // and later tests use it to tell that a Save or Cancel has ended the editing.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    // Nothing can be changed before Edit.
    EXPECT_FALSE(w.txtFieldData(1).Enabled());
    // Box 37 holds the number of certificate copies, which follows the paper chosen in Combo1.
    EXPECT_FALSE(w.txtFieldData(37).Enabled());
    EXPECT_FALSE(w.Combo1.Enabled());
    EXPECT_FALSE(w.Combo3.Enabled());
    EXPECT_FALSE(w.ChkSameLineAddsTel.Enabled());
    EXPECT_FALSE(w.Command1.Enabled());
    EXPECT_FALSE(w.EnglishTitleBox(1).Enabled());
    EXPECT_FALSE(w.cmdListCompType(24).Enabled());
    // The lists and the check box show the row's settings.
    EXPECT_EQ(w.Combo3.Text(), QStringLiteral("ค.ศ"));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("กระดาษต่อเนื่อง"));
    EXPECT_EQ(w.Combo2.Text(), QStringLiteral("A4"));
    EXPECT_EQ(w.txtFieldData(37).Text(), QStringLiteral("1"));
    EXPECT_EQ(w.ChkSameLineAddsTel.Value(), 1);
    EXPECT_EQ(w.EnglishTitleBox(2).Text(), QStringLiteral("Receipt"));
    EXPECT_EQ(w.ThaiTitleBox(2).Text(), QStringLiteral("ใบเสร็จรับเงิน"));
    // Limits of the boxes: the column's size, or less where the forms print less.
    EXPECT_EQ(w.txtFieldData(1).MaxLength(), 100);
    EXPECT_EQ(w.txtFieldData(7).MaxLength(), 6);
    // Five characters hold a branch number such as 00012; the Save check refuses a longer one that
    // gets in by another way.
    EXPECT_EQ(w.txtFieldData(9).MaxLength(), 5);

    click(w, QStringLiteral("Edit"));
    // The mark of editing: Save and Cancel are the two buttons left on, and Edit itself is off
    // until one of them has ended the editing.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_TRUE(w.txtFieldData(1).Enabled());
    // Box 0 shows the company's key, which is what the window finds its row by, so it stays closed
    // even while editing.
    EXPECT_FALSE(w.txtFieldData(0).Enabled());
    EXPECT_TRUE(w.Combo1.Enabled());
    EXPECT_TRUE(w.ChkSameLineAddsTel.Enabled());
    EXPECT_TRUE(w.EnglishTitleBox(1).Enabled());
    EXPECT_TRUE(w.cmdListCompType(24).Enabled());
    // Continuous paper: one copy, not to be changed.
    EXPECT_FALSE(w.txtFieldData(37).Enabled());
    // The up-down control goes off together with the copies box; left on, it could still change a
    // number that must stay 1.
    EXPECT_FALSE(w.UpDown1.Enabled());
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_P(CompanyWindow, WithoutItsRowTheWindowOffersOnlyExit)
{
    // This has to come before the window loads, because the buttons are decided by the rows found
    // then.
    run(QStringLiteral("DELETE FROM Company"));
    frmCompany& w = window();
    // Edit is off as well, so a missing row cannot be typed in from here.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("8"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("0/0"));
}

TEST_P(CompanyWindow, SaveChecksRunInTheirOrderBeforeAnythingIsWritten)
{
    // The box numbers and texts to put in, and the code of the one message expected. Several boxes
    // in a case show which check comes first.
    struct Case {
        const char* what;
        std::vector<std::pair<int, const char*>> typed;
        const char* code;
    };
    // In the first case both the branch name and the tax id are wrong and 11082 is told, so the
    // branch name is checked first. A tax id must first be a number (11002) and then have a right
    // length (11027). Wages and rates are compared as numbers with their fractions: "-1,650"
    // counts as below 0 despite the comma, -0.50 is not rounded up to 0, and 100.01 is over the
    // limit of 100.
    const Case cases[] = {
        {"branch name empty, before a wrong tax id", {{43, ""}, {2, "12-34"}}, "11082"},
        {"tax id with a hyphen", {{2, "0105-55123456"}}, "11002"},
        {"tax id empty", {{2, ""}}, "11002"},
        {"tax id of 12 digits", {{2, "010555123456"}}, "11027"},
        {"account with letters", {{6, "12AB"}}, "11035"},
        {"contribution rate empty", {{8, ""}}, "11038"},
        {"employer rate with letters", {{44, "five"}}, "11040"},
        {"deduction and employer rates both wrong: told once", {{10, "x"}, {44, "y"}}, "11040"},
        {"branch sequence with letters", {{7, "00A"}}, "11043"},
        {"lowest wage with letters", {{21, "low"}}, "11046"},
        {"highest wage empty", {{22, ""}}, "11047"},
        // The wages that bound a contribution: the forms print no sign.
        {"lowest wage below 0", {{21, "-1,650"}}, "11087"},
        {"highest wage between -1 and 0", {{22, "-0.50"}}, "11088"},
        {"both wages below 0: the lowest told", {{21, "-1"}, {22, "-15000"}}, "11087"},
        {"VAT rate empty", {{36, ""}}, "11079"},
        {"VAT rate typed as 7%", {{36, "7%"}}, "11080"},
        {"contribution rate of 150", {{8, "150"}}, "11093"},
        {"deduction rate below 0", {{10, "-1"}}, "11094"},
        {"employer rate just above 100", {{44, "100.01"}}, "11095"},
        {"VAT rate of 150", {{36, "150"}}, "11092"},
        {"VAT rate below 0", {{36, "-7"}}, "11092"},
        {"branch number of six digits", {{9, "000012"}}, "11096"},
        {"branch number with a letter", {{9, "0001A"}}, "11096"},
        {"letter date on a day February lacks", {{24, "31/02/2567"}}, "11097"},
        {"letter date that is a text", {{24, "next week"}}, "11097"},
        // An empty name is refused with the others: titles and era stay as they were.
        {"name empty", {{1, ""}}, "11041"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        frmCompany& w = window();
        // Read before anything is typed, as the state a refused Save has to leave behind.
        const QString before = storedState();
        click(w, QStringLiteral("Edit"));
        // A title, the era and the phone are changed in every case, one for each thing a Save
        // writes. A check that ran only after one of those writes would be caught by
        // storedState().
        w.EnglishTitleBox(1).setText(QStringLiteral("Changed"));
        w.Combo3.setListIndex(1);
        w.txtFieldData(4).setText(QStringLiteral("02-111-2222"));
        // The case's own texts go in last, over a row that would otherwise pass, so the refusal
        // can come only from them.
        for (const auto& [box, text] : c.typed)
            w.txtFieldData(box).setText(QString::fromUtf8(text));
        QString shown;
        // The answer must be waiting before the click: the message dialog is modal, and Save does
        // not return until it is closed.
        expectMessage(shown);
        click(w, QStringLiteral("Save"));
        // If no message had come, shown would still be empty and this would fail.
        EXPECT_EQ(shown, QString::fromLatin1(c.code));
        EXPECT_EQ(storedState(), before);
        // Still editing, with what was typed and the window's own controls.
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        EXPECT_EQ(w.txtFieldData(4).Text(), QStringLiteral("02-111-2222"));
        EXPECT_EQ(w.EnglishTitleBox(1).Text(), QStringLiteral("Changed"));
        EXPECT_TRUE(w.Combo3.Enabled());
        EXPECT_TRUE(w.EnglishTitleBox(1).Enabled());
        // The scripted answer has been used, so the message really came through the dialog.
        EXPECT_EQ(dialogs->pending(), 0);
        nextCase();
    }
}

// The record's own required-box test, which the window's checks run
// ahead of, still finds each required box's message on its label; boxes 43
// and 44 have none of their own (the window's checks name them).
TEST_P(CompanyWindow, EachRequiredBoxsLabelCarriesItsMessage)
{
    fillCompany();
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    // These codes can differ from those of the Save checks for the same empty box. Box 8 gives
    // 11037 here but 11038 at Save, which tells the two tests apart.
    const std::pair<int, const char*> required[] = {{1, "11041"},  {2, "11003"},  {6, "11034"},  {7, "11036"},
                                                    {8, "11037"},  {10, "11039"}, {21, "11044"}, {22, "11045"}};
    for (const auto& [box, code] : required) {
        SCOPED_TRACE(box);
        // The text is kept and put back at the end of the round, so that one required box is empty
        // at a time and the message can only be about that one.
        const QString typed = w.txtFieldData(box).Text();
        w.txtFieldData(box).setText(QString());
        QString shown;
        expectMessage(shown);
        // True means that a required box was found empty, not that the record is in order.
        EXPECT_TRUE(w.PrimaryCLS->CheckRequired());
        EXPECT_EQ(shown, QString::fromLatin1(code));
        // The message belongs in the coded dialog; a plain message box here would be a second one.
        EXPECT_TRUE(msgs.shown().empty());
        w.txtFieldData(box).setText(typed);
    }
    EXPECT_FALSE(w.lblName.Exists(43));
    EXPECT_FALSE(w.lblName.Exists(44));
}

TEST_P(CompanyWindow, TaxIdsOfThirteenAndTenDigitsAreSaved)
{
    // These two lengths are accepted, while the 12 digits of the refusal table are answered with
    // 11027.
    for (const char* taxId : {"0105551234567", "1234567890"}) {
        SCOPED_TRACE(taxId);
        fillCompany();
        frmCompany& w = window();
        click(w, QStringLiteral("Edit"));
        w.txtFieldData(2).setText(QString::fromLatin1(taxId));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_VATID")), QString::fromLatin1(taxId));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
        nextCase();
    }
}

// The bounds of a rate, a five-digit branch number and a real letter date
// are stored as typed; the branch box takes five characters.
TEST_P(CompanyWindow, RatesAtTheirBoundsBranchesAndDatesAreSaved)
{
    struct Case {
        const char* what;
        int box;
        const char* column;
        const char* typed;
    };
    // These are the counterparts of the refused values: 0 and 100 are themselves allowed, and
    // "-0.00" passes because its value is 0, sign or not. The letter date is in the Buddhist era:
    // 2567 is 2024 (2567 - 543), a leap year, so 29 February exists. Read as a plain year, 2567
    // would not be one.
    const Case cases[] = {
        {"a VAT rate of 0", 36, "VAT_AMOUNT", "0"},
        {"a VAT rate of 100", 36, "VAT_AMOUNT", "100"},
        {"a contribution rate of 0.5", 8, "PSP_RATE", "0.5"},
        {"a lowest wage of 0", 21, "PSP_LOWSALARY", "0"},
        {"a lowest wage of zero with a sign", 21, "PSP_LOWSALARY", "-0.00"},
        {"an employer rate of 100", 44, "PSP_RATE_COMPANY", "100"},
        {"a branch number of five digits", 9, "COMPANY_BRANCH", "00012"},
        {"no branch number", 9, "COMPANY_BRANCH", ""},
        {"29 February of a leap year", 24, "PND_BOOK_DATE", "29/02/2567"},
        {"no letter date", 24, "PND_BOOK_DATE", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        frmCompany& w = window();
        EXPECT_EQ(w.txtFieldData(9).MaxLength(), 5);
        click(w, QStringLiteral("Edit"));
        w.txtFieldData(c.box).setText(QString::fromUtf8(c.typed));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
        const QString stored = companyColumn(QString::fromLatin1(c.column));
        // An emptied box may be stored as Null or as empty text; both count as nothing typed, so
        // "NULL" is turned into an empty text before comparing.
        EXPECT_EQ(stored == QStringLiteral("NULL") ? QString() : stored, QString::fromUtf8(c.typed));
        nextCase();
    }
}

// The company's key reaches the record source bound: whatever it holds,
// the window shows that one row.
TEST_P(CompanyWindow, TheCompanyKeyIsBoundNotPasted)
{
    // A second row is needed: with one row alone, a condition that matched too much would go
    // unnoticed.
    run(QStringLiteral("INSERT INTO Company (COMPANY_ID, COMPANY_NAME, BRANCH) VALUES ('2', 'อื่น', 'สาขา')"));
    // The quote inside the key would end a quoted text early if the key were put into the
    // statement itself, and the rest would be read as part of the condition.
    const QString key = QStringLiteral("x' OR 'x");
    run(QStringLiteral("UPDATE Company SET COMPANY_ID = ? WHERE COMPANY_ID = '1'"), {vb::Variant(key)});
    // The window takes its key from this global as it loads, so it must match the changed row
    // before window() is called. TearDown() empties it again.
    gCompanyId = key;
    frmCompany& w = window();
    // Neither the key nor any quoted form of it stands in the statement.
    EXPECT_FALSE(gFormSQL.contains(QStringLiteral("'x"))) << gFormSQL.toStdString();
    // One record out of the two in the table: the key was compared as a whole.
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 1);
    EXPECT_EQ(w.txtFieldData(0).Text(), key);
}

TEST_P(CompanyWindow, OneSaveWritesTheRowTitlesEraAndSettings)
{
    fillCompany();
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(17).setText(QStringLiteral("สุขุมวิท"));
    w.ChkSameLineAddsTel.setValue(1);
    w.Combo3.setListIndex(1);
    w.Combo1.setListIndex(1);  // continuous paper for certificates
    w.Combo2.setListIndex(0);  // A4 for documents
    w.ThaiTitleBox(5).setText(QStringLiteral("ใบเสร็จรับเงิน/ใบกำกับภาษี"));
    click(w, QStringLiteral("Save"));
    // The prompt is read only if the assertion fails, so last() is not asked for a message when
    // there is none.
    ASSERT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR7")), QStringLiteral("สุขุมวิท"));
    EXPECT_EQ(companyColumn(QStringLiteral("IS_APPEND_ADDSTEL")), QStringLiteral("1"));
    // The era survives the row's own write.
    EXPECT_EQ(companyColumn(QStringLiteral("RunningNumber")), QStringLiteral("1"));
    EXPECT_EQ(companyColumn(QStringLiteral("Type_Paper")), QStringLiteral("1"));
    // Nobody typed this number: choosing continuous paper set the copies to 1, and Save stored it
    // with the paper.
    EXPECT_EQ(companyColumn(QStringLiteral("BiNaTiJai_Num")), QStringLiteral("1"));
    EXPECT_EQ(companyColumn(QStringLiteral("Type_Paper2")), QStringLiteral("0"));
    EXPECT_EQ(title(5), QStringLiteral("Receipt::ใบเสร็จรับเงิน/ใบกำกับภาษี"));
    // A title that was not touched comes out of the same Save as it went in.
    EXPECT_EQ(title(2), QStringLiteral("Receipt::ใบเสร็จรับเงิน"));
    // Browsing again: the single row's buttons, the window's controls off.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    EXPECT_FALSE(w.Combo1.Enabled());
    EXPECT_FALSE(w.ChkSameLineAddsTel.Enabled());
    EXPECT_FALSE(w.ThaiTitleBox(5).Enabled());

    // The tick cleared and the Buddhist era chosen again.
    click(w, QStringLiteral("Edit"));
    w.ChkSameLineAddsTel.setValue(0);
    // The list position is what gets stored as the era: 0 for the Buddhist era, 1 for the other.
    w.Combo3.setListIndex(0);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(companyColumn(QStringLiteral("IS_APPEND_ADDSTEL")), QStringLiteral("0"));
    EXPECT_EQ(companyColumn(QStringLiteral("RunningNumber")), QStringLiteral("0"));
}

TEST_P(CompanyWindow, FunctionKeysRunTheWindowsOwnStepsAsAClickDoes)
{
    fillCompany();
    frmCompany& w = window();
    // The key is held in a variable and set afresh before a press, so whatever a handler does to
    // it cannot affect the next one.
    int key = forms::vbKeyF3;
    w.KeyDown(key, 0);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_TRUE(w.Combo3.Enabled());
    EXPECT_TRUE(w.EnglishTitleBox(1).Enabled());
    // F7 checks before it writes.
    w.txtFieldData(36).setText(QString());
    // The title is changed along with the emptied VAT rate, so a write ahead of the checks would
    // show in the stored title.
    w.EnglishTitleBox(1).setText(QStringLiteral("Bill"));
    QString shown;
    expectMessage(shown);
    key = forms::vbKeyF7;
    w.KeyDown(key, 0);
    EXPECT_EQ(shown, QStringLiteral("11079"));
    EXPECT_EQ(title(1), QStringLiteral("Invoice::ใบแจ้งหนี้"));
    // And writes the titles with the row.
    w.txtFieldData(36).setText(QStringLiteral("7"));
    key = forms::vbKeyF7;
    w.KeyDown(key, 0);
    EXPECT_EQ(title(1), QStringLiteral("Bill::ใบแจ้งหนี้"));
    EXPECT_FALSE(w.Combo3.Enabled());
    // Keys of buttons the window keeps off do nothing.
    for (int off : {forms::vbKeyF2, forms::vbKeyF4, forms::vbKeyF10}) {
        // Pressed while browsing, where the matching buttons are off; the button set checked
        // afterwards shows that none of the keys began an edit.
        key = off;
        w.KeyDown(key, 0);
    }
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_P(CompanyWindow, ARefusedRowWriteKeepsTitlesAndEraAsTheyWere)
{
    fillCompany();
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    w.EnglishTitleBox(3).setText(QStringLiteral("Delivery Order"));
    w.Combo3.setListIndex(1);
    w.txtFieldData(4).setText(QStringLiteral("02-000-0000"));
    // Another installation changes the row meanwhile: the write is refused.
    run(QStringLiteral("UPDATE Company SET COMPANY_PHONE = '053-999999'"));
    // Read after the other installation's change, because that change is what must survive the
    // refused Save.
    const QString before = storedState();
    click(w, QStringLiteral("Save"));
    // A refused write is told in a plain message box, so no dialog answer is scripted here.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(storedState(), before);
    // storedState() looks at titles 1 and 5 only, so the title changed here needs its own check.
    EXPECT_EQ(title(3), QStringLiteral("Delivery Note::ใบส่งของ"));
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_TRUE(w.Combo3.Enabled());
    EXPECT_EQ(w.EnglishTitleBox(3).Text(), QStringLiteral("Delivery Order"));
}

TEST_P(CompanyWindow, AFailingTitleStatementIsToldAndNothingIsWritten)
{
    fillCompany();
    // Only updates of the titles are refused; the window can still read them and the company row
    // could be written. That makes the titles the one part of the Save that fails.
    refuse(QStringLiteral("UPDATE"), QStringLiteral("Header"), QStringLiteral("titles are locked"));
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    w.Combo3.setListIndex(1);
    w.txtFieldData(4).setText(QStringLiteral("02-000-0000"));
    const QString before = storedState();
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("titles are locked"))) << msgs.last().prompt.toStdString();
    // The phone and the era are as before too: the row, the titles and the era are stored together
    // or not at all.
    EXPECT_EQ(storedState(), before);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    // Corrected, the same Save goes through.
    allow(QStringLiteral("UPDATE"), QStringLiteral("Header"));
    // Nothing is typed again, so what gets stored now was kept in the window through the failed
    // attempt.
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_PHONE")), QStringLiteral("02-000-0000"));
    EXPECT_EQ(companyColumn(QStringLiteral("RunningNumber")), QStringLiteral("1"));
}

TEST_P(CompanyWindow, ApostrophesInTitlesAndTheCompanyKeyAreText)
{
    // The doubled quote is SQL's way to write one apostrophe, so the stored key is O'Neil, the
    // same text as gCompanyId below.
    run(QStringLiteral("UPDATE Company SET COMPANY_ID = 'O''Neil'"));
    gCompanyId = QStringLiteral("O'Neil");
    // fillCompany() has no condition on the key, so it fills the row under its new key as well.
    fillCompany();
    frmCompany& w = window();
    ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("O'Neil"));
    click(w, QStringLiteral("Edit"));
    w.EnglishTitleBox(2).setText(QStringLiteral("Customer's Receipt"));
    w.ThaiTitleBox(2).setText(QStringLiteral("ใบเสร็จ' OR '1'='1"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(title(2), QStringLiteral("Customer's Receipt::ใบเสร็จ' OR '1'='1"));
    // Had the quotes in the Thai text been read as SQL, the update could have reached other rows;
    // title 1 shows that it did not.
    EXPECT_EQ(title(1), QStringLiteral("Invoice::ใบแจ้งหนี้"));
    // The first window goes here, so w must not be used after this; the new window has to read the
    // titles from the database.
    nextCase();
    frmCompany& again = window();
    EXPECT_EQ(again.EnglishTitleBox(2).Text(), QStringLiteral("Customer's Receipt"));
    EXPECT_EQ(again.ThaiTitleBox(2).Text(), QStringLiteral("ใบเสร็จ' OR '1'='1"));
}

TEST_P(CompanyWindow, CancelPutsBackWhatIsStored)
{
    fillCompany();
    // The copies are set to 5 because choosing continuous paper turns them into 1, so Cancel has
    // something to put back. The flag is Null to show that it loads as unticked.
    run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = '5', IS_APPEND_ADDSTEL = NULL"));
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(4).setText(QStringLiteral("02-000-0000"));
    w.EnglishTitleBox(1).setText(QStringLiteral("Bill"));
    w.ThaiTitleBox(6).setText(QStringLiteral("ใบส่งสินค้า"));
    w.Combo3.setListIndex(1);
    w.Combo1.setListIndex(1);
    w.Combo2.setListIndex(1);
    w.ChkSameLineAddsTel.setValue(1);
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.txtFieldData(4).Text(), QString());
    EXPECT_EQ(w.EnglishTitleBox(1).Text(), QStringLiteral("Invoice"));
    EXPECT_EQ(w.ThaiTitleBox(6).Text(), QStringLiteral("ใบส่งของ"));
    EXPECT_EQ(w.Combo3.Text(), QStringLiteral("พ.ศ"));
    EXPECT_EQ(w.Combo1.Text(), QStringLiteral("A4"));
    EXPECT_EQ(w.Combo2.Text(), QStringLiteral("A4"));
    // Cancel restores the stored count, not the 1 that continuous paper had put there nor the 3
    // that A4 falls back to.
    EXPECT_EQ(w.txtFieldData(37).Text(), QStringLiteral("5"));
    // An empty flag is no tick.
    EXPECT_EQ(w.ChkSameLineAddsTel.Value(), 0);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    EXPECT_FALSE(w.Combo1.Enabled());
    EXPECT_FALSE(w.txtFieldData(37).Enabled());
    EXPECT_FALSE(w.EnglishTitleBox(1).Enabled());

    // After a Save, Cancel returns to what that Save stored.
    click(w, QStringLiteral("Edit"));
    w.EnglishTitleBox(1).setText(QStringLiteral("Bill"));
    w.Combo3.setListIndex(1);
    click(w, QStringLiteral("Save"));
    click(w, QStringLiteral("Edit"));
    w.EnglishTitleBox(1).setText(QStringLiteral("Account"));
    w.Combo3.setListIndex(0);
    click(w, QStringLiteral("Cancel"));
    // The title goes back to "Bill" from the last Save, not to the "Invoice" the window first
    // loaded: a Save renews what Cancel returns to.
    EXPECT_EQ(w.EnglishTitleBox(1).Text(), QStringLiteral("Bill"));
    EXPECT_EQ(w.Combo3.Text(), QStringLiteral("ค.ศ"));
    EXPECT_EQ(title(1), QStringLiteral("Bill::ใบแจ้งหนี้"));
    EXPECT_EQ(companyColumn(QStringLiteral("RunningNumber")), QStringLiteral("1"));
}

TEST_P(CompanyWindow, CertificatePaperDecidesTheCopies)
{
    struct Case {
        const char* what;
        const char* storedCopies;
        const char* storedPaper;
        int choose;          // -1: leave the list
        const char* typed;   // copies typed before the document paper is changed
        const char* shown;
        bool enabled;
    };
    // Continuous paper means one copy and a closed box. On A4 the count is at least 3: a stored 1
    // or a text such as "many" becomes 3, and a stored 5 stays. When the document paper changes, a
    // typed 6 is kept, but a typed 2 is too low and gives way to the stored 4.
    const Case cases[] = {
        {"A4 with 5 copies", "5", "0", -1, nullptr, "5", true},
        {"A4 chosen after one copy on continuous paper", "1", "1", 0, nullptr, "3", true},
        {"A4 with a number that is none", "many", "0", -1, nullptr, "3", true},
        {"continuous paper chosen", "5", "0", 1, nullptr, "1", false},
        {"typed copies stay when the document paper changes", "3", "0", -1, "6", "6", true},
        {"typed copies below 3 do not", "4", "0", -1, "2", "4", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = ?, Type_Paper = ?"),
            {QString::fromUtf8(c.storedCopies), QString::fromUtf8(c.storedPaper)});
        frmCompany& w = window();
        click(w, QStringLiteral("Edit"));
        // Choosing from the list is skipped for -1, so those cases show what loading and Edit
        // alone make of the stored values.
        if (c.choose >= 0)
            w.Combo1.setListIndex(c.choose);
        if (c.typed) {
            w.txtFieldData(37).setText(QString::fromLatin1(c.typed));
            // Changing the document paper after the typing is the step under test, as it must not
            // wipe out a count that is allowed.
            w.Combo2.setListIndex(1);
        }
        EXPECT_EQ(w.txtFieldData(37).Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w.txtFieldData(37).Enabled(), c.enabled);
        EXPECT_EQ(w.UpDown1.Enabled(), c.enabled);
        nextCase();
    }
}

TEST_P(CompanyWindow, TheDateButtonFillsTheLettersDateInTheBuddhistEra)
{
    fillCompany();
    frmCompany& w = window();
    click(w, QStringLiteral("Edit"));
    // The picker is modal, so its script has to be in place before the button is clicked.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        month.MonthView1.setValue(vb::Date::fromParts(2009, 3, 5));
        month.MonthView1.DblClick();
    });
    w.cmdListCompType(24).Click();
    // 5 March 2009 becomes 05/03/2552: day first, two digits for day and month, and 543 added to
    // the year.
    EXPECT_EQ(w.txtFieldData(24).Text(), QStringLiteral("05/03/2552"));
    // Closed without a pick: the box keeps its date.
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.cmdListCompType(24).Click();
    EXPECT_EQ(w.txtFieldData(24).Text(), QStringLiteral("05/03/2552"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(companyColumn(QStringLiteral("PND_BOOK_DATE")), QStringLiteral("05/03/2552"));
}

TEST_P(CompanyWindow, ClosingWhileEditingAsksAndNoKeepsTheTyping)
{
    fillCompany();
    frmCompany& w = window();
    w.Show();
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(17).setText(QStringLiteral("สุขุมวิท"));
    // Read through the same helper as the final check, so it matches whether the column holds a
    // text or Null.
    const QString before = companyColumn(QStringLiteral("COMPANY_ADDR7"));
    // The answer is set before closing, since the question is asked and answered inside close().
    msgs.answer(vb::vbNo);
    // Closing the top-level Qt window takes the way of a user's close, where the window can still
    // refuse to go. After No it stays loaded and editing.
    forms::qtWidget(w)->window()->close();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่"));
    EXPECT_TRUE(w.IsLoaded());
    EXPECT_TRUE(w.PrimaryCLS->IsEditRec());
    EXPECT_EQ(w.txtFieldData(17).Text(), QStringLiteral("สุขุมวิท"));
    // Yes closes the window; the row stays as stored.
    msgs.answer(vb::vbYes);
    forms::qtWidget(w)->window()->close();
    EXPECT_FALSE(w.IsLoaded());
    forms::FormRegistry::instance().collect();
    EXPECT_EQ(companyColumn(QStringLiteral("COMPANY_ADDR7")), before);
}

// The engines are supplied once for the whole suite. Google Test pairs them with the tests when
// the program starts, so the test below is run on them too, although it comes later.
INSTANTIATE_TEST_SUITE_P(Engines, CompanyWindow, bothEngines(), engineCaseName);

// A refused Save brings the box it refused into view: its tab shown and
// the focus in it, wherever the user was.
TEST_P(CompanyWindow, ARefusedSaveShowsTheRefusedBoxOnItsTab)
{
    // Box 9 stands outside the tabs, so its case expects the tab the user was on to stay.
    const struct {
        const char* what;
        int box;
        const char* typed;
        const char* code;
        int tab;  // -1: above the tabs, the tab shown stays
    } cases[] = {
        {"a social-security account with letters", 6, "12AB", "11035", 1},
        {"no VAT rate", 36, "", "11079", 2},
        {"a branch number of six digits", 9, "000012", "11096", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fillCompany();
        frmCompany& w = window();
        w.Show();
        // Qt gives keyboard focus to a widget only in the active window; without this, there might
        // be no focus widget to send the key to.
        QApplication::setActiveWindow(forms::qtWidget(w)->window());
        click(w, QStringLiteral("Edit"));
        w.txtFieldData(c.box).setText(QString::fromUtf8(c.typed));
        // The user on the tab of the document titles, typing a title.
        w.SSTab1.setTab(5);
        // The focus starts in a title box on another tab, far from the refused box, so it cannot
        // end up in the right place by chance.
        w.EnglishTitleBox(1).SetFocus();
        QApplication::processEvents();
        QString shown;
        expectMessage(shown);
        // A real key event goes to the focused widget, so this also covers the way from a box to
        // the window's key handling, which a direct KeyDown call skips.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
        QApplication::processEvents();
        EXPECT_EQ(shown, QString::fromLatin1(c.code));
        EXPECT_EQ(w.SSTab1.Tab(), c.tab < 0 ? 5 : c.tab);
        // The focus the window gives back as the message closes.
        EXPECT_EQ(forms::qtWidget(w)->window()->focusWidget(), forms::qtWidget(w.txtFieldData(c.box)));
        // The refused text stays for correcting. The six digits of the branch number are still
        // there too: setText() is not cut at the box's limit of five, which is how the Save check
        // gets to see them.
        EXPECT_EQ(w.txtFieldData(c.box).Text(), QString::fromUtf8(c.typed));
        EXPECT_EQ(dialogs->pending(), 0);
        nextCase();
    }
}
