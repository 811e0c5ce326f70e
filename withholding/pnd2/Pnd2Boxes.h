#pragma once

#include "withholding/pnd1/frmPND1.h"
#include "withholding/returns/LineReturnCover.h"

// The header boxes of the PND2 and PND2K returns: the PND1 record's
// columns in the same order. PND2K holds its area revenue office where
// PND2 holds the month, and its provincial office after the address.
struct Pnd2Boxes {
    using enum frmPND1::Box;
    static constexpr int BoxAreaOffice = lineentry::BoxMonth;
    static constexpr int BoxProvinceOffice = lineentry::BoxProvinceOffice;
};
