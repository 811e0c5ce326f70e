#pragma once

#include "vat/pp30data/Pp30Computation.h"

#include <QString>

#include <optional>

namespace returns {
class FormAmountFit;
}

// What the PP30 form can print of the return's amounts: each item's amount
// box on the form at its smallest size, and the window's own boxes.
namespace pp30amounts {

// The form as the refusals name it.
extern const QString FormName;

// The measure of the form in the program folder.
returns::FormAmountFit shippedForm();

// The largest amount the window takes in any item: the items' boxes show
// it whole.
Money LargestAmount();

// The refusal of item n's text: empty when it is no amount (the
// computation tells that), or when the item's box on the form prints it
// whole (as the print rounds it) and it is no larger than LargestAmount().
QString oversizedRefusal(const returns::FormAmountFit& form, int item, const QString& text);

// The first item, 1 to 16, whose amount the form cannot print, with its
// refusal.
std::optional<Pp30Fault> firstOversized(const returns::FormAmountFit& form, const Pp30Items& items);

}  // namespace pp30amounts
