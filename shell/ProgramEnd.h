#pragma once

#include "platform/forms/EntryGuard.h"

#include <functional>

// The end of the program where a window ends it on purpose (exit
// confirmed, login given up, a failed start): at once, without unloading
// any window. The end steps (the open databases written back into their
// files) run first, also when a test's handler takes the end's place.
[[noreturn]] void EndProgram();

// What a test runs in place of the process's end. It must not return:
// tests throw ProgramEndRequest from it. An empty handler restores the
// real end.
void SetProgramEndHandler(std::function<void()> handler);

// Thrown by a test's end handler. It is no error: the entry guard where Qt
// calls a handler lets it pass, so it reaches the test as the end would
// have ended the process.
struct ProgramEndRequest : forms::PassesEntryGuard {};
