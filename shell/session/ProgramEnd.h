#pragma once

#include <functional>

// The end of the program where a window ends it on purpose (exit
// confirmed, login given up, a failed start): at once, without unloading
// any window. The end steps (the open databases written back into their
// files) run first, also when a test's handler takes the end's place.
[[noreturn]] void EndProgram();

// What a test runs in place of the process's end. It must not return:
// tests throw ProgramEndRequest (shell/windows/ProgramEndRequest.h) from
// it. An empty handler restores the real end.
void SetProgramEndHandler(std::function<void()> handler);
