#pragma once

// What the tests of a record source read in apart share on either engine:
// the customers' count and codes, and an event loop for the idle reads.
#include <QCoreApplication>
#include <QString>

#include <memory>

namespace feedtest {

inline constexpr int kCustomers = 3000;

inline QString codeOf(int n)
{
    return QStringLiteral("K%1").arg(n, 5, 10, QLatin1Char('0'));
}

// An application for the idle steps' event loop, when the run has none.
inline std::unique_ptr<QCoreApplication> eventLoop()
{
    static int argc = 1;
    static char name[] = "feed";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance())
        return nullptr;
    return std::make_unique<QCoreApplication>(argc, argv);
}

}  // namespace feedtest
