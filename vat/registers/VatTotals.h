#pragma once

#include "core/values/Money.h"
#include "vat/registers/VatLine.h"

#include <QString>

#include <optional>
#include <vector>

// The month's totals of a register, worked out from its lines. A counted
// line is one whose VAT cell is not empty; only counted lines enter a
// total, and a cell that is no number counts as zero there (the save
// refuses such a line, see firstUnreadableRow).
namespace vattotals {

struct Sums {
    Money value;
    Money vat;
};

Sums sum(const std::vector<VatLine>& rows);
// The first row (from 1, in the order given) that the save must refuse: a
// line with a tax-invoice number whose value or VAT cell holds a text that
// is no number, or a counted line without a value. 0 when there is none.
int firstUnreadableRow(const std::vector<VatLine>& rows);
// `rate` percent of the value total, rounded to satang halves away from
// zero; nothing when the rate is no number.
std::optional<Money> vatFromValue(Money valueTotal, const QString& rate);

}  // namespace vattotals
