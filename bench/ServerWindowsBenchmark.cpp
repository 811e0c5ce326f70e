// Every menu window that opens on records, opened on the server over the
// busy year (BusyYearDatabase.h moved onto the run's PostgreSQL instance,
// ServerBusyYear.h) to its first record shown, as the invoice window's
// server::OpenInvoiceWindowFirstRecord; the cases are FirstRecordWindows.h.
// The program folder (message catalogue, layouts) is the SQLite year's.
// Aim: under 100 ms each.
#include "BusyYearDatabase.h"
#include "FirstRecordWindows.h"
#include "ServerBusyYear.h"

#include <memory>

namespace server {

namespace {

void openWindowOnServer(benchmark::State& state, const bench::FirstRecordWindow& window)
{
    ado::Connection& connection = bench::ServerBusyYear::database().connection();
    bench::BusyYear::use();
    const std::shared_ptr<ado::Connection> before = gConnection;
    gConnection = std::shared_ptr<ado::Connection>(&connection, [](ado::Connection*) {});
    bench::measureFirstRecord(state, window);
    gConnection = before;
}

const bool serverWindowsRegistered =
    bench::registerFirstRecordWindows("server::WindowFirstRecord/", openWindowOnServer);

}  // namespace

}  // namespace server
