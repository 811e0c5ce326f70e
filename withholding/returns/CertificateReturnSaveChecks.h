#pragma once

#include "core/returns/ReturnSaveRules.h"

#include <vector>

// The checks of a certificate return's save, in their order: the filing
// kind and its number, the withholder, the signer, the surcharge, the
// filing date, and a tick. Boxes are CertificateReturnBoxes.
std::vector<returns::SaveRule> CertificateReturnSaveRules();
