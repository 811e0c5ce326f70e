#include "masterdata/windows/frmdoTran.h"

#include "masterdata/records/AgentFormFit.h"

namespace {

constexpr int kBranch = 15;

}  // namespace

frmdoTran::frmdoTran() : MasterDataForm(QStringLiteral("frmdoTran"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty. The address parts
    // (boxes 3 to 14, labels 4 to 15) run in rows of three, each label wide
    // enough to keep its caption off its box and each box wide enough for a
    // province's full name.
    layWindow(8480, 4900, QStringLiteral(" ข้อมูลกระทำการแทน "));
    lblTitle.setFontName(QStringLiteral("MS Sans Serif"));
    std::vector<LabelledBox> rows = {
        {0, 0, QStringLiteral(" รหัส"), QStringLiteral("11001"), 120, 200, 1800, 1200},
        {1, 1, QStringLiteral(" เลขประจำตัวผู้เสียภาษี"), QStringLiteral("11003"), 120, 555, 1800, 1800},
        {agentfit::NameBox, 2, QStringLiteral(" ชื่อ"), QStringLiteral("11004"), 120, 910, 1800, 3600},
        {kBranch, 16, QStringLiteral("สาขาที่"), QStringLiteral("10034"), 5640, 910, 700, 1400},
        {-1, 3, QStringLiteral(" ที่ตั้งสำนักงาน:"), QStringLiteral("10037"), 120, 1300, 2400, 0},
    };
    const QStringList parts = {
        QStringLiteral("อาคาร/หมู่บ้าน"), QStringLiteral("ห้องเลขที่"), QStringLiteral("ชั้นที่"),
        QStringLiteral("เลขที่"),         QStringLiteral("หมู่ที่"),    QStringLiteral("ตรอก/ซอย"),
        QStringLiteral("ถนน"),            QStringLiteral("ตำบล/แขวง"),  QStringLiteral("อำเภอ/เขต"),
        QStringLiteral("จังหวัด"),        QStringLiteral("รหัสไปรษณีย์"), QStringLiteral("โทรศัพท์"),
    };
    for (int i = 0; i < int(parts.size()); ++i) {
        const int column = i % 3;
        const int row = i / 3;
        rows.push_back({agentfit::FirstPartBox + i, 4 + i, parts.at(i), QStringLiteral("10034"), 120 + column * 2700,
                        1650 + row * 355, 1200, 1400});
    }
    layOut(rows);
    // The record.
    requiredBoxes = {0, 1, 2};
    keyBoxes = {0};
    hasPrint = false;
    keyTable = QStringLiteral("DOTRAN");
    keyColumn = QStringLiteral("DOTRAN_CODE");
    newKeyStep = NewKeyStep::AskOnDuplicate;
    focusAfterAdd = 2;
    saveChecks = {SaveCheck::identity(1, QStringLiteral("11002"), false, 10, QStringLiteral("11027")),
                  SaveCheck::branchNumber(kBranch, QStringLiteral("11096"))};
    // A name or an address part that a return's cover or the certificate
    // filled from the agent cannot print in its box is refused as typed.
    refuseUnprintableTexts(agentfit::PrintedBoxes());
}

void frmdoTran::afterLoad()
{
    MasterDataForm::afterLoad();
    // The column is wider than a branch number: the box takes five digits.
    txtFieldData(kBranch).setMaxLength(SaveCheck::BranchNumberLength);
}

QString frmdoTran::recordSource() const
{
    return QStringLiteral("SELECT DOTRAN_CODE, DOTRAN_VATID, DOTRAN_NAME, DOTRAN_ADDR1, DOTRAN_ADDR2, DOTRAN_ADDR3, "
                          "DOTRAN_ADDR4, DOTRAN_ADDR5, DOTRAN_ADDR6, DOTRAN_ADDR7, DOTRAN_ADDR8, DOTRAN_ADDR9, "
                          "DOTRAN_ADDR10, DOTRAN_ADDR11, DOTRAN_ADDR12,DOTRAN_BRANCH ")
        + QStringLiteral("FROM DOTRAN ") + QStringLiteral("ORDER BY DOTRAN_CODE");
}
