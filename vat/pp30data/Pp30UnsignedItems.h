#pragma once

#include "vat/pp30data/Pp30Computation.h"

#include <QString>

#include <array>
#include <optional>

// The items of a PP30 return that are typed (or imported) print in boxes
// of the form with no room for a sign: each is zero or more. The worked-out
// items keep the sign their computation gives them (item 4 is below zero
// when items 2 and 3 exceed item 1).
namespace pp30signs {

// The items typed into the window: 1, 2, 3, 5, 6, 7, 10, 13 and 14.
inline constexpr std::array<int, 9> UnsignedItems = {1, 2, 3, 5, 6, 7, 10, 13, 14};

bool isUnsigned(int item);

// The refusal of item n's text: empty unless the item is one of
// UnsignedItems and its text is an amount below zero ("-0.50" included).
QString negativeRefusal(int item, const QString& text);

// The first of UnsignedItems holding an amount below zero, with its
// refusal.
std::optional<Pp30Fault> firstNegative(const Pp30Items& items);

}  // namespace pp30signs
