// The checks of a return's save, in their order, and what the save keeps:
// the filing kind and its number, the withholder, the signer, the
// surcharge, the filing date, a tick, and the return's ID.
#include "withholding/returns/CertificateReturnEditor.h"

#include "core/messages/ErrorMessageDialog.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/vb/MsgBox.h"

namespace {

const QString kErrorTitle = QStringLiteral("พบข้อผิดพลาด");

}  // namespace

bool CertificateReturnEditor::saveChecks()
{
    copyPeriod();
    const QString number = text(BoxAdditionalNumber);
    if (number.isEmpty()) {
        if (radioField(BoxAdditionalFiling).Value()) {
            ShowMessage(QStringLiteral("11014"));
            return false;
        }
    } else if (!Money::tryParseFactor(number)) {
        ShowMessage(QStringLiteral("11013"));
        return false;
    }
    if (text(BoxWithholder).isEmpty()) {
        ShowMessage(QStringLiteral("11004"));
        return false;
    }
    if (text(BoxPayName).isEmpty()) {
        ShowMessage(QStringLiteral("11015"));
        return false;
    }
    if (text(BoxSurcharge).isEmpty()) {
        ShowMessage(QStringLiteral("11029"));
        return false;
    }
    const std::optional<Money> surcharge = Money::tryParse(text(BoxSurcharge));
    if (!surcharge) {
        ShowMessage(QStringLiteral("11030"));
        return false;
    }
    const QString filed = text(BoxPrintDate);
    if (!filed.isEmpty()) {
        const std::optional<QString> date = StoredThaiDate(filed);
        if (!date) {
            vb::MsgBox(NoDateMessage(QStringLiteral("วันที่ยื่นใบภาษี"), filed), vb::vbOKOnly + vb::vbExclamation,
                       kErrorTitle);
            return false;
        }
        if (*date != filed)
            setText(BoxPrintDate, *date);
    }
    if (CountTickedRows() < 1) {
        vb::MsgBox(QStringLiteral("กรุณาเลือก รายการภาษีที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล"),
                   vb::vbOKOnly + vb::vbExclamation, kErrorTitle);
        return false;
    }
    // The surcharge is stored as the totals are.
    if (surcharge->format() != text(BoxSurcharge))
        setText(BoxSurcharge, surcharge->format());
    // Another installation may have taken the ID drawn at Add.
    if (!isEditPressed && PrimaryCLS->IsAddRec())
        newReturnId();
    const std::optional<qint32> id = ReturnLinks::ReturnId(text(BoxId));
    if (!id) {
        vb::MsgBox(QStringLiteral("เลขที่แบบ \"%1\" ไม่ใช่ตัวเลข").arg(text(BoxId)), vb::vbOKOnly + vb::vbExclamation,
                   kErrorTitle);
        return false;
    }
    m_pendingLinks = PendingLinks{*id};
    m_wroteLinks = false;
    return true;
}
