#pragma once

#include <QString>

#include <vector>

// A row of option buttons stored as a row of "1"/"0" flag boxes: the
// return form (options (1) to (8), the last one "none of the first seven"
// when read back) and the payment condition (options (1) to (4)).
namespace certificate {

// The option shown for the stored flags: the first of all but the last
// option whose flag is "1"; the last option when none is.
int OptionOfFlags(const std::vector<QString>& flags, int optionCount);

// The flags stored for the chosen option: "1" in its box, "0" in every
// other one of `boxCount`.
std::vector<QString> FlagsOfOption(int chosen, int boxCount);

// The option chosen among buttons read in order: the first one set, else
// the last option.
int ChosenOption(const std::vector<bool>& set, int optionCount);

}  // namespace certificate
