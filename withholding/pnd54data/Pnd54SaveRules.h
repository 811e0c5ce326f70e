#pragma once

#include "core/returns/ReturnSaveRules.h"

#include <vector>

// The checks of a PND54 return before it is written, in their order; the
// first refusal alone is shown:
// 1. a withholder's name ("11065");
// 2. at least one of the two signers' names ("11066");
// 3. for the section chosen (option 2: section 70, option 3: section 70
//    bis; neither chosen: none of these), on its page: the payee's name
//    ("11067"), the surcharge given ("11029") and an amount ("11030");
// 4. then the values the form prints, each refusal naming its box: the
//    chosen section's income or profit an amount, its payment date a date,
//    for section 70 the rate a percentage from 0 to 100 of at most two
//    decimals (the decimals the rate box keeps); the filing date,
//    when given, a date (an empty one is refused as a required box);
// 5. the chosen section's amount, tax, surcharge and total, the tax and
//    total as Save computes them, each no larger than the window takes
//    and printed whole by the form (pnd54::OversizedAmountRefusal).
namespace pnd54 {

const std::vector<returns::SaveRule>& Pnd54SaveRules();

}  // namespace pnd54
