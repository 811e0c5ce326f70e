#pragma once

#include <functional>

// Runs an event handler of a window: a run-time error in it is shown in a
// message box with its description, and the window stays as it was, usable.
// The program's own end (ProgramEndRequest under test) passes through.
void RunHandler(const std::function<void()>& handler);
