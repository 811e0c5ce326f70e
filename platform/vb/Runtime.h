#pragma once

namespace vb {

// Lets pending window events run (timers, repaints) before going on.
void DoEvents();

// The warning sound at either end of the records.
void Beep();
// How many times Beep sounded in this run (tests read it).
int BeepCount();

// The screen's mouse pointer: 0 the default, 11 the hourglass.
inline constexpr int vbDefault = 0;
inline constexpr int vbHourglass = 11;
void SetMousePointer(int pointer);
int MousePointer();

// Ends the program at once, without unloading any window.
[[noreturn]] void End(int exitCode = 0);

}  // namespace vb
