#include "masterdata/windows/frmPuTukHark.h"

#include "core/returns/PayeeAddressFit.h"
#include "platform/forms/Constants.h"

frmPuTukHark::frmPuTukHark() : MasterDataForm(QStringLiteral("frmPuTukHark"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty.
    layWindow(8715, 4815, QStringLiteral(" ข้อมูลผู้ถูกหักภาษี"));
    layOut({
        {0, 0, QStringLiteral("* รหัสผู้ถูกภาษี"), QStringLiteral("11005"), 120, 200, 3300, 1200},
        {1, 1, QStringLiteral("* ชื่อ"), QStringLiteral("11008"), 120, 555, 3300, 4900},
        {2, 2, QStringLiteral("เลขประจำตัวผู้เสียภาษี"), QStringLiteral("11005"), 120, 910, 3300, 1800},
        {3, 3, QStringLiteral("หรือ เลขประจำตัวผู้เสียภาษีอากร (13 หลัก)"), QStringLiteral("10035"), 120, 1265, 3300,
         2200},
        {4, 4, QStringLiteral("ที่อยู่ตามทะเบียน"), QStringLiteral("11011"), 120, 1620, 3300, 4900, 900},
    });
    txtFieldData.add(5, Frame1).setVisible(false);
    Check1.setCaption(QStringLiteral("เป็นนิติบุคคล"));
    Check1.Move(3420, 2600, 2400, 315);
    Check1.setEnabled(false);
    // The record.
    requiredBoxes = {0, 1, 4};
    keyBoxes = {0};
    hasPrint = false;
    keyTable = QStringLiteral("PUTUKHARK");
    keyColumn = QStringLiteral("PUTUKHARK_CODE");
    newKeyStep = NewKeyStep::FreshKey;
    focusAfterAdd = 1;
    flagCheck = &Check1;
    flagBox = 5;
    saveChecks = {
        SaveCheck::anyFilled({2, 3}, QStringLiteral("11006")),
        SaveCheck::identity(2, QStringLiteral("11006"), true, 10, QStringLiteral("11027")),
        SaveCheck::identity(3, QStringLiteral("11071"), true, 13, QStringLiteral("11027")),
    };
    // An address the payee's return cannot print on its line is refused as
    // typed: a juristic person's goes on PND53, a person's on PND3.
    refuseTypedText(4, [this](const QString& text) {
        const returns::PayeeReturn form =
            Check1.Value() == forms::vbChecked ? returns::PayeeReturn::Pnd53 : returns::PayeeReturn::Pnd3;
        return returns::PayeeAddressRefusal(form, boxCaption(4), text);
    });
}

QString frmPuTukHark::recordSource() const
{
    return QStringLiteral("SELECT PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS,IS_COMPANY ")
        + QStringLiteral("FROM PUTUKHARK ") + QStringLiteral("ORDER BY PUTUKHARK_CODE");
}
