/*
 * Lets the user pick the database file and writes that choice to the program's data-link file and
 * to the user's settings. Loading fills the controls from the settings; the check box then decides
 * whether ConnectionText() uses the local database or the path in the text box. The connection
 * test and OK both build their text through ConnectionText(), so what is tested is what gets
 * written.
 */
#include "shell/frmLanConnection.h"

#include "core/startup/sysGlobal.h"
#include "shell/ConnectionSettings.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Strings.h"

namespace {

// $connection is a placeholder that ConnectionText() replaces with the database path.
const QString kTemplate = QStringLiteral(
    "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=$connection;Mode=Share Deny None;Persist Security Info=True");
// The database beside the program, named bare: the program folder is the
// current folder from the start on.
const QString kLocalDatabase = QStringLiteral("Kestrova.db");

}  // namespace

frmLanConnection::frmLanConnection() : Form(QStringLiteral("frmLanConnection"))
{
    // Layout
    setCaption(QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูล"));
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 6030, 2115);
    txtBrowse.Move(120, 120, 5655, 315);
    ChkStandalone.setCaption(QStringLiteral("ใช้ฐานข้อมูลบนเครื่อง"));
    ChkStandalone.Move(120, 540, 2535, 315);
    cmdBrowse.setCaption(QStringLiteral("เลือกไฟล์ฐานข้อมูล"));
    cmdBrowse.Move(2760, 510, 1455, 375);
    cmdTestConnection.setCaption(QStringLiteral("ทดสอบการเชื่อมต่อ"));
    cmdTestConnection.Move(4320, 510, 1455, 375);
    OKButton.setCaption(QStringLiteral("ตกลง"));
    OKButton.Move(3240, 1140, 1215, 375);
    CancelButton.setCaption(QStringLiteral("ยกเลิก"));
    CancelButton.Move(4560, 1140, 1215, 375);
    // Events
    Load = [this] { Form_Load(); };
    // The handlers capture this, which is valid because the controls are members of the window and
    // do not outlive it.
    ChkStandalone.Click = [this] { ChkStandalone_Click(); };
    cmdBrowse.Click = [this] { cmdBrowse_Click(); };
    cmdTestConnection.Click = [this] { cmdTestConnection_Click(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { forms::Unload(*this); };
}

void frmLanConnection::Form_Load()
{
    const QString path = SavedConnectionPath();
    if (!path.isEmpty())
        txtBrowse.setText(path);
    // "1" is the text SaveConnectionSettings() writes for a ticked box; any other value leaves the
    // box as it is.
    if (SavedUseStandalone() == QLatin1String("1"))
        ChkStandalone.setValue(forms::vbChecked);
}

void frmLanConnection::ChkStandalone_Click()
{
    // With the local database chosen, the path, the browse button and the test button have no use
    // and are disabled.
    const bool elsewhere = ChkStandalone.Value() != forms::vbChecked;
    txtBrowse.setEnabled(elsewhere);
    cmdBrowse.setEnabled(elsewhere);
    cmdTestConnection.setEnabled(elsewhere);
}

QString frmLanConnection::ConnectionText() const
{
    const QString source = ChkStandalone.Value() == forms::vbChecked ? kLocalDatabase : txtBrowse.Text();
    // The password is added after the replacement, so a password that happened to contain
    // "$connection" would stay as it is.
    return WithDatabasePassword(vb::Replace(kTemplate, QStringLiteral("$connection"), source));
}

void frmLanConnection::CreateUDLFile(const QString& connectionText, const QString& fileName)
{
    ado::DataLink::fromInitString(connectionText).write(fileName);
}

void frmLanConnection::SaveConnectionSettings()
{
    // The path is saved even when the local database is chosen, so it is there again when the box
    // is unticked later.
    SaveConnectionChoice(txtBrowse.Text(), ChkStandalone.Value() == forms::vbChecked ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
}

void frmLanConnection::cmdBrowse_Click()
{
    CommonDialog1.Filter = QStringLiteral("Database files(*.db;*.mdb)|*.db;*.mdb");
    CommonDialog1.DialogTitle = QStringLiteral("เลือกไฟล์ฐานข้อมูล");
    CommonDialog1.CancelError = false;
    CommonDialog1.ShowOpen();
    m_fileName = CommonDialog1.FileName;
    // An empty name leaves the path already in the text box alone.
    if (!m_fileName.isEmpty())
        txtBrowse.setText(m_fileName);
}

void frmLanConnection::cmdTestConnection_Click()
{
    if (txtBrowse.Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("กรุณาเลือกไฟล์ฐานข้อมูล"), vb::vbExclamation);
        return;
    }
    // A connection of its own, so the test does not touch the one the program is working on. If
    // Open raises an error, the success message below is not reached.
    ado::Connection connection;
    connection.setCursorLocation(ado::adUseClient);
    connection.Open(ConnectionText());
    vb::MsgBox(QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"), vb::vbOKOnly);
    connection.Close();
}

void frmLanConnection::OKButton_Click()
{
    // The file is written first: if that raises an error, the settings keep the old choice and the
    // window stays open.
    CreateUDLFile(ConnectionText(), gAppPath + QStringLiteral("/datalink.udl"));
    SaveConnectionSettings();
    const QString done = QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย");
    const QString text = showRestartMessage
        ? done + vb::vbCrLf + vb::vbCrLf + QStringLiteral("กรุณาออกจากโปรแกรมและเข้าใหม่ ก่อนที่จะใช้งานต่อไป ")
        : done + QLatin1Char(' ');
    vb::MsgBox(text, vb::vbInformation + vb::vbOKOnly, QStringLiteral("ตั้งค่าการเชื่อมต่อ"));
    forms::Unload(*this);
}
