#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

class LineTable;

// The month's totals of a register, worked out from its line table
// (VatLineColumns). A counted line is one whose VAT cell is not
// empty; only counted lines enter a total. A stored cell that is no number
// is never counted as zero: a total over it raises a type mismatch naming
// the line, and the save refuses its line (firstUnreadableRow).
namespace vattotals {

struct Sums {
    Money value;
    Money vat;
};

Sums sum(const LineTable& lines);
// The first line (numbered from 1, as the grid's row) that the save must
// refuse: a line with a tax-invoice number whose value or VAT cell holds a
// text that is no number, or a counted line without a value. 0 when there
// is none.
int firstUnreadableRow(const LineTable& lines);
// `rate` percent of the value total, rounded to satang halves away from
// zero; nothing when the rate is no number.
std::optional<Money> vatFromValue(Money valueTotal, const QString& rate);

}  // namespace vattotals
