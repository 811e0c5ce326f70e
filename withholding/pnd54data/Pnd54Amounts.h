#pragma once

#include "core/values/Money.h"
#include "withholding/pnd54data/Pnd54Boxes.h"

#include <QString>

#include <array>
#include <optional>

// What the PND54 return computes from its amount boxes, without a window.
namespace pnd54 {

// The tax is rounded to satang once, halves away from zero, as the form
// prints it.
inline constexpr Money::Rounding TaxRounding = Money::Rounding::HalfAwayFromZero;
// Section 70 bis taxes distributed profit at a fixed 10 percent.
inline constexpr qint64 Section70BisPercent = 10;

// The computed boxes of a section: the tax, and the tax plus surcharge.
// An empty box counts as 0; any other text is read only when it is a
// figure end to end (WholeFigure): an amount or rate that is none, or one
// typed only in part ("12abc", "12,3,4"), empties the tax and the total
// ("") until it is one, and such a surcharge empties the total: nothing is
// shown worked from the figure a text begins with. A tax or total beyond
// what an amount holds is no number to show: its box and those after it
// are emptied ("") and `beyondRange` is raised, for the window to tell
// (BeyondRangeMessage).
struct SectionTax {
    QString tax;
    QString total;
    bool beyondRange = false;

    bool operator==(const SectionTax&) const = default;
};

// Section 70: `rate` percent of the income. A rate the rate box refuses
// (outside 0 to 100, or of more decimals than it keeps) works out a tax of
// 0: the tax shown never comes from a rate other than the one shown. The
// total is the tax as shown plus the surcharge as shown, both "#,##0.00".
SectionTax Section70Tax(const QString& income, const QString& rate, const QString& surcharge);
// Section 70 bis: 10 percent of the profit, whatever the rate box holds.
SectionTax Section70BisTax(const QString& profit, const QString& surcharge);

// The section's tax from its boxes: section 70's when `section70`, else
// section 70 bis's. `text` gives a box's text.
template <class BoxText>
SectionTax SectionTaxOf(bool section70, const BoxText& text)
{
    if (section70)
        return Section70Tax(text(BoxIncome70), text(BoxRate), text(BoxSurcharge70));
    return Section70BisTax(text(BoxProfit70Bis), text(BoxSurcharge70Bis));
}

// The Thai refusal of a section whose tax or total is beyond range: it
// names the total's box and the boxes to mend.
QString BeyondRangeMessage(bool section70);

// The typed amount as the boxes keep it, "#,##0.00" ("500" -> "500.00");
// nothing for a text that is no figure end to end.
std::optional<QString> FormattedAmount(const QString& typed);

// The boxes the user types amounts into, and every amount box.
inline constexpr std::array<int, 4> TypedAmountBoxes = {BoxIncome70, BoxSurcharge70, BoxProfit70Bis,
                                                       BoxSurcharge70Bis};
inline constexpr std::array<int, 8> AmountBoxes = {BoxIncome70,    BoxTax70,    BoxSurcharge70,    BoxTotal70,
                                                  BoxProfit70Bis, BoxTax70Bis, BoxSurcharge70Bis, BoxTotal70Bis};

// The rate an income type's option proposes: "10" for dividends (type
// 1.7, option 24), "15" for the other types (options 18 to 28), nothing
// for any other option.
std::optional<QString> DefaultRate(int incomeTypeOption);

// A rate box's text that is a percentage from 0 to 100.
bool IsRate(const QString& text);

// The rate box keeps a percentage of at most two decimals ("12.5", "0.75"):
// the form prints the rate as typed, and the tax is computed from that
// very rate, never from one rounded to fewer decimals.
inline constexpr int RateDecimals = 2;
// The rate box's text read whole; nothing for a text that is no number or
// has more decimals than RateDecimals (zeros after them do not count).
std::optional<vb::Currency> ReadRate(const QString& text);
// A number whose decimals go beyond RateDecimals ("12.34567").
bool HasMoreDecimalsThanKept(const QString& text);

}  // namespace pnd54
