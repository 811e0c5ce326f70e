#pragma once

#include "core/recordmode/CountBox.h"

#include <QString>

#include <vector>

// The boxes of a certificate return's record (txtFieldData(0..33)), by
// their index; CertificateReturnEditor is named by them too.
struct CertificateReturnBoxes {
    enum Box : int {
        BoxMonth = 0,
        BoxYear = 1,
        BoxWithholder = 2,
        BoxNormalFiling = 3,
        BoxAdditionalFiling = 4,
        BoxAdditionalNumber = 5,
        BoxSection1 = 6,
        BoxSection2 = 7,
        BoxSection3 = 8,
        BoxPayName = 9,
        BoxPayPosition = 10,
        BoxPrintDate = 11,
        BoxIncomeTotal = 12,
        BoxTaxTotal = 13,
        BoxSurcharge = 14,
        BoxTaxAndSurcharge = 15,
        BoxId = 16,
        BoxFirstAddressPart = 17,  // 17..28: building .. phone
        BoxVatId = 29,
        BoxBranch = 30,
        BoxOwnCompany = 31,
        BoxAgent = 32,
        BoxAddress = 33,
        BoxCount = 34,
    };
};

// The name a message gives a total box of a certificate return
// ("เงินเพิ่ม"); empty for any other box.
QString CertificateReturnTotalName(int box);

// The counts kept as text, with the largest each cover prints whole: the
// additional filing's number.
const std::vector<CountBox>& CertificateReturnCountBoxes();
