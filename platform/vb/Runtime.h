#pragma once

namespace vb {

// Lets pending window events run (timers, repaints) before going on.
void DoEvents();
// How many DoEvents calls are running, one inside another. The events
// they deliver come fresh from the event loop, not from the code that
// called DoEvents: the forms layer's entry guard tells them apart by it.
int DoEventsDepth();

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
