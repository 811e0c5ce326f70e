// The agent window measures the agent's name and address parts against the
// boxes that print them: the PND3 and PND53 covers filled from the agent
// and the certificate's agent block. A text none of them can print is
// refused where it is typed (the box keeps it, and the focus) and at Save
// (nothing stored), naming the first form that cannot print it and how
// much of it that form's box prints. On SQLite only: the forms measure it,
// whichever engine keeps it.
#include "MasterDataTestSupport.h"
#include "RealCompany.h"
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

typedtext::Refusal onPnd53Cover(const char* caption, const QString& object)
{
    return {QString::fromUtf8(caption), QStringLiteral("ภ.ง.ด.53"), QStringLiteral("reportpnd53.rpt"), object};
}

typedtext::Refusal onCertificate(const char* caption, const char* object)
{
    return {QString::fromUtf8(caption), QStringLiteral("หนังสือรับรองการหักภาษี ณ ที่จ่าย"),
            QStringLiteral("ReportNaTiJai911.rpt"), QString::fromLatin1(object)};
}

}  // namespace

// Each box the forms print, typed with a text none of them holds, is
// refused naming the form whose box holds the least of it: the
// certificate's agent name and the PND3 cover's address parts, but the
// building and the moo, whose boxes on the PND53 cover are the shorter; the postcode,
// which the covers print digit by digit in cells, by the certificate's
// agent address.
TEST_F(AgentFormFit, EachTextTheFormsPrintIsMeasuredByTheFormThatHoldsTheLeast)
{
    const char* parts[] = {"อาคาร/หมู่บ้าน", "ห้องเลขที่", "ชั้นที่", "เลขที่", "หมู่ที่", "ตรอก/ซอย",
                           "ถนน", "ตำบล/แขวง", "อำเภอ/เขต", "จังหวัด", "รหัสไปรษณีย์", "โทรศัพท์"};
    std::vector<std::pair<int, typedtext::Refusal>> cases = {{2, onCertificate("ชื่อ", "dotran_name")}};
    for (int part = 1; part <= 12; ++part) {
        const char* caption = parts[part - 1];
        typedtext::Refusal refusal = onPnd3Cover(caption, QStringLiteral("TextAddr%1").arg(part));
        if (part == 1 || part == 5)
            refusal = onPnd53Cover(caption, QStringLiteral("TextAddr%1").arg(part));
        if (part == 11)
            refusal = onCertificate(caption, "dotran_address");
        cases.emplace_back(kBuilding + part - 1, refusal);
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
                                onPnd53Cover("อาคาร/หมู่บ้าน", QStringLiteral("TextAddr1")));
}

// The real company's values, an office tower's building among them, print
// whole on every form filled from the agent: each is taken where it is
// typed, and Save stores them all.
TEST_F(AgentFormFit, TheRealCompanysValuesAreTakenAndStored)
{
    frmdoTran& w = adding();
    std::vector<std::pair<int, QString>> typed = {{2, realcompany::kName}};
    for (int part = 0; part < realcompany::kAgentAddressParts.size(); ++part)
        typed.emplace_back(kBuilding + part, realcompany::kAgentAddressParts[part]);
    for (const auto& [box, value] : typed) {
        SCOPED_TRACE(value.toStdString());
        typedtext::expectTypedAndLeft(msgs, w.txtFieldData(box), w.txtFieldData(kTaxId), value, {});
    }
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    QStringList columns;
    QStringList values;
    for (const auto& [column, value] : realcompany::agentColumns()) {
        if (column != QLatin1String("DOTRAN_VATID") && column != QLatin1String("DOTRAN_BRANCH")) {
            columns << column;
            values << value;
        }
    }
    EXPECT_EQ(stored(kAgentTable, columns.join(QStringLiteral(", "))), QStringList{values.join(u'|')});
}

// A name longer than the certificate's line for the agent (the covers'
// line is longer) is still refused, naming the certificate.
TEST_F(AgentFormFit, ANameLongerThanTheCertificatesLineIsRefused)
{
    const QString name = QStringLiteral("บริษัท ศรีสยามอุตสาหกรรมการพิมพ์และบรรจุภัณฑ์ระหว่างประเทศ (ประเทศไทย) จำกัด (มหาชน)");
    ASSERT_LE(name.size(), 100) << "within the column";
    frmdoTran& w = adding();
    typedtext::expectTypedAndLeft(msgs, w.txtFieldData(2), w.txtFieldData(kTaxId), name,
                                  onCertificate("ชื่อ", "dotran_name"));
}
