#pragma once

#include <QString>

#include <functional>

class Money;

namespace certificate {

// Whether an amount, as the certificate prints it ("#,##0.00"), prints
// whole in the form's box `field` at the smallest size the form allows.
using AmountFits = std::function<bool(const QString& field, const Money& amount)>;

// The form's boxes that print a row's paid amount and its tax withheld
// (rows 1 to 19; the eight rows of section 5 share the form's one line),
// a fund's amount (PspAmountBox, SlcAmountBox; empty for any other box),
// and the two totals.
QString PaidAmountField(int k);
QString WithheldTaxField(int k);
QString FundAmountField(int box);
extern const QString kTotalAmountField;
extern const QString kTotalTaxField;

// The measure of the certificate's layout in the program folder; every
// amount fits when the folder has no such layout (nothing is printed).
AmountFits ShippedFormAmountFits();

// The largest amount the window takes in any box, and for a total: its
// amount and tax boxes (and its totals') show it whole, and every income
// row's column of the form prints it whole at the form's smallest size.
Money LargestAmount();

// The refusal of the amount `typed` into the box named `name`, which the
// form prints in `field`: empty when it is no amount, or when it is no
// larger than LargestAmount() and prints whole.
QString OversizedAmountRefusal(const AmountFits& fits, const QString& field, const QString& name,
                               const QString& typed);
QString OversizedAmountMessage(const QString& name, const QString& typed);

}  // namespace certificate
