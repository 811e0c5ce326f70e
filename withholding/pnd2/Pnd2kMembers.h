#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

// What the yearly PND2K window states.
namespace pnd2 {

LineEntryReturnMembers AnnualMembers();

}  // namespace pnd2
