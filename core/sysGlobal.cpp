/*
 * Holds the program's global values and a start that ends in a message. Main sets the program
 * folder, refuses a second instance, reads the version, shows name, version and folder, and
 * returns 0 without entering an event loop. The order matters: the instance check is made from
 * gAppPath, so the folder must be set first.
 */
#include "core/sysGlobal.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/FontSubstitution.h"
#include "platform/os/App.h"
#include "platform/os/SingleInstance.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"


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
vb::Variant gChequeLayout;
vb::Variant gChequeSize;
vb::Variant gChequeLogoPath;
vb::Variant gChequeTestLogo;
vb::Variant gChequeTestCompany;

void SetAppFolderCurrent()
{
    // No drive letters here: the folder alone is made current.
    os::SetCurrentFolder(gAppPath);
}

int Main(int argc, char** argv)
{
    // Made first, because Qt needs its application object before a window can be shown, the
    // message boxes below included.
    forms::Application application(argc, argv);
    // Cheques and test outlines name the windows' fonts; print them through
    // the same substitution table as the screen.
    printer::Printer::setFontResolver(&forms::FontSubstitution::font);

    // A failure in here does not end the start. The path is stored before the folder is made
    // current, so gAppPath stays filled even when that last step fails.
    vb::TryStep([] {
        gCmdLoginDone = 0;
        gAppPath = os::App::Path();
        SetAppFolderCurrent();
    });
    const QString name = os::App::Title();
    vb::setProgramTitle(name);

    // A second start of this installation says so and touches nothing.
    os::SingleInstance instance(gAppPath);
    // Refused before the version is read; the exit code is 0 here too, so it does not tell a
    // refused start from a completed one.
    if (!instance.acquire()) {
        vb::MsgBox(name + QStringLiteral(" is already running!"), vb::vbExclamation + vb::vbOKOnly,
                   QStringLiteral("Multiple Instances Forbidden"));
        return 0;
    }

    gAppVersion = os::App::VersionText();
    vb::MsgBox(name + QStringLiteral(" Version ") + gAppVersion + QStringLiteral("\r\n")
                   + QStringLiteral("Program folder: ") + gAppPath,
               vb::vbInformation + vb::vbOKOnly);
    return 0;
}
