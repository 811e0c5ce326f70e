#pragma once

#include "withholding/returns/CertificateReturnMembers.h"

// What the monthly PND3 return states: its table and texts, period, save
// checks, print plan, cover, pages and export line.
namespace pnd3 {

CertificateReturnMembers Members();

}  // namespace pnd3
