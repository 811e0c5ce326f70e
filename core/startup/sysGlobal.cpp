#include "core/startup/sysGlobal.h"

#include "core/messages/HandlerErrorSink.h"
#include "core/startup/frmSplash.h"
#include "core/desktop/modFileSys.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Application.h"
#include "platform/forms/FontSubstitution.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/StatusBar.h"
#include "platform/os/App.h"
#include "platform/os/SingleInstance.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QThread>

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

namespace {

// Lets window events run until `done` holds or `stuck` says nothing more
// can make it hold.
void PumpUntil(const std::function<bool()>& done, const std::function<bool()>& stuck)
{
    while (!done() && !stuck()) {
        vb::DoEvents();
        QThread::msleep(1);
    }
}

}  // namespace

void SetAppFolderCurrent()
{
    // No drive letters here: the folder alone is made current.
    os::SetCurrentFolder(gAppPath);
}

QString DataLinkConnectionString()
{
    return QStringLiteral("FILE NAME=") + gAppPath + QStringLiteral("\\datalink.udl");
}

int Main(int argc, char** argv, const StartupWindows& windows)
{
    // A test that runs the start in its own process has its application already.
    std::unique_ptr<forms::Application> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<forms::Application>(argc, argv);
    InstallErrorSink();
    // Cheques and test outlines name the windows' fonts; print them through
    // the same substitution table as the screen.
    printer::Printer::setFontResolver(&forms::FontSubstitution::font);

    vb::TryStep([] {
        gCmdLoginDone = 0;
        gAppPath = os::App::Path();
        SetAppFolderCurrent();
    });
    const QString name = os::App::Title();
    vb::setProgramTitle(name);

    // A second start of this installation says so and touches nothing.
    os::SingleInstance instance(gAppPath);
    if (!instance.acquire()) {
        vb::MsgBox(name + QStringLiteral(" is already running!"), vb::vbExclamation + vb::vbOKOnly,
                   QStringLiteral("Multiple Instances Forbidden"));
        return 0;
    }

    gSplashDone = 0;
    vb::TryStep([] { gAppVersion = os::App::VersionText(); });
    // The splash opens the connection in its load; a failure there (no
    // data-link file) is passed over: its fade still ends, and the main
    // window opens the connection again and says what went wrong.
    frmSplash* splash = nullptr;
    vb::TryStep([&] {
        splash = &forms::Default<frmSplash>();
        splash->Show();
    });
    PumpUntil([] { return gSplashDone != 0; },
              [&] {
                  // A splash that never got its timer going cannot end the wait.
                  if (splash && splash->IsLoaded() && splash->AlphaTrans.Enabled())
                      return false;
                  gSplashDone = -1;
                  return true;
              });

    gUpdateDone = 0;
    bool updateStepRan = false;
    if (gSplashDone == -1) {
        updateStepRan = true;
        vb::TryStep([&] { CheckDatabaseUpdate(windows); });
    }
    PumpUntil([] { return gUpdateDone != 0; }, [&] { return !updateStepRan; });

    if (gSplashDone == -1 && gUpdateDone == -1 && windows.showMainWindow)
        vb::TryStep(windows.showMainWindow);
    vb::TryStep([&] {
        if (splash && splash->IsLoaded())
            forms::Unload(*splash);
    });

    const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    if (!application || !main || !main->IsLoaded())
        return 0;
    return application->exec();
}

bool CheckDatabaseUpdate(const StartupWindows& windows)
{
    const QString path = gAppPath + kUpdateDatabasePath;
    bool found = false;
    try {
        found = PathExists(path, 0);
        if (found && windows.mergeUpdate) {
            if (windows.mergeUpdate() == -1)
                ShellDeleteFile(path, 0, 16);
        }
    } catch (...) {
        // An update that stops half-way is no reason not to start: the file
        // stays and is merged again at the next start.
        const vb::Error e = vb::toError(std::current_exception());
        vb::TryStep([&] {
            vb::MsgBox(QStringLiteral("การปรับปรุงฐานข้อมูลจากไฟล์อัพเดทไม่สมบูรณ์") + QStringLiteral("\r\n")
                           + e.description() + QStringLiteral("\r\n")
                           + QStringLiteral("ไฟล์อัพเดทยังอยู่ และจะปรับปรุงอีกครั้งเมื่อเปิดโปรแกรมครั้งต่อไป"),
                       vb::vbExclamation + vb::vbOKOnly);
        });
    }
    gUpdateDone = -1;
    return found;
}

void SetStatusText(qint16 panel, const QString& text)
{
    forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    if (!main)
        return;
    auto* bar = main->control<forms::StatusBar>(QStringLiteral("StatusBar"));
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
        vb::MsgBox(vb::toError(std::current_exception()).description(), vb::vbOKOnly);
        return false;
    }
}
