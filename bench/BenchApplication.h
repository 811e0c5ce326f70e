#pragma once

#include <QApplication>

#include <cassert>

// The one application object of the benchmark program is made by its main
// (BenchMain.cpp) and lives to the end of the run.
inline void ensureApplication()
{
    assert(QCoreApplication::instance());
}
