#pragma once

#include <QString>

struct ChequeTemplate;

namespace cheque {

// The box the register names in its refusals of the amount.
extern const QString AmountBoxName;

// The refusal of the amount `typed` on a cheque printed with `chosen`:
// empty when it is no amount, when the template gives its amount box no
// width or its font cannot be measured, and when the amount, as typed and
// as the box shows it once stored ("#,##0.00"), prints within that width.
QString OversizedAmountRefusal(const ChequeTemplate& chosen, const QString& typed);

}  // namespace cheque
