#include "masterdata/windows/frmEmployee.h"

#include "core/globals/sysGlobal.h"
#include "core/returns/PayeeAddressFit.h"

frmEmployee::frmEmployee() : MasterDataForm(QStringLiteral("frmEmployee"))
{
    // Layout: box i shows column i; each label's tag is the message shown
    // when the box of its index is required and empty. Box 9 has no label
    // of its index: the window's own check of it comes first.
    layWindow(7680, 4500, QStringLiteral(" ข้อมูลพนักงาน"));
    layOut({
        {0, 0, QStringLiteral("* รหัสพนักงาน"), QStringLiteral("10036"), 120, 200, 1500, 1200},
        {1, 1, QStringLiteral("* ชื่อพนักงาน"), QStringLiteral("10036"), 120, 555, 1500, 5700},
        {2, 2, QStringLiteral("ที่อยู่"), QStringLiteral("10037"), 120, 910, 1500, 5700, 660},
        {3, 3, QStringLiteral("เลขบัตรประชาชน"), QStringLiteral("11010"), 120, 1610, 1500, 2100},
        {4, 4, QStringLiteral("เลขผู้เสียภาษี"), QString(), 3840, 1610, 1500, 1980},
        {5, 5, QStringLiteral("ตำแหน่ง"), QStringLiteral("11048"), 120, 1965, 1500, 2100},
        {7, 7, QStringLiteral("เบอร์ติดต่อ"), QStringLiteral("10038"), 3840, 1965, 1500, 1980},
        {6, 6, QStringLiteral("เงินเดือน"), QStringLiteral("11051"), 120, 2320, 1500, 2100},
        {9, 8, QStringLiteral("หักภาษีรายเดือน"), QStringLiteral("11049"), 3840, 2320, 1500, 1980},
    });
    txtFieldData(6).setText(QStringLiteral("0"));
    txtFieldData.add(8, Frame1).setVisible(false);
    Check1.setCaption(QStringLiteral("นำส่งประกันสังคม"));
    Check1.Move(5400, 200, 1920, 315);
    Check1.setEnabled(false);
    // The record.
    requiredBoxes = {0, 1, 2, 3, 5, 9, 6};
    keyBoxes = {0};
    hasPrint = false;
    keyTable = QStringLiteral("EMPLOYEE");
    keyColumn = QStringLiteral("EMPLOYEE_NO");
    newKeyStep = NewKeyStep::FreshKey;
    focusAfterAdd = 1;
    flagCheck = &Check1;
    flagBox = 8;
    saveChecks = {
        SaveCheck::identity(4, QStringLiteral("11006"), true, 10, QStringLiteral("11027")),
        SaveCheck::identity(3, QStringLiteral("11010"), true, 13, QStringLiteral("11028")),
        SaveCheck::amount(6, QStringLiteral("11012"), QStringLiteral("11098")),
        SaveCheck::amount(9, QStringLiteral("11050"), QStringLiteral("11099")),
    };
    // An address the annual return's attachment cannot print on its line
    // is refused as typed.
    refuseTypedText(2, [this](const QString& text) {
        return returns::PayeeAddressRefusal(returns::PayeeReturn::Pnd1k, boxCaption(2), text);
    });
}

QString frmEmployee::recordSource() const
{
    return QStringLiteral("  SELECT EMPLOYEE_NO, NAME,  ADDRESS, CARDID,  VATID ,EMP_POSITION, SALARY, TELNO, IS_PSK,HARKPASE   ")
        + QStringLiteral("  FROM EMPLOYEE ") + QStringLiteral("  ORDER BY EMPLOYEE_NO ");
}

void frmEmployee::afterLoad()
{
    MasterDataForm::afterLoad();
    // Pay is for administrators' eyes; the boxes stay bound, so an edit by
    // anyone else keeps what is stored.
    if (!gIsAdmin) {
        for (int label : {6, 8})
            lblName(label).setVisible(false);
        for (int box : {6, 9})
            txtFieldData(box).setVisible(false);
    }
}

void frmEmployee::afterToolbarAction(RecordAction action, bool done)
{
    MasterDataForm::afterToolbarAction(action, done);
    if (action == RecordAction::Add && done) {
        txtFieldData(6).setText(QStringLiteral("0"));
        txtFieldData(9).setText(QStringLiteral("0"));
    }
}
