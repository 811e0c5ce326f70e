#include "withholding/certificates/CertificateSaveRules.h"

#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"

namespace certificate {

std::optional<SaveRefusal> KeyRefusal(const BoxText& text)
{
    for (int box : {int(BookBox), int(NumberBox)}) {
        const QString typed = text(box);
        if (typed.isEmpty())
            return SaveRefusal{QStringLiteral("11032"), {}, 0, box};
        if (!KeyNumber(typed))
            return SaveRefusal{QStringLiteral("11033"), {}, 0, box};
    }
    return std::nullopt;
}

std::optional<SaveRefusal> RateRangeRefusal(const BoxText& text)
{
    static const vb::Currency kNone = vb::Currency::fromScaled(0);
    static const vb::Currency kWhole = vb::Currency::fromScaled(100 * vb::Currency::Scale);
    for (const IncomeRow& row : IncomeRows()) {
        const QString typed = text(row.rateBox);
        const std::optional<vb::Currency> rate = ReadRate(typed);
        if (!rate || (*rate >= kNone && *rate <= kWhole))
            continue;
        return SaveRefusal{{},
                           QStringLiteral("อัตราภาษีของรายการ \"%1\" ต้องอยู่ระหว่าง 0 ถึง 100: \"%2\"")
                               .arg(row.captionText().simplified(), typed),
                           TabOfRow(row.k), -1};
    }
    return std::nullopt;
}

std::optional<SaveRefusal> PayerRefusal(const BoxText& text)
{
    if (!text(PayerVatIdBox).isEmpty())
        return std::nullopt;
    return SaveRefusal{{}, QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี"), -1, -1};
}

SaveRule PayeeRule(const QString& chosenPayee)
{
    return [chosenPayee](const BoxText&) -> std::optional<SaveRefusal> {
        if (!chosenPayee.isEmpty())
            return std::nullopt;
        return SaveRefusal{{}, QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี"), -1, -1};
    };
}

std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const BoxText& text)
{
    for (const SaveRule& rule : rules) {
        if (std::optional<SaveRefusal> refusal = rule(text))
            return refusal;
    }
    return std::nullopt;
}

}  // namespace certificate
