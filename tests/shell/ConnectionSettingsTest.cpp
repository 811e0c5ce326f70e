// The connection-settings dialog: the data-link file it writes, the
// settings it keeps, its test of a database file.
#include "ShellTestFolder.h"

#include "core/startup/sysGlobal.h"
#include "shell/frmLanConnection.h"
#include "platform/ado/DataLink.h"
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

const QString kPassword = QStringLiteral("Pw-of-the-installation");

// A click as the user makes it, through Qt: what the handler throws is
// shown, and the dialog stays open.
void clickOnScreen(forms::CommandButton& button)
{
    static_cast<QAbstractButton*>(forms::qtWidget(button))->click();
}

struct ConnectionSettingsTest : ::testing::Test {
    ConnectionSettingsTest()
    {
        for (const char* key : {"connectionstring", "usestandalone"})
            os::DeleteSetting(os::App::Title(), QStringLiteral("data"), QString::fromLatin1(key));
        os::SaveSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("databasepassword"), kPassword);
    }
    ~ConnectionSettingsTest() override
    {
        forms::FormRegistry::instance().clear();
        os::DeleteSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("databasepassword"));
    }
    frmLanConnection& open()
    {
        auto& d = forms::Default<frmLanConnection>();
        forms::Load(d);
        return d;
    }
    QString dataLinkFile() const { return folder.filePath(QStringLiteral("datalink.udl")); }

    ShellTestFolder folder;
    vb::ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(ConnectionSettingsTest, TheLocalDatabaseIsWrittenByItsBareNameAndTheChoiceIsKept)
{
    frmLanConnection& d = open();
    d.showRestartMessage = true;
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
    EXPECT_TRUE(bytes.startsWith("\xff\xfe"));
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()),
              QStringLiteral("[oledb]\r\n; Everything after this line is an OLE DB initstring\r\n"
                             "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db;Mode=Share Deny None;"
                             "Persist Security Info=True;Jet OLEDB:Database Password=")
                  + kPassword + QStringLiteral("\r\n"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย\r\n\r\n"
                                                  "กรุณาออกจากโปรแกรมและเข้าใหม่ ก่อนที่จะใช้งานต่อไป "));
    EXPECT_EQ(boxes.last().title, QStringLiteral("ตั้งค่าการเชื่อมต่อ"));
    EXPECT_EQ(boxes.last().style, vb::vbInformation);

    // Opened again, the dialog comes back as it was left.
    frmLanConnection& again = open();
    EXPECT_EQ(again.txtBrowse.Text(), QStringLiteral("/srv/share/Kestrova.db"));
    EXPECT_EQ(again.ChkStandalone.Value(), forms::vbChecked);
    EXPECT_FALSE(again.txtBrowse.Enabled());
    EXPECT_FALSE(again.cmdTestConnection.Enabled());
}

TEST_F(ConnectionSettingsTest, AnotherDatabaseIsTestedAndWrittenAsTyped)
{
    frmLanConnection& d = open();
    d.cmdTestConnection.Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("กรุณาเลือกไฟล์ฐานข้อมูล"));
    EXPECT_EQ(boxes.last().style, vb::vbExclamation);

    d.txtBrowse.setText(folder.filePath(QStringLiteral("missing.db")));
    clickOnScreen(d.cmdTestConnection);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("missing.db"))) << boxes.last().prompt.toStdString();
    EXPECT_TRUE(boxes.last().prompt.startsWith(QStringLiteral("frmLanConnection[cmdTestConnection_Click]:")))
        << boxes.last().prompt.toStdString();
    EXPECT_FALSE(boxes.last().prompt.contains(kPassword));
    EXPECT_TRUE(d.IsLoaded());

    d.txtBrowse.setText(folder.databasePath());
    d.cmdTestConnection.Click();
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"));

    d.showRestartMessage = false;
    d.OKButton.Click();
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย "));
    EXPECT_EQ(ado::DataLink::read(dataLinkFile()).dataSource(), folder.databasePath());
    EXPECT_EQ(os::GetSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("usestandalone")),
              QStringLiteral("0"));
}

TEST_F(ConnectionSettingsTest, CancelWritesNothingAndACancelledPickBringsBackTheLastOne)
{
    const QString before = os::ReadTextUtf16(dataLinkFile());
    frmLanConnection& d = open();
    forms::ScriptedDialogs dialogs;
    dialogs.file(QStringLiteral("/data/first.db")).cancelFile();
    d.cmdBrowse.Click();
    EXPECT_EQ(d.txtBrowse.Text(), QStringLiteral("/data/first.db"));
    d.txtBrowse.setText(QStringLiteral("/typed/later.db"));
    d.cmdBrowse.Click();
    EXPECT_EQ(d.txtBrowse.Text(), QStringLiteral("/data/first.db"));
    d.CancelButton.Click();
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(os::ReadTextUtf16(dataLinkFile()), before);
    EXPECT_TRUE(os::GetSetting(os::App::Title(), QStringLiteral("data"), QStringLiteral("connectionstring")).isEmpty());
    EXPECT_TRUE(boxes.shown().empty());
}
