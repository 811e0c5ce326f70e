#pragma once

#include "core/startup/sysGlobal.h"

// The update window and the main window, as the core's start shows them.
StartupWindows ShellStartupWindows();
