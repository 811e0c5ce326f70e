// The agent window: the tax id is checked first, then the controller's
// required boxes; the address lies in twelve parts.
#include "DesktopKeys.h"
#include "MasterDataTestSupport.h"
#include "TypedKeys.h"

#include "masterdata/windows/frmdoTran.h"
#include "platform/forms/BoxNote.h"
#include "platform/forms/QtBridge.h"

#include <QToolButton>

using namespace mastertest;

namespace {

struct Agent : EngineMasterDataFixture {};

const QString kAgentTable = QStringLiteral("DOTRAN");

}  // namespace

TEST_P(Agent, ChecksBeforeTheSave)
{
    const Typed valid = {{1, QStringLiteral("0105536001234")}, {2, QStringLiteral("สำนักงานบัญชี ตรงเวลา")}};
    checkSaves<frmdoTran>(kAgentTable, {}, valid,
                          {
                              {"no tax id", {{1, QString()}}, "11002"},
                              {"a tax id with letters", {{1, QStringLiteral("0105536ABC")}}, "11002"},
                              {"a tax id of five digits", {{1, QStringLiteral("01055")}}, "11027"},
                              {"a tax id of ten digits", {{1, QStringLiteral("0105536001")}}, nullptr},
                              {"no name", {{2, QString()}}, "11004"},
                              {"a branch of five digits", {{15, QStringLiteral("00012")}}, nullptr},
                              {"no branch", {{15, QString()}}, nullptr},
                              {"a branch of six digits", {{15, QStringLiteral("000012")}}, "11096"},
                              {"a branch with a letter", {{15, QStringLiteral("0001A")}}, "11096"},
                          });
}

// The Revenue Department numbers branches with five digits: the box takes
// them all, whatever the wider column would allow.
TEST_P(Agent, TheBranchBoxTakesFiveDigits)
{
    frmdoTran& w = window<frmdoTran>();
    EXPECT_EQ(w.txtFieldData(15).MaxLength(), 5);
}

TEST_P(Agent, EachAddressPartKeepsItsColumn)
{
    reset(kAgentTable);
    frmdoTran& w = window<frmdoTran>();
    click(w, QStringLiteral("Add"));
    type(w, {{1, QStringLiteral("0105536001234")}, {2, QStringLiteral("ตรงเวลา")}, {7, QStringLiteral("4")},
             {13, QStringLiteral("10330")}, {15, QStringLiteral("00001")}});
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(kAgentTable, QStringLiteral("DOTRAN_CODE, DOTRAN_ADDR5, DOTRAN_ADDR11, DOTRAN_BRANCH")),
              QStringList{QStringLiteral("0001|4|10330|00001")});
    click(w, QStringLiteral("Add"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.txtFieldData(7).Text(), QStringLiteral("4"));
}

// The note a box shows when typing runs past its length is about what was
// typed: Cancel throws the typing away, and the note goes with it.
TEST_P(Agent, CancelTakesTheLengthNoteAway)
{
    reset(kAgentTable);
    frmdoTran& w = shownWindow<frmdoTran>();
    click(w, QStringLiteral("Add"));
    QWidget* branch = forms::qtWidget(w.txtFieldData(15));
    desktopkeys::Click(branch);
    ASSERT_TRUE(branch->hasFocus());
    typedkeys::typeText(branch, QStringLiteral("000123"));
    ASSERT_EQ(w.txtFieldData(15).Text(), QStringLiteral("00012"));
    ASSERT_EQ(forms::boxnote::shown(), QStringLiteral("ช่องนี้ใส่ได้ไม่เกิน 5 ตัวอักษร: ไม่ได้ใส่ 1 ตัวอักษรที่เกิน"));

    auto* cancel = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(QStringLiteral("Cancel"));
    ASSERT_NE(cancel, nullptr);
    desktopkeys::Click(cancel);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(forms::boxnote::shown(), QString()) << "the note stays after Cancel";
}

INSTANTIATE_TEST_SUITE_P(Engines, Agent, bothEngines(), engineCaseName);
