/*
 * Defines the state the windows share and tries out the database named by the data-link file.
 * gAppPath has to be filled first, because the current folder and the connection string are both
 * built from it. TestConnection opens a local connection of its own, so gConnection is left as it
 * was.
 */
#include "core/globals/sysGlobal.h"

#include "core/messages/DatabaseFailureBox.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/os/App.h"
#include "platform/vb/Error.h"

std::shared_ptr<ado::Connection> gConnection;
QString gConnectionString;
QString gAppPath;
QString gAppVersion;
qint16 gSplashDone = 0;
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
    // The text is put together anew on each call, so a later change of gAppPath takes effect at
    // once.
    return QStringLiteral("FILE NAME=") + gAppPath + QStringLiteral("\\datalink.udl");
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
        // An exception from Close lands here too: true needs both the open and the close to
        // succeed.
        ShowDatabaseFailure(vb::toError(std::current_exception()), DatabaseStep::Read);
        return false;
    }
}
