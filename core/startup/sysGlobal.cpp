/*
 * Defines the state that the steps of the start share, with helpers that work on it, on the main
 * window and on the database. gAppPath must be filled before SetAppFolderCurrent or
 * DataLinkConnectionString runs, since both build on it. The main window is looked up at each
 * call, and nothing happens without one. TestConnection opens a connection of its own and leaves
 * gConnection as it is.
 */
#include "core/startup/sysGlobal.h"

#include "core/messages/DatabaseFailureText.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/StatusBar.h"
#include "platform/os/App.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

std::shared_ptr<ado::Connection> gConnection;
QString gConnectionString;
QString gAppPath;
QString gAppVersion;
// 0 means still running and -1 done; Main waits for the splash only while this is 0.
qint16 gSplashDone = 0;
// Set to 0 before the update step; Main shows the main window only if it is -1 afterwards.
qint16 gUpdateDone = 0;
qint16 gCmdLoginDone = 0;
QString gLoginUser;
QString gLoginPassword;
QString gUserFullName;
qint16 gIsAdmin = 0;
QString gCompanyId;
QString gFormSQL;
std::shared_ptr<ado::Recordset> gReportRecordset;
QString gPrintInvoiceId;
QString gPrintReceiptId;
QString gPrintDeliveryOrderId;
QString gHeaderTitle;
qint16 gConfirmAnswer = 0;
qint16 gDuplicateKeyFlag = 0;
float gListPosX = 0;
float gListPosY = 0;
qint16 gCertificateCopies = 0;
qintptr gHookedHwnd = 0;
qint16 gIsHooked = 0;
qintptr gOldWindowProc = 0;

void SetAppFolderCurrent()
{
    // No drive letters here: the folder alone is made current.
    os::SetCurrentFolder(gAppPath);
}

QString DataLinkConnectionString()
{
    // ADO takes the provider and database from the data-link file named here, so they can change
    // without a rebuild.
    return QStringLiteral("FILE NAME=") + gAppPath + QStringLiteral("\\datalink.udl");
}

void SetStatusText(qint16 panel, const QString& text)
{
    forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    if (!main)
        return;
    auto* bar = main->control<forms::StatusBar>(QStringLiteral("StatusBar"));
    // Panels count from 1, so 0 and numbers above PanelCount are dropped before a panel is asked
    // for.
    if (!bar || panel < 1 || panel > bar->PanelCount())
        return;
    bar->Panels(panel).setText(text);
}

void ArrangeWindows()
{
    if (forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        main->Arrange(forms::vbCascade);
}

void SetTopMost(forms::Form& window, qint16 flag)
{
    const int left = window.Left();
    const int top = window.Top();
    const int width = window.Width();
    const int height = window.Height();
    window.setTopmost(flag != 0);
    window.Move(left, top, width, height);
}

qint32 SetWindowAlpha(forms::Form& window, qint16& opacity)
{
    if (opacity < 0 || opacity > 255)
        return 1;
    return vb::TryStep([&] { window.setOpacity(opacity); }) ? 0 : 2;
}

bool TestConnection()
{
    try {
        ado::Connection connection;
        connection.setCursorLocation(ado::adUseClient);
        connection.Open(DataLinkConnectionString());
        connection.Close();
        return true;
    } catch (...) {
        // The failure is shown here, so a caller needs only the result and should not report it
        // again.
        vb::MsgBox(DatabaseFailureShown(vb::toError(std::current_exception()), DatabaseStep::Read), vb::vbOKOnly);
        return false;
    }
}
