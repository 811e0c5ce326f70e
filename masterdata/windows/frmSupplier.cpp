#include "masterdata/windows/frmSupplier.h"

frmSupplier::frmSupplier() : MasterDataForm(QStringLiteral("frmSupplier"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty.
    layWindow(7590, 5100, QStringLiteral(" ข้อมูลผู้ขายสินค้า"));
    layOut({
        {0, 1, QStringLiteral("รหัสผู้ขายสินค้า"), QStringLiteral("10036"), 120, 200, 1900, 1400},
        {1, 2, QStringLiteral("ชื่อผู้ขายสินค้า"), QStringLiteral("10036"), 120, 555, 1900, 5200},
        {2, 3, QStringLiteral("ที่อยู่"), QStringLiteral("10037"), 120, 910, 1900, 5200, 660},
        {3, 5, QStringLiteral("เบอร์ติดต่อ"), QStringLiteral("10038"), 120, 1610, 1900, 2000},
        {4, 0, QStringLiteral("แฟกซ์"), QStringLiteral("10038"), 4140, 1610, 780, 2200},
        {5, 4, QStringLiteral("อีเมลล์"), QStringLiteral("10038"), 120, 1965, 1900, 5200},
        {6, 6, QStringLiteral("ผู้ติดต่อ"), QStringLiteral("10038"), 120, 2320, 1900, 5200},
        {7, 7, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("10038"), 120, 2675, 1900, 2000},
        {8, 8, QStringLiteral("สาขา"), QStringLiteral("10037"), 120, 3030, 1900, 5200},
    });
    // The record.
    requiredBoxes = {0, 1, 2};
    keyBoxes = {0};
    keyTable = QStringLiteral("SUPPLIER");
    keyColumn = QStringLiteral("SUPPLIER_NO");
    newKeyStep = NewKeyStep::AskOnDuplicate;
    keyTypedWhenAdding = true;
    focusAfterAdd = 0;
    // Before the write, so that a malformed tax id is never stored.
    saveChecks = {SaveCheck::identity(7, QStringLiteral("11006"), true, 13, QStringLiteral("11027"))};
}

QString frmSupplier::recordSource() const
{
    return QStringLiteral("  SELECT SUPPLIER_NO, NAME,  ADDRESS, TELNO, FAX, EMAIL, CONTACT, TAXID,  SUPPLIER_BRANCH ")
        + QStringLiteral("  FROM SUPPLIER ") + QStringLiteral("  ORDER BY SUPPLIER_NO ");
}

void frmSupplier::afterLoad()
{
    MasterDataForm::afterLoad();
    // A tax id has thirteen digits, whatever size an older database gave
    // the column.
    txtFieldData(7).setMaxLength(13);
}
