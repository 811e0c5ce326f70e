// The checks of a certificate return's save, in their order.
#include "withholding/returns/CertificateReturnSaveChecks.h"

#include "withholding/returns/CertificateReturnBoxes.h"

// Builds a new list on each call by binding the shared rule makers to this return's box numbers
// and message strings, so the rules hold no value of the return itself.
std::vector<returns::SaveRule> CertificateReturnSaveRules()
{
    using E = CertificateReturnBoxes;
    namespace r = returns::saverules;
    // The vector's order is the order of the checks, so moving an entry changes which complaint
    // comes first.
    return {
        r::FilingNumber(E::BoxAdditionalNumber, E::BoxAdditionalFiling, QStringLiteral("11014"),
                        QStringLiteral("11013")),
        r::Filled(E::BoxWithholder, QStringLiteral("11004")),
        r::Filled(E::BoxPayName, QStringLiteral("11015")),
        r::Amount(E::BoxSurcharge, QStringLiteral("เงินเพิ่ม"), QStringLiteral("11029"), QStringLiteral("11030")),
        r::DateOrEmpty(E::BoxPrintDate, QStringLiteral("วันที่ยื่นใบภาษี")),
        r::Ticked(QStringLiteral("กรุณาเลือก รายการภาษีที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล")),
    };
}
