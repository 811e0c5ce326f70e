#pragma once

#include "withholding/returns/CertificateReturnMembers.h"

// What the monthly PND53 return states: its table and texts, period, save
// checks, print plan, cover, pages and export line.
namespace pnd53 {

CertificateReturnMembers Members();

}  // namespace pnd53
