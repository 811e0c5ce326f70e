#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>

namespace ado {
class Connection;
class Recordset;
}  // namespace ado

// The run's shared state: plain variables that every window reads and
// writes. Flags are 16-bit integers holding -1 (true) and 0 (false).

extern std::shared_ptr<ado::Connection> gConnection;  // the one database connection
extern QString gConnectionString;  // "FILE NAME=" + program folder + "\datalink.udl"
extern QString gAppPath;           // the program folder
extern QString gAppVersion;        // "major.revision"
extern qint16 gSplashDone;
extern qint16 gUpdateDone;
extern qint16 gCmdLoginDone;
extern QString gLoginUser;
extern QString gLoginPassword;     // held only for the login check; never shown or logged
extern QString gUserFullName;
extern qint16 gIsAdmin;
extern QString gCompanyId;
extern QString gFormSQL;           // the record source of the data-entry window being loaded
extern std::shared_ptr<ado::Recordset> gReportRecordset;  // print data for a print window
extern QString gPrintInvoiceId;
extern QString gPrintReceiptId;
extern QString gPrintDeliveryOrderId;
extern QString gHeaderTitle;       // printed title of the next document print
extern qint16 gConfirmAnswer;
extern qint16 gDuplicateKeyFlag;
extern float gListPosX;            // offsets of the lookup dialogs; nothing sets them
extern float gListPosY;
extern qint16 gCertificateCopies;
extern qintptr gHookedHwnd;        // window subclassing: a no-op on this platform
extern qint16 gIsHooked;
extern qintptr gOldWindowProc;

// The update database dropped beside the program.
inline const QString kUpdateDatabasePath = QStringLiteral("/Update/Kestrova.MDB");

// Makes the program folder the current folder.
void SetAppFolderCurrent();

// "FILE NAME=" + the program folder + "\datalink.udl": the connection
// string of gConnection (OpenGlobalConnection).
QString DataLinkConnectionString();

// Opens and closes a connection on the program folder's data-link file:
// true when it opens; otherwise the reason is shown and the answer is false.
bool TestConnection();
