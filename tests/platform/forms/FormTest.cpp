/*
 * Exercises the window layer through small windows that append the events they receive to a string
 * list, which the tests compare with the expected order. Default<T>() keeps handing out the same
 * window of a class until it is unloaded, while New<T>() makes another one per call. The keyboard
 * tests show a window, activate it, focus a control, clear the log and only then send keys, so
 * that just the events under test remain. Further tests cover control arrays, calls by name, twip
 * sizes, scripted modal dialogs and how long an unloaded window lives.
 */
#include "FormsTestSupport.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Error.h"

#include <QScreen>
#include <QStringList>

using namespace forms;
using formstest::FormsFixture;

namespace {

// A window that writes down its events.
class frmLog : public Form {
public:
    explicit frmLog(const QString& name = QStringLiteral("frmLog"), bool child = false) : Form(name)
    {
        setMDIChild(child);
        Move(0, 0, 4800, 3600);
        txtA.Move(120, 120, 1500, 315);
        txtB.Move(120, 600, 1500, 315);
        cmdOK.Move(2000, 120, 1000, 375);
        cmdOK.setCaption(QStringLiteral("OK"));
        cmdCancel.Move(2000, 600, 1000, 375);
        // The handler is assigned here, yet its entry is in the log when Default<T>() returns. So
        // Initialize has to be raised after construction; raised from the base constructor, it
        // would find no handler.
        Initialize = [this] { log << QStringLiteral("Initialize"); };
        Load = [this] { log << QStringLiteral("Load"); };
        Activate = [this] { log << QStringLiteral("Activate"); };
        Deactivate = [this] { log << QStringLiteral("Deactivate"); };
        Resize = [this] { log << QStringLiteral("Resize"); };
        QueryUnload = [this](int& cancel, int mode) {
            // The entry is written before the answer is given, so a refused unload still shows up
            // as QueryUnload with no Unload after it.
            log << QStringLiteral("QueryUnload %1").arg(mode);
            cancel = refuseClose ? 1 : 0;
        };
        Unload = [this](int&) { log << QStringLiteral("Unload"); };
        KeyDown = [this](int& code, int) { log << QStringLiteral("Form.KeyDown %1").arg(code); };
        KeyPress = [this](int& ascii) {
            log << QStringLiteral("Form.KeyPress %1").arg(ascii);
            // Setting the code to 0 drops the character. For a key typed in a control this handler
            // runs only while KeyPreview is on.
            if (ascii == 'x')
                ascii = 0;
        };
        KeyUp = [this](int& code, int) { log << QStringLiteral("Form.KeyUp %1").arg(code); };
        txtA.KeyDown = [this](int& code, int) { log << QStringLiteral("txtA.KeyDown %1").arg(code); };
        txtA.KeyPress = [this](int& ascii) { log << QStringLiteral("txtA.KeyPress %1").arg(ascii); };
        txtA.KeyUp = [this](int& code, int) { log << QStringLiteral("txtA.KeyUp %1").arg(code); };
        txtA.GotFocus = [this] { log << QStringLiteral("txtA.GotFocus"); };
        txtA.LostFocus = [this] { log << QStringLiteral("txtA.LostFocus"); };
        txtB.GotFocus = [this] { log << QStringLiteral("txtB.GotFocus"); };
        cmdOK.Click = [this] { log << QStringLiteral("cmdOK.Click"); };
        cmdCancel.Click = [this] { log << QStringLiteral("cmdCancel.Click"); };
    }

    TextBox txtA{*this, QStringLiteral("txtA")};
    TextBox txtB{*this, QStringLiteral("txtB")};
    CommandButton cmdOK{*this, QStringLiteral("cmdOK")};
    CommandButton cmdCancel{*this, QStringLiteral("cmdCancel")};
    QStringList log;
    bool refuseClose = false;
};

// A type of its own, because Default<T>() gives one window per class and the activation tests need
// a second window to switch to.
class frmOther : public frmLog {
public:
    frmOther() : frmLog(QStringLiteral("frmOther")) {}
};

// Passing true makes it an MDI child. Two such classes exist so that two children can be open at
// once through Default<T>().
class frmChild1 : public frmLog {
public:
    frmChild1() : frmLog(QStringLiteral("frmChild1"), true) {}
};

class frmChild2 : public frmLog {
public:
    frmChild2() : frmLog(QStringLiteral("frmChild2"), true) {}
};

// The window name is frmDialog, not the class name, and scripted dialogs are queued under that
// window name.
class frmLogDialog : public frmLog {
public:
    frmLogDialog() : frmLog(QStringLiteral("frmDialog")) { setBorderStyle(vbFixedDialog); }
};

// MDI parent that logs its own closing events only. Children write to their own lists, so the
// tests compare parent and child separately.
class frmMainTest : public MDIForm {
public:
    frmMainTest() : MDIForm(QStringLiteral("frmMain"))
    {
        Move(0, 0, 12000, 9000);
        QueryUnload = [this](int&, int mode) { log << QStringLiteral("frmMain.QueryUnload %1").arg(mode); };
        Unload = [this](int&) { log << QStringLiteral("frmMain.Unload"); };
    }
    QStringList log;
};

}  // namespace

TEST_F(FormsFixture, ShowRaisesInitializeLoadResizeActivateOnceEach)
{
    auto& f = Default<frmLog>();
    // Creating the window does not load it; Load, Resize and Activate wait for the first Show.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Initialize")});
    f.Show();
    EXPECT_EQ(f.log, (QStringList{"Initialize", "Load", "Resize", "Activate"}));
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_TRUE(f.Visible());
    // The same window again: no second load, no activation while active.
    f.log.clear();
    Default<frmLog>().Show();
    EXPECT_EQ(&Default<frmLog>(), &f);
    EXPECT_TRUE(f.log.isEmpty()) << qPrintable(f.log.join(','));
    // Another window takes the activation and gives it back.
    auto& other = Default<frmOther>();
    other.Show();
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Deactivate")});
    f.Show();
    // The log is not cleared between the two switches, so the earlier Deactivate is still in front
    // of the new Activate.
    EXPECT_EQ(f.log, (QStringList{"Deactivate", "Activate"}));
}

TEST_F(FormsFixture, QueryUnloadMayRefuseAndAnUnloadedDefaultWindowComesBackNew)
{
    auto& f = Default<frmLog>();
    f.Show();
    f.refuseClose = true;
    f.log.clear();
    // Unload returns false when the handler sets cancel, and the window stays loaded. Mode 1 means
    // that the unload was asked for by code; the tests below also meet 0 for the window's own
    // close control and 4 for a child closed by its MDI parent.
    EXPECT_FALSE(forms::Unload(f));
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_EQ(f.log, QStringList{QStringLiteral("QueryUnload 1")});
    f.refuseClose = false;
    f.log.clear();
    EXPECT_TRUE(forms::Unload(f));
    EXPECT_EQ(f.log, (QStringList{"QueryUnload 1", "Unload"}));
    // The object can still be read after its unload, because destruction is put off until the
    // registry collects it.
    EXPECT_FALSE(f.Visible());
    // The next use loads a fresh window.
    auto& again = Default<frmLog>();
    // A log holding only Initialize proves that this is a new object: the old one would still list
    // QueryUnload and Unload.
    EXPECT_EQ(again.log, QStringList{QStringLiteral("Initialize")});
    EXPECT_FALSE(again.IsLoaded());
}

TEST_F(FormsFixture, LoadWithoutShowKeepsTheWindowHiddenForItsPublicMembers)
{
    auto& f = Default<frmLog>();
    forms::Load(f);
    EXPECT_TRUE(f.IsLoaded());
    EXPECT_FALSE(f.Visible());
    // Resize and Activate are missing because they come with showing, not with loading.
    EXPECT_EQ(f.log, (QStringList{"Initialize", "Load"}));
    forms::Load(f);
    // Loading a loaded window does nothing more, so the entry is still there just once.
    EXPECT_EQ(f.log.count(QStringLiteral("Load")), 1);
}

TEST_F(FormsFixture, NewMakesAnotherInstanceEachTime)
{
    auto& a = New<frmLog>();
    auto& b = New<frmLog>();
    EXPECT_NE(&a, &b);
    a.Show();
    b.Show();
    // Both instances count although they share a class and a name; the registry tracks windows,
    // not types.
    EXPECT_EQ(FormRegistry::instance().loadedForms().size(), 2u);
}

TEST_F(FormsFixture, MdiChildActivatesOnEachSwitchButNotAfterAModalDialog)
{
    auto& main = Default<frmMainTest>();
    main.Show();
    auto& c1 = Default<frmChild1>();
    auto& c2 = Default<frmChild2>();
    c1.Show();
    c2.Show();
    // The closing Deactivate comes from c2.Show(), which takes the activation inside the main
    // window.
    EXPECT_EQ(c1.log, (QStringList{"Initialize", "Load", "Resize", "Activate", "Deactivate"}));
    EXPECT_EQ(main.ActiveForm(), &c2);
    c1.log.clear();
    c2.log.clear();
    c1.Show();  // the menu entry again: to the front, no second load
    EXPECT_EQ(c1.log, QStringList{QStringLiteral("Activate")});
    EXPECT_EQ(c2.log, QStringList{QStringLiteral("Deactivate")});
    c1.log.clear();
    {
        // The script must be queued before the modal Show, which does not return until the dialog
        // is hidden or unloaded. The lambda plays the user during that wait.
        ScriptedDialogs dialogs;
        // Hiding is enough to end the modal wait; the dialog need not be unloaded.
        dialogs.modal(QStringLiteral("frmDialog"), [](Form& d) { d.Hide(); });
        Default<frmLogDialog>().Show(vbModal);
        // Zero pending means that the queued script was really used by the Show above.
        EXPECT_EQ(dialogs.pending(), 0);
    }
    // Delivers events still waiting in the queue, so that a late Activate would be in the log
    // before the check that there is none.
    QApplication::processEvents();
    EXPECT_FALSE(c1.log.contains(QStringLiteral("Activate"))) << qPrintable(c1.log.join(','));
    EXPECT_EQ(main.ActiveForm(), &c1);
}

TEST_F(FormsFixture, UnloadingTheMainWindowAsksEveryChildFirst)
{
    auto& main = Default<frmMainTest>();
    main.Show();
    auto& c1 = Default<frmChild1>();
    c1.Show();
    c1.log.clear();
    EXPECT_TRUE(forms::Unload(main));
    EXPECT_EQ(main.log, (QStringList{"frmMain.QueryUnload 1", "frmMain.Unload"}));
    // The child sees mode 4, as its parent is closing it, while the main window sees 1 from the
    // call in code.
    EXPECT_EQ(c1.log, (QStringList{"QueryUnload 4", "Unload"}));
    EXPECT_FALSE(c1.IsLoaded());
}

TEST_F(FormsFixture, ChildRefusingKeepsTheMainWindowLoaded)
{
    auto& main = Default<frmMainTest>();
    main.Show();
    auto& c1 = Default<frmChild1>();
    c1.Show();
    c1.refuseClose = true;
    // One child setting cancel stops the whole unload: the call returns false and both windows
    // stay loaded.
    EXPECT_FALSE(forms::Unload(main));
    EXPECT_TRUE(main.IsLoaded());
    EXPECT_TRUE(c1.IsLoaded());
}

TEST_F(FormsFixture, ModalShowWaitsForTheScriptedUserAndUnscriptedOnesAreReported)
{
    auto& dlg = Default<frmLogDialog>();
    {
        ScriptedDialogs dialogs;
        dialogs.modal(QStringLiteral("frmDialog"), [](Form& f) {
            // The cast holds because the script is queued under frmDialog, the name that
            // frmLogDialog gives itself.
            auto& d = static_cast<frmLogDialog&>(f);
            d.txtA.setText(QStringLiteral("typed"));
            // Setting the value of a command button to true raises its Click, as a press would.
            d.cmdOK.setValue(true);
            // This ends the modal wait, so dlg.Show(vbModal) below can return. Without an Unload
            // or Hide here the dialog would stay open.
            forms::Unload(d);
        });
        dlg.Show(vbModal);
        EXPECT_EQ(dialogs.shown(), QStringList{QStringLiteral("frmDialog")});
        EXPECT_TRUE(dlg.log.contains(QStringLiteral("cmdOK.Click")));
        EXPECT_FALSE(dlg.IsLoaded());
    }
    // Nothing queued: reported by name, and Show returns at once.
    QStringList reported;
    // The handler is static and holds a reference to the local list. It has to be replaced before
    // the test ends, or a later report would write to a list that is gone.
    ScriptedDialogs::setUnscriptedHandler([&](const QString& what) { reported << what; });
    auto& other = Default<frmOther>();
    other.Show(vbModal);
    // Puts back a handler that fails the running test, so that an unexpected modal window in a
    // later test is noticed.
    ScriptedDialogs::setUnscriptedHandler(
        [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    EXPECT_EQ(reported, QStringList{QStringLiteral("modal window frmOther")});
}

TEST_F(FormsFixture, WindowKeysRunOnlyWhileTheWindowHoldsTheFocusUnlessPreviewed)
{
    auto& f = Default<frmLog>();
    f.Show();
    formstest::activate(f);
    f.txtA.SetFocus();
    // Cleared after SetFocus, so that txtA.GotFocus does not appear in the comparison.
    f.log.clear();
    formstest::key(f.txtA, Qt::Key_F2);
    // F2 has key code 113 and yields no character, so there is no KeyPress between the two
    // entries.
    EXPECT_EQ(f.log, (QStringList{"txtA.KeyDown 113", "txtA.KeyUp 113"}));

    f.setKeyPreview(true);
    f.log.clear();
    formstest::type(f.txtA, QStringLiteral("a"));
    // KeyDown and KeyUp carry the code of the key, 65 for A, and KeyPress the character, 97 for a
    // small a. At each of the three stages the window comes before the box.
    EXPECT_EQ(f.log, (QStringList{"Form.KeyDown 65", "txtA.KeyDown 65", "Form.KeyPress 97",
                                  "txtA.KeyPress 97", "Form.KeyUp 65", "txtA.KeyUp 65"}));
    // The window's preview drops the key before the box sees it.
    f.log.clear();
    formstest::type(f.txtA, QStringLiteral("x"));
    // The form's KeyPress turns 120 into 0, so the box gets no KeyPress and its text stays "a"
    // from the step before.
    EXPECT_FALSE(f.log.contains(QStringLiteral("txtA.KeyPress 120")));
    EXPECT_EQ(f.txtA.Text(), QStringLiteral("a"));

    // With every control disabled the window itself has the keys.
    f.setKeyPreview(false);
    // All four controls must be disabled; one left enabled could hold the focus and take the key
    // instead of the window.
    f.txtA.setEnabled(false);
    f.txtB.setEnabled(false);
    f.cmdOK.setEnabled(false);
    f.cmdCancel.setEnabled(false);
    f.log.clear();
    QTest::keyClick(qtWidget(f), Qt::Key_F7);
    EXPECT_EQ(f.log, (QStringList{"Form.KeyDown 118", "Form.KeyUp 118"}));
}

TEST_F(FormsFixture, EnterAndEscapeClickTheDefaultAndCancelButtons)
{
    auto& f = Default<frmLog>();
    f.cmdOK.setDefault(true);
    f.cmdCancel.setCancel(true);
    f.Show();
    formstest::activate(f);
    f.txtA.SetFocus();
    f.log.clear();
    // The button takes only the press. The release still goes to the box, which is why the
    // expected log has txtA.KeyUp 13 and 27 but no KeyDown or KeyPress.
    formstest::key(f.txtA, Qt::Key_Return);
    formstest::key(f.txtA, Qt::Key_Escape);
    // The buttons take the keys: the box sees neither.
    EXPECT_EQ(f.log, (QStringList{"cmdOK.Click", "txtA.KeyUp 13", "cmdCancel.Click", "txtA.KeyUp 27"}));
    f.cmdOK.setEnabled(false);
    f.log.clear();
    formstest::key(f.txtA, Qt::Key_Return);
    // With the default button disabled, Return is an ordinary key again and arrives in the box as
    // character 13.
    EXPECT_TRUE(f.log.contains(QStringLiteral("txtA.KeyPress 13")));
}

TEST_F(FormsFixture, FocusMovesRaiseLostFocusThenGotFocus)
{
    auto& f = Default<frmLog>();
    f.Show();
    formstest::activate(f);
    f.txtA.SetFocus();
    f.log.clear();
    f.txtB.SetFocus();
    EXPECT_EQ(f.log, (QStringList{"txtA.LostFocus", "txtB.GotFocus"}));
    EXPECT_EQ(f.ActiveControl(), &f.txtB);
    // A hidden or disabled control refuses the focus with error 5.
    f.txtA.setVisible(false);
    try {
        f.txtA.SetFocus();
        // Reached only if SetFocus raised nothing; FAIL records the failure and returns from the
        // test.
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 5);
    }
}

TEST_F(FormsFixture, PublicMembersAreReachedByNameAndMissingOnesRaise438)
{
    auto& f = Default<frmLog>();
    bool isAddEdit = false;
    std::vector<vb::Variant> calledWith;
    // The getter and setter refer to a local of this test, and the method below does too. The
    // window may outlive them, so these members may be called only while the test runs.
    f.publishProperty(QStringLiteral("isAddEdit"), [&] { return vb::Variant(isAddEdit); },
                      [&](const vb::Variant& v) { isAddEdit = v.boolean(); });
    f.publishMethod(QStringLiteral("setEnableControl"), [&](const std::vector<vb::Variant>& args) {
        calledWith = args;
        return vb::Variant();
    });
    // The name is matched without regard to case, and vbLet passes its single argument to the
    // setter.
    f.CallByName(QStringLiteral("ISADDEDIT"), Form::vbLet, {vb::Variant(true)});
    EXPECT_TRUE(isAddEdit);
    EXPECT_TRUE(f.CallByName(QStringLiteral("isAddEdit"), Form::vbGet).boolean());
    f.CallByName(QStringLiteral("setEnableControl"), Form::vbMethod, {vb::Variant(false)});
    ASSERT_EQ(calledWith.size(), 1u);
    try {
        f.CallByName(QStringLiteral("noSuchMember"), Form::vbMethod);
        FAIL();
    } catch (const vb::Error& e) {
        // 438 is Visual Basic's error for a member that the object does not have.
        EXPECT_EQ(e.number(), 438);
    }
}

namespace {

// Window with two control arrays: text boxes 0 to 2 without a gap, and labels 0 and 2 with index 1
// left out on purpose. Handlers belong to the array and get the element's index as their first
// argument.
class frmArrays : public Form {
public:
    frmArrays() : Form(QStringLiteral("frmArrays"))
    {
        for (int i = 0; i < 3; ++i)
            txtFieldData.add(i).Move(120, 120 + i * 400, 1500, 315);
        lblName.add(0).setTag(QStringLiteral("10036"));
        lblName.add(2).setTag(QStringLiteral("10037"));
        txtFieldData.handle(&TextBox::Change, [this](int index) { changed.push_back(index); });
        txtFieldData.handle(&TextBox::KeyPress, [this](int index, int& ascii) {
            // Only element 1 is limited to digits, so the same typing in another element shows
            // whether the filter stays with its index.
            if (index == 1 && (ascii < '0' || ascii > '9'))
                ascii = 0;
        });
    }
    ControlArray<TextBox> txtFieldData{*this, QStringLiteral("txtFieldData")};
    ControlArray<Label> lblName{*this, QStringLiteral("lblName")};
    Label lblTitle{*this, QStringLiteral("lblTitle")};
    std::vector<int> changed;
};

}  // namespace

TEST_F(FormsFixture, ControlArraysByIndexAndControlsByNameAndKind)
{
    auto& f = Default<frmArrays>();
    f.txtFieldData(2).setText(QStringLiteral("x"));
    f.txtFieldData(0).setText(QStringLiteral("y"));
    // Setting the text from code raises Change too, and the indexes stand in the order of the
    // calls.
    EXPECT_EQ(f.changed, (std::vector<int>{2, 0}));
    EXPECT_EQ(f.txtFieldData(1).Index(), 1);
    EXPECT_EQ(f.lblName.Indexes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(f.lblName(2).Tag(), QStringLiteral("10037"));
    EXPECT_FALSE(f.lblName.Exists(1));
    // An index in the gap raises an error; asking for it does not create the element. Exists is
    // the way to ask first.
    EXPECT_THROW(f.lblName(1), vb::Error);

    // What the record controller looks for.
    ASSERT_NE(f.controlArray<TextBox>(QStringLiteral("txtFieldData")), nullptr);
    // The array exists, but its elements are text boxes, so asking for it as labels gives null.
    EXPECT_EQ(f.controlArray<Label>(QStringLiteral("txtFieldData")), nullptr);
    EXPECT_EQ(f.controlArray(QStringLiteral("ChkField")), nullptr);
    // The lookup by name ignores case: "lblname" finds lblName.
    EXPECT_EQ(f.controlArray(QStringLiteral("lblname"))->ElementTypeName(), QStringLiteral("Label"));
    EXPECT_EQ(f.control<Label>(QStringLiteral("lblTitle")), &f.lblTitle);
    int boxes = 0;
    // The elements are listed one by one and all carry the array's name, so the sum of matches is
    // 3.
    for (Control* c : f.Controls())
        boxes += c->TypeName() == QStringLiteral("TextBox") && c->Name() == QStringLiteral("txtFieldData");
    EXPECT_EQ(boxes, 3);

    // An element loaded at run time takes the array's handlers.
    auto& extra = f.txtFieldData.Load(5);
    // A loaded element starts hidden, so code that wants it on screen must make it visible itself.
    EXPECT_FALSE(extra.Visible());
    extra.setText(QStringLiteral("z"));
    EXPECT_EQ(f.changed.back(), 5);
    // UBound is the highest index, not a count: four elements exist, 0, 1, 2 and 5.
    EXPECT_EQ(f.txtFieldData.UBound(), 5);
}

TEST_F(FormsFixture, ArrayKeyFilterDropsKeysOfOneElement)
{
    auto& f = Default<frmArrays>();
    f.Show();
    formstest::activate(f);
    f.txtFieldData(1).SetFocus();
    formstest::type(f.txtFieldData(1), QStringLiteral("1a2"));
    // The "a" is turned into 0 by the array's handler before the box inserts it, leaving "12".
    EXPECT_EQ(f.txtFieldData(1).Text(), QStringLiteral("12"));
    f.txtFieldData(0).SetFocus();
    formstest::type(f.txtFieldData(0), QStringLiteral("1a2"));
    EXPECT_EQ(f.txtFieldData(0).Text(), QStringLiteral("1a2"));
}

// The window routes keys and focus by the widget a control has now:
// elements loaded and unloaded in any order, one loaded again in a freed
// place, and a box whose widget is swapped for a multi-line one.
TEST_F(FormsFixture, KeysAndFocusFollowEachControlsWidgetAsElementsComeAndGo)
{
    auto& f = Default<frmArrays>();
    for (int i = 3; i < 40; ++i)
        f.txtFieldData.Load(i).setVisible(true);
    // Takes out the even indexes 4 to 38, so 0 to 3 and the odd ones up to 39 remain, with gaps
    // among the widgets.
    for (int i = 4; i < 40; i += 2)
        f.txtFieldData.Unload(i);
    // Index 8 was removed just above and is now made anew. A stale entry for the old widget would
    // send its keys or focus astray.
    f.txtFieldData.Load(8).setVisible(true);
    // Swaps the widget after the handlers were attached; typing "1a2" below must still give "12".
    f.txtFieldData(1).setMultiLine(true);
    f.Show();
    formstest::activate(f);
    struct Case {
        int index;
        QString typed;
        QString kept;
    };
    const std::vector<Case> cases = {
        {1, QStringLiteral("1a2"), QStringLiteral("12")},  // the multi-line box keeps its key filter
        {8, QStringLiteral("b3"), QStringLiteral("b3")},   // loaded again where another one was
        {39, QStringLiteral("c4"), QStringLiteral("c4")},
        {3, QStringLiteral("d5"), QStringLiteral("d5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        TextBox& box = f.txtFieldData(c.index);
        box.SetFocus();
        // Checks the way from widget back to control, which is what could point to the wrong
        // element after the changes above.
        EXPECT_EQ(f.ActiveControl(), &box);
        formstest::type(box, c.typed);
        EXPECT_EQ(box.Text(), c.kept);
        EXPECT_EQ(f.changed.back(), c.index);
    }
}

TEST_F(FormsFixture, SizesAreTwipsAndIncludeTheFrame)
{
    auto& f = Default<frmLog>();
    f.Move(300, 450, 6000, 4500);
    EXPECT_EQ(f.Width(), 6000);
    EXPECT_EQ(f.Height(), 4500);
    // One pixel is 15 twips. The frame takes 8 pixels of the width and 30 of the height, so 6000
    // by 4500 outside leaves 5880 by 4050 inside.
    EXPECT_EQ(f.ScaleWidth(), 6000 - 8 * 15);
    EXPECT_EQ(f.ScaleHeight(), 4500 - 30 * 15);
    EXPECT_EQ(f.txtB.Top(), 600);
    f.txtB.Move(150, 300, 1515, 330);
    // Divided by 15, the position 150, 300 becomes 10, 20 and the size 1515 by 330 becomes 101 by
    // 22 pixels.
    EXPECT_EQ(qtWidget(f.txtB)->geometry(), QRect(10, 20, 101, 22));
}

TEST_F(FormsFixture, ToolWindowsTopmostOpacityAndCentring)
{
    auto& f = Default<frmLogDialog>();
    f.setBorderStyle(vbFixedToolWindow);
    // Centring has to win over the position 0, 0 given by Move below, once the window is shown.
    f.setStartUpPosition(vbStartUpScreen);
    f.setTopmost(true);
    f.setOpacity(50);
    f.Move(0, 0, 4500, 3000);
    f.Show();
    QWidget* w = qtWidget(f);
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Opacity runs from 0 to 255 here and from 0 to 1 in Qt, so 50 becomes about 0.196.
    EXPECT_NEAR(w->windowOpacity(), 50 / 255.0, 0.01);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The centre is computed in twips and the screen's in pixels, hence the factor 15. The
    // tolerance of 30 twips allows two pixels of rounding.
    EXPECT_NEAR(f.Left() + f.Width() / 2, screen.center().x() * 15, 30);
    EXPECT_NEAR(f.Top() + f.Height() / 2, screen.center().y() * 15, 30);
    f.setOpacity(255);
    f.setTopmost(false);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    // A fixed border keeps its size.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
}

namespace {

class frmExit : public Form {
public:
    frmExit() : Form(QStringLiteral("frmExit"))
    {
        // The handler reads txtCode after unloading its own window. If Unload destroyed the object
        // at once, this would touch a dead member, so destruction has to wait.
        cmdExit.Click = [this] {
            forms::Unload(*this);
            // The handler goes on after its window is unloaded.
            afterUnload = txtCode.Text();
        };
        txtCode.KeyPress = [](int& ascii) {
            // Small letters lie 32 above capitals: 97 becomes 65, so "ab1" is kept as "AB1".
            // Digits pass unchanged.
            if (ascii >= 'a' && ascii <= 'z')
                ascii -= 32;  // typed in capitals
        };
        Terminate = [] { ++terminated; };
    }
    TextBox txtCode{*this, QStringLiteral("txtCode")};
    CommandButton cmdExit{*this, QStringLiteral("cmdExit")};
    QString afterUnload;
    // Static, because it is read after the window that raised Terminate is gone.
    static inline int terminated = 0;
};

}  // namespace

TEST_F(FormsFixture, AWindowUnloadedByItsOwnHandlerLivesUntilTheHandlerEnds)
{
    auto& f = Default<frmExit>();
    f.Show();
    formstest::activate(f);
    f.txtCode.SetFocus();
    formstest::type(f.txtCode, QStringLiteral("ab1"));
    EXPECT_EQ(f.txtCode.Text(), QStringLiteral("AB1"));
    // The counter is shared by all instances, so the test compares with its value now instead of
    // with zero.
    const int before = frmExit::terminated;
    f.cmdExit.setValue(true);
    EXPECT_EQ(f.afterUnload, QStringLiteral("AB1"));
    EXPECT_FALSE(f.IsLoaded());
    EXPECT_EQ(frmExit::terminated, before);
    // This is where the unloaded window ends and Terminate is raised. The reference f must not be
    // used from here on.
    FormRegistry::instance().collect();
    EXPECT_EQ(frmExit::terminated, before + 1);
    EXPECT_TRUE(FormRegistry::instance().loadedForms().empty());
}

TEST_F(FormsFixture, ClosingAChildByItsFrameAsksQueryUnloadWithTheControlMenuMode)
{
    auto& main = Default<frmMainTest>();
    main.Show();
    auto& c1 = Default<frmChild1>();
    c1.Show();
    c1.refuseClose = true;
    c1.log.clear();
    // The child's widget sits inside a frame widget of the MDI area. Closing that frame takes the
    // path of a user closing the child.
    QWidget* frame = qtWidget(c1)->parentWidget();
    ASSERT_NE(frame, nullptr);
    frame->close();
    EXPECT_EQ(c1.log, QStringList{QStringLiteral("QueryUnload 0")});
    EXPECT_TRUE(c1.IsLoaded());
    EXPECT_TRUE(c1.Visible());
    c1.refuseClose = false;
    // The refused close left the frame in place, so the same pointer serves for the second try.
    frame->close();
    EXPECT_FALSE(c1.IsLoaded());
}

namespace {

// A box deep in a window: a multi-line box in a frame on a page of a tab
// control, the window previewing the keys.
class frmDeepBox : public Form {
public:
    frmDeepBox() : Form(QStringLiteral("frmDeepBox"))
    {
        Move(0, 0, 6000, 4000);
        setKeyPreview(true);
        SSTab1.Move(120, 120, 5000, 3000);
        Frame1.Move(120, 420, 4500, 2000);
        txtNote.setMultiLine(true);
        txtNote.Move(120, 300, 3000, 900);
        txtLine.Move(120, 1300, 3000, 315);
        // Only the window's own KeyUp is logged, so the number of entries is the number of times
        // the preview ran.
        KeyUp = [this](int& code, int) { log << QStringLiteral("Form.KeyUp %1").arg(code); };
    }
    // The order of these members matters: the frame is built on a page of the tab control and the
    // boxes in the frame, so a container has to be declared before what it holds.
    SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};
    Frame Frame1{SSTab1.Page(0), QStringLiteral("Frame1")};
    TextBox txtNote{Frame1, QStringLiteral("txtNote")};
    TextBox txtLine{Frame1, QStringLiteral("txtLine")};
    QStringList log;
};

}  // namespace

// A key let go in a box reaches the window's preview once, however many
// controls hold the box: the frame and the tab control it travels up
// through do not route it again.
TEST_F(FormsFixture, AKeyLetGoDeepInAWindowIsPreviewedOnce)
{
    auto& f = Default<frmDeepBox>();
    f.Show();
    formstest::activate(f);
    // Runs with a multi-line and a single-line box, as the two use different widgets.
    for (TextBox* box : {&f.txtNote, &f.txtLine}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->SetFocus();
        f.log.clear();
        formstest::key(*box, Qt::Key_F7);
        // If the frame or the tab control routed the key again on its way up, the list would hold
        // the entry more than once.
        EXPECT_EQ(f.log, QStringList{QStringLiteral("Form.KeyUp 118")});
    }
}
