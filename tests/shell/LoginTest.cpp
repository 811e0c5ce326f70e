// The main window's load: connection, upgrade, the login loop with its
// dialog and the command line, the company check, caption and status bar.
#include "ChildTest.h"
#include "LoginTyping.h"
#include "ShellTestFolder.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/globals/sysGlobal.h"
#include "shell/passwords/HashCode.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ServerPassword.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The whole prompt shown when the user exists but the password is wrong. An unknown user gets no
// box, so the tests can tell the two failures apart.
const QString kWrongPassword = QStringLiteral("รหัสไม่ถูกต้อง กรุณาป้อนใหม่อีกครั้ง");

// On both engines: the database file, or a database on the test server.
struct LoginTest : ::testing::TestWithParam<TestEngine> {
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        folder = std::make_unique<ShellTestFolder>(GetParam());
        // The blanks after the full name are there on purpose: the caption must show the name
        // without them.
        folder->addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("ผู้ดูแลระบบ   "), true);
        // A digest stored in lower case still matches.
        folder->run(QStringLiteral("INSERT INTO LOGIN (USERNAME, ENCODE_PASSWORD, FULLNAME, Admin) SELECT 'somchai', "
                                   "lower(ENCODE_PASSWORD), 'สมชาย ใจดี', 0 FROM LOGIN WHERE USERNAME = 'admin'"));
        folder->run(QStringLiteral("UPDATE LOGIN SET ENCODE_PASSWORD = lower(ENCODE_PASSWORD) WHERE USERNAME = 'somchai'"));
        gAppVersion = QStringLiteral("1.0");
        // These are globals that outlive a test. A command line login left marked as done by an
        // earlier test would keep the next one from logging in that way.
        gCmdLoginDone = 0;
        // An empty command line makes the dialog wait for typing. It is not the same as the
        // nullopt in TearDown, which takes the setting away again.
        frmPsswd::setCommandLine(QString());
    }
    void TearDown() override
    {
        // The registry keeps the default forms between tests. Clearing it makes the next
        // forms::Default<frmMain>() build a new window, whose load runs the login again. It
        // happens while the folder with the database still exists, as members are destroyed after
        // TearDown.
        forms::FormRegistry::instance().clear();
        frmPsswd::setCommandLine(std::nullopt);
    }
    // Shows the main window: its load runs the login with the dialogs queued.
    frmMain& start() { return forms::Default<frmMain>(); }

    bool onServer() const { return GetParam() == TestEngine::Postgres; }

    std::unique_ptr<ShellTestFolder> folder;
    // Answers for the dialogs are queued here before Show is called, because the login runs inside
    // the main window's load and Show returns or throws only after it.
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox boxes;
};

// Gives the texts in the order the boxes appeared, so one comparison checks their number, order
// and wording.
QStringList prompts(const vb::ScriptedMsgBox& boxes)
{
    QStringList texts;
    for (const vb::MsgBoxRequest& r : boxes.shown())
        texts << r.prompt;
    return texts;
}

}  // namespace

TEST_P(LoginTest, TheRightPasswordOpensTheMainWindowWithTheUserInCaptionAndStatusBar)
{
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    // Nothing left in the queue means the login dialog really was opened and answered.
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(main.Caption(),
              QStringLiteral("Kestrova 1.0 : โปรแกรมระบบบริหารงานเอกสาร SME [ ผู้ดูแลระบบ ] "));
    EXPECT_EQ(main.StatusBar.Panels(1).Text(), QStringLiteral("admin"));
    // -1 is True in Visual Basic; a user who is no administrator gets 0.
    EXPECT_EQ(gIsAdmin, -1);
    EXPECT_EQ(gCompanyId, QStringLiteral("1"));
    EXPECT_EQ(gConnection->State(), ado::adStateOpen);
    // The menu icons are on.
    EXPECT_FALSE(main.mnuBasic(0).Icon().IsEmpty());
    EXPECT_FALSE(main.MenuItem(QStringLiteral("about(1)"))->Icon().IsEmpty());
}

TEST_P(LoginTest, TwoWrongPasswordsAreReportedAndTheThirdTryMayStillSucceed)
{
    // The second try differs from the right password only in the case of its first letter, so it
    // also shows that case counts in passwords.
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("wrong")))
        .modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("Secret")))
        .modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    EXPECT_EQ(prompts(boxes), (QStringList{kWrongPassword, kWrongPassword}));
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" [ ผู้ดูแลระบบ ] ")));
}

TEST_P(LoginTest, ThreeUnknownUsersEndTheProgramSilentlyAfterUnloadingTheMainWindow)
{
    // An apostrophe is part of a name like any letter: no such user.
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("o'brien"), QStringLiteral("x")))
        .modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("nobody' OR '1'='1"), QStringLiteral("x")))
        .modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("ghost"), QStringLiteral("x")));
    frmMain& main = start();
    // The end of the program reaches the caller as an exception out of Show. By then the window
    // must be unloaded and the connection closed. The reference stays usable, because the registry
    // still holds the form.
    EXPECT_THROW(main.Show(), ProgramEndRequest);
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_EQ(gConnection->State(), ado::adStateClosed);
}

TEST_P(LoginTest, ThreeWrongPasswordsEndTheProgramAfterThreeMessages)
{
    for (int i = 0; i < 3; ++i)
        dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("somchai"), QStringLiteral("nope")));
    EXPECT_THROW(start().Show(), ProgramEndRequest);
    // The third failure is reported like the first two before the program ends, so there are three
    // boxes and not two.
    EXPECT_EQ(prompts(boxes), (QStringList{kWrongPassword, kWrongPassword, kWrongPassword}));
}

TEST_P(LoginTest, TheUserNameMatchesInAnyCaseAndIsShownAsTyped)
{
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("SomChai"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    // The status bar keeps the spelling typed at login, "SomChai", while the full name comes from
    // the row stored as "somchai".
    EXPECT_EQ(main.StatusBar.Panels(1).Text(), QStringLiteral("SomChai"));
    EXPECT_EQ(gUserFullName, QStringLiteral("สมชาย ใจดี"));
    // Not an administrator: user maintenance is greyed, still there.
    EXPECT_EQ(gIsAdmin, 0);
    EXPECT_FALSE(main.mnuStore(2).Enabled());
    EXPECT_TRUE(main.mnuStore(2).Visible());
}

TEST_P(LoginTest, AnEmptyCompanyTableIsReportedOnceAndTheWindowOpens)
{
    folder->run(QStringLiteral("DELETE FROM Company"));
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    EXPECT_EQ(prompts(boxes), QStringList{QStringLiteral("no Company data ,please in put the data")});
    // With no row to take an id from, the company id is "0" and the load goes on.
    EXPECT_EQ(gCompanyId, QStringLiteral("0"));
    EXPECT_TRUE(main.IsLoaded());
}

TEST_P(LoginTest, TheCommandLineLogsInOnceWithoutTyping)
{
    frmPsswd::setCommandLine(QStringLiteral("admin secret"));
    // Queued without an action: the dialog opens but nobody types, so the login can only come from
    // the command line.
    dialogs.modal(QStringLiteral("frmPsswd"));
    frmMain& main = start();
    main.Show();
    EXPECT_EQ(gLoginUser, QStringLiteral("admin"));
    EXPECT_EQ(gLoginPassword, QStringLiteral("secret"));
    EXPECT_EQ(gCmdLoginDone, -1);
    EXPECT_TRUE(boxes.shown().empty());
}

// The command line login blanks the password in the process's own
// arguments. Only a process started with it shows it: the test runs itself
// again as "<test> --gtest_filter=… admin s3cret-pw".
TEST_P(LoginTest, TheCommandLinePasswordLeavesTheProcessListWithAWarning)
{
    // Tells the two runs apart. Without the variable the test is the parent and starts the child;
    // with it, the test does the login and returns before it could start another child.
    const char* const childVariable = "KESTROVA_LOGIN_CHILD";
    const QByteArray password = "s3cret-pw";
    // The kernel separates the arguments in this file with zero bytes. It is read anew on each
    // call, since the login changes what it shows. If it cannot be opened the list is empty, and
    // the check before the login fails instead of passing unnoticed.
    auto ownArguments = [] {
        QFile file(QStringLiteral("/proc/self/cmdline"));
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\0') : QList<QByteArray>();
    };
    if (std::getenv(childVariable)) {
        // The child sets up a database of its own, where admin still has the password "secret".
        // The hash holds no apostrophe, so it can stand between quotes in the statement.
        folder->run(QStringLiteral("UPDATE LOGIN SET ENCODE_PASSWORD = '%1' WHERE USERNAME = 'admin'")
                       .arg(HashPassword(QString::fromLatin1(password))));
        // Without the password in the list beforehand, its absence after the login would prove
        // nothing.
        ASSERT_TRUE(ownArguments().contains(password));
        frmPsswd::setCommandLine(QStringLiteral("admin ") + QString::fromLatin1(password));
        dialogs.modal(QStringLiteral("frmPsswd"));
        start().Show();
        EXPECT_EQ(gLoginPassword, QString::fromLatin1(password));
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_FALSE(ownArguments().contains(password));
        // Only the password is blanked; the user name stays readable.
        EXPECT_TRUE(ownArguments().contains("admin"));
        return;
    }
    // This very case (its engine too) again, in the child.
    const ::testing::TestInfo* self = ::testing::UnitTest::GetInstance()->current_test_info();
    // The suite name carries the "Engines/" prefix and the test name carries the engine, so the
    // filter picks this one case. The last argument puts the user and the password on the child's
    // real command line.
    const childtest::ChildRun run = childtest::RunTestAsChild(
        childVariable, std::string(self->test_suite_name()) + "." + self->name(), "admin " + password.toStdString());
    const std::string& output = run.output;
    EXPECT_TRUE(run.passed) << output;
    EXPECT_NE(output.find("warning: the password given on the command line was visible to other users"),
              std::string::npos)
        << output;
}

TEST_P(LoginTest, ATypedPasswordWarnsOfNothing)
{
    // The password is not on this process's command line: nothing to blank.
    testing::internal::CaptureStderr();
    // Passes the command line through the setter only, so the login takes the same path as in the
    // child above but finds no such argument in the process.
    frmPsswd::setCommandLine(QStringLiteral("admin secret"));
    dialogs.modal(QStringLiteral("frmPsswd"));
    start().Show();
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("warning"), std::string::npos);
}

// A row written before password hashes holds the legacy digest: it still
// logs in, and that login replaces it with a salted hash.
TEST_P(LoginTest, ALegacyDigestLogsInAndIsReplacedByAPasswordHash)
{
    // Reads the column straight from the database, past the login code, so the tests see what was
    // really written.
    auto stored = [&](const char* user) {
        return folder->scalar(QStringLiteral("SELECT ENCODE_PASSWORD FROM LOGIN WHERE USERNAME = '%1'")
                                 .arg(QString::fromLatin1(user)));
    };
    const QString legacyAdmin = stored("admin");
    ASSERT_EQ(legacyAdmin, EncodePassword(QStringLiteral("secret")));
    const QString legacySomchai = stored("somchai");

    // A wrong password changes nothing; the right one (a user name in
    // another letter case) logs in and upgrades that user's row only.
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("wrong")))
        .modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("ADMIN"), QStringLiteral("secret")));
    start().Show();
    EXPECT_EQ(prompts(boxes), QStringList{kWrongPassword});
    const QString upgraded = stored("admin");
    EXPECT_TRUE(upgraded.startsWith(QStringLiteral("$pbkdf2-sha256$"))) << qPrintable(upgraded);
    EXPECT_TRUE(PasswordMatches(QStringLiteral("secret"), upgraded));
    EXPECT_FALSE(PasswordMatches(QStringLiteral("wrong"), upgraded));
    // somchai has the same password and a legacy digest too, so an update that reached more than
    // the user's own row would show here.
    EXPECT_EQ(stored("somchai"), legacySomchai);

    // The next login checks the hash and leaves it as it is.
    forms::FormRegistry::instance().clear();
    gCmdLoginDone = 0;
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    start().Show();
    // The boxes are collected over both logins, so this is still the message of the first one; the
    // second added none.
    EXPECT_EQ(prompts(boxes), QStringList{kWrongPassword});
    // A new hash would have a new salt, so an equal text proves that the row was not written
    // again.
    EXPECT_EQ(stored("admin"), upgraded);
}

TEST_P(LoginTest, AFailedUpgradeStillLogsIn)
{
    // A trigger refuses every change of LOGIN, as a database that cannot be written would.
    if (onServer())
        folder->run(QStringLiteral(
            "CREATE FUNCTION no_change() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'read only'; END $$;"
            "CREATE TRIGGER NoChange BEFORE UPDATE ON LOGIN FOR EACH ROW EXECUTE FUNCTION no_change()"));
    else
        folder->run(QStringLiteral("CREATE TRIGGER NoChange BEFORE UPDATE ON LOGIN BEGIN SELECT RAISE(ABORT, 'read only'); END"));
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" [ ผู้ดูแลระบบ ] ")));
    // The old digest is still there, so the trigger did stop the upgrade and the login did not
    // depend on it.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT ENCODE_PASSWORD FROM LOGIN WHERE USERNAME = 'admin'")),
              EncodePassword(QStringLiteral("secret")));
}

TEST_P(LoginTest, AWrongCommandLineIsOneAttemptAndTheDialogThenWaitsForTyping)
{
    frmPsswd::setCommandLine(QStringLiteral("admin wrong"));
    QStringList boxesAtSecondShowing;
    // The first showing has no action, so the wrong password of the command line is used there.
    // Only the second showing types.
    dialogs.modal(QStringLiteral("frmPsswd"))
        .modal(QStringLiteral("frmPsswd"), [&](forms::Form& f) {
            auto& d = static_cast<frmPsswd&>(f);
            boxesAtSecondShowing = {d.txtUserName.Text(), d.txtPassword.Text()};
            typed(QStringLiteral("admin"), QStringLiteral("secret"))(f);
        });
    start().Show();
    EXPECT_EQ(prompts(boxes), QStringList{kWrongPassword});
    // The list stays without entries if the second dialog never opens, which differs from two
    // empty texts, so this also proves that it did.
    EXPECT_EQ(boxesAtSecondShowing, (QStringList{QString(), QString()}));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_P(LoginTest, OnlyTwoWordsWithOneBlankAreACommandLineLogin)
{
    // Two blanks, three words, one word and nothing: in each case the dialog must open with an
    // empty user box and wait.
    for (const QString& command : {QStringLiteral("admin  secret"), QStringLiteral("admin secret more"),
                                   QStringLiteral("admin"), QString()}) {
        // Must be reset in each round, as the window is built anew and the command has to be
        // considered afresh.
        gCmdLoginDone = 0;
        frmPsswd::setCommandLine(command);
        // A value the box cannot hold by itself: if the action never ran, the comparison with an
        // empty text would fail.
        QString typedUser = QStringLiteral("unchanged");
        dialogs.modal(QStringLiteral("frmPsswd"), [&](forms::Form& f) {
            typedUser = static_cast<frmPsswd&>(f).txtUserName.Text();
            typed(QStringLiteral("admin"), QStringLiteral("secret"))(f);
        });
        start().Show();
        EXPECT_EQ(typedUser, QString()) << command.toStdString();
        forms::FormRegistry::instance().clear();
    }
}

TEST_P(LoginTest, EmptyBoxesAreRefusedWithTheirMessagesAndTheDialogStays)
{
    QStringList codes;
    auto read = [&](forms::Form& f) {
        auto& d = static_cast<frmErrorMsg&>(f);
        codes << d.txtFielddata(0).Text() + QLatin1Char(':') + d.txtFielddata(1).Text();
        d.cmdOK.Click();
    };
    bool stayedOpen = false;
    dialogs.modal(QStringLiteral("frmPsswd"), [&](forms::Form& f) {
        auto& d = static_cast<frmPsswd&>(f);
        // The first click finds both boxes empty and names the user box (11068). The second has a
        // user and names the password box (11069). Only the third, with a blank as password,
        // reaches the check and counts as a wrong password.
        d.cmdOK.Click();
        d.txtUserName.setText(QStringLiteral("admin"));
        d.cmdOK.Click();
        stayedOpen = d.IsLoaded() && d.Visible();
        // Blanks are a password like any other.
        d.txtPassword.setText(QStringLiteral(" "));
        d.cmdOK.Click();
    });
    // The order of the queue is the order of opening: both error windows open while the action of
    // the first login dialog is still running, before the second login dialog.
    dialogs.modal(QStringLiteral("frmErrorMsg"), read).modal(QStringLiteral("frmErrorMsg"), read);
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    start().Show();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(codes, (QStringList{QStringLiteral("11068:รหัสผู้ใช้: ห้ามว่าง"), QStringLiteral("11069:รหัสผ่าน: ห้ามว่าง")}));
    EXPECT_EQ(prompts(boxes), QStringList{kWrongPassword});
}

TEST_P(LoginTest, EnterMovesOnFromTheUserBoxAndAcceptsInThePasswordBox)
{
    dialogs.modal(QStringLiteral("frmPsswd"), [](forms::Form& f) {
        auto& d = static_cast<frmPsswd&>(f);
        // Qt gives the keyboard focus only to a widget in the active window; without this the
        // HasFocus check below could fail.
        QApplication::setActiveWindow(forms::qtWidget(d)->window());
        d.txtUserName.SetFocus();
        QTest::keyClicks(forms::qtWidget(d.txtUserName), QStringLiteral("admin"));
        QTest::keyClick(forms::qtWidget(d.txtUserName), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(d.txtPassword.HasFocus());
        QTest::keyClicks(forms::qtWidget(d.txtPassword), QStringLiteral("secret"));
        QTest::keyClick(forms::qtWidget(d.txtPassword), Qt::Key_Return);
    });
    start().Show();
    EXPECT_EQ(gLoginUser, QStringLiteral("admin"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_P(LoginTest, CancelUnloadsTheMainWindowAndEndsTheProgram)
{
    dialogs.modal(QStringLiteral("frmPsswd"), [](forms::Form& f) { static_cast<frmPsswd&>(f).cmdCancel.Click(); });
    frmMain& main = start();
    // A single Cancel is enough: only one dialog is queued, and the window is unloaded as after
    // three failed tries.
    EXPECT_THROW(main.Show(), ProgramEndRequest);
    EXPECT_FALSE(main.IsLoaded());
    EXPECT_EQ(gConnection->State(), ado::adStateClosed);
}

TEST_P(LoginTest, ClosingTheDialogWithoutOKEndsTheProgram)
{
    // Unloads the form with the reason that the close box of a window gives, so neither button is
    // involved.
    dialogs.modal(QStringLiteral("frmPsswd"), [](forms::Form& f) { forms::Unload(f, forms::vbFormControlMenu); });
    EXPECT_THROW(start().Show(), ProgramEndRequest);
}

TEST_P(LoginTest, AStartThatCannotOpenTheDatabaseSaysWhyAndEnds)
{
    QFile::remove(folder->filePath(QStringLiteral("datalink.udl")));
    EXPECT_THROW(start().Show(), ProgramEndRequest);
    // An assertion that stops the test, because last() below needs a box to read.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("datalink.udl"))) << boxes.last().prompt.toStdString();
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_P(LoginTest, ADatabaseThatIsNotThereIsToldWithoutThePasswordAndTheStartEnds)
{
    // The data link names a database file, or a server database, that does not exist.
    const QString password = QStringLiteral("Pw;of=the-server");
    ado::saveServerPassword(password);
    ado::DataLink link = ado::DataLink::read(folder->dataLinkPath());
    const QString missing = onServer() ? QStringLiteral("kestrova_no_such_database") : folder->filePath(QStringLiteral("Missing.db"));
    // The name to spoil depends on the engine: on the server the database is the "Initial
    // Catalog", with a file it is the "Data Source". The message must repeat the missing name.
    link.setProperty(onServer() ? QStringLiteral("Initial Catalog") : QStringLiteral("Data Source"), missing);
    link.write(folder->dataLinkPath());
    EXPECT_THROW(start().Show(), ProgramEndRequest);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString shown = boxes.last().prompt;
    EXPECT_TRUE(shown.contains(missing)) << shown.toStdString();
    EXPECT_FALSE(shown.contains(password)) << shown.toStdString();
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_P(LoginTest, AFailedUpgradeIsReportedAndTheLoginFollows)
{
    // With the index gone, two invoices can share the number IV-1. The upgrade then cannot create
    // the unique index again, which is the failure this test needs.
    folder->run(QStringLiteral("DROP INDEX InvoiceNo; INSERT INTO Invoice (InvoiceNo) VALUES ('IV-1'), ('IV-1')"));
    dialogs.modal(QStringLiteral("frmPsswd"), typed(QStringLiteral("admin"), QStringLiteral("secret")));
    frmMain& main = start();
    main.Show();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("CREATE UNIQUE INDEX InvoiceNo ON Invoice (InvoiceNo)")));
    // The mask keeps the icon part of the style and drops the buttons in the low four bits;
    // vbExclamation is 48, or 0x30.
    EXPECT_EQ(boxes.last().style & 0xF0, vb::vbExclamation);
    EXPECT_TRUE(main.IsLoaded());
}

// Runs each LoginTest case once per engine that bothEngines() lists. The name "Engines" becomes
// part of the suite name that the child process is started with.
INSTANTIATE_TEST_SUITE_P(Engines, LoginTest, bothEngines(), engineCaseName);
