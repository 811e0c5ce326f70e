#pragma once

// The header boxes of the PND2 and PND2K returns: the columns of their
// record sources in order. PND2K holds its area revenue office where PND2
// holds the month, and its provincial office after the address.
struct Pnd2Boxes {
    enum Box : int {
        BoxMonth = 0,
        BoxAreaOffice = 0,  // PND2K
        BoxYear = 1,
        BoxWithholder = 2,
        BoxNormalFiling = 3,
        BoxAdditionalFiling = 4,
        BoxAdditionalNumber = 5,
        BoxPaper = 6,
        BoxMedia = 7,
        BoxMediaQuantity = 8,
        BoxMediaReceipt = 9,
        BoxBookNumber = 10,
        BoxBookDate = 11,
        BoxPayName = 12,
        BoxPayPosition = 13,
        BoxPrintDate = 14,
        BoxFirstTypeTotal = 15,  // 15..29: count, income, tax of types 1..5
        BoxAllCount = 30,
        BoxAllIncome = 31,
        BoxAllTax = 32,
        BoxSurcharge = 33,
        BoxGrandTotal = 34,
        BoxFirstAddressPart = 35,  // 35..46: building .. phone
        BoxVatId = 47,
        BoxBranch = 48,
        BoxId = 49,
        BoxAddress = 50,
        BoxProvinceOffice = 51,  // PND2K
    };
};
