/*
 * Works out the totals block of a document from its line amounts and the texts of its boxes.
 * compute goes in a fixed order, grand total, discount, VAT, net total, and each step reads the
 * formatted text of the ones before, so rounding happens where the user sees it. computeWithin
 * adds the limits of what can be stored, and isVatHandEdited repeats the VAT step to compare it
 * with the box. Nothing is kept between calls.
 */
#include "documents/documentdata/DocumentTotals.h"

#include "core/text/EditKeys.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "platform/vb/Error.h"

namespace doctotals {

namespace {

constexpr auto kHalfAway = Money::Rounding::HalfAwayFromZero;
constexpr int kBackspace = 8;
constexpr int kPoint = 46;

// rate / 100 x (g - d), from the texts of the boxes; nothing is charged on
// an amount below zero, nor at a rate no document takes (above 100 or below
// 0: the rate box refuses it).
Money vatOf(const QString& vatRate, const QString& grandTotal, const QString& discountAmount)
{
    const Money base = docamounts::readOrZero(grandTotal) - docamounts::readOrZero(discountAmount);
    if (base.isNegative())
        return Money();
    const vb::Currency rate = docamounts::readFactorOrZero(vatRate);
    // Compared in scaled units, where 100 * Scale stands for 100 percent; both 0 and 100
    // themselves are accepted.
    if (rate.scaled() < 0 || rate.scaled() > 100 * vb::Currency::Scale)
        return Money();
    return base.percent(rate, kHalfAway);
}

}  // namespace

TotalsTexts compute(const std::vector<Money>& lineAmounts, const QString& discountPercent,
                    const QString& discountAmount, bool vatCharged, const QString& vatRate)
{
    TotalsTexts t;
    Money sum;
    for (const Money& amount : lineAmounts)
        sum += amount;
    t.grandTotal = docamounts::format(sum);

    // A percent text wins over a typed amount, which is then ignored. 5 percent of 10.50 is 0.525
    // and becomes "0.53".
    if (!discountPercent.isEmpty())
        t.discountAmount = docamounts::format(docamounts::readOrZero(t.grandTotal)
                                                  .percent(docamounts::readFactorOrZero(discountPercent), kHalfAway));
    else
        t.discountAmount = docamounts::format(docamounts::readOrZero(discountAmount));

    t.vat = docamounts::format(vatCharged ? vatOf(vatRate, t.grandTotal, t.discountAmount) : Money());
    t.netTotal = netTotal(t.grandTotal, t.discountAmount, t.vat);
    return t;
}

std::optional<TotalsTexts> computeWithin(const std::vector<Money>& lineAmounts, const QString& discountPercent,
                                         const QString& discountAmount, bool vatCharged, const QString& vatRate)
{
    TotalsTexts t;
    try {
        t = compute(lineAmounts, discountPercent, discountAmount, vatCharged, vatRate);
    } catch (const vb::Error& e) {
        // Only an overflow means the totals do not fit; any other error is passed on to the
        // caller.
        if (e.number() != vb::ErrNo::Overflow)
            throw;
        return std::nullopt;
    }
    for (const QString* text : {&t.grandTotal, &t.discountAmount, &t.vat, &t.netTotal}) {
        // Separators count: "9,999,999,999,999.99" is exactly 20 characters and fits,
        // "10,000,000,000,000.00" has 21 and does not.
        if (text->size() > kAmountWidth)
            return std::nullopt;
    }
    return t;
}

QString netTotal(const QString& grandTotal, const QString& discountAmount, const QString& vat)
{
    return docamounts::format(docamounts::readOrZero(grandTotal) - docamounts::readOrZero(discountAmount)
                              + docamounts::readOrZero(vat));
}

bool isVatHandEdited(const QString& vatRate, const QString& grandTotal, const QString& discountAmount,
                     const QString& vatText)
{
    // Whether VAT is charged is not known here: at rate 7 on 900.00 the text expected is "63.00",
    // and a box showing "0.00" counts as edited.
    return docamounts::format(vatOf(vatRate, grandTotal, discountAmount)) != vatText;
}

QString cappedPercent(const QString& percentText)
{
    const std::optional<vb::Currency> percent = docamounts::readFactor(percentText);
    if (percent && *percent > vb::Currency::fromScaled(100 * vb::Currency::Scale))
        return QStringLiteral("100");
    return percentText;
}

bool keepsAmountKey(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == kBackspace || keyAscii == kPoint
           || editkeys::isEditCommand(keyAscii);
}

}  // namespace doctotals
