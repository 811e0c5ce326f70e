#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

// What the monthly PND1 return states.
namespace pnd1 {

LineEntryReturnMembers Members();

}  // namespace pnd1
