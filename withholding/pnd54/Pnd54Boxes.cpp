/*
 * Maps the index of a PND54 box to a Thai name that can be shown to a user. An index outside the
 * table gets a text built from its number, so the result is never empty.
 */
#include "withholding/pnd54/Pnd54Boxes.h"

#include <QHash>

namespace pnd54 {

QString BoxName(int box)
{
    // The surcharge and the total exist in both sections under the same words, so their names
    // carry the section in parentheses; without it the two boxes would read alike.
    static const QHash<int, QString> names = {
        {BoxId, QStringLiteral("เลขที่")},
        {BoxWithholder, QStringLiteral("ผู้มีหน้าที่หักภาษี")},
        {BoxPayee70, QStringLiteral("ชื่อผู้รับเงินได้")},
        {BoxPayDate70, QStringLiteral("วันที่จ่ายเงินได้")},
        {BoxPayee70Bis, QStringLiteral("ชื่อผู้รับเงินกำไร")},
        {BoxPayDate70Bis, QStringLiteral("วันที่จ่ายเงินกำไร")},
        {BoxPrintDate, QStringLiteral("วันที่ยื่นใบภาษี")},
        {BoxIncome70, QStringLiteral("จำนวนเงินได้พึงประเมินจ่าย")},
        {BoxTax70, QStringLiteral("จำนวนเงินภาษีที่หักไว้ (มาตรา 70)")},
        {BoxSurcharge70, QStringLiteral("เงินเพิ่ม (มาตรา 70)")},
        {BoxTotal70, QStringLiteral("รวมเป็นเงินทั้งสิ้น (มาตรา 70)")},
        {BoxProfit70Bis, QStringLiteral("จำนวนเงินกำไรที่จำหน่าย")},
        {BoxTax70Bis, QStringLiteral("จำนวนเงินภาษีที่ต้องเสีย (มาตรา 70 ทวิ)")},
        {BoxSurcharge70Bis, QStringLiteral("เงินเพิ่ม (มาตรา 70 ทวิ)")},
        {BoxTotal70Bis, QStringLiteral("รวมเป็นเงินทั้งสิ้น (มาตรา 70 ทวิ)")},
        {BoxRate, QStringLiteral("อัตราภาษีร้อยละ")},
    };
    return names.value(box, QStringLiteral("ช่องที่ %1").arg(box));
}

}  // namespace pnd54
