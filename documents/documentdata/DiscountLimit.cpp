#include "documents/documentdata/DiscountLimit.h"

#include "documents/documentdata/DocumentAmounts.h"

namespace discountlimit {

namespace {

constexpr auto kHalfAway = Money::Rounding::HalfAwayFromZero;

const vb::Currency kWholePercent = vb::Currency::fromScaled(100 * vb::Currency::Scale);

}  // namespace

Money largestAmount(Money grandTotal)
{
    return grandTotal.isNegative() ? Money() : grandTotal;
}

QString amountRefusal(const QString& caption, const QString& amountText, const QString& grandTotalText)
{
    const std::optional<Money> amount = docamounts::read(amountText);
    if (!amount)
        return {};
    // The discount as the box will show it, to the satang.
    const Money shown = amount->rounded(2, kHalfAway);
    const Money largest = largestAmount(docamounts::readOrZero(grandTotalText).rounded(2, kHalfAway));
    if (shown <= largest)
        return {};
    return caption
           + QStringLiteral(" %1 เกินจำนวนเงินก่อนหักส่วนลด ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน %2 บาท")
                 .arg(docamounts::format(shown), docamounts::format(largest));
}

QString percentRefusal(const QString& caption, const QString& percentText)
{
    const std::optional<vb::Currency> percent = docamounts::readFactor(percentText);
    if (!percent || *percent <= kWholePercent)
        return {};
    return caption
           + QStringLiteral(" %1 % เกิน 100 % ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน 100 %")
                 .arg(percentText.trimmed());
}

QString netTotalRefusal(const QString& caption, const QString& netTotalText)
{
    const std::optional<Money> net = docamounts::read(netTotalText);
    if (!net || !net->rounded(2, kHalfAway).isNegative())
        return {};
    return caption
           + QStringLiteral(" %1 ต่ำกว่าศูนย์ เอกสารที่ยอดติดลบบันทึกไม่ได้ กรุณาแก้ไขรายการสินค้า/บริการหรือส่วนลด")
                 .arg(docamounts::format(*net));
}

std::optional<Refusal> refusal(const QString& discountCaption, const QString& netTotalCaption, const Texts& texts)
{
    // A percent typed and not yet worked out, or an amount left from before
    // the lines changed: each is refused on its own.
    if (QString m = percentRefusal(discountCaption, texts.discountPercent); !m.isEmpty())
        return Refusal{Box::Percent, m};
    if (QString m = amountRefusal(discountCaption, texts.discountAmount, texts.grandTotal); !m.isEmpty())
        return Refusal{Box::Amount, m};
    if (QString m = netTotalRefusal(netTotalCaption, texts.netTotal); !m.isEmpty())
        return Refusal{Box::NetTotal, m};
    return std::nullopt;
}

}  // namespace discountlimit
