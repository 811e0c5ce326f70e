#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

// What the PND2 and PND2K windows state; the two are one build over the
// data that tells them apart.
namespace pnd2 {

LineEntryReturnMembers MonthlyMembers();
LineEntryReturnMembers AnnualMembers();

}  // namespace pnd2
