/*
 * Exercises file lookup and deletion on a real temporary folder, then the page state object's
 * defaults and setters. In the first test one path is in turn absent, a folder, a file and absent
 * again, so the order of its steps matters. The second test needs no files.
 */
#include "core/data/clsPageType.h"
#include "core/desktop/modFileSys.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(modFileSys, TellsFilesFromFoldersAndDeletes)
{
    QTemporaryDir dir;
    const QString update = dir.filePath(QStringLiteral("Update/Kestrova.MDB"));
    QDir(dir.path()).mkpath(QStringLiteral("Update"));
    EXPECT_FALSE(PathExists(update, 0));
    QDir(dir.path()).mkpath(QStringLiteral("Update/Kestrova.MDB"));
    EXPECT_FALSE(PathExists(update, 0));  // a folder of that name is no update file
    EXPECT_TRUE(PathExists(update, 1));
    QDir(dir.path()).rmdir(QStringLiteral("Update/Kestrova.MDB"));
    // The unnamed QFile closes at the end of this statement, leaving an empty file on disk. The
    // folder of the same name has to be removed first, or the open could not create it.
    QFile(update).open(QIODevice::WriteOnly);
    EXPECT_TRUE(PathExists(update, 0));
    ShellDeleteFile(update, 0, 16);
    EXPECT_FALSE(PathExists(update, 0));
    ShellDeleteFile(update, 0, 16);  // already gone: ignored

    // Both calls must throw on an empty path; a call that returns normally reaches ADD_FAILURE.
    for (auto call : {std::function<void()>([] { PathExists(QString(), 0); }),
                      std::function<void()>([] { ShellDeleteFile(QString(), 0, 16); })}) {
        try {
            call();
            ADD_FAILURE();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 5);
            EXPECT_EQ(e.description(), QStringLiteral("Empty string passed."));
        }
    }
}

TEST(clsPageType, StartsEmptyAndKeepsTheLastValue)
{
    clsPageType page;
    EXPECT_EQ(page.GetIndexAll(), 0);
    EXPECT_EQ(page.GetPosition(), QString());
    EXPECT_EQ(page.GetPageType(), QString());
    EXPECT_EQ(page.GetIndexOfPageType(), 0);
    page.SetPosition(QStringLiteral("1:2"));
    page.SetPosition(QStringLiteral("3:4:5"));
    page.SetIndexAll(2);
    page.SetPageType(QStringLiteral("1"));
    page.SetIndexOfPageType(8);
    EXPECT_EQ(page.GetPosition(), QStringLiteral("3:4:5"));
    EXPECT_EQ(page.GetIndexAll(), 2);
    EXPECT_EQ(page.GetPageType(), QStringLiteral("1"));
    EXPECT_EQ(page.GetIndexOfPageType(), 8);
}
