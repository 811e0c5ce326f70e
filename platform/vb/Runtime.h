#pragma once

#include <functional>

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

// A step of the program's end, such as writing an open database's last
// records into its file: RunEndSteps runs every step given, in order, and
// End runs them before the process ends.
void AtEnd(std::function<void()> step);
// Runs the end steps; a step that fails does not keep the next from running.
void RunEndSteps();

// Ends the program at once, without unloading any window; the end steps
// run first.
[[noreturn]] void End(int exitCode = 0);

}  // namespace vb
