// The certificate's save checks that read the boxes alone: what each
// refuses, with which message, on which tab and in which box.

#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/CertificateSaveRules.h"

#include <QString>

#include <gtest/gtest.h>

#include <map>

using namespace certificate;

namespace {

// Boxes as typed; a box not given is empty.
BoxText boxes(std::map<int, QString> typed)
{
    return [typed = std::move(typed)](int box) {
        const auto it = typed.find(box);
        return it == typed.end() ? QString() : it->second;
    };
}

std::optional<SaveRefusal> coded(const char* code, int box)
{
    return SaveRefusal{QString::fromLatin1(code), {}, 0, box};
}

}  // namespace

TEST(CertificateSaveRules, TheBookAndNumberAreWholeNumbers)
{
    const struct {
        const char* what;
        QString book;
        QString number;
        std::optional<SaveRefusal> refusal;
    } cases[] = {
        {"both", "1", "25", std::nullopt},
        {"no book", "", "25", coded("11032", BookBox)},
        {"book no number", "ก1", "25", coded("11033", BookBox)},
        {"no number", "1", "", coded("11032", NumberBox)},
        {"number beyond the record order", "1", "99999999", coded("11033", NumberBox)},
        {"book first", "", "", coded("11032", BookBox)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(KeyRefusal(boxes({{BookBox, c.book}, {NumberBox, c.number}})), c.refusal);
    }
}

TEST(CertificateSaveRules, ARateOutsideNoneToWholeIsRefusedOnItsRowsTab)
{
    const IncomeRow& first = Row(1);
    const IncomeRow& section5 = Row(12);
    const struct {
        const char* what;
        std::map<int, QString> typed;
        int tab;  // -1: no refusal
        QString rate;
    } cases[] = {
        {"every rate in range", {{first.rateBox, "0"}, {section5.rateBox, "100"}}, -1, {}},
        {"a rate that is no number is another check's", {{first.rateBox, "abc"}}, -1, {}},
        {"above 100 on the first tab", {{first.rateBox, "100.01"}}, 1, "100.01"},
        {"below 0 on the second tab", {{section5.rateBox, "-1"}}, 2, "-1"},
        {"the first row out of range", {{first.rateBox, "150"}, {section5.rateBox, "-1"}}, 1, "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SaveRefusal> refusal = RateRangeRefusal(boxes(c.typed));
        ASSERT_EQ(refusal.has_value(), c.tab >= 0);
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->tab, c.tab);
        EXPECT_EQ(refusal->box, -1);
        EXPECT_TRUE(refusal->code.isEmpty());
        EXPECT_TRUE(refusal->message.endsWith(QStringLiteral("ต้องอยู่ระหว่าง 0 ถึง 100: \"") + c.rate + '"'))
            << refusal->message.toStdString();
    }
}

TEST(CertificateSaveRules, ThePayerBeforeThePayeeInTheirOrder)
{
    const QString noPayer = QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี");
    const QString noPayee = QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี");
    const struct {
        const char* what;
        QString payerVatId;
        QString payee;
        QString message;  // empty: no refusal
    } cases[] = {
        {"both", "0105551234567", "บริษัท ข", {}},
        {"no payer's tax id", "", "บริษัท ข", noPayer},
        {"no payee", "0105551234567", "", noPayee},
        {"neither: the payer first", "", "", noPayer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SaveRefusal> refusal =
            FirstRefusal({PayerRefusal, PayeeRule(c.payee)}, boxes({{PayerVatIdBox, c.payerVatId}}));
        EXPECT_EQ(refusal ? refusal->message : QString(), c.message);
    }
}
