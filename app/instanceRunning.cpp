// Tells the start script whether the installation in a program folder is
// already running, by the single-instance lock the program itself takes:
//
//   kestrova-running <program folder>
//
// Status 0 when a live run holds the lock, 1 when none does, 2 on a wrong
// call. It asks as the program would (same user, same run-time folder), so
// ./run can say "Log in" only when the program will really start.
#include "platform/os/SingleInstance.h"

#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: kestrova-running <program folder>\n");
        return 2;
    }
    // The program names its folder by the path of its own file, with every
    // link resolved.
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();
    if (folder.isEmpty())
        return 1;
    os::SingleInstance instance(folder);
    return instance.acquire() ? 1 : 0;
}
