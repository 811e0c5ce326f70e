#pragma once

#include "core/values/Money.h"

#include <QString>

#include <functional>
#include <optional>

struct ChequeTemplate;
struct ChequeTextItem;

namespace cheque {

// The box the register names in its refusals of the amount.
extern const QString AmountBoxName;

// The width, in millimetres, the amount element takes to print an amount
// text as a cheque prints it; none when its font cannot be measured. The
// register measures with the cheque's printer (printedAmountWidth).
using AmountWidth = std::function<std::optional<double>(const ChequeTextItem& amountItem, const QString& amountText)>;

// The largest amount a cheque is written for, 9,999,999,999.99: its
// words and figures print whole on every template, the ones whose amount
// box gives nothing to measure against included.
Money LargestAmount();

// The refusal of the amount `typed` on a cheque printed with `chosen`:
// empty when it is no amount, and when it is no larger than
// LargestAmount() and, as typed and as the box shows it once stored
// ("#,##0.00"), prints within the width of the template's amount box (a
// box without a width, or a font that cannot be measured, holds any such
// amount).
QString OversizedAmountRefusal(const ChequeTemplate& chosen, const QString& typed, const AmountWidth& width);

}  // namespace cheque
