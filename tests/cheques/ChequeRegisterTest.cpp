// The cheque register: its keys, the template list, the words that follow
// the amount, the A/C payee rule, the Save checks and refusals, the dates
// it stores, the payee list and the calendar.
#include "ChequeWindowTestSupport.h"

#include "cheques/windows/frmCheque.h"
#include "core/lookup/frmListView.h"
#include "core/lookup/frmMonth.h"
#include "core/record/RecordToolbar.h"
#include "core/values/Money.h"
#include "platform/forms/ListBox.h"
#include "platform/vb/Date.h"

#include <QDate>

namespace {

using chequewindows::ChequeWindowFixture;
using chequewindows::key;
using recordtest::click;
using recordtest::enabledButtons;

// Two templates, so the list has 0001 at position 0 and 0002 at position 1. The tests choose by
// these positions.
struct ChequeRegister : chequewindows::EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        storeTemplate(QStringLiteral("0002"), QStringLiteral("ธนาคาร ข"), QStringLiteral("1"));
    }

    // Add, then a payee and an amount: a cheque Save takes.
    static void addCheque(frmCheque& w, const QString& payee = QStringLiteral("บริษัท ก จำกัด"),
                          const QString& amount = QStringLiteral("1500"))
    {
        // Add has to come first, because it fills in the date and the key. The cheque is left
        // unsaved in Adding mode for the test to change or save.
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmCheque::PayeeBox).setText(payee);
        w.txtFieldData(frmCheque::AmountBox).setText(amount);
    }
    // Gives the first matching row, its columns joined by a bar, so "ChequePayee, ChequeCross" may
    // read 1|1. Both arguments go into the SQL as they are, which allows a list of columns.
    static QString stored(const QString& column, const QString& id)
    {
        const QStringList found =
            rows(QStringLiteral("SELECT %1 FROM Cheque WHERE ChequeID = '%2'").arg(column, id));
        // A missing row gives a text of its own, so it is not mistaken for a row whose column is
        // empty.
        return found.isEmpty() ? QStringLiteral("<none>") : found.first();
    }
    // Today as the register stores it: day and month in two digits and the Buddhist year, which is
    // 543 ahead. 5 January 2024 becomes 05/01/2567.
    static QString todayStored()
    {
        const QDate d = QDate::currentDate();
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year() + 543);
    }
};

TEST_P(ChequeRegister, AnEmptyRegisterOffersAddAndExitAndTheFirstTemplate)
{
    frmCheque& w = window<frmCheque>();
    EXPECT_EQ(w.Caption().contains(QStringLiteral("รายการพิมพ์เช็ค")), true) << w.Caption().toStdString();
    // The two numbers are the buttons still enabled, Add and Exit; with no cheque there is nothing
    // to move to, edit, delete or print.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
    ASSERT_EQ(w.CboField(frmCheque::TemplateBox).ListCount(), 2);
    EXPECT_EQ(w.CboField(frmCheque::TemplateBox).Text(), QStringLiteral("ธนาคาร ก"));
    // Each entry carries its template's key as a number, so 0002 is held as 2.
    EXPECT_EQ(w.CboField(frmCheque::TemplateBox).ItemData(1), 2);
    // The list and the tick boxes open up only while a cheque is being added or edited.
    EXPECT_FALSE(w.CboField(frmCheque::TemplateBox).Enabled());
    EXPECT_FALSE(w.ChkField(frmCheque::PayeeOnlyBox).Enabled());
}

// The next key is the largest one plus 1, padded to four digits. Gaps are not filled: with 0001
// and 0007 stored it is 0008. After 9999 the key grows to 10000 and is not cut.
TEST_P(ChequeRegister, ANewChequeTakesTheNextKeyInTheFourDigitForm)
{
    struct Case {
        const char* what;
        QStringList stored;
        const char* next;
    };
    const Case cases[] = {
        {"the first cheque", {}, "0001"},
        {"after the largest", {"0001", "0007"}, "0008"},
        {"past four digits", {"9999"}, "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // The cheque saved by the case before would otherwise count towards this case's largest
        // key.
        run(QStringLiteral("DELETE FROM Cheque"));
        for (const QString& id : c.stored)
            storeCheque(id, QStringLiteral("01/03/2567"), QStringLiteral("x"), QStringLiteral("1"),
                        QStringLiteral("0001"));
        frmCheque& w = window<frmCheque>();
        addCheque(w);
        EXPECT_EQ(w.txtFieldData(frmCheque::KeyBox).Text(), QString::fromLatin1(c.next));
        // The key is given by the register, so the user cannot type into its box.
        EXPECT_FALSE(w.txtFieldData(frmCheque::KeyBox).Enabled());
        EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), todayStored());
        click(w, key(RecordAction::Save));
        EXPECT_EQ(stored(QStringLiteral("ChequePay"), QString::fromLatin1(c.next)), QStringLiteral("บริษัท ก จำกัด"));
    }
}

// The key shown at Add is only a proposal. Save looks again and moves on when the key has been
// taken, so two users adding at once do not overwrite each other.
TEST_P(ChequeRegister, ANewChequeTakesItsKeyAgainWhenAnotherWasSavedSinceAdd)
{
    storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("x"), QStringLiteral("1"),
                QStringLiteral("0001"));
    frmCheque& w = window<frmCheque>();
    addCheque(w);
    ASSERT_EQ(w.txtFieldData(frmCheque::KeyBox).Text(), QStringLiteral("0002"));
    // Another installation saves 0002 meanwhile.
    storeCheque(QStringLiteral("0002"), QStringLiteral("02/03/2567"), QStringLiteral("y"), QStringLiteral("2"),
                QStringLiteral("0001"));
    click(w, key(RecordAction::Save));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // 0002 went to the other cheque, so this one is saved as 0003 and the box shows the key really
    // used.
    EXPECT_EQ(w.txtFieldData(frmCheque::KeyBox).Text(), QStringLiteral("0003"));
    EXPECT_EQ(stored(QStringLiteral("ChequePay"), QStringLiteral("0003")), QStringLiteral("บริษัท ก จำกัด"));
    // The other user's row must come through untouched.
    EXPECT_EQ(stored(QStringLiteral("ChequePay"), QStringLiteral("0002")), QStringLiteral("y"));

    // An edited cheque keeps its key.
    click(w, key(RecordAction::Edit));
    w.txtFieldData(frmCheque::PayeeBox).setText(QStringLiteral("บริษัท ข"));
    click(w, key(RecordAction::Save));
    EXPECT_EQ(w.txtFieldData(frmCheque::KeyBox).Text(), QStringLiteral("0003"));
    EXPECT_EQ(stored(QStringLiteral("ChequePay"), QStringLiteral("0003")), QStringLiteral("บริษัท ข"));
    // Three rows and no fourth: the edit rewrote 0003 and did not add a cheque.
    EXPECT_EQ(rows(QStringLiteral("SELECT ChequeID FROM Cheque ORDER BY ChequeID")),
              (QStringList{"0001", "0002", "0003"}));
}

// The rule runs whenever the payee-only box changes: ticking it ticks the crossing and locks it,
// unticking clears and frees it. Edit, Cancel and Add each set the boxes again, so the rule has to
// hold after every one of them.
TEST_P(ChequeRegister, APayeeOnlyChequeIsAlwaysCrossed)
{
    frmCheque& w = window<frmCheque>();
    addCheque(w);
    forms::CheckBox& payeeOnly = w.ChkField(frmCheque::PayeeOnlyBox);
    forms::CheckBox& cross = w.ChkField(frmCheque::CrossBox);
    EXPECT_TRUE(cross.Enabled());
    payeeOnly.setValue(1);
    EXPECT_EQ(cross.Value(), 1);
    EXPECT_FALSE(cross.Enabled());
    payeeOnly.setValue(0);
    EXPECT_EQ(cross.Value(), 0);
    EXPECT_TRUE(cross.Enabled());
    payeeOnly.setValue(1);
    click(w, key(RecordAction::Save));
    // Both ticks are stored, so a reader of the row need not know the rule to see that the cheque
    // is crossed.
    EXPECT_EQ(stored(QStringLiteral("ChequePayee, ChequeCross"), QStringLiteral("0001")), QStringLiteral("1|1"));
    EXPECT_EQ(cross.Value(), 1);
    EXPECT_FALSE(cross.Enabled());

    click(w, key(RecordAction::Edit));
    EXPECT_EQ(cross.Value(), 1);
    EXPECT_FALSE(cross.Enabled()) << "Edit enables the boxes, the rule locks the crossing again";
    // Unticking during Edit frees the crossing at once, before anything is saved.
    payeeOnly.setValue(0);
    EXPECT_TRUE(cross.Enabled());
    click(w, key(RecordAction::Cancel));
    // Cancel reads the stored 1 and 1 back over the unticked boxes.
    EXPECT_EQ(payeeOnly.Value(), 1);
    EXPECT_EQ(cross.Value(), 1);

    // Add clears the three ticks.
    click(w, key(RecordAction::Add));
    EXPECT_EQ(payeeOnly.Value(), 0);
    EXPECT_EQ(cross.Value(), 0);
    EXPECT_EQ(w.ChkField(frmCheque::BearerBox).Value(), 0);
    // The cheque shown before Add was payee-only with its crossing locked; that lock must not
    // carry over to the new one.
    EXPECT_TRUE(cross.Enabled());
}

// The words are worked out again when the amount or the language changes while a cheque is being
// entered. What was saved is shown as stored.
TEST_P(ChequeRegister, TheWordsFollowTheAmountInThaiOrEnglish)
{
    frmCheque& w = window<frmCheque>();
    addCheque(w, QStringLiteral("บริษัท ก"), QStringLiteral("1500"));
    forms::TextBox& words = w.txtFieldData(frmCheque::WordsBox);
    EXPECT_EQ(words.Text(), QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน"));
    w.ChkField(frmCheque::EnglishBox).setValue(1);
    EXPECT_EQ(words.Text(), QStringLiteral("One Thousand Five Hundred Only"));
    w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("1,500.50"));
    // The part after the point is written in hundredths: 1,500.50 ends in "And 50/100", while a
    // whole amount ends in "Only".
    EXPECT_EQ(words.Text(), QStringLiteral("One Thousand Five Hundred And 50/100"));
    // Letters leave the words as they are; the language box then tells.
    w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("1,500.50x"));
    EXPECT_EQ(words.Text(), QStringLiteral("One Thousand Five Hundred And 50/100"));
    w.ChkField(frmCheque::EnglishBox).setValue(0);
    // Changing the language works the words out from the amount as it stands. As that is not a
    // number, the error text appears, in the language chosen.
    EXPECT_EQ(words.Text(), QStringLiteral("ใส่จำนวนเงินไม่ถูกต้อง.."));
    w.ChkField(frmCheque::EnglishBox).setValue(1);
    EXPECT_EQ(words.Text(), QStringLiteral("Incorrect amount.."));

    w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("1500"));
    click(w, key(RecordAction::Save));
    // The language is stored beside the words, as 1 for English, so that the box can be set again
    // when the cheque is shown.
    EXPECT_EQ(stored(QStringLiteral("ChequeAmountText, ChequeAmountTextFont"), QStringLiteral("0001")),
              QStringLiteral("One Thousand Five Hundred Only|1"));

    // Browsing, nothing rewrites the stored words.
    storeCheque(QStringLiteral("0002"), QStringLiteral("01/03/2567"), QStringLiteral("x"), QStringLiteral("200"),
                QStringLiteral("0001"));
    // The row was stored behind the window's back, so it must read its records again before it can
    // move to it.
    w.PrimaryCLS->Requery();
    click(w, key(RecordAction::LastRecord));
    // This row has an amount of 200 and no words. An empty box shows that moving to a cheque does
    // not work them out.
    EXPECT_EQ(words.Text(), QString());

    // Add keeps the language of the cheque shown.
    click(w, key(RecordAction::FirstRecord));
    EXPECT_EQ(w.ChkField(frmCheque::EnglishBox).Value(), 1);
    click(w, key(RecordAction::Add));
    EXPECT_EQ(w.ChkField(frmCheque::EnglishBox).Value(), 1);
    // The words come out in English although the box was not touched after Add, so the kept
    // language is really used and not only shown.
    w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("2"));
    EXPECT_EQ(words.Text(), QStringLiteral("Two Only"));
}

// Save treats empty words and either language's error text as not filled in, and writes what the
// amount gives. Other words are kept, even when they differ from the amount's.
TEST_P(ChequeRegister, WordsLeftEmptyOrAsAnErrorAreFilledFromTheAmountAtSave)
{
    struct Case {
        const char* typedWords;  // over what the amount gave
        bool english;
        const char* stored;
    };
    const Case cases[] = {
        {"", false, "สิบสองบาทถ้วน"},
        {"ใส่จำนวนเงินไม่ถูกต้อง..", false, "สิบสองบาทถ้วน"},
        {"Incorrect amount..", true, "Twelve Only"},
        {"สิบสองบาทถ้วนเท่านั้น", false, "สิบสองบาทถ้วนเท่านั้น"},  // the user's own words stay
    };
    // The cheques stay stored from case to case, so the nth case saves under key n: 0001, then
    // 0002 and so on.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedWords);
        forget();
        frmCheque& w = window<frmCheque>();
        addCheque(w, QStringLiteral("บริษัท ก"), QStringLiteral("12"));
        w.ChkField(frmCheque::EnglishBox).setValue(c.english ? 1 : 0);
        // Typed last, because setting the amount or the language would write over it.
        w.txtFieldData(frmCheque::WordsBox).setText(QString::fromUtf8(c.typedWords));
        click(w, key(RecordAction::Save));
        const QString id = QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(stored(QStringLiteral("ChequeAmountText"), id), QString::fromUtf8(c.stored));
    }
}

// One refusal to provoke. Exactly one of message and code is set, and it decides whether a plain
// message box or a coded message is expected.
struct RefusalCase {
    const char* what;
    const char* payee;
    const char* amount;
    const char* date;      // nullptr: today's, as Add puts it
    bool noTemplates;
    const char* message;   // a message box's text, or
    const char* code;      // a coded message
};

// Every case is tried with the button and with F7, as both have to pass the same checks. Zero and
// negative amounts get the code that letters get, 11083; an impossible date, an empty one and
// letters all get 11084.
TEST_P(ChequeRegister, SaveRefusesAChequeWithoutPayeeAmountDateOrTemplate)
{
    const RefusalCase cases[] = {
        {"no payee", "", "1500", nullptr, false, "กรุณา ใส่ชื่อผู้รับเงิน", nullptr},
        {"no amount", "บริษัท ก", "", nullptr, false, "กรุณา ใส่จำนวนเงิน", nullptr},
        {"an amount of letters", "บริษัท ก", "abc", nullptr, false, nullptr, "11083"},
        {"an amount of 0", "บริษัท ก", "0.00", nullptr, false, nullptr, "11083"},
        {"a negative amount", "บริษัท ก", "-10", nullptr, false, nullptr, "11083"},
        {"no day 31 in February", "บริษัท ก", "1500", "31/02/2567", false, nullptr, "11084"},
        {"no date", "บริษัท ก", "1500", "", false, nullptr, "11084"},
        {"a date of letters", "บริษัท ก", "1500", "พรุ่งนี้", false, nullptr, "11084"},
        {"no template", "บริษัท ก", "1500", nullptr, true, nullptr, "11085"},
    };
    for (const RefusalCase& c : cases) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (byKey ? ", F7" : ", the button"));
            forget();
            // Emptied before the window is asked for, so that its list is filled from a table with
            // no templates.
            if (c.noTemplates)
                run(QStringLiteral("DELETE FROM Bank"));
            frmCheque& w = window<frmCheque>();
            addCheque(w, QString::fromUtf8(c.payee), QString::fromUtf8(c.amount));
            if (c.date)
                w.txtFieldData(frmCheque::DateBox).setText(QString::fromUtf8(c.date));
            // Read back from the box, since in most cases it holds the date Add put there and not
            // one from the table.
            const QString typedDate = w.txtFieldData(frmCheque::DateBox).Text();
            QStringList codes;
            // Set up only for the coded cases; in the others the refusal must arrive as a message
            // box.
            if (c.code)
                expectMessages(codes);
            if (byKey)
                press(w, Qt::Key_F7);
            else
                click(w, key(RecordAction::Save));
            if (c.message) {
                ASSERT_EQ(msgs.shown().size(), 1u);
                EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.message));
                EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
                EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
            } else {
                EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
                // A coded message must not come with a plain box as well.
                EXPECT_TRUE(msgs.shown().empty());
            }
            // Nothing written; the window keeps its mode and what was typed.
            EXPECT_EQ(rows(QStringLiteral("SELECT ChequeID FROM Cheque")), QStringList());
            // Still Adding, so the user can correct the one field and save again.
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            EXPECT_EQ(w.txtFieldData(frmCheque::AmountBox).Text(), QString::fromUtf8(c.amount));
            EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), typedDate);
            // The tables last for the whole test, so the template has to be put back or the later
            // passes would be refused for the lack of it.
            if (c.noTemplates)
                run(QStringLiteral("INSERT INTO Bank (BankID, BankName) VALUES ('0001', 'ธนาคาร ก')"));
        }
    }
}

// Here the cheque passes the checks of Save and the database itself turns the INSERT down. The
// user must see its reason and lose nothing typed.
TEST_P(ChequeRegister, ARefusedWriteIsShownAndKeepsTheTyping)
{
    refuse(QStringLiteral("INSERT"), QStringLiteral("Cheque"), QStringLiteral("refused"));
    frmCheque& w = window<frmCheque>();
    addCheque(w, QStringLiteral("บริษัท ก"), QStringLiteral("1500"));
    w.txtFieldData(frmCheque::DateBox).setText(QStringLiteral("5/1/2567"));
    click(w, key(RecordAction::Save));
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("refused"))) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.txtFieldData(frmCheque::PayeeBox).Text(), QStringLiteral("บริษัท ก"));
    // The amount as typed, shown in the amount box's format.
    EXPECT_EQ(Money::parse(w.txtFieldData(frmCheque::AmountBox).Text()), Money::fromWhole(1500));
    // The date was already padded for storing when the write failed, so the box shows 05/01/2567
    // for the typed 5/1/2567.
    EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), QStringLiteral("05/01/2567"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ChequeID FROM Cheque")), QStringList());
}

// A Gregorian year is turned into the Buddhist one, 2024 + 543 = 2567, while 2567 is kept as it
// is. Strokes and hyphens are both taken.
TEST_P(ChequeRegister, ADateIsStoredPaddedWithTheBuddhistYearAndTheTemplateKeyInFourDigits)
{
    struct Case {
        const char* typed;
        const char* stored;
    };
    const Case cases[] = {
        {"5/1/2567", "05/01/2567"},
        {"5-1-2567", "05/01/2567"},
        {"5/1/2024", "05/01/2567"},
        {"25/12/2567", "25/12/2567"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forget();
        frmCheque& w = window<frmCheque>();
        addCheque(w, QStringLiteral("บริษัท ก"), QStringLiteral("1,500.00"));
        w.txtFieldData(frmCheque::DateBox).setText(QString::fromUtf8(c.typed));
        // Position 1 is the template with key 0002. The entry holds the number 2, so the stored
        // 0002 shows that the zeros are put back.
        w.CboField(frmCheque::TemplateBox).setListIndex(1);
        click(w, key(RecordAction::Save));
        const QString id = QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'));
        EXPECT_EQ(stored(QStringLiteral("ChequeDate, ChequeBank"), id),
                  QString::fromUtf8(c.stored) + QStringLiteral("|0002"));
        // After Save the window shows the date as it was stored, not as it was typed.
        EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), QString::fromUtf8(c.stored));
        EXPECT_EQ(w.txtFieldData(frmCheque::AmountBox).Text(), QStringLiteral("1,500.00"));
        // Doubling in SQL shows that the amount went in as a number, without its comma: 1500 * 2
        // is 3000.
        EXPECT_EQ(rows(QStringLiteral("SELECT ChequeAmount * 2 FROM Cheque WHERE ChequeID = '%1'").arg(id)),
                  QStringList{"3000"});
    }
}

// Moving to a cheque selects its template in the list. When that template is gone the list stays
// where it was, so what it shows then depends on the cheque shown before.
TEST_P(ChequeRegister, TheTemplateListFollowsTheChequeShownAndAddKeepsIt)
{
    storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("x"), QStringLiteral("1"),
                QStringLiteral("0002"));
    storeCheque(QStringLiteral("0002"), QStringLiteral("02/03/2567"), QStringLiteral("y"), QStringLiteral("2"),
                QStringLiteral("0001"));
    storeCheque(QStringLiteral("0003"), QStringLiteral("03/03/2567"), QStringLiteral("z"), QStringLiteral("3"),
                QStringLiteral("0009"));  // a template deleted since
    frmCheque& w = window<frmCheque>();
    forms::ComboBox& list = w.CboField(frmCheque::TemplateBox);
    EXPECT_EQ(list.Text(), QStringLiteral("ธนาคาร ข"));
    struct Step {
        RecordAction action;
        const char* shown;
    };
    // Cheque 0003 is reached twice: from 0002 the list stays on the first template, and from 0001
    // it stays on the second.
    const Step steps[] = {
        {RecordAction::NextRecord, "ธนาคาร ก"},
        {RecordAction::NextRecord, "ธนาคาร ก"},  // no such template: the list stays
        {RecordAction::FirstRecord, "ธนาคาร ข"},
        {RecordAction::LastRecord, "ธนาคาร ข"},
        {RecordAction::PreviousRecord, "ธนาคาร ก"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(key(s.action).toStdString());
        click(w, key(s.action));
        EXPECT_EQ(list.Text(), QString::fromUtf8(s.shown));
    }
    click(w, key(RecordAction::Add));
    EXPECT_EQ(list.Text(), QStringLiteral("ธนาคาร ก"));
    // Moved to the other template on purpose; otherwise Cancel would have nothing to put back.
    list.setListIndex(1);
    click(w, key(RecordAction::Cancel));
    EXPECT_EQ(list.Text(), QStringLiteral("ธนาคาร ก")) << "Cancel shows the shown cheque's template again";
}

// The id is compared as a number, so 2 and 0002 choose the same entry. A number that no entry has
// leaves the choice alone, while an empty id or letters go to the first entry.
TEST_P(ChequeRegister, SelectItemDataPicksByTheIdAsANumber)
{
    frmCheque& w = window<frmCheque>();
    forms::ComboBox& list = w.CboField(frmCheque::TemplateBox);
    struct Case {
        const char* id;
        int before;
        int after;
    };
    const Case cases[] = {
        {"0002", 0, 1}, {"2", 0, 1}, {"0001", 1, 0},
        {"", 1, 0}, {"abc", 1, 0}, {"99999", 1, 0},  // no number: the first entry
        {"0009", 1, 1},                              // no match: as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The start is the other entry wherever a move is expected, so a call that did nothing
        // would fail.
        list.setListIndex(c.before);
        frmCheque::SelectItemData(list, QString::fromLatin1(c.id));
        EXPECT_EQ(list.ListIndex(), c.after);
    }
}

// The same payee is stored on two cheques, and the list must offer the name once.
TEST_P(ChequeRegister, ThePayeeListOffersEarlierPayeesAndACloseLeavesTheBox)
{
    storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("นาย ข"), QStringLiteral("1"),
                QStringLiteral("0001"));
    storeCheque(QStringLiteral("0002"), QStringLiteral("02/03/2567"), QStringLiteral("บริษัท ก"),
                QStringLiteral("2"), QStringLiteral("0001"));
    storeCheque(QStringLiteral("0003"), QStringLiteral("03/03/2567"), QStringLiteral("นาย ข"), QStringLiteral("3"),
                QStringLiteral("0001"));
    frmCheque& w = window<frmCheque>();
    click(w, key(RecordAction::Add));
    QStringList listed;
    // The dialog is modal, so its part is set up before the button is clicked. The click returns
    // after the handler has run, and the captured list is then filled.
    dialogs->modal(QStringLiteral("frmListView"), [&listed](forms::Form& form) {
        auto& f = static_cast<frmListView&>(form);
        // List items are counted from 1, so ListItems(2) below is the second payee.
        for (int i = 1; i <= f.ListView1.ListItemCount(); ++i)
            listed << f.ListView1.ListItems(i).Text();
        f.ListView1.ListItems(2).setSelected(true);
        f.ListView1.DblClick();
    });
    w.CmdField(frmCheque::PayeeListButton).Click();
    EXPECT_EQ(listed, (QStringList{"นาย ข", "บริษัท ก"}));
    EXPECT_EQ(w.txtFieldData(frmCheque::PayeeBox).Text(), QStringLiteral("บริษัท ก"));

    // Closed without a choice, so the payee taken the first time must stay in the box.
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& f) { forms::Unload(f); });
    w.CmdField(frmCheque::PayeeListButton).Click();
    EXPECT_EQ(w.txtFieldData(frmCheque::PayeeBox).Text(), QStringLiteral("บริษัท ก"));
}

TEST_P(ChequeRegister, TheCalendarWritesTheBuddhistYearAndEscLeavesTheDate)
{
    frmCheque& w = window<frmCheque>();
    click(w, key(RecordAction::Add));
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        // The calendar works in Gregorian years, so 2024 goes in and the box must show 2567.
        month.MonthView1.setValue(vb::Date::fromParts(2024, 1, 5));
        month.MonthView1.DblClick();
    });
    w.CmdField(frmCheque::CalendarButton).Click();
    EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), QStringLiteral("05/01/2567"));
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.CmdField(frmCheque::CalendarButton).Click();
    // The date from the first opening is still there, so a calendar closed without a choice writes
    // nothing.
    EXPECT_EQ(w.txtFieldData(frmCheque::DateBox).Text(), QStringLiteral("05/01/2567"));
}

// printRequest() hands over what the window shows: the texts of its boxes and the three ticks as
// marks. No template or printer is needed to check it.
TEST_P(ChequeRegister, PrintingTakesTheChequeAsShown)
{
    storeCheque(QStringLiteral("0001"), QStringLiteral("05/01/2567"), QStringLiteral("บริษัท ก"),
                QStringLiteral("1500"), QStringLiteral("0002"));
    // storeCheque sets neither the ticks nor the words, so they are added here before the window
    // reads the row.
    run(QStringLiteral("UPDATE Cheque SET ChequeBearer = '1', ChequePayee = '1', ChequeCross = '1', "
                       "ChequeAmountText = 'หนึ่งพันห้าร้อยบาทถ้วน'"));
    frmCheque& w = window<frmCheque>();
    const ChequePrintRequest request = w.printRequest();
    EXPECT_EQ(request.dateText, QStringLiteral("05/01/2567"));
    EXPECT_EQ(request.payText, QStringLiteral("บริษัท ก"));
    // The row holds 1500; the request carries it in the amount box's format, as it will be
    // printed.
    EXPECT_EQ(request.amountText, QStringLiteral("1,500.00"));
    EXPECT_EQ(request.wordsText, QStringLiteral("หนึ่งพันห้าร้อยบาทถ้วน"));
    EXPECT_TRUE(request.marks.bearerStruck);
    EXPECT_TRUE(request.marks.payeeOnly);
    EXPECT_TRUE(request.marks.crossed);
    EXPECT_TRUE(w.Toolbar.Buttons(key(RecordAction::Print)).Enabled());
}

}  // namespace

// Runs each test above once on each of the engines that bothEngines() gives, with the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, ChequeRegister, bothEngines(), engineCaseName);
