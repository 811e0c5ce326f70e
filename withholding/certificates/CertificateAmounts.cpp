#include "withholding/certificates/CertificateAmounts.h"

#include "core/values/WholeFigure.h"
#include "platform/vb/Error.h"

namespace certificate {

std::optional<Money> ReadAmount(const QString& text)
{
    return WholeFigure(text);
}

std::optional<vb::Currency> ReadRate(const QString& text)
{
    return WholeFactor(text);
}

TaxChange TaxOfRow(const QString& rateText, const QString& amountText, bool saving)
{
    if (rateText.isEmpty())
        return {TaxChange::Kind::Empty, QString()};
    if (saving)
        return {};
    const std::optional<vb::Currency> rate = ReadRate(rateText);
    const std::optional<Money> amount = ReadAmount(amountText);
    // A rate or amount that is no figure, or one only in part ("12abc"):
    // the row shows no tax until it is one again, never the tax of the
    // figure typed before it.
    if (!rate || !amount)
        return {TaxChange::Kind::Empty, QString()};
    // A rate no certificate takes (it is refused where it is typed) works
    // out no tax: the row shows none rather than one from that rate.
    if (rate->scaled() < 0 || rate->scaled() > 100 * vb::Currency::Scale)
        return {TaxChange::Kind::Empty, QString()};
    try {
        const Money tax = amount->percent(*rate, Money::Rounding::HalfAwayFromZero);
        return {TaxChange::Kind::Set, tax.format()};
    } catch (const vb::Error&) {
        // Beyond the range of an amount: no tax to show.
        return {TaxChange::Kind::Empty, QString()};
    }
}

void SizeTotals(Totals& totals)
{
    static const Money kHundredMillion = Money::fromWhole(100000000);
    static const Money kTenMillion = Money::fromWhole(10000000);
    if (totals.amounts > kHundredMillion) {
        totals.amountFontSize = 8;
        totals.taxFontSize = 8;
        totals.bold = false;
    } else if (totals.amounts > kTenMillion) {
        totals.amountFontSize = 10;
        totals.taxFontSize = 10;
        totals.bold = true;
    } else {
        totals.amountFontSize = 12;
        totals.taxFontSize = 10;
        totals.bold = true;
    }
}

std::optional<Totals> CalcTotals(const std::vector<QString>& amountTexts, const std::vector<QString>& taxTexts)
{
    Totals totals;
    try {
        // A text that is no figure counts nothing: a row whose amount is
        // typed only in part shows no tax, and adds none.
        for (const QString& text : taxTexts)
            totals.taxes += ReadAmount(text).value_or(Money());
        for (const QString& text : amountTexts)
            totals.amounts += ReadAmount(text).value_or(Money());
    } catch (const vb::Error&) {
        return std::nullopt;  // a sum beyond the range
    }
    totals.amountText = totals.amounts.format();
    totals.taxText = totals.taxes.format();
    SizeTotals(totals);
    return totals;
}

std::optional<qint16> KeyNumber(const QString& text)
{
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 10)
        return std::nullopt;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    const qint64 n = digits.toLongLong();
    if (n < 1 || n > 32767)
        return std::nullopt;
    return qint16(n);
}

QString FormatMoneyText(const QString& text)
{
    const std::optional<Money> amount = ReadAmount(text);
    return amount ? amount->format() : text;
}

}  // namespace certificate
