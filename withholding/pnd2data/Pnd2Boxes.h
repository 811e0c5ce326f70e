#pragma once

#include "withholding/returns/LineReturnHeader.h"

// The header boxes of the PND2 and PND2K returns: the line-entry
// header's. PND2K holds its area revenue office where PND2 holds the
// month, and its provincial office after the address.
struct Pnd2Boxes {
    using enum lineentry::ReturnBox;
};
