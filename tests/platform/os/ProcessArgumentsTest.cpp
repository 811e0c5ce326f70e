#include "platform/os/ProcessArguments.h"

#include "ChildTest.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace os;

namespace {

const char kChildVariable[] = "KESTROVA_HIDE_ARGUMENT_CHILD";
const char kSecret[] = "s3cret-pw";

// What every local user reads of this process's command line.
QByteArray ownCommandLine()
{
    QFile file(QStringLiteral("/proc/self/cmdline"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QByteArray> ownArguments()
{
    QList<QByteArray> words = ownCommandLine().split('\0');
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    return words;
}

}  // namespace

TEST(HideArgument, TheWordLeavesTheProcessesOwnCommandLine)
{
    if (std::getenv(kChildVariable)) {
        // The child, started as "<test> --gtest_filter=… admin s3cret-pw s3cret-pwX".
        const QByteArray before = ownCommandLine();
        ASSERT_TRUE(ownArguments().contains(kSecret));
        EXPECT_TRUE(HideArgument(QString::fromLatin1(kSecret)));
        EXPECT_FALSE(ownArguments().contains(kSecret));
        // Its bytes became zeros; every other argument, the longer word
        // "s3cret-pwX" included, stands as it stood.
        QByteArray expected = before;
        const QByteArray word = QByteArray('\0' + QByteArray(kSecret) + '\0');
        expected.replace(word, QByteArray(word.size(), '\0'));
        EXPECT_EQ(ownCommandLine(), expected);
        EXPECT_TRUE(ownArguments().contains(QByteArray(kSecret) + 'X'));
        EXPECT_FALSE(HideArgument(QString::fromLatin1(kSecret)));
        EXPECT_FALSE(HideArgument(QString()));
        return;
    }
    // Only a process started with the word shows it: run this test again as one.
    const childtest::ChildRun run = childtest::RunTestAsChild(
        kChildVariable, "HideArgument.TheWordLeavesTheProcessesOwnCommandLine",
        std::string("admin ") + kSecret + " " + kSecret + "X");
    EXPECT_TRUE(run.passed) << run.output;
}

TEST(HideArgument, AWordNotOnTheCommandLineHidesNothing)
{
    EXPECT_FALSE(HideArgument(QStringLiteral("no-such-argument-7f3a")));
    EXPECT_FALSE(ownArguments().isEmpty());
}
