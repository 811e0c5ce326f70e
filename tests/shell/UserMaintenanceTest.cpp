// User maintenance: adding users who can then log in, changing names and
// passwords, the checks before a save, and the administrator kept.
#include "ShellTestFolder.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/record/RecordToolbar.h"
#include "core/globals/sysGlobal.h"
#include "shell/passwords/HashCode.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"
#include "shell/windows/frmUser.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// On both engines: the database file, or a database on the test server.
struct UserMaintenanceTest : ::testing::TestWithParam<TestEngine> {
    // The users are stored before the window opens, so it starts with both rows. Tests that move
    // through the records count on admin being first and somchai last.
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        folder = std::make_unique<ShellTestFolder>(GetParam());
        folder->addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("ผู้ดูแลระบบ"), true);
        folder->addUser(QStringLiteral("somchai"), QStringLiteral("pw1"), QStringLiteral("สมชาย"), false);
        folder->openConnection();
        window = &forms::Default<frmUser>();
        window->Show();
    }
    // Clears the forms while folder, dialogs and boxes still exist, since members are destroyed
    // after this body. The window pointer does not own its form and dangles from here on.
    ~UserMaintenanceTest() override { forms::FormRegistry::instance().clear(); }

    // Raises the toolbar's event directly and does not look at Enabled, so a test can also press a
    // button that the window has switched off. Use offered() to check what a user could press.
    void click(const QString& key) { window->Toolbar.ButtonClick(window->Toolbar.Buttons(key)); }
    bool offered(const QString& key) { return window->Toolbar.Buttons(key).Enabled(); }
    // Every user name stored, in order, "," between them.
    QString userNames() const
    {
        return folder->scalar(GetParam() == TestEngine::Postgres
                                  ? QStringLiteral("SELECT string_agg(USERNAME, ',' ORDER BY USERNAME) FROM LOGIN")
                                  : QStringLiteral("SELECT group_concat(USERNAME) FROM LOGIN"));
    }
    QString digestOf(const QString& user) const
    {
        return folder->scalar(QStringLiteral("SELECT ENCODE_PASSWORD FROM LOGIN WHERE USERNAME = '%1'").arg(user));
    }
    // The user's row holds a salted hash of the password, never the legacy digest.
    ::testing::AssertionResult storesHashOf(const QString& user, const QString& password) const
    {
        // The salt makes each hash of the same password a different text, so the stored value
        // cannot be compared with a fresh one. The prefix shows the format, and PasswordMatches
        // shows that it is the hash of this password.
        const QString stored = digestOf(user);
        if (!stored.startsWith(QStringLiteral("$pbkdf2-sha256$")) || !PasswordMatches(password, stored))
            return ::testing::AssertionFailure() << qPrintable(user) << " holds " << qPrintable(stored);
        return ::testing::AssertionSuccess();
    }
    // Types a new user's boxes (after Add) or an edit's.
    void type(const QString& user, const QString& name, const QString& password, const QString& again)
    {
        // A null name leaves the box alone, which an edit needs because the name is locked there.
        // An empty but not null name does clear the box, and the check for a missing user name
        // relies on that difference.
        if (!user.isNull())
            window->txtFieldData(0).setText(user);
        // Box 2 is the full name, 101 the password and 102 its confirmation. Box 1, which no test
        // types into, belongs to the stored hash.
        window->txtFieldData(2).setText(name);
        window->txtLevelData(101).setText(password);
        window->txtLevelData(102).setText(again);
    }
    // The code of the coded message the next action shows.
    void expectMessage(QStringList& codes)
    {
        // Call this before the action: the message is modal, so its handler has to be waiting when
        // it opens. The list is held by reference and must live until the message has been shown.
        dialogs.modal(QStringLiteral("frmErrorMsg"), [&codes](forms::Form& f) {
            auto& d = static_cast<frmErrorMsg&>(f);
            codes << d.txtFielddata(0).Text();
            d.cmdOK.Click();
        });
    }

    std::unique_ptr<ShellTestFolder> folder;
    // Coded messages open as the form frmErrorMsg and are answered here, while plain message boxes
    // go to boxes. An empty boxes.shown() therefore says nothing about coded messages.
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox boxes;
    frmUser* window = nullptr;
};

}  // namespace

TEST_P(UserMaintenanceTest, ANewUserIsSavedWithTheDigestAndCanThenLogIn)
{
    // The password boxes appear just while a user is being added or edited, so their visibility
    // also tells whether a save has ended that state.
    EXPECT_FALSE(window->txtLevelData(101).Visible());
    EXPECT_EQ(window->Caption().contains(QStringLiteral("ข้อมูลผู้ใช้งานระบบ")), true);
    click(QStringLiteral("Add"));
    EXPECT_TRUE(window->txtLevelData(101).Visible());
    EXPECT_TRUE(window->lblName(102).Visible());
    type(QStringLiteral("malee"), QStringLiteral("มาลี ดีใจ"), QStringLiteral("pw2"), QStringLiteral("pw2"));
    click(QStringLiteral("Save"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(window->txtLevelData(101).Visible());
    EXPECT_TRUE(storesHashOf(QStringLiteral("malee"), QStringLiteral("pw2")));
    // A user added here is not an administrator, which is why the menu entry checked at the end is
    // disabled.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT Admin FROM LOGIN WHERE USERNAME = 'malee'")), QStringLiteral("0"));
    // Closes the user window before the main window opens. The fixture's window pointer must not
    // be used after this.
    forms::FormRegistry::instance().clear();

    // Both this flag and the command line outlive a single test, so the flag is reset before the
    // login and the command line is emptied after it.
    gCmdLoginDone = 0;
    frmPsswd::setCommandLine(QStringLiteral("malee pw2"));
    dialogs.modal(QStringLiteral("frmPsswd"));
    frmMain& main = forms::Default<frmMain>();
    main.Show();
    frmPsswd::setCommandLine(std::nullopt);
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" [ มาลี ดีใจ ] ")));
    EXPECT_FALSE(main.mnuStore(2).Enabled());
}

TEST_P(UserMaintenanceTest, APasswordAsLongAsTheLoginBoxTakesIsKeptWholeAndLogsIn)
{
    const QString password = QStringLiteral("Fifteen-chars-1");
    // Ties the literal to the constant: if the limit changes, the test stops here instead of
    // quietly trying a password that is no longer the longest.
    ASSERT_EQ(password.size(), kPasswordMaxLength);
    click(QStringLiteral("Add"));
    type(QStringLiteral("malee"), QStringLiteral("มาลี ดีใจ"), QString(), QString());
    // Typed key by key; a sixteenth character is refused, as at login.
    for (int box : {101, 102})
        QTest::keyClicks(forms::qtWidget(window->txtLevelData(box)), password + QLatin1Char('6'));
    // Sixteen keys were pressed in each box and the last one, '6', must be missing. The keys are
    // sent one by one because the limit is being tested on typing, not on text set by the program.
    EXPECT_EQ(window->txtLevelData(101).Text(), password);
    EXPECT_EQ(window->txtLevelData(102).Text(), password);
    // The hidden box takes its limit from ENCODE_PASSWORD: wide enough for
    // the hash, and for the legacy digest of the longest password.
    const int width = window->txtFieldData(1).MaxLength();
    // A box narrower than the hash would cut it on the way to the database, and the user could
    // then never log in.
    EXPECT_GE(width, HashPassword(password).size());
    // Each character is repeated fifteen times, the longest password allowed. '~' is the last
    // printable ASCII character and U+0E5B the last one assigned in the Thai block, so the digest
    // is measured at high codes of both ranges.
    for (const QChar c : {QChar(u'~'), QChar(u'\u0E5B'), QChar(u'\u0E2E')})
        EXPECT_GE(width, EncodePassword(QString(kPasswordMaxLength, c)).size()) << int(c.unicode());
    click(QStringLiteral("Save"));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(storesHashOf(QStringLiteral("malee"), password));
    forms::FormRegistry::instance().clear();

    // Set up before the main window is shown, because the login is modal and has to be filled in
    // while Show is still running.
    dialogs.modal(QStringLiteral("frmPsswd"), [&password](forms::Form& f) {
        auto& d = static_cast<frmPsswd&>(f);
        // Makes the login the active window, so that focus and the typed keys behave as they would
        // for a user.
        QApplication::setActiveWindow(forms::qtWidget(d)->window());
        QTest::keyClicks(forms::qtWidget(d.txtUserName), QStringLiteral("malee"));
        QTest::keyClicks(forms::qtWidget(d.txtPassword), password);
        QTest::keyClick(forms::qtWidget(d.txtPassword), Qt::Key_Return);
    });
    frmMain& main = forms::Default<frmMain>();
    main.Show();
    // Nothing pending means the login did appear and its handler ran; without this check a start
    // that skipped the login could pass unnoticed.
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_TRUE(boxes.shown().empty()) << "the login refused the password";
    EXPECT_TRUE(main.Caption().endsWith(QStringLiteral(" [ มาลี ดีใจ ] "))) << qPrintable(main.Caption());
}

TEST_P(UserMaintenanceTest, TheChecksBeforeASaveRefuseWithTheirMessagesAndKeepTheWindowAdding)
{
    struct Case {
        const char* user;
        const char* password;
        const char* again;
        const char* code;
    };
    // One refusal per row: a name already taken, no name, a password and confirmation that differ
    // only in letter case, and no password at all. The third shows that passwords are compared
    // exactly, although user names are not.
    const Case cases[] = {
        {"ADMIN", "x", "x", "11023"},  // the database compares names ignoring case
        {"", "x", "x", "11070"},
        {"malee", "Secret", "secret", "11024"},
        {"malee", "", "", "11025"},
    };
    // Add is pressed once for all the cases. Each refusal has to leave the window adding, or the
    // next case would have nothing to save.
    click(QStringLiteral("Add"));
    for (const Case& c : cases) {
        QStringList codes;
        expectMessage(codes);
        type(QString::fromLatin1(c.user), QStringLiteral("ใครสักคน"), QString::fromLatin1(c.password),
             QString::fromLatin1(c.again));
        click(QStringLiteral("Save"));
        // The whole list is compared, so a second message in the same save would fail as well.
        EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)}) << c.user << "/" << c.password;
        EXPECT_TRUE(window->PrimaryCLS->IsAddRec());
        EXPECT_TRUE(offered(QStringLiteral("Save")));
        EXPECT_TRUE(window->txtLevelData(101).Visible());
    }
    // Still just the two users from SetUp: no refused save left a row behind.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM LOGIN")), QStringLiteral("2"));
}

TEST_P(UserMaintenanceTest, EditingKeepsThePasswordUnlessANewOneIsTyped)
{
    click(QStringLiteral("LastRecord"));
    ASSERT_EQ(window->txtFieldData(0).Text(), QStringLiteral("somchai"));
    // Because of the salt, hashing even the same password again would change this text. Finding it
    // unchanged proves that the save did not touch the password.
    const QString before = digestOf(QStringLiteral("somchai"));
    click(QStringLiteral("Edit"));
    EXPECT_FALSE(window->txtFieldData(0).Enabled());
    type(QString(), QStringLiteral("สมชาย ใหม่"), QString(), QString());
    click(QStringLiteral("Save"));
    EXPECT_EQ(digestOf(QStringLiteral("somchai")), before);
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT FULLNAME FROM LOGIN WHERE USERNAME = 'somchai'")),
              QStringLiteral("สมชาย ใหม่"));

    // Only the confirmation typed: refused, still editing.
    click(QStringLiteral("Edit"));
    QStringList codes;
    expectMessage(codes);
    // An empty password means "keep the old one" only if the confirmation is empty too. Here the
    // two differ, '' against 'pw9', and the save is refused with the code for a mismatch.
    type(QString(), QStringLiteral("สมชาย ใหม่"), QString(), QStringLiteral("pw9"));
    click(QStringLiteral("Save"));
    EXPECT_EQ(codes, QStringList{QStringLiteral("11024")});
    EXPECT_TRUE(window->PrimaryCLS->IsEditRec());

    // Edit is not pressed again, since the refused save left the window editing.
    type(QString(), QStringLiteral("สมชาย ใหม่"), QStringLiteral("pw9"), QStringLiteral("pw9"));
    click(QStringLiteral("Save"));
    EXPECT_TRUE(storesHashOf(QStringLiteral("somchai"), QStringLiteral("pw9")));
    EXPECT_FALSE(window->txtLevelData(101).Visible());
}

TEST_P(UserMaintenanceTest, TheAdministratorCannotBeDeletedByAnyPath)
{
    click(QStringLiteral("FirstRecord"));
    ASSERT_EQ(window->txtFieldData(0).Text(), QStringLiteral("admin"));
    EXPECT_FALSE(offered(QStringLiteral("Delete")));
    // Moving to another record and back shows that the button is set anew for each record and not
    // just once when the window opens.
    click(QStringLiteral("NextRecord"));
    EXPECT_TRUE(offered(QStringLiteral("Delete")));
    click(QStringLiteral("PreviousRecord"));
    EXPECT_FALSE(offered(QStringLiteral("Delete")));

    // Found by a search, where Delete is offered with the results.
    click(QStringLiteral("Search"));
    // The first Search empties the way for a search term and the second runs it; "adm" is enough
    // to find admin.
    window->txtFieldData(0).setText(QStringLiteral("adm"));
    click(QStringLiteral("Search"));
    ASSERT_EQ(window->txtFieldData(0).Text(), QStringLiteral("admin"));
    EXPECT_FALSE(offered(QStringLiteral("Delete")));

    // Even a delete that gets through to the window is refused.
    boxes.answer(vb::vbYes);
    // The button is off, but click() raises the event all the same. The single box shown is the
    // refusal, so the window did not ask for a confirmation first.
    click(QStringLiteral("Delete"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ผู้ใช้งาน admin ลบออกจากระบบไม่ได้"));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM LOGIN WHERE USERNAME = 'admin'")), QStringLiteral("1"));
    click(QStringLiteral("Cancel"));

    // Another user goes.
    click(QStringLiteral("LastRecord"));
    // The answer is queued before the click because the question comes up during it.
    boxes.answer(vb::vbYes);
    click(QStringLiteral("Delete"));
    EXPECT_EQ(userNames(), QStringLiteral("admin"));
    // With somchai gone the window stands on admin, the one user left, and Delete must be off
    // again without any move by the user.
    EXPECT_FALSE(offered(QStringLiteral("Delete")));
}

TEST_P(UserMaintenanceTest, AWriteTheDatabaseRefusesKeepsTheUserBeingAdded)
{
    click(QStringLiteral("Add"));
    // A full name longer than its column.
    type(QStringLiteral("malee"), QString(120, QLatin1Char('x')), QStringLiteral("pw2"), QStringLiteral("pw2"));
    click(QStringLiteral("Save"));
    // The window's own checks pass here and the database is what refuses the 120 characters. The
    // failed write must not end the adding or clear the boxes.
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_TRUE(window->PrimaryCLS->IsAddRec());
    EXPECT_TRUE(window->txtLevelData(101).Visible());
    EXPECT_EQ(window->txtFieldData(0).Text(), QStringLiteral("malee"));
    // Put right, the same save goes through.
    type(QString(), QStringLiteral("มาลี"), QStringLiteral("pw2"), QStringLiteral("pw2"));
    // The name was passed as null, so the box still holds malee from the first attempt.
    click(QStringLiteral("Save"));
    EXPECT_TRUE(storesHashOf(QStringLiteral("malee"), QStringLiteral("pw2")));
}

TEST_P(UserMaintenanceTest, ClosingWhileAddingAsksAndNoKeepsTheTyping)
{
    click(QStringLiteral("Add"));
    type(QStringLiteral("malee"), QStringLiteral("มาลี ดีใจ"), QStringLiteral("pw2"), QStringLiteral("pw2"));
    boxes.answer(vb::vbNo);
    // Closes the real Qt window, the way a user's click on its close button would, so the question
    // about unsaved changes is asked on the path that matters.
    forms::qtWidget(*window)->window()->close();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่"));
    EXPECT_TRUE(window->IsLoaded());
    EXPECT_TRUE(window->PrimaryCLS->IsAddRec());
    EXPECT_EQ(window->txtFieldData(0).Text(), QStringLiteral("malee"));
    // The typing is still there to be saved.
    click(QStringLiteral("Save"));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT FULLNAME FROM LOGIN WHERE USERNAME = 'malee'")),
              QStringLiteral("มาลี ดีใจ"));

    // Editing, Yes: closed, the row as it was.
    click(QStringLiteral("Edit"));
    // After the save the window stands on malee, so this edit belongs to her row.
    window->txtFieldData(2).setText(QStringLiteral("ไม่เก็บ"));
    boxes.answer(vb::vbYes);
    forms::qtWidget(*window)->window()->close();
    // The closed form is still read here, so collect() has to come after this line, and window
    // must not be used once it has run.
    EXPECT_FALSE(window->IsLoaded());
    forms::FormRegistry::instance().collect();
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT FULLNAME FROM LOGIN WHERE USERNAME = 'malee'")),
              QStringLiteral("มาลี ดีใจ"));
}

// Runs each test of the fixture on both engines, so the SQL in it has to work on each.
INSTANTIATE_TEST_SUITE_P(Engines, UserMaintenanceTest, bothEngines(), engineCaseName);
