#include "core/startup/Main.h"

#include "core/data/GlobalConnection.h"
#include "core/desktop/modFileSys.h"
#include "core/messages/DatabaseFailureText.h"
#include "core/messages/modTrace.h"
#include "core/messagewindow/HandlerErrorSink.h"
#include "core/startup/MergedUpdate.h"
#include "core/startup/frmSplash.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/Application.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/ado/ProviderError.h"
#include "platform/os/App.h"
#include "platform/os/FontSubstitution.h"
#include "platform/os/SingleInstance.h"
#include "platform/printer/DevicePaper.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <memory>

namespace {

// Shows the splash without waiting. Its load opens the connection; a
// failure there (no data-link file) is passed over: its fade still ends,
// and the main window opens the connection again and says what went wrong.
frmSplash* ShowSplash()
{
    frmSplash* splash = nullptr;
    vb::TryStep([&] {
        splash = &forms::Default<frmSplash>();
        splash->Show();
    });
    return splash;
}

// Lets window events run until the splash's fade is over, then raises
// gSplashDone. A splash that never got its timer going cannot end the
// wait, and one that is unloaded ends it as well.
void WaitForSplash(frmSplash* splash)
{
    if (gSplashDone == 0 && splash && splash->IsLoaded() && splash->AlphaTrans.Enabled()) {
        QEventLoop loop;
        const auto faded = splash->FadeOver.listen([&loop] { loop.quit(); });
        const auto unloaded = splash->Unload.listen([&loop](int&) { loop.quit(); });
        loop.exec();
    }
    gSplashDone = -1;
}

}  // namespace

int Main(int argc, char** argv, const StartupWindows& windows)
{
    // A test that runs the start in its own process has its application already.
    std::unique_ptr<forms::Application> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<forms::Application>(argc, argv);
    // However the start ends (a second start refused, no main window, the
    // main window closed), the open databases are written back into their
    // files before the program goes.
    struct WriteBackAtReturn {
        WriteBackAtReturn() = default;
        WriteBackAtReturn(const WriteBackAtReturn&) = delete;
        WriteBackAtReturn& operator=(const WriteBackAtReturn&) = delete;
        ~WriteBackAtReturn()
        {
            vb::RunEndSteps();
            ForgetUnansweredServer();
        }
    } writeBack;
    ForgetUnansweredServer();
    InstallErrorSink();
    // Cheques and test outlines name the windows' fonts; print them through
    // the same substitution table as the screen.
    printer::Printer::setFontResolver(&os::FontSubstitution::font);
    // A report on the printer's own paper lays out on the default printer's.
    printer::answerDefaultPrinterPaper();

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
    frmSplash* splash = ShowSplash();
    WaitForSplash(splash);

    // The update step runs to its end before it returns: gUpdateDone is
    // raised by then, unless the step itself failed.
    gUpdateDone = 0;
    vb::TryStep([&] { CheckDatabaseUpdate(windows); });

    if (gUpdateDone == -1 && windows.showMainWindow)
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
        // A file merged whole before that could not be removed is passed
        // over: its tables are in, and the user was told once.
        if (found && windows.mergeUpdate && !MergedUpdate::AlreadyMerged(path, gAppPath)) {
            if (windows.mergeUpdate() == -1) {
                ShellDeleteFile(path, 0, 16);
                if (PathExists(path, 0)) {
                    MergedUpdate::Remember(path, gAppPath);
                    vb::MsgBox(MergedUpdate::NotRemovedText(path), vb::vbExclamation + vb::vbOKOnly);
                }
            }
        }
    } catch (...) {
        // An update that stops half-way is no reason not to start: the file
        // stays and is merged again at the next start. A company database
        // that could not be opened at all (a file refused, a server's
        // refused) is said once, by the main window that opens it next;
        // any other failure of it is said in its Thai sentence.
        const vb::Error e = vb::toError(std::current_exception());
        if (!ado::DatabaseOf(e).database.isEmpty() && ado::MeaningOf(e) != ado::FailureMeaning::DatabaseReadOnly) {
            WriteTrace(10, QStringLiteral("[CheckDatabaseUpdate] ") + e.description());
            gUpdateDone = -1;
            return found;
        }
        vb::TryStep([&] {
            vb::MsgBox(QStringLiteral("การปรับปรุงฐานข้อมูลจากไฟล์อัพเดทไม่สมบูรณ์") + QStringLiteral("\r\n")
                           + DatabaseFailureShown(e, DatabaseStep::Read) + QStringLiteral("\r\n")
                           + QStringLiteral("ไฟล์อัพเดทยังอยู่ และจะปรับปรุงอีกครั้งเมื่อเปิดโปรแกรมครั้งต่อไป"),
                       vb::vbExclamation + vb::vbOKOnly);
        });
    }
    gUpdateDone = -1;
    return found;
}
