#include "withholding/pnd54data/Pnd54Amounts.h"

#include "core/values/WholeFigure.h"
#include "platform/vb/Error.h"

#include <QStringList>

namespace pnd54 {

namespace {

// A typed box's figure: an empty box counts as 0; a text that is no figure
// end to end ("12abc", "12,3,4") gives none.
std::optional<Money> typedFigure(const QString& text)
{
    return text.trimmed().isEmpty() ? std::optional<Money>(Money()) : WholeFigure(text);
}

// What `compute` gives; nothing when it goes beyond what an amount holds.
template <class Compute>
std::optional<Money> withinRange(const Compute& compute)
{
    try {
        return compute();
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrNo::Overflow)
            throw;
        return std::nullopt;
    }
}

// The tax as shown, and the surcharge as shown added to it; no total while
// the surcharge is typed only in part.
SectionTax withSurcharge(Money tax, const QString& surcharge)
{
    SectionTax result{tax.format(), QString()};
    if (const std::optional<Money> extra = typedFigure(surcharge)) {
        const std::optional<Money> total = withinRange([&] { return extra->rounded(2, TaxRounding) + tax; });
        result.total = total ? total->format() : QString();
        result.beyondRange = !total;
    }
    return result;
}

SectionTax beyondRange()
{
    return SectionTax{QString(), QString(), true};
}

// An amount or rate that is no figure, or one only in part: nothing is
// worked out from it.
SectionTax nothingWorkedOut()
{
    return SectionTax{QString(), QString(), false};
}

// The decimals of a number's text, the zeros after the last other digit
// left out ("12.3400" has two).
int decimalsOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(QLatin1Char('.'));
    if (point < 0)
        return 0;
    qsizetype last = trimmed.size();
    while (last > point + 1 && trimmed.at(last - 1) == QLatin1Char('0'))
        --last;
    return int(last - point - 1);
}

}  // namespace

SectionTax Section70Tax(const QString& income, const QString& rate, const QString& surcharge)
{
    const std::optional<Money> amount = typedFigure(income);
    if (!amount || (!rate.trimmed().isEmpty() && !WholeFactor(rate)))
        return nothingWorkedOut();
    Money tax;
    // A rate refused where it is typed (above 100, below 0) works out no tax.
    if (const std::optional<vb::Currency> percent = ReadRate(rate); percent && IsRate(rate)) {
        const std::optional<Money> rated = withinRange([&] { return amount->percent(*percent, TaxRounding); });
        if (!rated)
            return beyondRange();
        tax = *rated;
    }
    return withSurcharge(tax, surcharge);
}

SectionTax Section70BisTax(const QString& profit, const QString& surcharge)
{
    const std::optional<Money> amount = typedFigure(profit);
    if (!amount)
        return nothingWorkedOut();
    const std::optional<Money> tax = withinRange([&] { return amount->percent(Section70BisPercent, TaxRounding); });
    return tax ? withSurcharge(*tax, surcharge) : beyondRange();
}

QString BeyondRangeMessage(bool section70)
{
    const QStringList mend = section70 ? QStringList{BoxName(BoxIncome70), BoxName(BoxRate), BoxName(BoxSurcharge70)}
                                       : QStringList{BoxName(BoxProfit70Bis), BoxName(BoxSurcharge70Bis)};
    return QStringLiteral("%1 เกินกว่าที่คำนวณได้ กรุณาแก้ไข%2")
        .arg(BoxName(section70 ? BoxTotal70 : BoxTotal70Bis), mend.join(QStringLiteral(" หรือ ")));
}

std::optional<QString> FormattedAmount(const QString& typed)
{
    if (const std::optional<Money> amount = WholeFigure(typed))
        return amount->format();
    return std::nullopt;
}

std::optional<QString> DefaultRate(int incomeTypeOption)
{
    if (incomeTypeOption == BoxDividends)
        return QStringLiteral("10");
    if (incomeTypeOption >= BoxFirstIncomeType && incomeTypeOption <= BoxLastIncomeType)
        return QStringLiteral("15");
    return std::nullopt;
}

bool HasMoreDecimalsThanKept(const QString& text)
{
    return WholeFactor(text) && decimalsOf(text) > RateDecimals;
}

std::optional<vb::Currency> ReadRate(const QString& text)
{
    if (HasMoreDecimalsThanKept(text))
        return std::nullopt;
    return WholeFactor(text);
}

bool IsRate(const QString& text)
{
    const std::optional<vb::Currency> rate = WholeFactor(text);
    return rate && rate->scaled() >= 0 && rate->scaled() <= 100 * Money::Scale;
}

}  // namespace pnd54
