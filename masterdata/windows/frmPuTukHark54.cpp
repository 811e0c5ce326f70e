/*
 * Configures the base form for payees under ภ.ง.ด.54: a code, a name and an address split over
 * four columns, which the query returns in box order.
 */
#include "masterdata/windows/frmPuTukHark54.h"

frmPuTukHark54::frmPuTukHark54() : MasterDataForm(QStringLiteral("frmPuTukHark54"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty.
    layWindow(6960, 3645, QStringLiteral(" ข้อมูลผู้รับเงินได้กรณี ภ.ง.ด.54"));
    layOut({
        {0, 0, QStringLiteral("รหัสผู้รับเงินได้"), QStringLiteral("11005"), 120, 200, 1500, 1200},
        {1, 1, QStringLiteral("ชื่อผู้รับเงินได้"), QStringLiteral("11008"), 120, 555, 1500, 5000},
        {2, 2, QStringLiteral("เลขที่"), QStringLiteral("11005"), 300, 1265, 720, 2000},
        {3, 3, QStringLiteral("ถนน"), QStringLiteral("11005"), 3240, 1265, 600, 2780},
        {4, 4, QStringLiteral("เมือง"), QStringLiteral("11005"), 300, 1620, 720, 2000},
        {5, 5, QStringLiteral("ประเทศ"), QStringLiteral("11005"), 3240, 1620, 600, 2780},
    });
    // One caption stands above the four address parts in boxes 2 to 5. It ends at 940 + 285 =
    // 1225, just above their first row at 1265.
    lblNameData.setCaption(QStringLiteral("สำนักงานตั้งอยู่"));
    lblNameData.setTag(QStringLiteral("11011"));
    lblNameData.Move(120, 940, 2400, 285);
    // The record.
    requiredBoxes = {0, 1};
    keyBoxes = {0};
    hasPrint = false;
    printVisible = true;
    keyTable = QStringLiteral("PUTUKHARK_54");
    keyColumn = QStringLiteral("PUTUKHARK54_CODE");
    newKeyStep = NewKeyStep::FreshKey;
    // The focus goes to the name, as the code in box 0 is supplied by the FreshKey step.
    focusAfterAdd = 1;
}

QString frmPuTukHark54::recordSource() const
{
    // ADDRESS1 to ADDRESS4 land in boxes 2 to 5 as number, road, city and country, so their order
    // must stay.
    return QStringLiteral("SELECT PUTUKHARK54_CODE, PUTUKHARK54_NAME, PUTUKHARK54_ADDRESS1, PUTUKHARK54_ADDRESS2, "
                          "PUTUKHARK54_ADDRESS3, PUTUKHARK54_ADDRESS4 ")
        + QStringLiteral("FROM PUTUKHARK_54 ") + QStringLiteral("ORDER BY PUTUKHARK54_CODE");
}
