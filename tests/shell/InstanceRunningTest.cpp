// The start script's question "does this installation run already?", asked
// by the lock the program takes.
#include "platform/os/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

int running(const QString& folder)
{
    QProcess helper;
    helper.start(QStringLiteral(KESTROVA_RUNNING_PROGRAM), {folder});
    if (!helper.waitForFinished(30000))
        return -1;
    return helper.exitCode();
}

}  // namespace

TEST(InstanceRunning, SaysRunningOnlyWhileARunHoldsTheInstallationsLock)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("Kestrova"));
    const QString other = dir.filePath(QStringLiteral("Other"));
    ASSERT_TRUE(QDir().mkpath(folder) && QDir().mkpath(other));
    ASSERT_TRUE(QFile::link(folder, dir.filePath(QStringLiteral("link"))));

    EXPECT_EQ(running(folder), 1);
    // Asking takes nothing: the program can still start afterwards.
    os::SingleInstance run(QFileInfo(folder).canonicalFilePath());
    ASSERT_TRUE(run.acquire());
    ASSERT_TRUE(run.held());

    EXPECT_EQ(running(folder), 0);
    // The folder named through a link is the same installation.
    EXPECT_EQ(running(dir.filePath(QStringLiteral("link"))), 0);
    EXPECT_EQ(running(other), 1);
    EXPECT_EQ(running(dir.filePath(QStringLiteral("missing"))), 1);
}
