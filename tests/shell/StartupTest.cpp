// The start: single instance, version, the splash and its fade, the update
// step, the main window; and the window functions of the core.
#include "NobodyChild.h"
#include "ShellTestFolder.h"

#include "core/startup/MainWindowCalls.h"
#include "core/startup/frmSplash.h"
#include "core/startup/Main.h"
#include "core/globals/sysGlobal.h"
#include "shell/windows/ShellStartup.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/os/App.h"
#include "platform/os/Screen.h"
#include "platform/os/SingleInstance.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Runtime.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The start works on globals, so the constructor saves the version and title and puts the
// connection and both done flags back to their state before a start. The destructor body runs
// before the members go, so the forms are cleared while the program folder and the scripted
// message boxes still exist.
struct StartupTest : ::testing::Test {
    StartupTest() : savedVersion(os::App::versionData()), savedTitle(vb::programTitle())
    {
        // From 2, 0, 61 the start makes the version text "2.61", which the tests below look for.
        os::App::setVersionData({QStringLiteral("Kestrova"), 2, 0, 61});
        gConnection.reset();
        gSplashDone = 0;
        gUpdateDone = 0;
    }
    ~StartupTest() override
    {
        forms::FormRegistry::instance().clear();
        os::App::setVersionData(savedVersion);
        vb::setProgramTitle(savedTitle);
    }
    // Lets events run until the splash's fade is over (or a second passed).
    static void waitForFade()
    {
        // The fade runs on a form timer, which fires only while events are handled, hence DoEvents
        // in the loop. Running out of time is not reported here; callers check gSplashDone
        // themselves.
        QElapsedTimer t;
        t.start();
        while (gSplashDone == 0 && t.elapsed() < 1000)
            vb::DoEvents();
    }
    QString updatePath() const { return folder.path() + kUpdateDatabasePath; }

    os::VersionData savedVersion;
    QString savedTitle;
    ShellTestFolder folder;
    vb::ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(StartupTest, TheSplashSitsAboveTheMiddleFadesInOnItsFirstTickAndOpensTheConnection)
{
    // Main normally sets the version text; this test shows the splash without it.
    gAppVersion = QStringLiteral("2.61");
    auto& splash = forms::Default<frmSplash>();
    splash.Show();
    EXPECT_EQ(splash.lblVersion.Caption(), QStringLiteral("Version 2.61"));
    // No events have run since Show, so this is the opacity before the first timer tick; after the
    // fade it is 255.
    EXPECT_EQ(splash.Opacity(), 50);
    EXPECT_NEAR(splash.Left(), os::Screen::Width() / 2 - splash.Width() / 2, 15);
    // The whole height is taken off, not half, so the splash's lower edge lies on the middle of
    // the screen: with a screen 12000 high and a splash 4000 high, Top is 6000 - 4000 = 2000.
    EXPECT_NEAR(splash.Top(), os::Screen::Height() / 2 - splash.Height(), 15);
    EXPECT_EQ(splash.AlphaTrans.Interval(), 10);
    ASSERT_TRUE(gConnection);
    EXPECT_EQ(gConnection->State(), ado::adStateOpen);
    EXPECT_EQ(gConnectionString, QStringLiteral("FILE NAME=") + folder.path() + QStringLiteral("\\datalink.udl"));
    waitForFade();
    EXPECT_EQ(gSplashDone, -1);
    EXPECT_EQ(splash.Opacity(), 255);
    EXPECT_FALSE(splash.AlphaTrans.Enabled());
}

// The start waits for gSplashDone, so the flag has to be set even when Show throws because the
// data-link file is gone. Otherwise that wait would have nothing to end it.
TEST_F(StartupTest, ASplashThatCannotOpenTheDatabaseStillEndsItsFade)
{
    QFile::remove(folder.filePath(QStringLiteral("datalink.udl")));
    auto& splash = forms::Default<frmSplash>();
    EXPECT_THROW(splash.Show(), vb::Error);
    waitForFade();
    EXPECT_EQ(gSplashDone, -1);
}

TEST_F(StartupTest, TheStartRunsInOrderAndTheSplashStaysUntilTheMainWindowIsLoaded)
{
    QStringList steps;
    StartupWindows windows;
    // Returns -1, the value for a complete merge. The first start has no update file, so "merge"
    // must not turn up in its steps.
    windows.mergeUpdate = [&] {
        steps << QStringLiteral("merge");
        return qint16(-1);
    };
    windows.showMainWindow = [&] {
        // The splash has to be the first loaded form at this moment; front() on an empty list
        // would be undefined.
        auto* splash = dynamic_cast<frmSplash*>(forms::FormRegistry::instance().loadedForms().front());
        steps << QStringLiteral("main");
        EXPECT_TRUE(splash && splash->Visible());
        EXPECT_EQ(splash ? splash->lblVersion.Caption() : QString(), QStringLiteral("Version 2.61"));
        EXPECT_EQ(gSplashDone, -1);
        EXPECT_EQ(gUpdateDone, -1);
        EXPECT_EQ(gConnection->State(), ado::adStateOpen);
    };
    EXPECT_EQ(Main(0, nullptr, windows), 0);
    EXPECT_EQ(steps, QStringList{QStringLiteral("main")});
    EXPECT_TRUE(forms::FormRegistry::instance().loadedForms().empty());
    EXPECT_EQ(gAppVersion, QStringLiteral("2.61"));
    EXPECT_TRUE(boxes.shown().empty());

    // With an update file the merge runs first, and a complete one deletes it.
    QDir(folder.path()).mkdir(QStringLiteral("Update"));
    // The Update folder is made first because SQLite creates a missing database file but not a
    // missing folder.
    ShellTestFolder::runOn(updatePath(), QStringLiteral("CREATE TABLE T (X LONG)"));
    steps.clear();
    // This second start in the same process also shows that the first one gave up its
    // single-instance hold; otherwise it would stop at the message and steps would stay empty.
    Main(0, nullptr, windows);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("merge"), QStringLiteral("main")}));
    EXPECT_FALSE(QFile::exists(updatePath()));
}

// Unloading the splash stops its fade timer from finishing the job, so the flag must be set by the
// unloading for Main to get past its wait. mergeUpdate stays unset, as there is no update file to
// call it for.
TEST_F(StartupTest, ASplashUnloadedBeforeItsFadeEndsTheWaitAndTheStartGoesOn)
{
    // The first event the start's wait lets run takes the splash away.
    QTimer::singleShot(0, [] {
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* splash = dynamic_cast<frmSplash*>(f))
                forms::Unload(*splash);
        }
    });
    bool shown = false;
    StartupWindows windows;
    windows.showMainWindow = [&] { shown = true; };
    EXPECT_EQ(Main(0, nullptr, windows), 0);
    EXPECT_TRUE(shown);
    EXPECT_EQ(gSplashDone, -1);
    EXPECT_EQ(gUpdateDone, -1);
    EXPECT_TRUE(forms::FormRegistry::instance().loadedForms().empty());
}

// The hold belongs to the program folder's path, and one taken within the same process is enough
// to refuse Main. The refusal comes before the splash and the connection, so gConnection stays
// empty. The message names the product, or the executable when the product name is empty.
TEST_F(StartupTest, ASecondStartOnlySaysSo)
{
    os::SingleInstance first(folder.path());
    ASSERT_TRUE(first.acquire());
    bool shown = false;
    StartupWindows windows;
    windows.showMainWindow = [&] { shown = true; };
    for (const auto& [product, named] : {std::pair{QStringLiteral("Kestrova"), QStringLiteral("Kestrova")},
                                         std::pair{QString(), os::App::EXEName()}}) {
        os::App::setVersionData({product, 2, 0, 61});
        // Cleared in each round so that the count of one below speaks for this start alone.
        boxes.clear();
        EXPECT_EQ(Main(0, nullptr, windows), 0);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.last().prompt, named + QStringLiteral(" is already running!"));
        EXPECT_EQ(boxes.last().title, QStringLiteral("Multiple Instances Forbidden"));
        EXPECT_EQ(boxes.last().style, vb::vbExclamation);
    }
    EXPECT_FALSE(shown);
    EXPECT_FALSE(gConnection);
    EXPECT_TRUE(forms::FormRegistry::instance().loadedForms().empty());
}

TEST_F(StartupTest, TheUpdateStepMergesOnlyAFileAndDeletesItOnlyAfterACompleteMerge)
{
    // The first fields set up a case: whether an update file or a folder of its name exists, what
    // the merge returns (-1 complete, 0 not) and whether it raises. The rest is what must follow.
    // For "incomplete" the merge runs and returns 0, so the file stays for another start, and the
    // step itself shows no message.
    struct Case {
        const char* what;
        bool file;
        bool folderInstead;
        qint16 final;
        bool raises;
        bool merged;
        bool fileStays;
        size_t messages;
    };
    const Case cases[] = {
        {"no update file", false, false, -1, false, false, false, 0},
        {"a folder of that name", false, true, -1, false, false, true, 0},
        {"complete", true, false, -1, false, true, false, 0},
        {"incomplete", true, false, 0, false, true, true, 0},
        {"stopped by an error", true, false, 0, true, true, true, 1},
    };
    for (const Case& c : cases) {
        QDir(folder.path()).mkpath(QStringLiteral("Update"));
        // Clears what the case before left behind: rmdir takes a folder of that name, the remove
        // below a file. Whichever finds nothing to do simply fails.
        QDir(folder.path()).rmdir(QStringLiteral("Update/Kestrova.MDB"));
        QFile::remove(updatePath());
        if (c.file)
            ShellTestFolder::runOn(updatePath(), QStringLiteral("CREATE TABLE T (X LONG)"));
        if (c.folderInstead)
            QDir(folder.path()).mkpath(QStringLiteral("Update/Kestrova.MDB"));
        bool merged = false;
        StartupWindows windows;
        windows.mergeUpdate = [&] {
            // Noted before the raise, so a merge stopped by an error still counts as having been
            // called.
            merged = true;
            if (c.raises)
                vb::Raise(vb::ErrNo::ProviderError, QStringLiteral("cannot open the update"));
            return c.final;
        };
        boxes.clear();
        gUpdateDone = 0;
        CheckDatabaseUpdate(windows);
        EXPECT_EQ(gUpdateDone, -1) << c.what;
        EXPECT_EQ(merged, c.merged) << c.what;
        // exists() is true for a folder as well, which is why the folder case expects fileStays.
        EXPECT_EQ(QFileInfo::exists(updatePath()), c.fileStays) << c.what;
        EXPECT_EQ(boxes.shown().size(), c.messages) << c.what;
    }
}

// Set in the copy of this test program that runs without the
// administrator's rights, whom no folder refuses a removal.
constexpr char kUpdateFolderLocked[] = "KESTROVA_TEST_UPDATE_FOLDER_LOCKED";

// As root this test only starts a copy of itself under another user and judges its output; the
// real checks run in that copy, or directly when the user is not root.
TEST_F(StartupTest, AnUpdateFileThatCannotBeRemovedAfterItsMergeIsSaidOnceAndMergedOnce)
{
    // The variable marks the copy, so it goes on to the checks instead of starting yet another
    // one.
    if (::geteuid() == 0 && !qEnvironmentVariableIsSet(kUpdateFolderLocked)) {
        const testsupport::NobodyRun run = testsupport::RunAsNobody(
            kUpdateFolderLocked, QStringLiteral("1"),
            QStringLiteral("StartupTest.AnUpdateFileThatCannotBeRemovedAfterItsMergeIsSaidOnceAndMergedOnce"));
        ASSERT_TRUE(run.finished);
        if (run.skipped)
            GTEST_SKIP() << "this process cannot take another user's rights";
        EXPECT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        // The exit code alone is not enough: a filter that matches no test also ends with 0.
        EXPECT_TRUE(run.output.contains("[  PASSED  ] 1 test")) << run.output.toStdString();
        return;
    }
    const QString updateFolder = folder.filePath(QStringLiteral("Update"));
    QDir(folder.path()).mkdir(QStringLiteral("Update"));
    ShellTestFolder::runOn(updatePath(), QStringLiteral("CREATE TABLE Note (NoteNo VARCHAR(10));"
                                                        "INSERT INTO Note VALUES ('N-1');"));
    // Deleting a file needs write permission on its folder, not on the file. Read and execute
    // remain, so the update can still be opened and merged.
    ASSERT_TRUE(QFile::setPermissions(updateFolder, QFile::ReadOwner | QFile::ExeOwner));
    int merges = 0;
    StartupWindows windows;
    windows.mergeUpdate = [&] {
        ++merges;
        return ShellStartupWindows().mergeUpdate();
    };
    // Neither merges nor boxes is reset between the rounds, so the second start must add no merge
    // and no message while the file is still there.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_TRUE(CheckDatabaseUpdate(windows));
        EXPECT_EQ(gUpdateDone, -1);
        EXPECT_EQ(merges, 1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(QFile::exists(updatePath()));
    }
    // Write permission comes back so that the file can be removed below and the test folder
    // cleaned up.
    QFile::setPermissions(updateFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString prompt = boxes.last().prompt;
    // The mask keeps the icon part of the style and ignores the buttons: 0x34, an exclamation with
    // Yes and No, gives 0x30, which is vbExclamation.
    EXPECT_EQ(boxes.last().style & 0xF0, vb::vbExclamation);
    for (const QString& told : {QStringLiteral("ลบไฟล์อัพเดทนี้ไม่ได้"), QStringLiteral("กรุณาลบไฟล์นี้เอง"),
                                QStringLiteral("ให้สิทธิ์เขียนในโฟลเดอร์ ") + QDir::toNativeSeparators(updateFolder),
                                QDir::toNativeSeparators(updatePath())})
        EXPECT_TRUE(prompt.contains(told)) << prompt.toStdString();
    EXPECT_EQ(folder.scalar(QStringLiteral("SELECT group_concat(NoteNo) FROM Note")), QStringLiteral("N-1"));

    // A file of other content in its place is merged.
    ShellTestFolder::runOn(updatePath(), QStringLiteral("CREATE TABLE Tag (TagName VARCHAR(20));"));
    // The file now holds Tag beside Note, so it no longer counts as the one already merged; with
    // the folder writable again it is deleted afterwards.
    EXPECT_TRUE(CheckDatabaseUpdate(windows));
    EXPECT_EQ(merges, 2);
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(folder.scalar(QStringLiteral("SELECT count(*) FROM Tag")), QStringLiteral("0"));
}

TEST_F(StartupTest, WindowAlphaTakesZeroTo255Only)
{
    forms::Form window(QStringLiteral("window"));
    for (const auto& [opacity, result, applied] :
         {std::tuple{qint16(-1), 1, 255}, std::tuple{qint16(256), 1, 255}, std::tuple{qint16(50), 0, 50},
          std::tuple{qint16(255), 0, 255}, std::tuple{qint16(0), 0, 0}}) {
        // Starting from 255 makes a refused value visible: -1 returns 1 and leaves 255, while 50
        // returns 0 and is applied.
        window.setOpacity(255);
        qint16 value = opacity;
        EXPECT_EQ(SetWindowAlpha(window, value), result) << opacity;
        EXPECT_EQ(window.Opacity(), applied) << opacity;
    }
}

// The data link is read anew on each call, so removing the file after a good connection makes the
// next call fail, with one message naming the file.
TEST_F(StartupTest, TestConnectionSaysWhyItCannotConnect)
{
    EXPECT_TRUE(TestConnection());
    EXPECT_TRUE(boxes.shown().empty());
    QFile::remove(folder.filePath(QStringLiteral("datalink.udl")));
    EXPECT_FALSE(TestConnection());
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("datalink.udl")));
}
