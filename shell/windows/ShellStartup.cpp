/*
 * Supplies the start with two callbacks on the default windows: one runs the merge and returns its
 * result, the other shows the main window.
 */
#include "shell/windows/ShellStartup.h"

#include "shell/windows/frmCheckUpdate.h"
#include "shell/windows/frmMain.h"
#include "platform/forms/FormRegistry.h"

StartupWindows ShellStartupWindows()
{
    StartupWindows windows;
    windows.mergeUpdate = [] {
        auto& window = forms::Default<frmCheckUpdate>();
        window.Show();
        try {
            window.checkDatabase();
        } catch (...) {
            // The window is topmost while loaded, so it must go before the error travels on.
            forms::Unload(window);
            throw;
        }
        // Copied while the window is still loaded.
        const qint16 complete = window.final;
        forms::Unload(window);
        return complete;
    };
    windows.showMainWindow = [] { forms::Default<frmMain>().Show(); };
    return windows;
}
