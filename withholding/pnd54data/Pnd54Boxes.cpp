/*
 * Gives the return's boxes their two outward forms: a Thai name for messages and a column in the
 * record source. Both rest on the numbers of the Box enum. BoxName looks the number up in a table,
 * while RecordSource carries it only as a column's position in the SELECT.
 */
#include "withholding/pnd54data/Pnd54Boxes.h"

#include <QHash>

namespace pnd54 {

QString BoxName(int box)
{
    // Built on the first call and kept for later ones.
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
    // A box without an entry still gets a name: box 5 gives "ช่องที่ 5".
    return names.value(box, QStringLiteral("ช่องที่ %1").arg(box));
}

QString RecordSource()
{
    // A column's position is its box number: ID is 0, TYPE1_DATE 9, MT1 to MT11 18 to 28, RATE1
    // 58, Address 62. Adding, dropping or moving a column shifts every box after it, so the enum
    // and BoxCount must change along with the list.
    return QStringLiteral("SELECT  ID,PUHARK_NAME, TYPE1, TYPE2,  ")
           + QStringLiteral(" TYPE1_NAME,TYPE1_ADDR1,TYPE1_ADDR2,TYPE1_ADDR3,TYPE1_ADDR4,TYPE1_DATE,TYPE1_DOC, ")
           + QStringLiteral(" TYPE2_NAME,TYPE2_ADDR1,TYPE2_ADDR2,TYPE2_ADDR3,TYPE2_ADDR4,TYPE2_DATE,TYPE2_DOC, ")
           + QStringLiteral("  MT1,  MT2 , MT3 , MT4 , MT5 , MT6 , MT7 , MT8 , MT9 , MT10 , MT11 , MT8_DETAIL, "
                            "MT11_DETAIL , ")
           + QStringLiteral(" PAY_NAME1, PAY_POSITION1 , PAY_NAME2 , PAY_POSITION2 , PRINT_DATE, ")
           + QStringLiteral("  INCOME_TOTAL1 , TAX_TOTAL1 , MONEY_OTHER1 , GRAND_TOTAL1 ,")
           + QStringLiteral(" PUHARK_VATID,PUHARK_ADDR1,PUHARK_ADDR2,PUHARK_ADDR3,PUHARK_ADDR4,PUHARK_ADDR5,"
                            "PUHARK_ADDR6, ")
           + QStringLiteral(" PUHARK_ADDR7, PUHARK_ADDR8, PUHARK_ADDR9, PUHARK_ADDR10, PUHARK_ADDR11, PUHARK_ADDR12, ")
           + QStringLiteral("  PUHARK_BRANCH,  ")
           + QStringLiteral("  INCOME_TOTAL2 , TAX_TOTAL2 , MONEY_OTHER2 , GRAND_TOTAL2, RATE1 , TYPE_NAME,T1,T2,Address")
           + QStringLiteral(" FROM PND54 ")
           // The number's order (1, 2, ..., 10), not its text's; a key that
           // is no number reads as 0 and comes first, in text order.
           + QStringLiteral(" ORDER BY Val(ID), ID");
}

}  // namespace pnd54
