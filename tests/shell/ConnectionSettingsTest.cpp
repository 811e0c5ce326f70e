// The connection-settings dialog: the data-link file it writes, the
// settings it keeps, its test of a database file.
#include "ShellTestFolder.h"

#include "core/globals/sysGlobal.h"
#include "shell/windows/frmLanConnection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ServerPassword.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/Settings.h"
#include "platform/vb/MsgBox.h"

#include <QAbstractButton>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Saved in the settings before each test; the tests then look for it in the link file and the
// messages, where it must not appear.
const QString kInstallationPassword = QStringLiteral("Pw-of-the-installation");
// Separators and Thai letters together: it must come back from the settings unchanged, though a
// connection string would split it at the ; and the =.
const QString kServerPassword = QStringLiteral("Srv;pw=ลับ");

// A click as the user makes it, through Qt: what the handler throws is
// shown, and the dialog stays open.
void clickOnScreen(forms::CommandButton& button)
{
    // The cast is unchecked and relies on the widget behind a CommandButton being a
    // QAbstractButton.
    static_cast<QAbstractButton*>(forms::qtWidget(button))->click();
}

// The settings are reached by the application's title, not through the test's folder, so the
// fixture sets them up and clears them itself.
struct ConnectionSettingsTest : ::testing::Test {
    ConnectionSettingsTest()
    {
        // Deleted at the start, not the end, so that choices saved by an earlier test's OK, or by
        // a run that broke off, cannot fill the dialog here.
        for (const char* key : {"connectionstring", "usestandalone", "useserver", "serverhost", "serverport",
                                "serverdatabase", "serveruser", "serverpassword"})
            os::DeleteSetting(os::App::Title(), QStringLiteral("data"), QString::fromLatin1(key));
        os::SaveSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("databasepassword"), kInstallationPassword);
    }
    ~ConnectionSettingsTest() override
    {
        // The windows go first, while the folder and the box script they may use are still there.
        // The other keys wait for the next constructor.
        forms::FormRegistry::instance().clear();
        os::DeleteSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("databasepassword"));
    }
    // Gives the shared default instance. After OK or Cancel has unloaded it, loading it again
    // fills the boxes from what was saved, which is how the tests check that a choice was kept.
    frmLanConnection& open()
    {
        auto& d = forms::Default<frmLanConnection>();
        forms::Load(d);
        return d;
    }
    QString dataLinkFile() const { return folder.filePath(QStringLiteral("datalink.udl")); }
    // A key that was not saved reads as empty, and the tests take that as proof that nothing was
    // written.
    static QString setting(const char* key)
    {
        return os::GetSetting(os::App::Title(), QStringLiteral("data"), QString::fromLatin1(key));
    }
    // Fills every server box with usable values. The port is 5433 rather than the dialog's initial
    // 5432, so a port that was not carried over would show.
    static void fillServer(frmLanConnection& d, const QString& host)
    {
        d.ChkServer.setValue(forms::vbChecked);
        d.txtServerHost.setText(host);
        d.txtServerPort.setText(QStringLiteral("5433"));
        d.txtServerDatabase.setText(QStringLiteral("บัญชี_สาขา1"));
        d.txtServerUser.setText(QStringLiteral("somsri"));
        d.txtServerPassword.setText(kServerPassword);
    }

    ShellTestFolder folder;
    vb::ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(ConnectionSettingsTest, TheLocalDatabaseIsWrittenByItsBareNameAndTheChoiceIsKept)
{
    frmLanConnection& d = open();
    // With the flag set, the message after OK also asks for a restart; the next test clears it and
    // gets the short form.
    d.showRestartMessage = true;
    // The path is typed before the local box is checked. The link then holds the bare name
    // Kestrova.db, while the full path is kept in the settings for the next opening.
    d.txtBrowse.setText(QStringLiteral("/srv/share/Kestrova.db"));
    d.ChkStandalone.setValue(forms::vbChecked);
    EXPECT_FALSE(d.txtBrowse.Enabled());
    EXPECT_FALSE(d.cmdBrowse.Enabled());
    EXPECT_FALSE(d.cmdTestConnection.Enabled());
    d.OKButton.Click();
    EXPECT_FALSE(d.IsLoaded());

    QFile file(dataLinkFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF FE is the byte order mark of little-endian UTF-16. It is checked on the raw bytes,
    // because the text read below does not contain it.
    EXPECT_TRUE(bytes.startsWith("\xff\xfe"));
    // The database password set in the settings stays there.
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()),
              QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                             "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db;Mode=Share Deny None;"
                             "Persist Security Info=True\r\n"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย\r\n\r\n"
                                                  "กรุณาออกจากโปรแกรมและเข้าใหม่ ก่อนที่จะใช้งานต่อไป "));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ตั้งค่าการเชื่อมต่อ"));
    EXPECT_EQ(boxes.last().style, vb::vbInformation);

    // Opened again, the dialog comes back as it was left.
    frmLanConnection& again = open();
    // The link file has just the bare name, so this full path can come only from the settings.
    EXPECT_EQ(again.txtBrowse.Text(), QStringLiteral("/srv/share/Kestrova.db"));
    EXPECT_EQ(again.ChkStandalone.Value(), forms::vbChecked);
    EXPECT_FALSE(again.txtBrowse.Enabled());
    EXPECT_FALSE(again.cmdTestConnection.Enabled());
}

TEST_F(ConnectionSettingsTest, AnotherDatabaseIsTestedAndWrittenAsTyped)
{
    frmLanConnection& d = open();
    // With no path there is nothing to open, and the dialog asks for a file instead of trying.
    d.cmdTestConnection.Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("กรุณาเลือกไฟล์ฐานข้อมูล"));
    EXPECT_EQ(boxes.last().style, vb::vbExclamation);

    d.txtBrowse.setText(folder.filePath(QStringLiteral("missing.db")));
    // Opening the missing file throws in the handler, so this click goes through Qt, which turns
    // the exception into a message; a direct Click() is enough where the handler shows its own
    // box.
    clickOnScreen(d.cmdTestConnection);
    ASSERT_EQ(boxes.shown().size(), 2u);
    // Said in Thai, naming the file.
    EXPECT_TRUE(boxes.last().prompt.startsWith(QStringLiteral("ไม่พบไฟล์ฐานข้อมูล ")
                                               + folder.filePath(QStringLiteral("missing.db")) + QLatin1Char(' ')))
        << boxes.last().prompt.toStdString();
    EXPECT_FALSE(boxes.last().prompt.contains(kInstallationPassword));
    EXPECT_TRUE(d.IsLoaded());

    d.txtBrowse.setText(folder.databasePath());
    d.cmdTestConnection.Click();
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"));

    d.showRestartMessage = false;
    d.OKButton.Click();
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย "));
    // Unlike the local choice, a file elsewhere goes into the link with its full path.
    EXPECT_EQ(ado::DataLink::read(dataLinkFile()).dataSource(), folder.databasePath());
    // The unchecked box is saved as 0, not left out.
    EXPECT_EQ(os::GetSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("usestandalone")),
              QStringLiteral("0"));
}

TEST_F(ConnectionSettingsTest, CancelWritesNothingAndACancelledPickBringsBackTheLastOne)
{
    const QString before = os::ReadTextUtf16(dataLinkFile());
    frmLanConnection& d = open();
    forms::ScriptedDialogs dialogs;
    // The answers are used in order: the first browse gets the path, the second is cancelled.
    dialogs.file(QStringLiteral("/data/first.db")).cancelFile();
    d.cmdBrowse.Click();
    EXPECT_EQ(d.txtBrowse.Text(), QStringLiteral("/data/first.db"));
    // Typed over the picked path, to show that a cancelled browse returns to the last pick and not
    // to what was typed.
    d.txtBrowse.setText(QStringLiteral("/typed/later.db"));
    d.cmdBrowse.Click();
    EXPECT_EQ(d.txtBrowse.Text(), QStringLiteral("/data/first.db"));
    d.CancelButton.Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()), before);
    // Picking a file saves nothing by itself; that waits for OK.
    EXPECT_TRUE(os::GetSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("connectionstring")).isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}

// Which controls each choice leaves to the user: the server's boxes only
// with the server, the path only for a file elsewhere, the test button
// whenever there is something to try.
TEST_F(ConnectionSettingsTest, EachChoiceEnablesItsOwnControls)
{
    // The rows follow three rules: the path is open with neither box checked, the test button is
    // open with the server or without the local box, and the local box is open without the server.
    // The last row shows the server winning when both are checked.
    const struct {
        const char* what;
        bool standalone;
        bool server;
        bool path;
        bool test;
        bool standaloneBox;
    } cases[] = {
        {"the file beside the program", true, false, false, false, true},
        {"a file elsewhere", false, false, true, true, true},
        {"the server", false, true, false, true, false},
        {"the server, the local box left checked", true, true, false, true, false},
    };
    // One dialog goes through all the rows, so each change must also undo the one before: the
    // second row enables the path that the first had disabled.
    frmLanConnection& d = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.ChkStandalone.setValue(c.standalone ? forms::vbChecked : forms::vbUnchecked);
        d.ChkServer.setValue(c.server ? forms::vbChecked : forms::vbUnchecked);
        EXPECT_EQ(d.txtBrowse.Enabled(), c.path);
        EXPECT_EQ(d.cmdBrowse.Enabled(), c.path);
        EXPECT_EQ(d.cmdTestConnection.Enabled(), c.test);
        EXPECT_EQ(d.ChkStandalone.Enabled(), c.standaloneBox);
        // The list type is spelled out because text boxes and labels are different classes, from
        // which no common pointer type could be deduced.
        for (const forms::Control* box : std::initializer_list<const forms::Control*>{
                 &d.txtServerHost, &d.txtServerPort, &d.txtServerDatabase, &d.txtServerUser,
                 &d.txtServerPassword, &d.lblServerHost, &d.lblServerPassword})
            EXPECT_EQ(box->Enabled(), c.server) << box->Name().toStdString();
    }
    EXPECT_EQ(d.txtServerPassword.PasswordChar(), QStringLiteral("*"));
    // No port is saved at this point, so this is the value the dialog offers by itself.
    EXPECT_EQ(d.txtServerPort.Text(), QStringLiteral("5432"));
}

TEST_F(ConnectionSettingsTest, TheServerGoesIntoTheLinkAndItsPasswordIntoTheSettingsAlone)
{
    frmLanConnection& d = open();
    // Typed though the server is chosen: the path stays out of the link but is still saved, ready
    // for a return to the file.
    d.txtBrowse.setText(QStringLiteral("/srv/share/Kestrova.db"));
    fillServer(d, QStringLiteral("192.168.1.20"));
    d.OKButton.Click();
    EXPECT_FALSE(d.IsLoaded());

    const QString written = os::ReadTextUtf16(dataLinkFile());
    // SSL Mode=verify-full comes from the dialog without any box for it; it makes the client check
    // the server's certificate and its host name.
    EXPECT_EQ(written, QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                                      "Provider=PostgreSQL;Data Source=192.168.1.20;Port=5433;"
                                      "Initial Catalog=บัญชี_สาขา1;User ID=somsri;SSL Mode=verify-full\r\n"));
    EXPECT_FALSE(written.contains(kServerPassword));
    EXPECT_FALSE(written.contains(kInstallationPassword));
    // The password comes back whole, its ; and = included.
    EXPECT_EQ(ado::savedServerPassword(), kServerPassword);
    EXPECT_EQ(setting("useserver"), QStringLiteral("1"));
    EXPECT_EQ(setting("serverhost"), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(setting("connectionstring"), QStringLiteral("/srv/share/Kestrova.db"));
    EXPECT_EQ(setting("usestandalone"), QStringLiteral("0"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(boxes.last().prompt.contains(kServerPassword));

    // Opened again, the dialog comes back with the server; a root
    // certificate named in the file by hand stays through the next OK.
    ado::DataLink edited = ado::DataLink::read(dataLinkFile());
    // Stands in for an edit by hand. The dialog has no box for this property, so the next OK must
    // keep what it finds in the link; a link built from the boxes alone would lose it.
    edited.setProperty(QStringLiteral("SSL Root Cert"), QStringLiteral("/etc/kestrova/office-root.crt"));
    edited.write(dataLinkFile());
    frmLanConnection& again = open();
    EXPECT_EQ(again.ChkServer.Value(), forms::vbChecked);
    EXPECT_TRUE(again.txtServerHost.Enabled());
    EXPECT_FALSE(again.txtBrowse.Enabled());
    EXPECT_EQ(again.txtServerHost.Text(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(again.txtServerPort.Text(), QStringLiteral("5433"));
    EXPECT_EQ(again.txtServerDatabase.Text(), QStringLiteral("บัญชี_สาขา1"));
    EXPECT_EQ(again.txtServerUser.Text(), QStringLiteral("somsri"));
    // The link has no password, so the box is filled from the settings.
    EXPECT_EQ(again.txtServerPassword.Text(), kServerPassword);
    again.OKButton.Click();
    EXPECT_EQ(ado::DataLink::read(dataLinkFile()).property(QStringLiteral("SSL Root Cert")),
              QStringLiteral("/etc/kestrova/office-root.crt"));

    // Back to the file beside the program: the file form, no server left in it.
    frmLanConnection& local = open();
    // The server goes first, as it must for a user: while it is checked, the local box is
    // disabled.
    local.ChkServer.setValue(forms::vbUnchecked);
    local.ChkStandalone.setValue(forms::vbChecked);
    local.OKButton.Click();
    const ado::DataLink file = ado::DataLink::read(dataLinkFile());
    EXPECT_EQ(file.dataSource(), QStringLiteral("Kestrova.db"));
    // The server's properties must go when the file form comes back, or the link would describe
    // both.
    EXPECT_FALSE(file.hasProperty(QStringLiteral("Initial Catalog")));
    EXPECT_EQ(setting("useserver"), QStringLiteral("0"));
}

// Settings that cannot reach a server are refused by OK and by the test
// button alike, with the reason, and nothing is written or saved.
TEST_F(ConnectionSettingsTest, UnusableServerSettingsAreRefusedAndNothingIsWritten)
{
    // Each row spoils one value and leaves the others usable, so the message can come from that
    // value alone. A ; or = in the host could read as a further property, as "srv;Port=1" would,
    // and 70000 is above 65535, the highest port.
    const struct {
        const char* what;
        QString host;
        QString port;
        QString database;
        QString message;
    } cases[] = {
        {"no host", QString(), QStringLiteral("5432"), QStringLiteral("k"), QStringLiteral("กรุณาระบุเครื่องแม่ข่าย")},
        {"a ; in the host", QStringLiteral("srv;Port=1"), QStringLiteral("5432"), QStringLiteral("k"),
         QStringLiteral("ชื่อเครื่องแม่ข่ายไม่ถูกต้อง")},
        {"a = in the host", QStringLiteral("host=evil"), QStringLiteral("5432"), QStringLiteral("k"),
         QStringLiteral("ชื่อเครื่องแม่ข่ายไม่ถูกต้อง")},
        {"a port in letters", QStringLiteral("srv"), QStringLiteral("ห้าสี่"), QStringLiteral("k"),
         QStringLiteral("หมายเลขพอร์ตไม่ถูกต้อง")},
        {"a port too large", QStringLiteral("srv"), QStringLiteral("70000"), QStringLiteral("k"),
         QStringLiteral("หมายเลขพอร์ตไม่ถูกต้อง")},
        {"no database", QStringLiteral("srv"), QStringLiteral("5432"), QString(),
         QStringLiteral("กรุณาระบุชื่อฐานข้อมูล")},
    };
    const QString before = os::ReadTextUtf16(dataLinkFile());
    frmLanConnection& d = open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts usable values back first; the row's port and database then replace two of them, so
        // nothing is left over from the row before.
        fillServer(d, c.host);
        d.txtServerPort.setText(c.port);
        d.txtServerDatabase.setText(c.database);
        for (forms::CommandButton* button : {&d.cmdTestConnection, &d.OKButton}) {
            // The boxes add up over the rows, so the count is taken before each click: exactly one
            // more may appear, and a second message would fail.
            const std::size_t shown = boxes.shown().size();
            button->Click();
            ASSERT_EQ(boxes.shown().size(), shown + 1);
            EXPECT_EQ(boxes.last().prompt, c.message);
            EXPECT_EQ(boxes.last().style, vb::vbExclamation);
        }
        // OK keeps the dialog open when it refuses, so the values can be corrected; the next row
        // also uses this same dialog.
        EXPECT_TRUE(d.IsLoaded());
    }
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()), before);
    // Even the choice of the server is not saved, so the check must come before the first setting
    // is written.
    EXPECT_TRUE(setting("useserver").isEmpty());
    EXPECT_TRUE(ado::savedServerPassword().isEmpty());
}

TEST_F(ConnectionSettingsTest, CancelKeepsTheServersPasswordOutOfTheSettings)
{
    const QString before = os::ReadTextUtf16(dataLinkFile());
    frmLanConnection& d = open();
    // The boxes hold a complete, usable server, so it is Cancel and not a refused value that keeps
    // the settings empty.
    fillServer(d, QStringLiteral("server.office.lan"));
    d.CancelButton.Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()), before);
    EXPECT_TRUE(ado::savedServerPassword().isEmpty());
    EXPECT_TRUE(setting("serverhost").isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}
