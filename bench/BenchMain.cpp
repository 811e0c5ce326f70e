// The benchmark program's entry: the application object lives on main's
// stack around the run, and the windows and databases the benchmarks kept
// go before it does, while every static they use is still there.
//
// The run's databases and files are made in the temporary folder, which is
// a memory file system where the machine has one (unless TMPDIR names
// another): a write's time is then the program's, not a disk's sync.
#include "BenchDatabases.h"

#include <QApplication>
#include <QFileInfo>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv("TMPDIR").isEmpty() && QFileInfo(QStringLiteral("/dev/shm")).isDir()
        && QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        qputenv("TMPDIR", "/dev/shm");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::BenchDatabases::closeAll();
    return 0;
}
