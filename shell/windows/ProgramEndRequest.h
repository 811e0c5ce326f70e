#pragma once

#include "platform/forms/EntryGuard.h"

// Thrown by a test's end handler (SetProgramEndHandler of
// shell/session/ProgramEnd.h). It is no error: the entry guard where Qt
// calls a handler lets it pass, so it reaches the test as the end would
// have ended the process.
struct ProgramEndRequest : forms::PassesEntryGuard {};
