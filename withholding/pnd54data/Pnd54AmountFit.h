#pragma once

#include "core/values/Money.h"
#include "withholding/returns/ReturnFormFit.h"

#include <QString>

// The PND54 return's amount boxes against the form that prints them: each
// box's whole baht goes to a box of the form (its satang to a box of their
// own), and a section's total goes in Thai words too.
namespace pnd54 {

// The form's name as its title reads.
extern const QString kFormName;

// The form's box that prints the whole baht of amount box `box`
// ("TextType1Amount"); empty for a box that is no amount box.
QString FormAmountField(int box);
// The form's box of the total of the section whose total box is
// `totalBox`, in Thai words; empty for any other box.
QString FormTotalWordsField(int totalBox);

// The largest amount an amount box takes: the form has ten cells for the
// baht, one digit a cell (the window's boxes show more).
Money LargestAmount();

// The measure of the form in the program folder.
ReturnFormFit ShippedForm();

// The refusal of the amount `typed` in amount box `box`: empty when it is
// no amount, or when it is no larger than LargestAmount() and the form
// prints it whole (a total in its Thai words as well).
QString OversizedAmountRefusal(const ReturnFormFit& form, int box, const QString& typed);

}  // namespace pnd54
