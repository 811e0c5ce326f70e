// Every menu window that opens on records, opened on SQLite over the busy
// year of BusyYearDatabase.h to its first record shown (the cases:
// FirstRecordWindows.h). Aim: under 100 ms each. The same on the server:
// ServerWindowsBenchmark.cpp.
#include "BusyYearDatabase.h"
#include "FirstRecordWindows.h"

namespace {

void openWindowOnSqlite(benchmark::State& state, const bench::FirstRecordWindow& window)
{
    bench::BusyYear::use();
    bench::measureFirstRecord(state, window);
}

const bool sqliteWindowsRegistered = bench::registerFirstRecordWindows("BM_WindowFirstRecord/", openWindowOnSqlite);

}  // namespace
