#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

// What the monthly PND2 window states.
namespace pnd2 {

LineEntryReturnMembers MonthlyMembers();

}  // namespace pnd2
