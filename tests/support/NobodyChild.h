#pragma once

// Runs this test program again as the user "nobody" (when this one is the
// administrator, whom no file's rights bind), with `variable`=`value` in its
// environment so that it knows what to do, and the tests of `filter`. The
// child gives up its rights before it starts; a machine where it cannot is
// told by `skipped`.
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <grp.h>
#include <unistd.h>

namespace testsupport {

struct NobodyRun {
    bool skipped = false;  // this process cannot take another user's rights
    bool finished = false;
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

inline NobodyRun RunAsNobody(const char* variable, const QString& value, const QString& filter)
{
    constexpr int kNoRights = 65534;  // the "nobody" user and group
    constexpr int kCannotDropRights = 77;
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "kestrova_test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(variable), value);
    env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(QStringLiteral("/"));
    child.setChildProcessModifier([] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNoRights) != 0 || ::setuid(kNoRights) != 0)
            ::_exit(kCannotDropRights);
    });
    child.start(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(),
                {QStringLiteral("--gtest_filter=") + filter});
    NobodyRun run;
    run.finished = child.waitForFinished(60000);
    run.exitCode = child.exitCode();
    run.skipped = run.finished && run.exitCode == kCannotDropRights;
    run.output = child.readAllStandardOutput();
    run.errors = child.readAllStandardError();
    return run;
}

}  // namespace testsupport
