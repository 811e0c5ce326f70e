#pragma once

#include "withholding/returns/LineEntryReturnEditor.h"

// The monthly PND1 return: tax withheld from salaries and other employment
// income, one line per employee and income type.
class frmPND1 : public LineEntryReturnEditor {
public:
    // Boxes of the record (the PND1 columns in the record source's order).
    enum Box : int {
        BoxMonth = 0,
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
        BoxCount = 51,
    };

    frmPND1();

    // What the PND1 return states; the annual PND1K return starts from it.
    static LineEntryReturnMembers Members();
    // The record's columns in box order.
    static QStringList Columns();
};
