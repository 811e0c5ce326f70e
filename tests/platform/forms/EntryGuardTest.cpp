// The entry guard: what a handler throws where Qt called it reaches the
// error sink once, nothing crosses Qt, and the window goes on working.
#include "FormsTestSupport.h"

#include "platform/ado/DataLink.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/forms/Toolbar.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace forms;

namespace {

// One call of the sink, copied into plain values so that a test can count the calls and compare
// them after the handler and its exception are gone.
struct Report {
    QString where;
    int number = 0;
    QString description;
};

// Stands in for the program's sink while alive.
class FakeSink {
public:
    FakeSink()
    {
        // The lambda holds this object's address, so the object may not move while it is
        // installed; that is why copying is deleted below.
        setErrorSink([this](const QString& where, const vb::Error& e) {
            reports.push_back({where, e.number(), e.description()});
        });
    }
    // Takes the sink out before `reports` is destroyed; an error coming in later would otherwise
    // be written to a dead vector.
    ~FakeSink() { setErrorSink({}); }
    FakeSink(const FakeSink&) = delete;
    FakeSink& operator=(const FakeSink&) = delete;

    std::vector<Report> reports;
};

// Which kind frmGuard::handler() throws. The guard reports them differently: a vb::Error keeps its
// number and description, a std::exception comes out as InvalidProcedureCall with its what() text.
enum class Thrown { VbError, StdException };

// A database of two rows for the data control, in a fresh folder.
class TwoRowDatabase {
public:
    TwoRowDatabase()
    {
        const QString file = m_dir.filePath(QStringLiteral("guard.db"));
        sqlite3* db = nullptr;
        // sqlite3_open takes the file name as UTF-8, whatever the locale, hence toUtf8().
        sqlite3_open(file.toUtf8().constData(), &db);
        // Three rows go in. From A1 the data control can step on twice, to B2 and to C3, and each
        // step gives the bound box a different text; without a new text there would be no Change
        // and no run to count.
        sqlite3_exec(db,
                     "CREATE TABLE ITEM (CODE VARCHAR(10) COLLATE NOCASE);"
                     "INSERT INTO ITEM VALUES ('A1');"
                     "INSERT INTO ITEM VALUES ('B2');"
                     "INSERT INTO ITEM VALUES ('C3');",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        // The database is reached in two steps: the link file holds the provider string with the
        // path, and connectionString() names the link file.
        ado::DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file)
            .write(m_dir.filePath(QStringLiteral("datalink.udl")));
    }
    QString connectionString() const
    {
        return QStringLiteral("FILE NAME=") + m_dir.filePath(QStringLiteral("datalink.udl"));
    }

private:
    // The folder goes with this object, and the database and link file with it, so a connection
    // string taken from here is good only as long as the object lives.
    QTemporaryDir m_dir;
};

// Every handler of this window runs `handler`: it counts the runs and
// throws while `failing` is set, once.
class frmGuard : public Form {
public:
    explicit frmGuard(const QString& connection) : Form(QStringLiteral("frmGuard"))
    {
        Move(0, 0, 9000, 6000);
        cmdGo.Move(120, 120, 1200, 375);
        txtName.Move(120, 600, 2000, 315);
        txtKey.Move(120, 1000, 2000, 315);
        txtCode.Move(120, 1400, 2000, 315);
        grid1.Move(3000, 600, 5000, 3000);
        // Leaves room below the current cell for the two Down presses of the grid entry; a press
        // that cannot move the cell would raise no RowColChange.
        grid1.setRows(10);
        grid1.setCols(3);
        Toolbar1.AddButton(QStringLiteral("go"), QStringLiteral("Go"));
        mnuGo.setCaption(QStringLiteral("Go"));
        Adodc1.setConnectionString(connection);
        Adodc1.setRecordSource(QStringLiteral("select * from ITEM order by CODE"));
        txtCode.setDataField(QStringLiteral("CODE"));
        // Bound to CODE: a move of Adodc1 writes the new row's code here and so raises Change.
        // This is how the data control's entry gets to handler(), as Adodc1 has no handler of its
        // own in this window.
        txtCode.setDataSource(&Adodc1);

        cmdGo.Click = [this] { handler(); };
        mnuGo.Click = [this] { handler(); };
        Toolbar1.ButtonClick = [this](ToolbarButton&) { handler(); };
        Timer1.Tick = [this] { handler(); };
        grid1.RowColChange = [this] { handler(); };
        txtCode.Change = [this] { handler(); };  // the data control moved it
        txtKey.KeyPress = [this](int&) { handler(); };
        txtName.Change = [this] { handler(); };
        QueryUnload = [this](int&, int) { handler(); };
    }

    void handler()
    {
        // Loading and binding raise events too, such as Change when the first row reaches txtCode.
        // Until open() sets `armed` they are neither counted nor made to fail.
        if (!armed)
            return;
        // Counted before the throw, so a failing run counts as well: one failing and one good
        // firing give 2.
        ++runs;
        if (!failing)
            return;
        // Cleared before throwing, since nothing after the throw would run. The next firing of the
        // same entry then succeeds.
        failing = false;
        // Raise throws and does not come back, so the runtime_error below is reached for
        // StdException alone.
        if (thrown == Thrown::VbError)
            vb::Raise(vb::ErrNo::TypeMismatch, {}, QStringLiteral("frmGuard"));
        throw std::runtime_error("disk full");
    }

    CommandButton cmdGo{*this, QStringLiteral("cmdGo")};
    TextBox txtName{*this, QStringLiteral("txtName")};
    TextBox txtKey{*this, QStringLiteral("txtKey")};
    TextBox txtCode{*this, QStringLiteral("txtCode")};
    FlexGrid grid1{*this, QStringLiteral("grid1")};
    Toolbar Toolbar1{*this, QStringLiteral("Toolbar1")};
    Menu mnuGo{*this, QStringLiteral("mnuGo")};
    Timer Timer1{*this, QStringLiteral("Timer1")};
    Adodc Adodc1{*this, QStringLiteral("Adodc1")};

    bool armed = false;  // handlers stay quiet while the window sets up
    bool failing = false;
    Thrown thrown = Thrown::VbError;
    int runs = 0;
};

// A window shown modally over frmGuard: one button fails, one closes it.
class frmGuardDialog : public Form {
public:
    // The form's name is frmDialog, not the class name. Error reports and the scripted modal call
    // both go by that name.
    frmGuardDialog() : Form(QStringLiteral("frmDialog"))
    {
        Move(0, 0, 4000, 2000);
        cmdFail.Move(120, 120, 1200, 375);
        cmdClose.Move(1500, 120, 1200, 375);
        cmdFail.Click = [] { vb::Raise(vb::ErrNo::Overflow); };
        cmdClose.Click = [this] {
            // Set only by this button. A dialog hidden by the test's timeout leaves it false,
            // which tells the two endings apart.
            closed = true;
            Hide();
        };
    }
    CommandButton cmdFail{*this, QStringLiteral("cmdFail")};
    CommandButton cmdClose{*this, QStringLiteral("cmdClose")};
    bool closed = false;
};

void clickOnScreen(CommandButton& button)
{
    // QAbstractButton::click() runs the handler before it returns. Whatever the guard lets pass
    // therefore arrives at the caller, which the EXPECT_THROW on EndRequest relies on. The cast
    // needs the button's widget to be a QAbstractButton.
    static_cast<QAbstractButton*>(qtWidget(button))->click();
}

QAction* menuAction(Form& f, const QString& caption)
{
    // Searches the actions of the menu bar itself, not those inside its menus, and compares the
    // whole text; a caption that matches none gives null.
    for (QAction* a : qtWidget(f)->findChild<QMenuBar*>()->actions()) {
        if (a->text() == caption)
            return a;
    }
    return nullptr;
}

// One way in from Qt: what the user does, and where the error is said to
// have come in.
struct Entry {
    const char* kind;
    const char* where;
    std::function<void(frmGuard&)> fire;
};

const std::vector<Entry>& entries()
{
    // The lambdas capture nothing and get the window as an argument, so one list serves each fresh
    // window. `where` names the outermost way in, not the handler that threw: a click on the data
    // control is Adodc1_MoveNext though txtCode's Change fails, the Tick handler is reported as
    // Timer1_Timer, and QueryUnload as Form_Unload.
    static const std::vector<Entry> all{
        {"button click", "frmGuard[cmdGo_Click]", [](frmGuard& f) { formstest::click(f.cmdGo); }},
        {"menu item", "frmGuard[mnuGo_Click]", [](frmGuard& f) { menuAction(f, QStringLiteral("Go"))->trigger(); }},
        {"toolbar button", "frmGuard[Toolbar1_ButtonClick]",
         [](frmGuard& f) { qtWidget(f.Toolbar1)->findChild<QToolButton*>(QStringLiteral("go"))->click(); }},
        {"timer tick", "frmGuard[Timer1_Timer]",
         [](frmGuard& f) {
             // Compared with the count at the start rather than with 0, because the entry is fired
             // twice on the same window.
             const int before = f.runs;
             f.Timer1.setInterval(1);
             f.Timer1.setEnabled(true);
             EXPECT_TRUE(QTest::qWaitFor([&] { return f.runs > before; }, 2000));
             // Stopped as soon as a tick has run; further ticks would spoil the exact counts the
             // test expects.
             f.Timer1.setEnabled(false);
         }},
        {"grid key", "frmGuard[grid1_RowColChange]",
         [](frmGuard& f) { QTest::keyClick(qtWidget(f.grid1), Qt::Key_Down); }},
        {"data control", "frmGuard[Adodc1_MoveNext]",
         [](frmGuard& f) { qtWidget(f.Adodc1)->findChildren<QToolButton*>().at(2)->click(); }},
        {"key press", "frmGuard[txtKey_KeyPress]", [](frmGuard& f) { formstest::key(f.txtKey, Qt::Key_A); }},
        {"typing", "frmGuard[txtName_Change]", [](frmGuard& f) { formstest::type(f.txtName, QStringLiteral("x")); }},
        {"window close", "frmGuard[Form_Unload]", [](frmGuard& f) { qtWidget(f)->window()->close(); }},
    };
    return all;
}

// Members are destroyed in reverse order: the sink is taken out first, then the database folder
// goes, then the base fixture.
struct EntryGuardTest : formstest::FormsFixture {
    frmGuard& open()
    {
        auto& f = New<frmGuard>(db.connectionString());
        f.Show();
        formstest::activate(f);
        // Set last, after Show and activate have raised their events, so `runs` is still 0 when
        // the caller gets the window.
        f.armed = true;
        return f;
    }
    TwoRowDatabase db;
    FakeSink sink;
};

}  // namespace

TEST_F(EntryGuardTest, EveryWayInShowsTheErrorOnceAndTheWindowGoesOn)
{
    // Two kinds of exception times nine entries make 18 passes, each with a window of its own and
    // an emptied report list.
    for (const Thrown thrown : {Thrown::VbError, Thrown::StdException}) {
        for (const Entry& entry : entries()) {
            SCOPED_TRACE(std::string(entry.kind) + (thrown == Thrown::VbError ? ", vb::Error" : ", std::exception"));
            sink.reports.clear();
            frmGuard& f = open();
            f.thrown = thrown;
            f.failing = true;
            EXPECT_NO_THROW(entry.fire(f));
            EXPECT_EQ(f.runs, 1);
            ASSERT_EQ(sink.reports.size(), 1u);
            EXPECT_EQ(sink.reports[0].where, QString::fromLatin1(entry.where));
            if (thrown == Thrown::VbError) {
                EXPECT_EQ(sink.reports[0].number, vb::ErrNo::TypeMismatch);
                EXPECT_EQ(sink.reports[0].description, QStringLiteral("Type mismatch"));
            } else {
                // A std::exception has no number of its own, so the guard gives it one and carries
                // what() over as the description.
                EXPECT_EQ(sink.reports[0].number, vb::ErrNo::InvalidProcedureCall);
                EXPECT_EQ(sink.reports[0].description, QStringLiteral("disk full"));
            }
            // The window is as the handler left it, and the same way in works again.
            EXPECT_TRUE(f.IsLoaded());
            EXPECT_TRUE(f.Visible());
            // `failing` was cleared by the throw, so this firing goes through: the second run is
            // counted and no report is added. For the close entry the checks above also show that
            // an error in QueryUnload keeps the window loaded.
            EXPECT_NO_THROW(entry.fire(f));
            EXPECT_EQ(f.runs, 2);
            EXPECT_EQ(sink.reports.size(), 1u);
            // Ends this pass's window before the next one opens; `f` is not used after this.
            FormRegistry::instance().clear();
        }
    }
}

TEST_F(EntryGuardTest, AnEventRaisedInsideAHandlerFailsThatHandlerAndIsShownOnce)
{
    frmGuard& f = open();
    // Qt tells of the focus while the click runs: the box's error belongs
    // to the click, which sees it as a failed call.
    bool clickSawIt = false;
    bool clickWentOn = false;
    f.txtName.GotFocus = [] { vb::Raise(vb::ErrNo::PermissionDenied); };
    f.cmdGo.Click = [&] {
        try {
            // Called from code, so the error of GotFocus comes back out of SetFocus as an
            // exception the handler can catch, instead of being reported as txtName's own.
            f.txtName.SetFocus();
        } catch (const vb::Error&) {
            clickSawIt = true;
            // Rethrown so that the click fails as well; the guard around the click is the one that
            // reports it. Swallowed here, it would give no report.
            throw;
        }
        clickWentOn = true;
    };
    formstest::click(f.cmdGo);
    EXPECT_TRUE(clickSawIt);
    EXPECT_FALSE(clickWentOn);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].where, QStringLiteral("frmGuard[cmdGo_Click]"));
    EXPECT_EQ(sink.reports[0].number, vb::ErrNo::PermissionDenied);

    // The data control's move sets its bound box by code: the box's Change
    // fails the move, shown once where the user clicked.
    sink.reports.clear();
    // txtCode.Change still runs handler(), so the next move throws there.
    f.failing = true;
    qtWidget(f.Adodc1)->findChildren<QToolButton*>().at(2)->click();
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].where, QStringLiteral("frmGuard[Adodc1_MoveNext]"));
}

TEST_F(EntryGuardTest, AnErrorInAModalWindowIsShownThereAndTheWindowStaysUsable)
{
    frmGuard& f = open();
    auto& dialog = Default<frmGuardDialog>();
    bool afterModal = false;
    f.cmdGo.Click = [&] {
        dialog.Show(vbModal);
        afterModal = true;
    };

    // The real modal loop: the user clicks in it while it runs.
    {
        // With no handler for unscripted dialogs, Show(vbModal) runs its real loop. The failing
        // handler is put back after the click, so an unexpected dialog later fails the test again.
        ScriptedDialogs::setUnscriptedHandler({});
        // Queued before the click, because the click does not return until the modal window
        // closes; the timer then fires inside the modal loop.
        QTimer::singleShot(0, [&] {
            clickOnScreen(dialog.cmdFail);
            // Reached only because the click on cmdFail returns normally: its error was handled at
            // that button.
            clickOnScreen(dialog.cmdClose);
        });
        // Ends the loop if the close button did not; `closed` then stays false and the test fails.
        QTimer::singleShot(5000, [&] { dialog.Hide(); });  // never hang
        formstest::click(f.cmdGo);
        ScriptedDialogs::setUnscriptedHandler(
            [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
    }
    EXPECT_TRUE(dialog.closed);
    EXPECT_TRUE(afterModal);
    // One report and none for cmdGo_Click: the error stopped inside the dialog, Show returned
    // normally, and the caller went on to set afterModal.
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].where, QStringLiteral("frmDialog[cmdFail_Click]"));
    EXPECT_EQ(sink.reports[0].number, vb::ErrNo::Overflow);

    // A scripted modal window behaves the same: the test plays its loop.
    sink.reports.clear();
    // The same dialog object is shown a second time, so the marks of the first round are reset.
    dialog.closed = false;
    afterModal = false;
    {
        ScriptedDialogs dialogs;
        // Found by the form's name. The callback plays the user while Show(vbModal) waits, so it
        // has to close the dialog itself.
        dialogs.modal(QStringLiteral("frmDialog"), [&](Form&) {
            clickOnScreen(dialog.cmdFail);
            clickOnScreen(dialog.cmdClose);
        });
        formstest::click(f.cmdGo);
    }
    EXPECT_TRUE(dialog.closed);
    EXPECT_TRUE(afterModal);
    ASSERT_EQ(sink.reports.size(), 1u);
    EXPECT_EQ(sink.reports[0].where, QStringLiteral("frmDialog[cmdFail_Click]"));
}

TEST_F(EntryGuardTest, WhatDoEventsDeliversIsShownThereAndTheCallerGoesOn)
{
    frmGuard& f = open();
    bool wentOn = false;
    f.cmdGo.Click = [&] {
        // Set inside the click, so the tick is the run that fails; this Click replaces the one
        // that called handler().
        f.failing = true;
        f.Timer1.setInterval(1);
        f.Timer1.setEnabled(true);
        // At most 200 rounds of 2 ms, some 400 ms for a timer of 1 ms; the loop ends at the first
        // run, and a timer that never fires fails the test instead of hanging it.
        for (int i = 0; i < 200 && f.runs == 0; ++i) {
            vb::DoEvents();
            QTest::qSleep(2);
        }
        f.Timer1.setEnabled(false);
        wentOn = true;
    };
    formstest::click(f.cmdGo);
    EXPECT_TRUE(wentOn);
    ASSERT_EQ(sink.reports.size(), 1u);
    // The tick is reported under its own name though cmdGo's click is still running. An event
    // delivered from the queue is a way in of its own, unlike the focus event above, which the
    // click's own call raised.
    EXPECT_EQ(sink.reports[0].where, QStringLiteral("frmGuard[Timer1_Timer]"));
}

namespace {
// Deriving from PassesEntryGuard is what makes the guard let it through; it carries nothing else.
struct EndRequest : PassesEntryGuard {};
}  // namespace

TEST_F(EntryGuardTest, TheProgramsEndPassesAndASinkNeverLetsAnythingOut)
{
    frmGuard& f = open();
    f.cmdGo.Click = [] { throw EndRequest{}; };
    EXPECT_THROW(clickOnScreen(f.cmdGo), EndRequest);
    EXPECT_TRUE(sink.reports.empty());

    // A sink that fails itself: the error still goes no further than stderr.
    f.cmdGo.Click = [] { vb::Raise(vb::ErrNo::FileNotFound); };
    // Replaces the fixture's sink, so from here on the checks read standard error and not
    // sink.reports.
    setErrorSink([](const QString&, const vb::Error&) { throw std::runtime_error("no screen"); });
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(formstest::click(f.cmdGo));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("frmGuard[cmdGo_Click]: error 53: File not found"),
              std::string::npos);

    // Without a sink the error is written to standard error.
    setErrorSink({});
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(formstest::click(f.cmdGo));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("frmGuard[cmdGo_Click]: error 53: File not found"),
              std::string::npos);
}

// Text holding U+0000 (pasted, or sent by another program) cannot be
// stored: the box refuses it and keeps its text, the message names the box
// (its bound column when it has one), and typing goes on.
TEST_F(EntryGuardTest, ABoxRefusesTextThatCannotBeStoredAndNamesItself)
{
    // Made from a QChar to get a string of length one; a literal read up to its terminator would
    // come out empty.
    const QString nul(QChar(u'\0'));
    const struct {
        const char* name;
        bool multiLine;
        bool bound;
        const char* named;
    } cases[] = {
        {"one-line box", false, false, "txtName"},
        {"multi-line box", true, false, "txtName"},
        {"bound box", false, true, "CODE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.reports.clear();
        frmGuard& f = open();
        TextBox& box = c.bound ? f.txtCode : f.txtName;
        // Comes before qtWidget() is asked for, because the setting decides whether the box is a
        // QLineEdit or a QPlainTextEdit.
        box.setMultiLine(c.multiLine);
        box.setText(QStringLiteral("ก่อน"));
        // Taken after setText, which may raise Change itself, so that what follows is measured
        // from here.
        const int runs = f.runs;
        QWidget* widget = qtWidget(box);
        // Goes through the Qt widget, as a paste does, and not through setText; each kind of
        // widget has its own insert call.
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->insert(QStringLiteral("a") + nul + QStringLiteral("b"));
        else
            qobject_cast<QPlainTextEdit*>(widget)->insertPlainText(QStringLiteral("a") + nul);

        EXPECT_EQ(box.Text(), QStringLiteral("ก่อน"));
        EXPECT_EQ(f.runs, runs);  // no Change for text never taken
        ASSERT_EQ(sink.reports.size(), 1u);
        EXPECT_EQ(sink.reports[0].number, vb::ErrNo::InvalidProcedureCall);
        // The bound box is txtCode, but its message must say CODE, the column it is bound to.
        EXPECT_TRUE(sink.reports[0].description.contains(QString::fromLatin1(c.named)))
            << qPrintable(sink.reports[0].description);
        EXPECT_TRUE(sink.reports[0].description.contains(QStringLiteral("U+0000")));

        // Puts the caret behind the kept text so that the x lands at its end.
        box.setSelStart(int(box.Text().size()));
        formstest::type(box, QStringLiteral("x"));
        EXPECT_EQ(box.Text(), QStringLiteral("ก่อนx"));
        // Exactly one Change for the one letter typed, and no further report: the refusal has left
        // nothing behind.
        EXPECT_EQ(f.runs, runs + 1);
        EXPECT_EQ(sink.reports.size(), 1u);
        FormRegistry::instance().clear();
    }
}
