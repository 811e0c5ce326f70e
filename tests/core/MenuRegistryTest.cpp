// The openers of the main window's menu windows, by window name.
#include "core/startup/MenuRegistry.h"

#include <gtest/gtest.h>

// Registers two openers under one window name and checks that the later one replaces the earlier
// and that lookup needs the exact name.
TEST(MenuRegistry, AWindowHasTheOpenerLastRegisteredForItAndOthersNone)
{
    EXPECT_FALSE(MenuWindowOpener(QStringLiteral("frmRegistryProbe")));
    QStringList opened;
    RegisterMenuWindow(QStringLiteral("frmRegistryProbe"), [&] { opened << QStringLiteral("first"); });
    RegisterMenuWindow(QStringLiteral("frmRegistryProbe"), [&] { opened << QStringLiteral("second"); });
    const WindowOpener open = MenuWindowOpener(QStringLiteral("frmRegistryProbe"));
    ASSERT_TRUE(open);
    open();
    EXPECT_EQ(opened, QStringList{QStringLiteral("second")});
    // Names are matched exactly.
    EXPECT_FALSE(MenuWindowOpener(QStringLiteral("frmregistryprobe")));
    // The openers hold a reference to the local list, so an empty one replaces them before it
    // goes.
    RegisterMenuWindow(QStringLiteral("frmRegistryProbe"), {});
}
