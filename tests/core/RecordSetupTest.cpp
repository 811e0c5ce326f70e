// The controller's set-up: the boxes it sizes and marks, a window without
// the optional parts, key proposals, free statements, and errors in the
// window's steps.

#include "RecordTestSupport.h"

#include "core/record/RecordKeys.h"
#include "platform/forms/Constants.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/StatusBar.h"
#include "platform/vb/Runtime.h"

using namespace recordtest;

namespace {

// Adds nothing to RecordFixture but the suite name. TearDown there clears the windows before the
// database is closed, so a test may leave its windows open.
struct RecordSetup : RecordFixture {};

// A window that offers the controller only the parts it must have: no
// setEnableControl, no optional arrays.
class frmBare : public forms::Form, public RecordWindow {
public:
    frmBare() : Form(QStringLiteral("frmBare")) {}
    // Before the toolbar, which shows its pictures until it goes.
    forms::ImageList ImageList1{*this, QStringLiteral("ImageList1")};
    forms::Toolbar Toolbar{*this, QStringLiteral("Toolbar")};
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    // Both arrays start without elements. The test that binds data adds text boxes 0 and 1 itself
    // and never adds a name label, so the controller has to work with no label beside a box.
    forms::ControlArray<forms::Label> lblName{*this, QStringLiteral("lblName")};
    forms::ControlArray<forms::TextBox> txtFieldData{*this, QStringLiteral("txtFieldData")};

    forms::Form& form() override { return *this; }
    forms::Toolbar& recordToolbar() override { return Toolbar; }
    forms::ControlArray<forms::TextBox>& fieldBoxes() override { return txtFieldData; }
    forms::ControlArray<forms::Label>& nameLabels() override { return lblName; }
    forms::Label& titleLabel() override { return lblTitle; }
};

// Stands in for the application's main window: it goes by the name frmMain and has a status bar
// with two panels.
class frmMainStandIn : public forms::MDIForm {
public:
    frmMainStandIn() : MDIForm(QStringLiteral("frmMain"))
    {
        // StatusBar is declared further down but, as a member, is built before this body runs. The
        // order of the calls gives the panels their numbers: ProgName, added second, is the one
        // read as Panels(2).
        StatusBar.AddPanel(QStringLiteral("UserName"));
        StatusBar.AddPanel(QStringLiteral("ProgName"));
    }
    forms::StatusBar StatusBar{*this, QStringLiteral("StatusBar")};
};

}  // namespace

TEST_F(RecordSetup, TheMainWindowsStatusBarNamesTheWindow)
{
    open(threeRecords());
    // The main window is loaded before the record window, so its status bar is there to take the
    // name when the record window loads.
    auto& main = forms::New<frmMainStandIn>();
    forms::Load(main);
    window();
    EXPECT_EQ(main.StatusBar.Panels(2).Text(), QStringLiteral("frmRecordTest"));
}

TEST_F(RecordSetup, BoxesAreSizedAndMarkedByTheirColumns)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // The limits come from the declared column lengths: CODE VARCHAR(10) gives 10, NAME
    // VARCHAR(50) gives 50 and FIXED CHAR(5) gives 5. QTY is a LONG without a length, so its box
    // stays at 0, which sets no limit.
    EXPECT_EQ(w.txtFieldData(0).MaxLength(), 10);
    EXPECT_EQ(w.txtFieldData(1).MaxLength(), 50);
    EXPECT_EQ(w.txtFieldData(2).MaxLength(), 5);
    EXPECT_EQ(w.txtFieldData(3).MaxLength(), 0);
    EXPECT_EQ(w.txtFieldData(6).DataFormat(), QStringLiteral("DD-MMM-yy"));
    // The stored stamp is 2023-03-05 14:30:00; the format shows the day and leaves the time out.
    EXPECT_EQ(w.txtFieldData(6).Text(), QStringLiteral("05-Mar-23"));
    // Only the two date columns, DAY and STAMP, have validation switched off; PRICE stands here
    // for a box that keeps it.
    EXPECT_FALSE(w.txtFieldData(5).CausesValidation());
    EXPECT_FALSE(w.txtFieldData(6).CausesValidation());
    EXPECT_TRUE(w.txtFieldData(4).CausesValidation());
    // A box marked required, then key, keeps the colour and counts as required.
    EXPECT_EQ(w.txtFieldData(0).Tag(), QStringLiteral("[PrimaryKey]"));
    EXPECT_EQ(w.txtFieldData(0).BackColor(), 0x00D0FFFF);
    EXPECT_EQ(w.txtFieldData(1).Tag(), QStringLiteral("[Required]"));
    EXPECT_EQ(w.txtFieldData(1).BackColor(), 0x00D0FFFF);
    // FIXED is in neither requiredBoxes nor keyBoxes, so its box gets no mark.
    EXPECT_EQ(w.txtFieldData(2).Tag(), QString());
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/3"));
    EXPECT_FALSE(w.txtRecords.Enabled());
    // The fifteen positions, the same in every window.
    ASSERT_EQ(w.Toolbar.ButtonCount(), 15);
    EXPECT_EQ(w.Toolbar.Buttons(11).Key(), QStringLiteral("PreviousRecord"));
    // The space at the end belongs to the expected text.
    EXPECT_EQ(w.Toolbar.Buttons(11).ToolTipText(), QStringLiteral("เรคคอร์ดก่อนหน้านี้ "));
    EXPECT_EQ(w.Toolbar.Buttons(8).Description(), QStringLiteral("Exit From Program"));
    EXPECT_EQ(w.Toolbar.Buttons(12).Style(), forms::ToolbarButton::tbrPlaceholder);
}

TEST_F(RecordSetup, EachActionHasItsButtonAndKey)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // Twelve actions for fifteen positions: the remaining three, 9, 12 and 13, are the
    // placeholders checked after the loop.
    const std::pair<RecordAction, const char*> actions[] = {
        {RecordAction::Add, "Add"},
        {RecordAction::Edit, "Edit"},
        {RecordAction::Delete, "Delete"},
        {RecordAction::Cancel, "Cancel"},
        {RecordAction::Search, "Search"},
        {RecordAction::Print, "Print"},
        {RecordAction::Save, "Save"},
        {RecordAction::Exit, "Exit"},
        {RecordAction::FirstRecord, "FirstRecord"},
        {RecordAction::PreviousRecord, "PreviousRecord"},
        {RecordAction::NextRecord, "NextRecord"},
        {RecordAction::LastRecord, "LastRecord"},
    };
    for (const auto& [action, key] : actions) {
        SCOPED_TRACE(key);
        EXPECT_EQ(RecordToolbar::Key(action), QLatin1String(key));
        EXPECT_EQ(w.Toolbar.Buttons(RecordToolbar::PositionOf(action)).Key(), QLatin1String(key));
        // Together with the checks above this goes both ways, from action to key and position and
        // back again, so a button moved in only one of the mappings fails here.
        EXPECT_EQ(RecordToolbar::ActionOfKey(QLatin1String(key)), action);
        EXPECT_EQ(RecordToolbar::ActionAt(RecordToolbar::PositionOf(action)), action);
    }
    // The placeholders and keys of no record button have no action; keys
    // compare with their letter case.
    for (int placeholder : {9, 12, 13})
        EXPECT_EQ(RecordToolbar::ActionAt(placeholder), std::nullopt) << placeholder;
    // "save" differs from the real key only in its first letter, which shows that the lookup does
    // not fold case.
    for (const char* key : {"", "save", "Refresh"})
        EXPECT_EQ(RecordToolbar::ActionOfKey(QLatin1String(key)), std::nullopt) << key;
}

// frmBare does not derive from DataEntryForm, so the test does the wiring by hand: toolbar, title,
// boxes, Initialize with the query, and last the binding of the boxes to the controller.
TEST_F(RecordSetup, AWindowWithoutTheOptionalMembersWorks)
{
    open(threeRecords());
    auto& w = forms::New<frmBare>();
    RecordToolbar::Build(w.Toolbar, w.ImageList1);
    // The title starts with a space, yet the window's caption is expected to have exactly one
    // space after the colon.
    w.lblTitle.setCaption(QStringLiteral(" เปล่า"));
    for (int i = 0; i < 2; ++i)
        w.txtFieldData.add(i);
    clsCtlRecord ctl;
    ctl.Initialize(QStringLiteral("SELECT CODE, NAME FROM Fixture ORDER BY CODE"), w);
    w.txtFieldData(0).setDataField(QStringLiteral("CODE"));
    w.txtFieldData(1).setDataField(QStringLiteral("NAME"));
    // The field and the member are set before the source, so a box already knows what to show when
    // the controller is attached to it.
    w.txtFieldData.forEach([&](forms::TextBox& b) {
        b.setDataMember(QStringLiteral("Primary"));
        b.setDataSource(&ctl);
    });
    EXPECT_EQ(w.Caption(), QStringLiteral("frmBare: เปล่า"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("Alice"));
    // No toolbar handler: the actions are the controller's alone.
    EXPECT_TRUE(ctl.ControlData(RecordAction::Edit));
    EXPECT_TRUE(ctl.IsEditRec());
    w.txtFieldData(1).setText(QStringLiteral("Alix"));
    EXPECT_TRUE(ctl.ControlData(RecordAction::Save));
    EXPECT_EQ(ctl.mode(), RecordMode::Browse);
    EXPECT_TRUE(ctl.ControlData(RecordAction::NextRecord));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
    // storedRows sorts its rows, so the first one is record 0001 although the window has moved on
    // to 0002.
    EXPECT_TRUE(storedRows().at(0).startsWith(QStringLiteral("0001|Alix|")));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(RecordSetup, AQueryThatCannotRunIsShownAndClaimsNoCount)
{
    open(threeRecords());
    auto& w = forms::New<frmBare>();
    clsCtlRecord ctl;
    ctl.Initialize(QStringLiteral("SELECT NOTHING FROM Nowhere"), w);
    // Exactly one message: the failure is reported once, not again for each thing that could not
    // be read.
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(ctl.IsError());
    EXPECT_FALSE(ctl.RecordsRead());
    EXPECT_EQ(ctl.RecordCount(), 0);
    // Records that could not be read are not an empty table.
    EXPECT_EQ(ctl.RecCounter(), QStringLiteral("-/-"));
    // The same -1 that NoCols gives after InitForQuery, which opens no records either.
    EXPECT_EQ(ctl.NoCols(), -1);
}

// The proposal is the highest whole number in the column plus one, and 1 where there is none. Of
// 0005, A12, 12.5 and blanks only 0005 counts, so the answer is 6. After 2147483647 the next
// number does not fit in 32 bits, and the proposal falls back to 1.
TEST_F(RecordSetup, KeyProposalsCountWholeNumbersOnly)
{
    struct Case {
        const char* what;
        // CODE is the table's primary key and ignores letter case, so the codes within one case
        // must differ by more than case.
        QStringList codes;
        int newKey;
    };
    const Case cases[] = {
        {"no records", {}, 1},
        {"text keys", {"0001", "0002", "0010"}, 11},
        {"past 16 bits", {"0001", "32767"}, 32768},
        {"a key typed by hand is passed over", {"0005", "A12", "12.5", "  "}, 6},
        {"nothing but such keys", {"A12", "B"}, 1},
        {"at the 32-bit end", {"2147483647"}, 1},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gConnection->Execute(QStringLiteral("DELETE FROM Fixture"));
        for (const QString& code : c.codes)
            gConnection->Execute(QStringLiteral("INSERT INTO Fixture (CODE, NAME) VALUES (?, 'x')"), {code});
        // The window is made after the rows are stored, so its controller opens on this case's
        // records; nextCase then drops it before the rows change.
        frmRecordTest& w = window();
        EXPECT_EQ(w.PrimaryCLS->getNewKey(QStringLiteral("CODE")), vb::Variant(qint32(c.newKey)));
        nextCase();
    }
    frmRecordTest& w = window();
    EXPECT_EQ(w.PrimaryCLS->getNewKey(QStringLiteral("NO_SUCH_COLUMN")), vb::Variant(qint32(1)));
}

TEST_F(RecordSetup, CertificateNumbersAndBooks)
{
    open();
    // Both numbers are text columns, so a book or certificate need not be numeric. ID counts up
    // with each insert and so tells which certificate is the latest.
    gConnection->Execute(QStringLiteral("CREATE TABLE BIHARKNATIJAI (ID COUNTER, BOOK_NUMBER VARCHAR(10) NOT NULL, "
                                        "[NUMBER] VARCHAR(10) NOT NULL)"));
    frmRecordTest& w = window();
    clsCtlRecord& ctl = *w.PrimaryCLS;
    EXPECT_EQ(ctl.getNewBook(), vb::Variant(qint32(1)));
    EXPECT_EQ(ctl.getNewKeyNatiJai(QStringLiteral("1")), vb::Variant(qint32(1)));
    // Book 1 holds 001, 007 and X9: X9 is passed over and 7 + 1 gives 8. Book 2 holds only 003,
    // which gives 4, and book 3 has no rows, which gives 1. The row of book B goes in last on
    // purpose, for the getNewBook check.
    for (const char* row : {"'1', '001'", "'1', '007'", "'1', 'X9'", "'2', '003'", "'B', '001'"})
        gConnection->Execute(QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER]) VALUES (%1)")
                                 .arg(QLatin1String(row)));
    EXPECT_EQ(ctl.getNewKeyNatiJai(QStringLiteral("1")), vb::Variant(qint32(8)));
    EXPECT_EQ(ctl.getNewKeyNatiJai(QStringLiteral("2")), vb::Variant(qint32(4)));
    EXPECT_EQ(ctl.getNewKeyNatiJai(QStringLiteral("3")), vb::Variant(qint32(1)));
    // A book typed with an apostrophe is a value, not a piece of the query.
    EXPECT_EQ(ctl.getNewKeyNatiJai(QStringLiteral("1' OR '1'='1")), vb::Variant(qint32(1)));
    // The latest certificate's book is "B", not a number: the one before it
    // counts, given as stored (text).
    EXPECT_EQ(ctl.getNewBook(), vb::Variant(QStringLiteral("2")));
    // Blanks around the digits and leading zeros are accepted, while a fraction is turned down
    // instead of rounded and Null gives no number.
    EXPECT_EQ(RecordKeys::WholeNumber(vb::Variant(QStringLiteral(" 0012 "))), 12);
    EXPECT_EQ(RecordKeys::WholeNumber(vb::Variant(12.5)), std::nullopt);
    EXPECT_EQ(RecordKeys::WholeNumber(vb::Variant(vb::Null)), std::nullopt);
}

TEST_F(RecordSetup, ErrorsInTheWindowsStepsAreShown)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // A step of the window that fails is shown; the window goes on.
    w.failAfterAction = true;
    // The step fails after the move is done, so the window already stands on 0002; the Cancel at
    // the end comes back to that record.
    click(w, QStringLiteral("NextRecord"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("Division by zero")));
    w.failAfterAction = false;
    click(w, QStringLiteral("Edit"));
    // Positions 4 and 7 are Cancel and Save, the only buttons left on while editing.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
}

TEST_F(RecordSetup, AnActionStartedWhileAnotherRunsIsDropped)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // A click handled while Add runs (the busy pointer lets events through)
    // would add a second blank record inside the first.
    std::vector<bool> nested;
    // The handler asks IsBusy first, so it starts the second Add only from inside a running action
    // and not on a move outside one.
    w.PrimaryCLS->MoveComplete = [&] {
        if (w.PrimaryCLS->IsBusy())
            nested.push_back(w.PrimaryCLS->ControlData(RecordAction::Add));
    };
    click(w, QStringLiteral("Add"));
    // Without this check the comparison below would also pass if the handler had never run during
    // Add.
    ASSERT_FALSE(nested.empty());
    EXPECT_EQ(nested, std::vector<bool>(nested.size(), false));
    // Three stored records and the one blank record of the outer Add.
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 4);
    EXPECT_EQ(vb::MousePointer(), vb::vbDefault);
    EXPECT_FALSE(w.PrimaryCLS->IsBusy());
}
