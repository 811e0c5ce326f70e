#pragma once

#include "withholding/returns/LineEntryReturnMembers.h"

// What the annual PND1K return states.
namespace pnd1k {

LineEntryReturnMembers Members();

}  // namespace pnd1k
