#pragma once

#include <QApplication>

// The one application object of the benchmark program, made on first need
// (offscreen unless a platform is chosen) and kept to the end of the run.
inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "kestrova-bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}
