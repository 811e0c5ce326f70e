#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>
#include <vector>

// The certificate's arithmetic without its window: reading the boxes'
// texts, the tax of an income row, the two totals and how they are drawn,
// and the book and number checks.
namespace certificate {

// A box text as an amount ("1,500.00", "3", " 7 "); none for the empty
// text and for anything that is no figure from end to end ("12abc",
// "1.2.3", "-", "12,3,4": WholeFigure).
std::optional<Money> ReadAmount(const QString& text);
// A rate in percent read the same way.
std::optional<vb::Currency> ReadRate(const QString& text);

// What a change of a row's rate or amount does to its tax box.
struct TaxChange {
    enum class Kind { Empty, Keep, Set } kind = Kind::Keep;
    QString text;  // for Set
};
// The row's tax: an empty rate empties it; while saving it keeps its
// text; a rate or amount that is no figure (empty, or typed only in part:
// "12abc"), a rate outside 0 to 100 or a tax beyond the range of an amount
// empties it, for no tax is worked from it; else amount x rate / 100,
// rounded to satang halves away from zero, "#,##0.00".
TaxChange TaxOfRow(const QString& rateText, const QString& amountText, bool saving);

// The two totals and their look: the sums of the amounts and of the taxes
// that are figures, a text that is none (an emptied tax, an amount typed
// only in part) counting nothing. None when a sum is beyond the range.
struct Totals {
    Money amounts;
    Money taxes;
    QString amountText;
    QString taxText;
    int amountFontSize = 12;
    int taxFontSize = 10;
    bool bold = true;
};
std::optional<Totals> CalcTotals(const std::vector<QString>& amountTexts, const std::vector<QString>& taxTexts);
// The font sizes and weight of the totals by the amount sum alone.
void SizeTotals(Totals& totals);

// A book or number as the records keep them: a whole number from 1 to
// 32767 (digits, blanks around allowed); none otherwise.
std::optional<qint16> KeyNumber(const QString& text);

// "#,##0.00" of a text that reads as a number; any other text as it is.
QString FormatMoneyText(const QString& text);

}  // namespace certificate
