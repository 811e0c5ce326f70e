// The saved returns a delete of the certificate, or a change of it, would
// take it from (the rest of the save checks are CertificateSaveRules).
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateHolders.h"

// Finds the saved returns that hold the shown certificate and stops a delete or save that would
// drop it from them. returnsLeftBy collects those returns, leavingMessage words the refusal, and
// the message is then shown by mayLeaveReturns or raised as an error by the two overrides that run
// in the record's transaction.
std::vector<certholders::Holder> frmBiNaTiJai5::returnsLeftBy(RecordAction action) const
{
    if (!PrimaryCLS || PrimaryCLS->IsAddRec() || PrimaryCLS->RecordCount() <= 0)
        return {};
    const std::vector<certholders::Holder> holders = certholders::Holders(
        txtFieldData(certificate::BookBox).Text(), txtFieldData(certificate::NumberBox).Text());
    // A delete takes the certificate from every holder, so the whole list is the answer; a save
    // goes on to compare.
    if (action == RecordAction::Delete || holders.empty())
        return holders;
    // Filled from the boxes, not the stored row, so the holders are judged against the values
    // about to be saved.
    certholders::Placing placing;
    placing.withholdingDate = txtFieldData(certificate::CreateDateBox).Text();
    placing.flag = [this](const QString& column) {
        // Box i shows column i, so the column's index is also its box number; an unknown column or
        // absent box yields an empty flag.
        const int box = PrimaryCLS->adoPrimaryRS().fieldIndex(column);
        return box >= 0 && txtFieldData.Exists(box) ? txtFieldData(box).Text() : QString();
    };
    return certholders::HoldersLeft(holders, placing);
}

// An empty result is the go-ahead its three callers test for.
QString frmBiNaTiJai5::leavingMessage(RecordAction action) const
{
    const std::vector<certholders::Holder> left = returnsLeftBy(action);
    if (left.empty())
        return {};
    const QString why = action == RecordAction::Delete
                            ? QStringLiteral("ลบหนังสือรับรองนี้ไม่ได้ เพราะอยู่ในแบบที่บันทึกแล้ว")
                            : QStringLiteral("บันทึกไม่ได้ เพราะหนังสือรับรองนี้อยู่ในแบบที่บันทึกแล้ว "
                                             "และเดือนที่หักภาษีหรือแบบภาษีที่แก้จะทำให้หลุดจากแบบนั้น");
    return why + QStringLiteral(":\n") + certholders::Describe(left)
           + QStringLiteral("\nกรุณาแก้ไขแบบนั้นก่อน");
}

bool frmBiNaTiJai5::mayLeaveReturns(RecordAction action)
{
    const QString message = leavingMessage(action);
    if (message.isEmpty())
        return true;
    vb::MsgBox(message, vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
    return false;
}

void frmBiNaTiJai5::writeRelatedRows()
{
    // Again inside the record's transaction: a return saved meanwhile by
    // another installation counts too.
    if (const QString message = leavingMessage(RecordAction::Save); !message.isEmpty())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, message);
}

// With no return value to refuse by, it raises the message as an error.
void frmBiNaTiJai5::deleteRelatedRows()
{
    if (const QString message = leavingMessage(RecordAction::Delete); !message.isEmpty())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, message);
}
