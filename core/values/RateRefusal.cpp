/*
 * Checks a typed percentage and words the refusal; a figure beyond the number range is reported as
 * no rate, like unreadable text.
 */
#include "core/values/RateRefusal.h"

#include "core/values/Money.h"

namespace {

const QString kTakes = QStringLiteral("กรุณาใส่อัตราร้อยละตั้งแต่ 0 ถึง 100");

}  // namespace

QString RateRefusal(const QString& caption, const QString& text)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty())
        return {};
    const std::optional<vb::Currency> rate = Money::tryParseFactor(typed);
    if (!rate)
        return QStringLiteral("%1 \"%2\" ไม่ใช่อัตราร้อยละ %3").arg(caption, typed, kTakes);
    // Compared in ten-thousandths after rounding to four decimals, so "100.00004" counts as 100
    // and passes.
    if (rate->scaled() > 100 * Money::Scale)
        return QStringLiteral("%1 %2 % เกิน 100 % %3").arg(caption, typed, kTakes);
    if (rate->scaled() < 0)
        return QStringLiteral("%1 %2 % ต่ำกว่า 0 % %3").arg(caption, typed, kTakes);
    return {};
}
