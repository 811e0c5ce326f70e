/*
 * Works out the tax, the total with surcharge and the proposed rate for the two PND54 sections
 * from the texts of the boxes. An amount that does not parse counts as zero, and so does the tax
 * when the rate cannot be read. Section 70 takes its rate as text, section 70 bis a constant one,
 * and both finish in the same step that adds the surcharge.
 */
#include "withholding/pnd54/Pnd54Amounts.h"

namespace pnd54 {

namespace {

Money amountOrZero(const QString& text)
{
    return Money::tryParse(text).value_or(Money());
}

// The tax as shown, and the surcharge as shown added to it.
SectionTax withSurcharge(Money tax, const QString& surcharge)
{
    SectionTax result{tax.format(), std::nullopt};
    // The surcharge is rounded before it is added, so the total agrees with two-decimal figures:
    // tax 150.00 and surcharge 7.5 give 157.50. A surcharge that does not parse leaves the total
    // without value.
    if (const std::optional<Money> extra = Money::tryParse(surcharge))
        result.total = (extra->rounded(2, TaxRounding) + tax).format();
    return result;
}

// The decimals of a number's text, the zeros after the last other digit
// left out ("12.3400" has two).
int decimalsOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    // The scan stops just after the point: "12.00" ends with `last` at 3 and gives 3 - 2 - 1 = 0.
    qsizetype last = trimmed.size();
    while (last > point + 1 && trimmed.at(last - 1) == QLatin1Char('0'))
        --last;
    return int(last - point - 1);
}

}  // namespace

SectionTax Section70Tax(const QString& income, const QString& rate, const QString& surcharge)
{
    Money tax;
    if (const std::optional<vb::Currency> percent = ReadRate(rate))
        tax = amountOrZero(income).percent(*percent, TaxRounding);
    return withSurcharge(tax, surcharge);
}

SectionTax Section70BisTax(const QString& profit, const QString& surcharge)
{
    return withSurcharge(amountOrZero(profit).percent(Section70BisPercent, TaxRounding), surcharge);
}

std::optional<QString> FormattedAmount(const QString& typed)
{
    if (const std::optional<Money> amount = Money::tryParse(typed))
        return amount->format();
    return std::nullopt;
}

std::optional<QString> DefaultRate(int incomeTypeOption)
{
    // Tested before the range, so dividends keep 10 even if their option lies inside it.
    if (incomeTypeOption == BoxDividends)
        return QStringLiteral("10");
    if (incomeTypeOption >= BoxFirstIncomeType && incomeTypeOption <= BoxLastIncomeType)
        return QStringLiteral("15");
    return std::nullopt;
}

bool HasMoreDecimalsThanKept(const QString& text)
{
    return Money::tryParseFactor(text) && decimalsOf(text) > RateDecimals;
}

std::optional<vb::Currency> ReadRate(const QString& text)
{
    // A rate too fine to be kept is refused, so no tax is computed from a shortened one.
    if (HasMoreDecimalsThanKept(text))
        return std::nullopt;
    return Money::tryParseFactor(text);
}

bool IsRate(const QString& text)
{
    const std::optional<vb::Currency> rate = Money::tryParseFactor(text);
    // Compared as scaled integers with both ends included: 0 and 100 pass.
    return rate && rate->scaled() >= 0 && rate->scaled() <= 100 * Money::Scale;
}

}  // namespace pnd54
