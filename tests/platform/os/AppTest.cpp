/*
 * Checks the program's identity and folders and the lock that lets an installation run once. The
 * App tests change data held for the whole process, so they put it back before they end. The
 * SingleInstance tests take locks through several objects in one process, keyed by the program's
 * folder. The last test steers where the lock file goes through environment variables and folder
 * permissions, then looks at the folder that was chosen.
 */
#include "platform/os/App.h"
#include "platform/os/SingleInstance.h"

#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <sys/stat.h>
#include <unistd.h>

using namespace os;

namespace {

// Sets an environment variable (or removes it) for the life of the object.
class ScopedVariable {
public:
    // A variable that was not set is kept as no value, apart from one set to empty, so the
    // destructor removes it again and does not leave it empty.
    ScopedVariable(const char* name, const std::optional<QString>& value) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qEnvironmentVariable(name);
        if (value)
            qputenv(name, value->toLocal8Bit());
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_saved)
            qputenv(m_name, m_saved->toLocal8Bit());
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* m_name;
    std::optional<QString> m_saved;
};

// The permission bits of a folder and whether this user owns it.
struct FolderMode {
    // Mode 0 and not mine is also the answer for a path that is missing or no folder.
    unsigned mode = 0;
    bool mine = false;
};

FolderMode folderMode(const QString& path)
{
    struct stat info;
    // lstat looks at the name itself, so a symbolic link to a folder does not pass as a folder.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return {};
    return {unsigned(info.st_mode & 07777), info.st_uid == ::geteuid()};
}

}  // namespace

TEST(App, VersionTextIsMajorPointRevision)
{
    const VersionData saved = App::versionData();
    App::setVersionData({QStringLiteral("Kestrova"), 2, 0, 61});
    // The middle number is left out: 2, 0 and 61 give "2.61".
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
    // Set with a slash at its end, the path comes back without it.
    App::setPath(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(App::Path(), QDir::cleanPath(dir.path()));
    EXPECT_TRUE(SetCurrentFolder(App::Path()));
    // Compared in canonical form, since the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(CurrentFolder()).canonicalPath(), QDir(dir.path()).canonicalPath());
    EXPECT_FALSE(SetCurrentFolder(dir.path() + QStringLiteral("/missing")));
    // Steps out before `dir` is destroyed and removes the folder, so later tests do not run in a
    // folder that is gone.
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
    // The refused run names the same lock file: the path follows from the program's folder, not
    // from who holds the lock.
    EXPECT_EQ(second.lockPath(), first.lockPath());

    QTemporaryDir other;
    SingleInstance elsewhere(other.path());
    EXPECT_TRUE(elsewhere.acquire());  // another installation runs on its own
}

TEST(SingleInstance, TheLockEndsWithItsHolder)
{
    QTemporaryDir folder;
    {
        // Leaving the block destroys the holder, which alone must free the lock; nothing releases
        // it by name.
        SingleInstance first(folder.path());
        ASSERT_TRUE(first.acquire());
    }
    SingleInstance next(folder.path());
    EXPECT_TRUE(next.acquire());
}

// Each case: the run-time folder and the temporary folder another local user
// may have prepared. The lock's folder must be this user's alone (0700).
TEST(SingleInstance, TheLockLivesInAFolderOnlyThisUserCanWrite)
{
    struct Case {
        const char* what;
        bool runtimeSet;
        // Applied to the folder even when XDG_RUNTIME_DIR is not set; it matters only in the cases
        // that set it.
        mode_t runtimeMode;
        bool plantedFolder;  // someone made <tmp>/kestrova-<uid> first, open to all, a live lock in it
        const char* expectedFolder;  // "runtime", "own" or "cache"
    };
    const Case cases[] = {
        {"the session's run-time folder", true, 0700, false, "runtime"},
        {"no run-time folder", false, 0, false, "own"},
        {"a run-time folder open to others", true, 0777, false, "own"},
        {"the own folder taken first by someone else", false, 0, true, "cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made before the variables change, so none of them lands in another. They are also
        // destroyed after the ScopedVariable objects, so the environment is restored before its
        // folders vanish.
        QTemporaryDir home, temp, runtime, program;
        ASSERT_TRUE(home.isValid() && temp.isValid() && runtime.isValid() && program.isValid());
        ::chmod(QFile::encodeName(runtime.path()).constData(), c.runtimeMode);
        const ScopedVariable homeVariable("HOME", home.path());
        // Without this variable the user's cache falls back to a folder below HOME, which is why
        // the "cache" case checks for a path under `home`.
        const ScopedVariable cacheVariable("XDG_CACHE_HOME", std::nullopt);
        const ScopedVariable tempVariable("TMPDIR", temp.path());
        const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR",
                                             c.runtimeSet ? std::optional<QString>(runtime.path()) : std::nullopt);
        const QString own = temp.path() + QStringLiteral("/kestrova-") + QString::number(::geteuid());
        std::optional<QLockFile> planted;
        if (c.plantedFolder) {
            ASSERT_TRUE(QDir().mkdir(own));
            ::chmod(QFile::encodeName(own).constData(), 0777);
            // The planted lock bears the very file name the guard would use, asked from a
            // short-lived instance that never acquires. A guard that used this folder would find
            // its lock taken.
            const QString name = QFileInfo(SingleInstance(program.path()).lockPath()).fileName();
            planted.emplace(own + QLatin1Char('/') + name);
            ASSERT_TRUE(planted->tryLock(0));
        }

        SingleInstance guard(program.path());
        // Must succeed in the planted case too: a lock held in a folder open to all may not keep
        // the program from starting.
        ASSERT_TRUE(guard.acquire());
        const QString folder = QFileInfo(guard.lockPath()).path();
        const FolderMode mode = folderMode(folder);
        EXPECT_TRUE(mode.mine) << qPrintable(folder);
        // The same demand in all cases, so a folder with any further bit set, such as 0777, fails
        // whichever place was chosen.
        EXPECT_EQ(mode.mode, 0700u) << qPrintable(folder);
        const QString expected = QString::fromLatin1(c.expectedFolder);
        if (expected == QLatin1String("runtime"))
            EXPECT_EQ(folder, runtime.path());
        else if (expected == QLatin1String("own"))
            EXPECT_EQ(folder, own);
        else
            EXPECT_TRUE(folder.startsWith(home.path())) << qPrintable(folder);
        // A second run of the same installation is still refused.
        SingleInstance second(program.path());
        // Shows that the second run picks the same folder by the same steps; had it gone
        // elsewhere, it would get a lock of its own.
        EXPECT_FALSE(second.acquire());
    }
}
