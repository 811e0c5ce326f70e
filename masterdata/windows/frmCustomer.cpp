/*
 * Sets up customer editing by filling in the layout, key and check settings that the base form
 * works from, and supplies the query whose column order the box numbers follow.
 */
#include "masterdata/windows/frmCustomer.h"

frmCustomer::frmCustomer() : MasterDataForm(QStringLiteral("frmCustomer"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty.
    layWindow(8625, 4800, QStringLiteral(" ข้อมูลลูกค้า"));
    // In each row the first number is the box and the second the index of its label. The two
    // differ here: the label beside box 3 is lblName(5). The row with box -1 is a hint label
    // alone.
    layOut({
        {0, 1, QStringLiteral("* รหัสลูกค้า"), QStringLiteral("10036"), 120, 200, 2100, 1400},
        {1, 2, QStringLiteral("* ชื่อลูกค้า"), QStringLiteral("10036"), 120, 555, 2100, 5900},
        {2, 3, QStringLiteral("* ที่อยู่"), QStringLiteral("10037"), 120, 910, 2100, 5900, 660},
        {3, 5, QStringLiteral("เบอร์ติดต่อ"), QStringLiteral("10038"), 120, 1610, 2100, 2400},
        {4, 0, QStringLiteral("แฟกซ์"), QStringLiteral("10038"), 4740, 1610, 780, 2600},
        {5, 4, QStringLiteral("* เลขประจำตัวผู้เสียภาษี"), QStringLiteral("10036"), 120, 1965, 2100, 2400},
        {6, 6, QStringLiteral("* สาขา"), QStringLiteral("10036"), 120, 2320, 2100, 2400},
        {-1, 8, QStringLiteral("เช่น สาขาบางโพ"), QStringLiteral("10036"), 4740, 2320, 2000, 0},
        {7, 7, QStringLiteral("E-Mail"), QStringLiteral("10038"), 120, 2675, 2100, 4000},
    });
    txtFieldData(6).setText(QStringLiteral("สาขาสำนักงานใหญ่"));
    // The record.
    requiredBoxes = {0, 1, 2};
    keyBoxes = {0};
    keyTable = QStringLiteral("CUSTOMER");
    keyColumn = QStringLiteral("CUSTOMER_NO");
    newKeyStep = NewKeyStep::AskOnDuplicate;
    keyTypedWhenAdding = true;
    // The code box takes the focus because the offered code may be typed over here.
    focusAfterAdd = 0;
    saveChecks = {
        SaveCheck::identity(5, QStringLiteral("11006"), true, 13, QStringLiteral("11027")),
        SaveCheck::filled({2}, QStringLiteral("11011")),
        SaveCheck::filled({1, 0}, QStringLiteral("11081")),
    };
}

QString frmCustomer::recordSource() const
{
    // The column order is fixed by the box numbers used above: CUST_TAXID is column 5, the box
    // that the identity check names.
    return QStringLiteral("  SELECT CUSTOMER_NO, NAME,  ADDRESS, TELNO, FAX, CUST_TAXID, CUST_BRANCH, CUST_EMAIL")
        + QStringLiteral("  FROM CUSTOMER ") + QStringLiteral("  ORDER BY CUSTOMER_NO ");
}
