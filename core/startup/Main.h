#pragma once

#include <QtGlobal>

#include <functional>

// The windows of the start that stand above the core, given by the program
// (app/main.cpp) so that the core need not know them.
struct StartupWindows {
    // Shows the update window without waiting, merges the update database,
    // reads its completion flag (-1 complete, 0 not) and unloads the window.
    std::function<qint16()> mergeUpdate;
    // Shows the main window; returns when its load, login included, is over.
    std::function<void()> showMainWindow;
};

// The program's start: program folder, single instance, version, the
// splash, the update step, the main window; then the event loop until the
// last window closes. Returns the process's exit code.
int Main(int argc, char** argv, const StartupWindows& windows = {});

// The update step: merges "/Update/Kestrova.MDB" under the program folder
// when that file exists, deletes it after a complete merge, and raises
// gUpdateDone in every case. True when the file was there. A file merged
// whole that cannot be deleted is said once and not merged again
// (MergedUpdate).
bool CheckDatabaseUpdate(const StartupWindows& windows);
