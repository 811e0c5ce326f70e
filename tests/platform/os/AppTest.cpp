#include "platform/os/App.h"
#include "platform/os/SingleInstance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace os;

TEST(App, VersionTextIsMajorPointRevision)
{
    const VersionData saved = App::versionData();
    App::setVersionData({QStringLiteral("Kestrova"), 2, 0, 61});
    EXPECT_EQ(App::VersionText(), QStringLiteral("2.61"));
    EXPECT_EQ(App::Title(), QStringLiteral("Kestrova"));
    // An empty product name: the executable's name stands in.
    App::setVersionData({QString(), 2, 0, 61});
    EXPECT_EQ(App::Title(), App::EXEName());
    EXPECT_EQ(App::EXEName(), QStringLiteral("test_platform_os"));
    App::setVersionData(saved);
}

TEST(App, ProgramFolderAndCurrentFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = CurrentFolder();
    App::setPath(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(App::Path(), QDir::cleanPath(dir.path()));
    EXPECT_TRUE(SetCurrentFolder(App::Path()));
    EXPECT_EQ(QDir(CurrentFolder()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_FALSE(SetCurrentFolder(dir.path() + QStringLiteral("/missing")));
    SetCurrentFolder(before);
    App::setPath(QString());
}

TEST(SingleInstance, ASecondRunOfTheSameInstallationIsRefused)
{
    QTemporaryDir folder;
    SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    EXPECT_TRUE(first.acquire());  // asking again keeps the lock

    SingleInstance second(folder.path());
    EXPECT_FALSE(second.acquire());
    EXPECT_EQ(second.lockPath(), first.lockPath());

    QTemporaryDir other;
    SingleInstance elsewhere(other.path());
    EXPECT_TRUE(elsewhere.acquire());  // another installation runs on its own
}

TEST(SingleInstance, TheLockEndsWithItsHolder)
{
    QTemporaryDir folder;
    {
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.acquire());
    }
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}
