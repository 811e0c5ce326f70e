/*
 * Finds the first line whose date keeps a register from being saved and words the messages for it
 * and for the filing date.
 */
#include "vat/registerdata/VatSaveChecks.h"

#include "core/text/ThaiDate.h"

namespace vatchecks {

int firstUndatedRow(const std::vector<VatLine>& rows)
{
    int index = 0;
    for (const VatLine& row : rows) {
        ++index;
        // Rows without an invoice number are passed over but still counted, so the result matches
        // the position in the list.
        if (!row.invoiceNo.isEmpty() && !StoredThaiDate(row.date))
            return index;
    }
    return 0;
}

QString undatedRowMessage(int row, const VatLine& line)
{
    // The two texts go in together, so a "%3" inside an invoice number is not replaced by the
    // date.
    return QStringLiteral("รายการที่ %1 (ใบกำกับภาษีเลขที่ %2) มีวันที่ \"%3\" ซึ่งไม่ใช่วันที่ "
                          "กรุณาใส่วันที่ในรูปแบบ วว/ดด/ปปปป ก่อนบันทึกข้อมูล")
        .arg(row)
        .arg(line.invoiceNo, line.date);
}

QString filingDateMessage(const QString& date)
{
    return QStringLiteral("วันที่ยื่นใบภาษี \"%1\" ไม่ใช่วันที่ กรุณาใส่วันที่ในรูปแบบ วว/ดด/ปปปป ก่อนบันทึกข้อมูล")
        .arg(date);
}

}  // namespace vatchecks
