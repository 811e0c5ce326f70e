/*
 * Lets the user point the program at a database and stores that choice. Loading fills the boxes
 * from the saved settings; after that the two check boxes decide which controls are enabled and
 * which source counts, the server taking precedence over the files. Testing tries the values in
 * the boxes without saving them, whereas OK writes the data-link file in the program folder and
 * then saves the settings. ServerSettings and ConnectionText turn the boxes into the two kinds of
 * connection, and the test and OK both go through them, so the two read the boxes in the same way.
 */
#include "shell/windows/frmLanConnection.h"

#include "core/data/CompanyTables.h"
#include "core/globals/sysGlobal.h"
#include "core/messages/DatabaseNameText.h"
#include "shell/session/ConnectionSettings.h"
#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerConnectionCheck.h"
#include "platform/ado/ServerPassword.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Strings.h"

namespace {

// ConnectionText replaces $connection with the database path. Share Deny None lets others open the
// same Jet file at the same time.
const QString kTemplate = QStringLiteral(
    "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=$connection;Mode=Share Deny None;Persist Security Info=True");
// The database beside the program, named bare: the program folder is the
// current folder from the start on.
const QString kLocalDatabase = QStringLiteral("Kestrova.db");

// OK writes this file and ServerSettings reads it back for the root certificate, so both must take
// the path from here.
QString dataLinkPath()
{
    return gAppPath + QStringLiteral("/datalink.udl");
}

// The text checkServer shows. There is no default case, so None, or a value without a case of its
// own, ends in the empty string at the bottom.
QString problemMessage(ado::ServerLinkProblem problem)
{
    switch (problem) {
    case ado::ServerLinkProblem::None:
        break;
    case ado::ServerLinkProblem::NoHost:
        return QStringLiteral("กรุณาระบุเครื่องแม่ข่าย");
    case ado::ServerLinkProblem::BadHost:
        return QStringLiteral("ชื่อเครื่องแม่ข่ายไม่ถูกต้อง");
    case ado::ServerLinkProblem::BadPort:
        return QStringLiteral("หมายเลขพอร์ตไม่ถูกต้อง");
    case ado::ServerLinkProblem::NoDatabase:
        return QStringLiteral("กรุณาระบุชื่อฐานข้อมูล");
    case ado::ServerLinkProblem::BadName:
        return QStringLiteral("ชื่อฐานข้อมูลหรือชื่อผู้ใช้ไม่ถูกต้อง");
    // The dialog has no box for a certificate, so one that leads here was carried over from the
    // data-link file by ServerSettings. That is why the text offers deleting it from the file as a
    // way out.
    case ado::ServerLinkProblem::SocketRootCertificate:
        return QStringLiteral("การเชื่อมต่อผ่านซ็อกเก็ตใช้ใบรับรองหลักไม่ได้ กรุณาระบุชื่อเครื่องแม่ข่ายหรือ localhost "
                              "หรือลบใบรับรองหลักออกจากแฟ้มการเชื่อมต่อ");
    }
    return QString();
}

}  // namespace

frmLanConnection::frmLanConnection() : Form(QStringLiteral("frmLanConnection"))
{
    // Layout
    setCaption(QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูล"));
    setBorderStyle(forms::vbFixedSingle);
    setMinButton(false);
    setMaxButton(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 6030, 4575);
    txtBrowse.Move(120, 120, 5655, 315);
    ChkStandalone.setCaption(QStringLiteral("ใช้ฐานข้อมูลบนเครื่อง"));
    ChkStandalone.Move(120, 540, 2535, 315);
    cmdBrowse.setCaption(QStringLiteral("เลือกไฟล์ฐานข้อมูล"));
    cmdBrowse.Move(2760, 510, 1455, 375);
    cmdTestConnection.setCaption(QStringLiteral("ทดสอบการเชื่อมต่อ"));
    cmdTestConnection.Move(4320, 510, 1455, 375);
    ChkServer.setCaption(QStringLiteral("ใช้ฐานข้อมูลบนเครื่องแม่ข่าย"));
    ChkServer.Move(120, 1020, 3615, 315);
    const struct {
        forms::Label& label;
        const char* caption;
        forms::TextBox& box;
        int width;
    } rows[] = {
        {lblServerHost, "เครื่องแม่ข่าย", txtServerHost, 3975},
        {lblServerPort, "พอร์ต", txtServerPort, 1215},
        {lblServerDatabase, "ชื่อฐานข้อมูล", txtServerDatabase, 3975},
        {lblServerUser, "ชื่อผู้ใช้", txtServerUser, 3975},
        {lblServerPassword, "รหัสผ่าน", txtServerPassword, 3975},
    };
    // Rows stand 420 apart, at 1440, 1860, 2280, 2700 and 3120. The last box ends at 3435, just
    // above the buttons at 3600, so a sixth row would overlap them unless the buttons move down.
    int top = 1440;
    for (const auto& row : rows) {
        row.label.setCaption(QString::fromUtf8(row.caption));
        row.label.Move(360, top + 30, 1335, 285);
        row.box.Move(1800, top, row.width, 315);
        top += 420;
    }
    txtServerPassword.setPasswordChar(QStringLiteral("*"));
    OKButton.setCaption(QStringLiteral("ตกลง"));
    OKButton.Move(3240, 3600, 1215, 375);
    CancelButton.setCaption(QStringLiteral("ยกเลิก"));
    CancelButton.Move(4560, 3600, 1215, 375);
    // Events
    Load = [this] { Form_Load(); };
    ChkStandalone.Click = [this] { ChkStandalone_Click(); };
    ChkServer.Click = [this] { ChkServer_Click(); };
    cmdBrowse.Click = [this] { cmdBrowse_Click(); };
    cmdTestConnection.Click = [this] { cmdTestConnection_Click(); };
    OKButton.Click = [this] { OKButton_Click(); };
    // Cancel unloads without writing the data-link file or the settings.
    CancelButton.Click = [this] { forms::Unload(*this); };
}

// Fills the boxes from the remembered choice, not from the data-link file. Both sets of boxes are
// filled whichever choice is in force, so switching between file and server in the dialog finds
// the earlier entries.
void frmLanConnection::Form_Load()
{
    const QString path = SavedConnectionPath();
    if (!path.isEmpty())
        txtBrowse.setText(path);
    if (SavedUseStandalone() == QLatin1String("1"))
        ChkStandalone.setValue(forms::vbChecked);
    const ServerChoice server = SavedServerChoice();
    txtServerHost.setText(server.host);
    // An empty saved port is shown as the default, the same value ServerSettings uses for an empty
    // box.
    txtServerPort.setText(server.port.isEmpty() ? QString::number(ado::ServerLink::kDefaultPort) : server.port);
    txtServerDatabase.setText(server.database);
    txtServerUser.setText(server.user);
    txtServerPassword.setText(ado::savedServerPassword());
    if (server.useServer == QLatin1String("1"))
        ChkServer.setValue(forms::vbChecked);
    // Called outright because with neither choice saved as "1" no check box is set above, and the
    // controls would keep their initial enabled state.
    ShowChoice();
}

void frmLanConnection::ChkStandalone_Click()
{
    ShowChoice();
}

void frmLanConnection::ChkServer_Click()
{
    ShowChoice();
}

bool frmLanConnection::serverChosen() const
{
    return ChkServer.Value() == forms::vbChecked;
}

// The server choice sets the file choices aside; the file elsewhere needs
// the local database unchecked.
void frmLanConnection::ShowChoice()
{
    // With the server checked, the file controls are disabled and the test is enabled, whatever
    // the standalone box says. With only standalone checked, the test button is disabled too. The
    // standalone tick itself is not cleared, so unchecking the server brings the earlier file
    // choice back.
    const bool server = serverChosen();
    const bool elsewhere = !server && ChkStandalone.Value() != forms::vbChecked;
    ChkStandalone.setEnabled(!server);
    txtBrowse.setEnabled(elsewhere);
    cmdBrowse.setEnabled(elsewhere);
    cmdTestConnection.setEnabled(server || elsewhere);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &lblServerHost, &txtServerHost, &lblServerPort, &txtServerPort, &lblServerDatabase,
             &txtServerDatabase, &lblServerUser, &txtServerUser, &lblServerPassword, &txtServerPassword})
        c->setEnabled(server);
}

// Host and port are trimmed, while database and user are taken exactly as typed. The result is not
// yet validated: callers pass it to checkServer before using it.
ado::ServerLink frmLanConnection::ServerSettings() const
{
    ado::ServerLink server;
    server.setHost(txtServerHost.Text().trimmed());
    const QString port = txtServerPort.Text().trimmed();
    // Starts true because toInt, which sets it, is skipped for an empty box. Empty thus means the
    // default port, while text such as "abc" clears the flag and gives port 0, left for problem()
    // to judge.
    bool ok = true;
    server.setPort(port.isEmpty() ? ado::ServerLink::kDefaultPort : port.toInt(&ok));
    if (!ok)
        server.setPort(0);
    server.setDatabase(txtServerDatabase.Text());
    server.setUser(txtServerUser.Text());
    // The dialog has no box for the root certificate: one named in the
    // current file by hand stays.
    try {
        const ado::DataLink current = ado::DataLink::read(dataLinkPath());
        // A data link to a database file is passed over; the certificate property is read from a
        // server link alone.
        if (ado::ServerLink::isServer(current))
            server.setRootCertificate(current.property(QStringLiteral("SSL Root Cert")));
    } catch (const vb::Error&) {
        // no file yet, or one that cannot be read: nothing to keep
    }
    return server;
}

bool frmLanConnection::checkServer(const ado::ServerLink& server) const
{
    const ado::ServerLinkProblem problem = server.problem();
    if (problem == ado::ServerLinkProblem::None)
        return true;
    vb::MsgBox(problemMessage(problem), vb::vbExclamation);
    return false;
}

// Looks at the standalone box but not at the server box, so callers must rule the server out
// first. With standalone checked the text contains "Data Source=Kestrova.db"; otherwise it holds
// the path from txtBrowse.
QString frmLanConnection::ConnectionText() const
{
    const QString source = ChkStandalone.Value() == forms::vbChecked ? kLocalDatabase : txtBrowse.Text();
    // No password goes into the file: the engine takes none from it, and
    // the file is readable by whoever may read the program folder.
    return vb::Replace(kTemplate, QStringLiteral("$connection"), source);
}

void frmLanConnection::CreateUDLFile(const QString& connectionText, const QString& fileName)
{
    ado::DataLink::fromInitString(connectionText).write(fileName);
}

// Saves both the file and the server entries, chosen or not, so that Form_Load can offer them
// again. The password goes through a call of its own, apart from the other server values.
void frmLanConnection::SaveConnectionSettings()
{
    SaveConnectionChoice(txtBrowse.Text(), ChkStandalone.Value() == forms::vbChecked ? QStringLiteral("1")
                                                                                       : QStringLiteral("0"));
    SaveServerChoice({serverChosen() ? QStringLiteral("1") : QStringLiteral("0"), txtServerHost.Text().trimmed(),
                      txtServerPort.Text().trimmed(), txtServerDatabase.Text(), txtServerUser.Text()});
    ado::saveServerPassword(txtServerPassword.Text());
}

void frmLanConnection::cmdBrowse_Click()
{
    CommonDialog1.Filter = QStringLiteral("Database files(*.db;*.mdb)|*.db;*.mdb");
    CommonDialog1.DialogTitle = QStringLiteral("เลือกไฟล์ฐานข้อมูล");
    // Cancelling raises no error this way, so the outcome is judged by the file name; an empty one
    // leaves the text box as it was.
    CommonDialog1.CancelError = false;
    CommonDialog1.ShowOpen();
    m_fileName = CommonDialog1.FileName;
    if (!m_fileName.isEmpty())
        txtBrowse.setText(m_fileName);
}

void frmLanConnection::testServer()
{
    const ado::ServerLink server = ServerSettings();
    if (!checkServer(server))
        return;
    // The server's own words; the password never appears in them.
    const ado::ServerTrial trial = ado::tryServerConnection(server.parameters(txtServerPassword.Text()), CompanyTables());
    // A connection failure is reported first, since a list of missing tables means something only
    // once the server has been reached.
    if (!trial.failure.isEmpty())
        vb::MsgBox(trial.failure, vb::vbCritical);
    else if (!trial.missing.empty())
        vb::MsgBox(NotCompanyDatabaseText({server.database(), server.host()}, trial.missing), vb::vbExclamation);
    else
        vb::MsgBox(QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"), vb::vbOKOnly);
}

void frmLanConnection::cmdTestConnection_Click()
{
    if (serverChosen()) {
        testServer();
        return;
    }
    // The test button is disabled while the standalone box is checked, so the text box is the
    // source to check here.
    if (txtBrowse.Text().isEmpty()) {
        vb::MsgBox(QStringLiteral("กรุณาเลือกไฟล์ฐานข้อมูล"), vb::vbExclamation);
        return;
    }
    ado::Connection connection;
    connection.setCursorLocation(ado::adUseClient);
    connection.Open(ConnectionText());
    // Reached only when Open has returned without throwing.
    vb::MsgBox(QStringLiteral("เชื่อมต่อฐานข้อมูลสำเร็จ"), vb::vbOKOnly);
    connection.Close();
}

void frmLanConnection::OKButton_Click()
{
    if (serverChosen()) {
        const ado::ServerLink server = ServerSettings();
        // Settings that fail the check leave the form open, with neither the file nor the settings
        // touched.
        if (!checkServer(server))
            return;
        server.toDataLink().write(dataLinkPath());
    } else {
        CreateUDLFile(ConnectionText(), dataLinkPath());
    }
    // Comes after the file is written: if the write throws, the remembered choice does not run
    // ahead of the file the program connects with.
    SaveConnectionSettings();
    const QString done = QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูลเรียบร้อย");
    const QString text = showRestartMessage
        ? done + vb::vbCrLf + vb::vbCrLf + QStringLiteral("กรุณาออกจากโปรแกรมและเข้าใหม่ ก่อนที่จะใช้งานต่อไป ")
        : done + QLatin1Char(' ');
    vb::MsgBox(text, vb::vbInformation + vb::vbOKOnly, QStringLiteral("ตั้งค่าการเชื่อมต่อ"));
    forms::Unload(*this);
}
