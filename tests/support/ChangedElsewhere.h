#pragma once

// The refusal of a save or delete over a record another machine changed or
// deleted since the window showed it, as the user reads it.

#include "platform/vb/MsgBox.h"

#include <QString>

#include <gtest/gtest.h>

namespace sharingtest {

inline const QString kChangedElsewhere = QStringLiteral("รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู");
// What the refusal says was not done.
inline const QString kNotSaved = QStringLiteral("ระบบจึงยังไม่ได้บันทึกรายการนี้");
inline const QString kNotDeleted = QStringLiteral("ระบบจึงยังไม่ได้ลบรายการนี้");

// The last message told that another machine changed the record, and that
// the step `notTaken` names was not taken.
inline void expectRefusedAsChangedElsewhere(const vb::ScriptedMsgBox& msgs, const QString& notTaken)
{
    ASSERT_FALSE(msgs.shown().empty());
    const QString& shown = msgs.last().prompt;
    EXPECT_TRUE(shown.startsWith(kChangedElsewhere)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(notTaken)) << shown.toStdString();
}

// No message told of a record changed elsewhere.
inline void expectNoneRefusedAsChangedElsewhere(const vb::ScriptedMsgBox& msgs)
{
    for (const vb::MsgBoxRequest& shown : msgs.shown())
        EXPECT_FALSE(shown.prompt.startsWith(kChangedElsewhere)) << shown.prompt.toStdString();
}

}  // namespace sharingtest
