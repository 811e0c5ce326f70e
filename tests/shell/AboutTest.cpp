// The About dialog's optional lines and its rows of the machine.
#include "ShellTestFolder.h"

#include "shell/windows/AboutBox_Main.h"
#include "shell/windows/FAB.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/SystemInfo.h"

#include <gtest/gtest.h>

TEST(About, AnEmptyOptionalLineIsRemovedAndTheRowsBelowCloseUp)
{
    ShellTestFolder folder;
    // A second dialog, loaded without going through ShowAboutBox, keeps its full height and gives
    // the positions to compare with.
    FAB full;
    forms::Load(full);
    const int step = full.OptLabel(0).Height();
    forms::ScriptedDialogs dialogs;
    // The script has to be in place before ShowAboutBox runs the dialog, and it ends with the OK
    // click that closes it.
    dialogs.modal(QStringLiteral("FAB"), [&](forms::Form& f) {
        auto& d = static_cast<FAB&>(f);
        EXPECT_EQ(d.OptLabel(0).Caption(), QStringLiteral("บรรทัดแรก"));
        EXPECT_FALSE(d.OptLabel(1).Visible());
        EXPECT_EQ(d.Height(), full.Height() - step);
        for (int i : {2, 6, 11, 19})
            EXPECT_EQ(d.OptLabel(i).Top(), full.OptLabel(i).Top() - step) << i;
        EXPECT_EQ(d.OptLabel(0).Top(), full.OptLabel(0).Top());
        // OK must move up with the shrunken dialog, or this margin would fall short of 200.
        EXPECT_EQ(d.ScaleHeight() - (d.CommandOK.Top() + d.CommandOK.Height()), 200);
        EXPECT_EQ(d.ScaleWidth() - (d.CommandOK.Left() + d.CommandOK.Width()), 200);
        d.CommandOK.Click();
    });
    forms::Form owner(QStringLiteral("owner"));
    ShowAboutBox(owner, QStringLiteral("Kestrova"), QStringLiteral("1.0"), QStringLiteral("บรรทัดแรก"), QString());
    // Nothing pending means the script ran; otherwise its checks could be skipped unnoticed.
    EXPECT_EQ(dialogs.pending(), 0);
    forms::Unload(full);
    forms::FormRegistry::instance().clear();
}

// The memory rows of a machine without swap and without an address-space
// limit: paging is the swap (none), virtual is physical memory and swap,
// not the 128 TiB a 64-bit process could address.
TEST(About, TheMemoryRowsShowTheSwapAndTheMemoryAProcessCanHave)
{
    ShellTestFolder folder;
    // The figures come from a recorded proc folder, so they are the same on every machine that
    // runs the test.
    os::SetProcFolderForTests(QStringLiteral(KESTROVA_SOURCE_DIR "/tests/platform/os/proc/no-swap"));
    forms::ScriptedDialogs dialogs;
    dialogs.modal(QStringLiteral("FAB"), [](forms::Form& f) {
        auto& d = static_cast<FAB&>(f);
        EXPECT_TRUE(d.FSR_Check.Enabled());
        // The tick is fired by hand, so the rows can be read without waiting for the timer.
        d.FSR_Check.Tick();
        EXPECT_EQ(d.OptLabel(11).Caption(), QStringLiteral("2  Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz  Processor"));
        EXPECT_EQ(d.OptLabel(13).Caption(), QStringLiteral("21,787,860  KB Free"));
        EXPECT_EQ(d.OptLabel(15).Caption(), QStringLiteral("0  Bytes Free"));
        // With no swap, virtual memory equals the physical row: 21,787,860 + 0.
        EXPECT_EQ(d.OptLabel(17).Caption(), QStringLiteral("21,787,860  KB Free"));
        EXPECT_EQ(d.OptLabel(19).Caption(), QStringLiteral("12 %  in Use"));
        d.CommandOK.Click();
    });
    forms::Form owner(QStringLiteral("owner"));
    ShowAboutBox(owner, QStringLiteral("Kestrova"), QStringLiteral("1.0"), QStringLiteral("a"), QStringLiteral("b"));
    // The folder was set through a free function and outlives this test unless it is taken back
    // here.
    os::SetProcFolderForTests(QString());
    EXPECT_EQ(dialogs.pending(), 0);
    forms::FormRegistry::instance().clear();
}
