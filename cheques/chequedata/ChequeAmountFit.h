#pragma once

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

// The refusal of the amount `typed` on a cheque printed with `chosen`:
// empty when it is no amount, when the template gives its amount box no
// width or its font cannot be measured, and when the amount, as typed and
// as the box shows it once stored ("#,##0.00"), prints within that width.
QString OversizedAmountRefusal(const ChequeTemplate& chosen, const QString& typed, const AmountWidth& width);

}  // namespace cheque
