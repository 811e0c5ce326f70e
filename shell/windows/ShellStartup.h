#pragma once

#include "core/startup/Main.h"

// The update window and the main window, as the core's start shows them.
StartupWindows ShellStartupWindows();
