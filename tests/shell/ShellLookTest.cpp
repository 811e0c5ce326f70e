// The shell's windows as a user sees them, with realistic Thai data: the
// login, the main window, the users, About, the update window, the
// connection settings (in each choice) and the splash. Each picture is
// checked (captions fit, no overlaps) and written as kestrova-<window>.png
// to look at.

#include "ShellTestFolder.h"

#include "core/startup/frmSplash.h"
#include "core/globals/sysGlobal.h"
#include "shell/windows/FAB.h"
#include "shell/windows/frmCheckUpdate.h"
#include "shell/windows/frmLanConnection.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"
#include "shell/windows/frmUser.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/SystemInfo.h"
#include "platform/vb/MsgBox.h"
#include "PictureCheck.h"

#include <QAbstractScrollArea>
#include <QApplication>

#include <gtest/gtest.h>

using picturecheck::CheckPicture;

namespace {

struct ShellLook : ::testing::Test {
    void SetUp() override
    {
        folder.addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("สมศรี รักงาน"), true);
        gAppVersion = QStringLiteral("2.61");
        gCmdLoginDone = 0;
        frmPsswd::setCommandLine(QString());
    }
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        frmPsswd::setCommandLine(std::nullopt);
    }

    // The main window, opened through the login, whose picture is checked
    // as the user has typed into it.
    frmMain& logIn()
    {
        dialogs.modal(QStringLiteral("frmPsswd"), [](forms::Form& f) {
            auto& login = static_cast<frmPsswd&>(f);
            login.txtUserName.setText(QStringLiteral("admin"));
            login.txtPassword.setText(QStringLiteral("secret"));
            CheckPicture(login, QStringLiteral("frmPsswd"));
            login.cmdOK.Click();
        });
        frmMain& main = forms::Default<frmMain>();
        main.Show();
        return main;
    }

    ShellTestFolder folder;
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(ShellLook, LoginMainWindowUsersAndAbout)
{
    frmMain& main = logIn();
    CheckPicture(main, QStringLiteral("frmMain"));

    auto& users = forms::Default<frmUser>();
    users.Show();
    // The user window lays Print out hidden; the counter moves up to the
    // buttons shown.
    EXPECT_FALSE(users.Toolbar.Buttons(RecordToolbar::Print).Visible());
    EXPECT_EQ(users.txtRecords.Left(), RecordToolbar::CounterLeft(users.Toolbar));
    CheckPicture(users, QStringLiteral("frmUser"),
                 {{QStringLiteral("txtFieldData(1)"), picturecheck::Allowed::Clips,
                   QStringLiteral("the password digest is bound but kept out of sight beyond the right edge")}});

    dialogs.modal(QStringLiteral("FAB"), [](forms::Form& f) {
        CheckPicture(f, QStringLiteral("FAB"));
        static_cast<FAB&>(f).CommandOK.Click();
    });
    main.about(1).Click();
    EXPECT_EQ(dialogs.pending(), 0);
}

// A machine's own long texts (here a processor name of 70 letters on 32
// processors) are shown whole: the value column and the dialog grow.
TEST_F(ShellLook, AboutShowsALongProcessorNameWhole)
{
    frmMain& main = logIn();
    os::SetProcFolderForTests(QStringLiteral(KESTROVA_SOURCE_DIR "/tests/platform/os/proc/long-cpu-name"));
    forms::Form* shown = nullptr;
    dialogs.modal(QStringLiteral("FAB"), [&shown](forms::Form& f) {
        shown = &f;
        auto& about = static_cast<FAB&>(f);
        EXPECT_TRUE(about.OptLabel(11).Caption().contains(QStringLiteral("long marketing name")));
        CheckPicture(f, QStringLiteral("FAB-long-cpu"));
        about.CommandOK.Click();
    });
    main.about(1).Click();
    os::SetProcFolderForTests(QString());
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(ShellLook, UpdateConnectionAndSplash)
{
    auto& update = forms::Default<frmCheckUpdate>();
    update.Show();
    update.LblMessage.setCaption(QStringLiteral("กำลังปรับปรุงฐานข้อมูล..."));
    CheckPicture(update, QStringLiteral("frmCheckUpdate"));
    forms::Unload(update);

    // The connection settings in each of its three choices.
    auto& connection = forms::Default<frmLanConnection>();
    forms::Load(connection);
    connection.ChkStandalone.setValue(forms::vbChecked);
    CheckPicture(connection, QStringLiteral("frmLanConnection"));
    connection.ChkStandalone.setValue(forms::vbUnchecked);
    connection.txtBrowse.setText(QStringLiteral("/mnt/สำนักงาน/บัญชี/Kestrova.db"));
    CheckPicture(connection, QStringLiteral("frmLanConnection-elsewhere"));
    connection.ChkServer.setValue(forms::vbChecked);
    connection.txtServerHost.setText(QStringLiteral("server.office.lan"));
    connection.txtServerDatabase.setText(QStringLiteral("บริษัท_สยามการค้า"));
    connection.txtServerUser.setText(QStringLiteral("somsri"));
    connection.txtServerPassword.setText(QStringLiteral("secret-of-the-server"));
    CheckPicture(connection, QStringLiteral("frmLanConnection-server"));
    forms::Unload(connection);

    auto& splash = forms::Default<frmSplash>();
    splash.Show();
    CheckPicture(splash, QStringLiteral("frmSplash"));
}

TEST_F(ShellLook, TheLookCheckMeasuresChildWindowsInTheMainWindowsRealAreaAt1366x768)
{
    frmMain& main = logIn();
    main.setWindowState(forms::vbNormal);
    main.Move(0, 0, 1366 * 15, 768 * 15);
    QApplication::processEvents();
    auto* area = qobject_cast<QAbstractScrollArea*>(
        forms::qtWidget(main)->findChild<QWidget*>(QStringLiteral("MDIClient")));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->viewport()->size(), picturecheck::MainAreaAt1366());
}
