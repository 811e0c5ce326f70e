// The benchmark program's entry: the application object lives on main's
// stack around the run, and the windows and databases the benchmarks kept
// go before it does, while every static they use is still there.
//
// The run's databases and files are made in a folder of its own under the
// temporary folder, which is a memory file system where the machine has
// one (unless TMPDIR names another): a write's time is then the program's,
// not a disk's sync. The folder and the run's PostgreSQL instance go
// however the program ends (RunCleanup).
#include "BenchDatabases.h"
#include "RunCleanup.h"
#include "SmokeRun.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Notes whether a benchmark reported an error (a smoke run then fails).
class ErrorNotingReporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            failed |= run.error_occurred;
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("TMPDIR").isEmpty() && QFileInfo(QStringLiteral("/dev/shm")).isDir()
        && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    const bench::RunCleanup cleanup;
    QApplication app(argc, argv);
    // A smoke run: each benchmark's first iteration is its measure (a
    // later flag of the command line still overrides it).
    std::vector<char*> arguments(argv, argv + argc);
    char onceEach[] = "--benchmark_min_time=0";
    if (bench::smokeRun())
        arguments.insert(arguments.begin() + 1, onceEach);
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    ErrorNotingReporter smokeReporter;
    if (bench::smokeRun())
        benchmark::RunSpecifiedBenchmarks(&smokeReporter);
    else
        benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::BenchDatabases::closeAll();
    return smokeReporter.failed ? 1 : 0;
}
