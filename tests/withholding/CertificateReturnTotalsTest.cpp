// The totals of both certificate returns while a return is added: boxes
// 12 and 13 and the count follow every tick change; the last total (box
// 15) follows only a surcharge that is a number, keeping its text while
// the surcharge box is empty or holds no number, which Save then refuses.

#include "Pnd3TestSupport.h"

#include "withholding/pnd53/frmPND53.h"

#include <functional>

using namespace pnd3test;

namespace {

struct CertificateReturnTotals : EnginePnd3Fixture {};

// Each return, and how its certificates are flagged.
struct Member {
    const char* name;
    std::function<CertificateReturnEditor&()> open;
    std::map<QString, const char*> flags;
};

}  // namespace

TEST_P(CertificateReturnTotals, TheLastTotalWaitsForASurchargeThatIsANumber)
{
    const Member members[] = {
        {"PND3", [this]() -> CertificateReturnEditor& { return shownWindow<frmPND3>(); },
         {{QStringLiteral("P3"), "1"}, {QStringLiteral("P53"), "0"}}},
        {"PND53", [this]() -> CertificateReturnEditor& { return shownWindow<frmPND53>(); },
         {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}}},
    };
    struct Case {
        const char* surcharge;
        const char* lastTotal;  // box 15 after 1/2 is ticked as well
        const char* code;       // Save's refusal; nullptr: saved
    } cases[] = {
        {"", "30.00", "11029"},
        {"x", "30.00", "11030"},
        {"1,000", "1,093.00", nullptr},
    };
    for (const Member& m : members) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " surcharge \"" + c.surcharge + "\"");
            forget();
            run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
            run(QStringLiteral("DELETE FROM PND3"));
            run(QStringLiteral("DELETE FROM PND53"));
            run(QStringLiteral("DELETE FROM PND_DETAIL"));
            store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("ก"), {{"TYPE1", "1000", "30"}}, m.flags});
            store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ข"),
                   {{"TYPE1", "2000", "60"}, {"TYPE5_3", "100", "3"}}, m.flags});
            CertificateReturnEditor& w = m.open();
            addReturn(w);
            tick(w, QStringLiteral("1/1"));
            ASSERT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(), QStringLiteral("30.00"));
            w.txtFieldData(CertificateReturnEditor::BoxSurcharge).setText(QString::fromUtf8(c.surcharge));
            tick(w, QStringLiteral("1/2"));
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxIncomeTotal).Text(), QStringLiteral("3,100.00"));
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxTotal).Text(), QStringLiteral("93.00"));
            EXPECT_EQ(w.tickedCount, 2);
            EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(),
                      QString::fromUtf8(c.lastTotal));
            EXPECT_TRUE(msgs.shown().empty()) << "a tick change shows nothing";
            QStringList codes;
            if (c.code)
                expectMessages(codes);
            else
                msgs.answer(vb::vbNo);
            certtest::click(w, QStringLiteral("Save"));
            if (c.code) {
                EXPECT_EQ(codes, QStringList{QString::fromLatin1(c.code)});
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            } else {
                EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
                EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxTaxAndSurcharge).Text(),
                          QStringLiteral("1,093.00"));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CertificateReturnTotals, bothEngines(), engineCaseName);
