/*
 * Supplies fixed facts about a certificate return's boxes: Thai names for the four totals, a null
 * string for other indexes, and the limit 999 for the additional filing number. The list is built
 * once, on the first call.
 */
#include "withholding/returns/CertificateReturnBoxes.h"

QString CertificateReturnTotalName(int box)
{
    switch (box) {
    case CertificateReturnBoxes::BoxIncomeTotal:
        return QStringLiteral("รวมยอดเงินได้ทั้งสิ้น");
    case CertificateReturnBoxes::BoxTaxTotal:
        return QStringLiteral("รวมยอดภาษีที่นำส่งทั้งสิ้น");
    case CertificateReturnBoxes::BoxSurcharge:
        return QStringLiteral("เงินเพิ่ม");
    case CertificateReturnBoxes::BoxTaxAndSurcharge:
        return QStringLiteral("รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม");
    default:
        return {};
    }
}

const std::vector<CountBox>& CertificateReturnCountBoxes()
{
    static const std::vector<CountBox> boxes = {{CertificateReturnBoxes::BoxAdditionalNumber, 999}};
    return boxes;
}
