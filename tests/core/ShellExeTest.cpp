#include "core/desktop/ShellExe.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ShellOpen, AFailureIsRecordedNotShown)
{
    vb::ScriptedMsgBox script;
    vb::Err().Clear();
    QTemporaryDir dir;
    EXPECT_EQ(ShellOpen(dir.filePath(QStringLiteral("Manual/Manual-Kestrova-SME.chm"))), 0);
    EXPECT_EQ(vb::Err().Number(), 17);
    EXPECT_EQ(vb::Err().Description(), QStringLiteral("Invalid path."));
    EXPECT_TRUE(script.shown().empty());
    EXPECT_EQ(ShellResultText(31), QStringLiteral("There is no application associated with that file type."));
    EXPECT_EQ(ShellResultText(4), QStringLiteral("Error Number: 4"));
    EXPECT_EQ(ShellResultText(-1), QStringLiteral("Error Number: -1"));
    vb::Err().Clear();
}
