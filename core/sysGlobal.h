#pragma once

#include <QString>

// The program's global state, shared by every window.
extern QString gAppPath;     // the program folder
extern QString gAppVersion;  // "major.revision"

// The program's start: program folder, single instance, version, then the
// windows. Returns the process's exit code.
int Main(int argc, char** argv);
