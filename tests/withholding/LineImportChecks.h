#pragma once

// What the annual line-entry returns (PND1K, PND2K) show before they import
// the year's monthly lines.

#include "platform/vb/MsgBox.h"

#include <QString>

#include <gtest/gtest.h>

namespace lineimporttest {

// The one box shown so far is the import's question: empty the grid first?
inline void expectImportQuestion(const vb::ScriptedMsgBox& msgs)
{
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ต้องการลบข้อมูลในตารางก่อนหรือไม่ "));
    EXPECT_EQ(msgs.last().title, QStringLiteral("Information"));
    EXPECT_EQ(msgs.last().buttons(), vb::vbYesNo);
    EXPECT_EQ(msgs.last().icon(), vb::vbQuestion);
}

}  // namespace lineimporttest
