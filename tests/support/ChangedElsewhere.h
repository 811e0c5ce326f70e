#pragma once

// The window tests of two machines on one record: the message a save or
// delete is refused with when another machine changed or deleted the
// record after the window showed it.

#include "OtherMachine.h"
#include "TestEngine.h"

#include "platform/vb/MsgBox.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace windowtest {

inline const QString kChangedElsewhere = QStringLiteral("รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู");
// What the refusal says was not done.
inline const QString kNotSaved = QStringLiteral("ระบบจึงยังไม่ได้บันทึกรายการนี้");
inline const QString kNotDeleted = QStringLiteral("ระบบจึงยังไม่ได้ลบรายการนี้");

// A window fixture with machine A: a connection of its own to the case's
// database, open from the set-up to the tear-down.
template <class Fixture>
class WithMachineA : public Fixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        Fixture::setUpOn(engine);
        machineA = std::make_unique<OtherMachine>(*this->db);
    }
    void TearDown() override
    {
        machineA.reset();
        Fixture::TearDown();
    }
    // A statement of A's.
    void a(const QString& sql) { machineA->run(sql); }

    std::unique_ptr<OtherMachine> machineA;
};

inline QString shownPrompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList prompts;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        prompts << r.prompt;
    return prompts.join(QLatin1Char('|'));
}

// `count` messages were shown (a delete's question is one), the last
// telling that another machine changed the record.
inline void expectRefusedAsChangedElsewhere(const vb::ScriptedMsgBox& msgs, size_t count = 1)
{
    ASSERT_EQ(msgs.shown().size(), count) << shownPrompts(msgs).toStdString();
    EXPECT_TRUE(msgs.last().prompt.startsWith(kChangedElsewhere)) << msgs.last().prompt.toStdString();
}

// The last message told that another machine changed the record, and that
// the step `notTaken` names (kNotSaved, kNotDeleted) was not taken.
inline void expectRefusedAsChangedElsewhere(const vb::ScriptedMsgBox& msgs, const QString& notTaken)
{
    ASSERT_FALSE(msgs.shown().empty());
    const QString& shown = msgs.last().prompt;
    EXPECT_TRUE(shown.startsWith(kChangedElsewhere)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(notTaken)) << shown.toStdString();
}

// None of the messages shown told of a change elsewhere.
inline void expectNoneChangedElsewhere(const vb::ScriptedMsgBox& msgs)
{
    for (const vb::MsgBoxRequest& r : msgs.shown())
        EXPECT_FALSE(r.prompt.startsWith(kChangedElsewhere)) << r.prompt.toStdString();
}

// B saves or deletes a record with two lines after A deleted it, or
// changed one of its lines: what is left of the lines and the header.
struct DeletedOrChanged {
    const char* what;
    bool saving;      // else B deletes
    bool deletedByA;  // else A changed a line
    int linesLeft;
    int headersLeft;
};
inline constexpr DeletedOrChanged kDeletedOrChanged[] = {
    {"A deleted the record, B saves", true, true, 0, 0},
    {"A deleted the record, B deletes", false, true, 0, 0},
    {"A changed a line, B deletes", false, false, 2, 1},
};

}  // namespace windowtest
