#include "core/sysGlobal.h"

#include "platform/forms/Application.h"
#include "platform/os/App.h"
#include "platform/os/SingleInstance.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"


QString gAppPath;
QString gAppVersion;

int Main(int argc, char** argv)
{
    forms::Application application(argc, argv);

    vb::TryStep([] {
        gAppPath = os::App::Path();
        os::SetCurrentFolder(gAppPath);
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

    gAppVersion = os::App::VersionText();
    vb::MsgBox(name + QStringLiteral(" Version ") + gAppVersion + QStringLiteral("\r\n")
                   + QStringLiteral("Program folder: ") + gAppPath,
               vb::vbInformation + vb::vbOKOnly);
    return 0;
}
