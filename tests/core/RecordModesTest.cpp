// The record toolbar's modes: which buttons and boxes each action leaves
// enabled, the flags, and the window's own steps around the actions.

#include "RecordTestSupport.h"

#include "platform/vb/Runtime.h"

using namespace recordtest;

namespace {

// Drives the record window through toolbar clicks and compares what the window recorded or shows
// with expected strings. Most tests are tables: a case opens fixture rows, runs its clicks as a
// lambda, then checks button numbers, box states, the "n/m" counter or the step lists kept by the
// window. Those lists grow from the moment the window opens, so several tests clear them before
// the clicks that matter. Answers to message boxes and modal forms have to be queued before the
// click that raises them.
struct RecordModes : RecordFixture {};

// A window that keeps one record and prints nothing (the company window).
class frmSingleRecordTest : public frmRecordTest {
public:
    // The base constructor has already run when these two flags are set, so they count only for
    // work done after construction. The buttons are worked out later than that, which is why
    // setting them here is enough to keep the buttons off.
    frmSingleRecordTest()
    {
        keepsSingleRecord = true;
        hasPrint = false;
    }
};

const QString kBrowse = QStringLiteral("1 2 3 5 6 8 10 11 14 15");

}  // namespace

// Button numbers can be read from the cases: an open edit leaves Cancel (4) and Save (7), and
// search criteria leave Cancel and Search (5). A table without records still offers Add (1).
TEST_F(RecordModes, EachActionLeavesItsButtonsAndBoxes)
{
    struct Case {
        const char* what;
        // False opens the table with no rows, true with the three fixture records.
        bool records;
        std::function<void(frmRecordTest&)> steps;
        const char* buttons;
        // One character per box, counting from box 0: "+" is enabled and "-" disabled. Editing
        // gives "-++++++++" because the key box stays closed for a stored record, while adding
        // opens all nine.
        const char* boxes;
        // Position and total as the window shows them. The blank record of an Add or of search
        // criteria is counted, so three records read "4/4" and an empty table reads "1/1" during
        // an Add.
        const char* counter;
        RecordMode mode;
    };
    // Sets the text directly, without key events. Cases that use it capture it by reference, so it
    // has to be declared before the table and outlive it.
    const auto type = [](frmRecordTest& w, int box, const char* text) {
        w.txtFieldData(box).setText(QString::fromUtf8(text));
    };
    using M = RecordMode;
    const Case cases[] = {
        {"empty table", false, [](frmRecordTest&) {}, "1 8", "---------", "0/0", M::Browse},
        {"empty, add", false, [](frmRecordTest& w) { click(w, "Add"); }, "4 7", "+++++++++", "1/1", M::Adding},
        {"empty, add, cancel", false, [](frmRecordTest& w) { click(w, "Add"); click(w, "Cancel"); }, "1 8",
         "---------", "0/0", M::Browse},
        {"records", true, [](frmRecordTest&) {}, "1 2 3 5 6 8 10 11 14 15", "---------", "1/3", M::Browse},
        {"add", true, [](frmRecordTest& w) { click(w, "Add"); }, "4 7", "+++++++++", "4/4", M::Adding},
        {"edit", true, [](frmRecordTest& w) { click(w, "Edit"); }, "4 7", "-++++++++", "1/3", M::Editing},
        {"edit, cancel", true, [](frmRecordTest& w) { click(w, "Edit"); click(w, "Cancel"); },
         "1 2 3 5 6 8 10 11 14 15", "---------", "1/3", M::Browse},
        {"search criteria", true, [](frmRecordTest& w) { click(w, "Search"); }, "4 5", "+++++++++", "4/4",
         M::SearchCriteria},
        {"search results", true,
         [&](frmRecordTest& w) { click(w, "Search"); type(w, 1, "o"); click(w, "Search"); },
         "3 4 7 10 11 14 15", "-++++++++", "1/2", M::SearchResults},
        {"search without a match", true,
         [&](frmRecordTest& w) { click(w, "Search"); type(w, 1, "zzz"); click(w, "Search"); }, "4",
         "-++++++++", "0/0", M::SearchResults},
        {"search, cancel", true,
         [&](frmRecordTest& w) { click(w, "Search"); type(w, 1, "o"); click(w, "Search"); click(w, "Cancel"); },
         "1 2 3 5 6 8 10 11 14 15", "---------", "1/3", M::Browse},
        {"criteria, cancel", true, [&](frmRecordTest& w) { click(w, "Search"); click(w, "Cancel"); },
         "1 2 3 5 6 8 10 11 14 15", "---------", "1/3", M::Browse},
        {"search results, save", true,
         [&](frmRecordTest& w) { click(w, "Search"); type(w, 1, "o"); click(w, "Search"); click(w, "Save"); },
         "1 2 3 5 6 8 10 11 14 15", "---------", "1/3", M::Browse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from freshly opened rows, so an expected counter never depends on the
        // case before it.
        open(c.records ? threeRecords() : QStringList());
        frmRecordTest& w = window();
        c.steps(w);
        EXPECT_EQ(enabledButtons(w), QString::fromLatin1(c.buttons));
        EXPECT_EQ(enabledBoxes(w), QString::fromLatin1(c.boxes));
        EXPECT_EQ(w.txtRecords.Text(), QString::fromLatin1(c.counter));
        EXPECT_EQ(w.PrimaryCLS->mode(), c.mode);
        // The three flags are checked against the mode in every case, so a Browse case also proves
        // that all of them are off. IsSearch has to hold in both search modes, while the criteria
        // are typed and while the results are browsed.
        EXPECT_EQ(w.PrimaryCLS->IsAddRec(), c.mode == M::Adding);
        EXPECT_EQ(w.PrimaryCLS->IsEditRec(), c.mode == M::Editing);
        EXPECT_EQ(w.PrimaryCLS->IsSearch(), c.mode == M::SearchCriteria || c.mode == M::SearchResults);
        // The check box follows text box 7, except that it must also be enabled during an edit.
        EXPECT_EQ(w.ChkField(7).Enabled(), w.txtFieldData(7).Enabled() || w.PrimaryCLS->IsEditRec());
        nextCase();
    }
}

// The window does its own editing from the first step of an Add or Edit
// to the first step of the action that ends it: what a save or a cancel
// sets in the boxes is no typing, and a save refused goes on editing.
TEST_F(RecordModes, TheWindowsOwnEditingFollowsTheActionUnderWay)
{
    struct Case {
        const char* what;
        std::function<void(frmRecordTest&)> steps;
        // The last digit of each entry tells whether the window's own editing was on at that step.
        // An "enable" entry carries its argument first: "enable 1 0" in the search case means the
        // boxes were opened while own editing stayed off.
        const char* seen;  // frmRecordTest::ownEditing, joined by "|"
    };
    const Case cases[] = {
        {"add", [](frmRecordTest& w) { click(w, QStringLiteral("Add")); },
         "before Add 0|enable 1 1|after Add 1"},
        {"add, save",
         [](frmRecordTest& w) {
             click(w, QStringLiteral("Add"));
             w.txtFieldData(0).setText(QStringLiteral("0009"));
             w.txtFieldData(1).setText(QStringLiteral("Nine"));
             // Drops the entries of the Add, so that only the steps of the Save are compared. They
             // show the flag on in "before Save 1" and already off when the lines are handled.
             w.ownEditing.clear();
             click(w, QStringLiteral("Save"));
         },
         "before Save 1|lines 0|enable 0 0|after Save 0"},
        {"add, save refused for an empty box",
         [this](frmRecordTest& w) {
             click(w, QStringLiteral("Add"));
             // Box 1 is left empty on purpose; that is what makes the save fail after the window's
             // own check has passed.
             w.txtFieldData(0).setText(QStringLiteral("0009"));
             w.ownEditing.clear();
             // The refused save raises this form modally. The empty handler lets it close again,
             // so the click can return.
             dialogs.modal(QStringLiteral("frmErrorMsg"), [](forms::Form&) {});
             click(w, QStringLiteral("Save"));
         },
         "before Save 1|after Save 1"},
        {"add, save refused by the window",
         [](frmRecordTest& w) {
             click(w, QStringLiteral("Add"));
             // The refusal comes from the window's step before Save, so the list ends there: no
             // "after Save" entry follows, unlike a save refused for an empty box.
             w.refuseSave = true;
             w.ownEditing.clear();
             click(w, QStringLiteral("Save"));
         },
         "before Save 1"},
        {"edit, cancel",
         [](frmRecordTest& w) {
             click(w, QStringLiteral("Edit"));
             click(w, QStringLiteral("Cancel"));
         },
         "before Edit 0|enable 1 1|after Edit 1|before Cancel 1|enable 0 0|after Cancel 0"},
        {"search, print",
         [](frmRecordTest& w) {
             click(w, QStringLiteral("Search"));
             click(w, QStringLiteral("Cancel"));
             click(w, QStringLiteral("Print"));
         },
         "before Search 0|enable 1 0|after Search 0|before Cancel 0|enable 0 0|after Cancel 0|before Print 0|"
         "after Print 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = window();
        // Opening the window has already added entries; they are no part of the case.
        w.ownEditing.clear();
        c.steps(w);
        EXPECT_EQ(w.ownEditing.join(QLatin1Char('|')), QString::fromLatin1(c.seen));
        // Once a click has returned, the window's flag and the controller's must agree. Within an
        // action they are not compared.
        EXPECT_EQ(w.isAddEdit(), w.PrimaryCLS->IsAddRec() || w.PrimaryCLS->IsEditRec()) << "between actions";
        nextCase();
    }
}

TEST_F(RecordModes, FlagsAndTheWindowsOwnStepsFollowTheActions)
{
    open(threeRecords());
    frmRecordTest& w = window();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmRecordTest: ข้อมูลทดสอบ"));
    // Setting up the window ends with the boxes disabled.
    EXPECT_EQ(w.log.last(), QStringLiteral("enable 0"));
    w.log.clear();

    click(w, QStringLiteral("Add"));
    EXPECT_TRUE(w.isAddEdit());
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_FALSE(w.PrimaryCLS->IsEditRec());
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.isAddEdit());
    EXPECT_FALSE(w.PrimaryCLS->IsAddRec());
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.isAddEdit());
    EXPECT_TRUE(w.PrimaryCLS->IsEditRec());
    click(w, QStringLiteral("Cancel"));
    click(w, QStringLiteral("Search"));
    EXPECT_TRUE(w.PrimaryCLS->IsSearch());
    EXPECT_FALSE(w.isAddEdit());
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.PrimaryCLS->IsSearch());
    // Six actions with three entries each, so a step that is skipped, repeated or out of order
    // fails here. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(w.log, (QStringList{"before Add", "enable 1", "after Add true", "before Cancel", "enable 0",
                                  "after Cancel true", "before Edit", "enable 1", "after Edit true",
                                  "before Cancel", "enable 0", "after Cancel true", "before Search",
                                  "enable 1", "after Search true", "before Cancel", "enable 0",
                                  "after Cancel true"}));

    // The window's check before Save says no: the controller is not called.
    click(w, QStringLiteral("Edit"));
    w.refuseSave = true;
    w.log.clear();
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log, (QStringList{"before Save"}));
    // Cancel and Save are still the enabled buttons: the refused save left the edit open.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
}

TEST_F(RecordModes, TheWindowHearsOfEachRecordShownAndOfEditingOnce)
{
    struct Case {
        const char* what;
        std::function<void(frmRecordTest&)> steps;
        // What the window hears after it has opened. "shown 0002 0" is the key of the record shown
        // followed by the state of the tick; "editing 1" and "editing 0" mark the start and end of
        // an edit.
        QStringList heard;
    };
    const auto type = [](frmRecordTest& w, int box, const char* text) {
        w.txtFieldData(box).setText(QString::fromUtf8(text));
    };
    const Case cases[] = {
        {"opened", [](frmRecordTest&) {}, {}},
        {"a move", [](frmRecordTest& w) { click(w, "NextRecord"); }, {"shown 0002 0"}},
        {"a move past the end shows the end record again", [](frmRecordTest& w) { click(w, "PreviousRecord"); },
         {"shown 0001 1"}},
        {"edit, cancel", [](frmRecordTest& w) { click(w, "Edit"); click(w, "Cancel"); },
         {"editing 1", "editing 0", "shown 0001 1"}},
        {"edit, save", [&](frmRecordTest& w) { click(w, "Edit"); type(w, 1, "Alma"); click(w, "Save"); },
         {"editing 1", "editing 0", "shown 0001 1"}},
        {"a save refused stays editing",
         [&](frmRecordTest& w) {
             click(w, "Edit");
             // Emptying the box makes the save fail, so neither "editing 0" nor another "shown"
             // may follow.
             type(w, 1, "");
             click(w, "Save");
         },
         {"editing 1"}},
        {"add, cancel", [](frmRecordTest& w) { click(w, "Add"); click(w, "Cancel"); },
         // The blank record (the tick mirrors the boxes only once the edit ends).
         {"editing 1", "shown  1", "editing 0", "shown 0001 1"}},
        {"a search", [&](frmRecordTest& w) { click(w, "Search"); type(w, 1, "Car"); click(w, "Search"); },
         {"shown  0", "shown 0003 0"}},
        {"a declined delete", [](frmRecordTest& w) { click(w, "Delete"); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = window();
        // Both answers are prepared for every case, though only the refused save needs the form
        // and only the declined delete needs the No.
        dialogs.modal(QStringLiteral("frmErrorMsg"), [](forms::Form&) {});
        msgs.answer(vb::vbNo);
        c.steps(w);
        // The first record is shown once the window is set up.
        EXPECT_EQ(w.heard, QStringList{QStringLiteral("shown 0001 1")} + c.heard);
        nextCase();
    }
}

TEST_F(RecordModes, ASingleRecordWindowKeepsAddDeleteSearchAndPrintOff)
{
    open(threeRecords());
    auto& w = window<frmSingleRecordTest>();
    // Compared with an ordinary window while browsing, 1, 3, 5 and 6 are missing: Add, Delete,
    // Search and Print.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(1).setText(QStringLiteral("Alicia"));
    click(w, QStringLiteral("Save"));
    // Checked again because a save sets the buttons anew, and the four must not come back with it.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("2 8 10 11 14 15"));
    // Fields of a stored row are joined by "|" and section counts from 0, so 1 to 1 is the second
    // field, the name.
    EXPECT_EQ(storedRows().at(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("Alicia"));
}

TEST_F(RecordModes, MovesBeepAtTheEndsAndDeleteLandsOnANeighbour)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // The count runs on across tests, so beeps are measured from this starting value.
    const int beeps = vb::BeepCount();
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(vb::BeepCount(), beeps + 1);
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("1/3"));
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    click(w, QStringLiteral("LastRecord"));
    click(w, QStringLiteral("NextRecord"));
    // Going to the last record was silent; only the attempt to move beyond it added the second
    // beep.
    EXPECT_EQ(vb::BeepCount(), beeps + 2);
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("3/3"));

    // Deleting the last record beeps once and shows the new last one.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("Do you want to delete?"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("Delete Record"));
    // The second button is the default, so pressing Enter answers No and the record is kept.
    EXPECT_EQ(msgs.last().style, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);
    EXPECT_EQ(vb::BeepCount(), beeps + 3);
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2/2"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));

    // A declined delete changes nothing.
    w.log.clear();
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Delete false"));
    EXPECT_EQ(storedRows().size(), 2);
    EXPECT_FALSE(w.isAddEdit());

    // Deleting every record ends in the Empty mode.
    click(w, QStringLiteral("FirstRecord"));
    // One answer for each of the two deletes below; they are queued together before the first
    // click.
    msgs.answer(vb::vbYes).answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    // With 0001 gone there is no earlier record, so the one after it is shown.
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("0/0"));
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
    EXPECT_TRUE(storedRows().isEmpty());
    // Neither deleting the first record nor deleting the only one left beeps, unlike the delete at
    // the end of the set above.
    EXPECT_EQ(vb::BeepCount(), beeps + 3);
}

// A move to a numbered record (the benchmarks reach a record so).
TEST_F(RecordModes, MoveToRecordCountsFromTheFirst)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // Starting at the end shows that the number counts from the first record and not from the
    // current one.
    click(w, QStringLiteral("LastRecord"));
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(1));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(0));
    EXPECT_EQ(codeShown(w), QStringLiteral("0001"));
    // The number is zero-based: 2 is the third record, which the counter shows as "3/3".
    EXPECT_TRUE(w.PrimaryCLS->MoveToRecord(2));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("3/3"));
    EXPECT_FALSE(w.PrimaryCLS->IsError());
}
