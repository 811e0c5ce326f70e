#pragma once

#include "core/sysGlobal.h"

// The update window and the main window, as the core's start shows them.
StartupWindows ShellStartupWindows();
