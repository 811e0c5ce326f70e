// The agent window measures the agent's name and address parts against the
// boxes that print them: the PND3 and PND53 covers filled from the agent
// and the certificate's agent block. A text none of them can print is
// refused where it is typed (the box keeps it, and the focus) and at Save
// (nothing stored), naming the first form that cannot print it and how
// much of it that form's box prints. On SQLite only: the forms measure it,
// whichever engine keeps it.
#include "MasterDataTestSupport.h"
#include "TypedTextChecks.h"

#include "masterdata/windows/frmdoTran.h"

using namespace mastertest;

namespace {

const QString kAgentTable = QStringLiteral("DOTRAN");
constexpr int kTaxId = 1;
constexpr int kBuilding = 3;

struct AgentFormFit : MasterDataFixture {
    // A new agent that passes every check.
    frmdoTran& adding()
    {
        reset(kAgentTable);
        frmdoTran& w = shownWindow<frmdoTran>();
        click(w, QStringLiteral("Add"));
        type(w, {{kTaxId, QStringLiteral("0105536001234")}, {2, QStringLiteral("สำนักงานบัญชี ตรงเวลา")}});
        return w;
    }
};

typedtext::Refusal onPnd3Cover(const char* caption, const QString& object)
{
    return {QString::fromUtf8(caption), QStringLiteral("ภ.ง.ด.3"), QStringLiteral("reportpnd3head.rpt"), object};
}

}  // namespace

// Each box the forms print, typed with a text none of them holds: the PND3
// cover refuses the name and every part it prints in a box of its own; the
// postcode, which the covers print digit by digit in cells, is measured by
// the certificate's agent address.
TEST_F(AgentFormFit, EachTextTheFormsPrintIsMeasuredByTheFirstFormThatPrintsIt)
{
    const char* parts[] = {"อาคาร/หมู่บ้าน", "ห้องเลขที่", "ชั้นที่", "เลขที่", "หมู่ที่", "ตรอก/ซอย",
                           "ถนน", "ตำบล/แขวง", "อำเภอ/เขต", "จังหวัด", "รหัสไปรษณีย์", "โทรศัพท์"};
    std::vector<std::pair<int, typedtext::Refusal>> cases = {
        {2, onPnd3Cover("ชื่อ", QStringLiteral("TextPuharkName"))}};
    for (int part = 1; part <= 12; ++part) {
        const char* caption = parts[part - 1];
        cases.emplace_back(kBuilding + part - 1,
                           part == 11 ? typedtext::Refusal{QString::fromUtf8(caption),
                                                           QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย"),
                                                           QStringLiteral("ReportNaTiJai911.rpt"),
                                                           QStringLiteral("dotran_address")}
                                      : onPnd3Cover(caption, QStringLiteral("TextAddr%1").arg(part)));
    }
    const QString typed = typedtext::unprintableAddress();
    frmdoTran& w = adding();
    for (const auto& [box, refusal] : cases) {
        SCOPED_TRACE(refusal.caption.toStdString());
        forms::TextBox& entry = w.txtFieldData(box);
        typedtext::expectTypedAndLeft(msgs, entry, w.txtFieldData(kTaxId), typed, refusal);
        entry.setText(QString());
    }
    msgs.clear();
}

TEST_F(AgentFormFit, ABuildingNoCoverHoldsIsKeptUntilShortened)
{
    frmdoTran& w = adding();
    expectRefusedUntilShortened(w, kAgentTable, kBuilding, QStringLiteral("DOTRAN_ADDR1"), w.txtFieldData(kTaxId),
                                typedtext::unprintableAddress(),
                                onPnd3Cover("อาคาร/หมู่บ้าน", QStringLiteral("TextAddr1")));
}
