// The certificate's save checks: the rates and amounts, the withholding
// date, the taxes and fund amounts, and the saved returns a delete or a
// change would take the certificate from.
#include "withholding/certificates/frmBiNaTiJai5.h"

#include "core/messages/ErrorMessageDialog.h"
#include "core/text/ThaiDate.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateHolders.h"

using certificate::IncomeRows;

// Goes through all rows before showing anything, so each kind of fault is told once however many
// rows have it. Faults of different kinds all show: one empty amount and one rate that is no
// number give 11018 and then 11017.
bool frmBiNaTiJai5::CheckRateAmountTexts()
{
    bool amountEmpty = false;
    bool amountNoNumber = false;
    bool rateEmpty = false;
    bool rateNoNumber = false;
    for (const IncomeRow& row : IncomeRows()) {
        const QString rate = txtFieldData(row.rateBox).Text();
        if (rate.isEmpty())
            rateEmpty = true;
        else if (!certificate::ReadRate(rate))
            rateNoNumber = true;
        const QString amount = txtFieldData(row.amountBox).Text();
        if (amount.isEmpty())
            amountEmpty = true;
        else if (!certificate::ReadAmount(amount))
            amountNoNumber = true;
    }
    if (amountEmpty)
        ShowMessage(QStringLiteral("11018"));
    if (amountNoNumber)
        ShowMessage(QStringLiteral("11019"));
    if (rateEmpty)
        ShowMessage(QStringLiteral("11016"));
    if (rateNoNumber)
        ShowMessage(QStringLiteral("11017"));
    return !(amountEmpty || amountNoNumber || rateEmpty || rateNoNumber);
}

// Rows count from 1, so 0 is free to mean that no such tax was found. An empty box is passed over.
int frmBiNaTiJai5::firstTaxThatIsNoNumber() const
{
    for (const IncomeRow& row : IncomeRows()) {
        const QString text = txtHarkWi(row.k).Text();
        if (!text.isEmpty() && !certificate::ReadAmount(text))
            return row.k;
    }
    return 0;
}

// Fills empty taxes with 0.00 and stops at once at a tax that is no number. The later faults are
// gathered in ok instead, so the zero certificate and both funds can each show their message in
// one run.
bool frmBiNaTiJai5::ValidateCertificate()
{
    bool ok = true;
    for (const IncomeRow& row : IncomeRows()) {
        if (txtHarkWi(row.k).Text().isEmpty())
            txtHarkWi(row.k).setText(QStringLiteral("0.00"));
    }
    // The tab is changed before the message, so that the row named in it is in view.
    if (const int k = firstTaxThatIsNoNumber()) {
        const IncomeRow& row = certificate::Row(k);
        SSTab1.setTab(certificate::TabOfRow(k));
        vb::MsgBox(QStringLiteral("ภาษีที่หักของรายการ \"%1\" ไม่ใช่ตัวเลข: \"%2\"")
                       .arg(row.captionText().simplified(), txtHarkWi(k).Text()),
                   vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
        return false;
    }
    // One amount or tax above zero in any row is enough: amounts of 0.00 throughout with a single
    // tax of 5.00 pass. A text that cannot be read counts as nothing here.
    bool anyAboveZero = false;
    for (const IncomeRow& row : IncomeRows()) {
        for (const QString& text : {txtFieldData(row.amountBox).Text(), txtHarkWi(row.k).Text()}) {
            const std::optional<Money> value = certificate::ReadAmount(text);
            if (value && *value > Money())
                anyAboveZero = true;
        }
    }
    if (!anyAboveZero) {
        ShowMessage(QStringLiteral("11022"));
        ok = false;
    }
    // Looks at a fund's amount only while its box is ticked (value 1). An empty amount and one
    // that is no number have codes of their own, and either clears ok without ending the run.
    const auto fund = [&](forms::CheckBox& check, int box, const char* emptyCode, const char* noNumberCode) {
        if (check.Value() != 1)
            return;
        const QString text = txtFieldData(box).Text();
        if (text.isEmpty()) {
            ShowMessage(QString::fromLatin1(emptyCode));
            ok = false;
        } else if (!certificate::ReadAmount(text)) {
            ShowMessage(QString::fromLatin1(noNumberCode));
            ok = false;
        }
    };
    fund(Check_PSP, certificate::PspAmountBox, "11075", "11076");
    fund(Check_SLC, certificate::SlcAmountBox, "11077", "11078");
    return ok;
}

// A date that can be read is put back in its stored form when it was typed otherwise; one that
// cannot is reported and its box takes the focus.
bool frmBiNaTiJai5::CheckCreateDate()
{
    forms::TextBox& box = txtFieldData(certificate::CreateDateBox);
    const QString typed = box.Text();
    if (typed.isEmpty())
        return true;  // the required boxes' check names it
    const std::optional<QString> date = StoredThaiDate(typed);
    if (!date) {
        vb::MsgBox(NoDateMessage(QStringLiteral("วันที่หักภาษี"), typed), vb::vbOKOnly + vb::vbExclamation,
                   ErrorTitle);
        focusBox(certificate::CreateDateBox);
        return false;
    }
    // The returns read the month and the year by their places.
    if (*date != typed)
        box.setText(*date);
    return true;
}

// Gives none for a record being added or an empty record set, since nothing stored could be lost.
std::vector<certholders::Holder> frmBiNaTiJai5::returnsLeftBy(RecordAction action) const
{
    if (!PrimaryCLS || PrimaryCLS->IsAddRec() || PrimaryCLS->RecordCount() <= 0)
        return {};
    const std::vector<certholders::Holder> holders = certholders::Holders(
        txtFieldData(certificate::BookBox).Text(), txtFieldData(certificate::NumberBox).Text());
    // A delete takes the certificate from every return that holds it, so all holders count. A save
    // goes on to ask which of them the changed date and flags would lose.
    if (action == RecordAction::Delete || holders.empty())
        return holders;
    certholders::Placing placing;
    placing.withholdingDate = txtFieldData(certificate::CreateDateBox).Text();
    // A column's position in the record set is also the index of its entry box. A column that is
    // missing or has no box reads as empty.
    placing.flag = [this](const QString& column) {
        const int box = PrimaryCLS->adoPrimaryRS().fieldIndex(column);
        return box >= 0 && txtFieldData.Exists(box) ? txtFieldData(box).Text() : QString();
    };
    return certholders::HoldersLeft(holders, placing);
}

// An empty text means the action may go on; the three methods below all rest on that.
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

// For use before the write, where a message and a false result are enough to stop the action.
bool frmBiNaTiJai5::mayLeaveReturns(RecordAction action)
{
    const QString message = leavingMessage(action);
    if (message.isEmpty())
        return true;
    vb::MsgBox(message, vb::vbOKOnly + vb::vbExclamation, ErrorTitle);
    return false;
}

// Has no result to return, so a refusal leaves as an error carrying the message.
void frmBiNaTiJai5::writeRelatedRows()
{
    // Again inside the record's transaction: a return saved meanwhile by
    // another installation counts too.
    if (const QString message = leavingMessage(RecordAction::Save); !message.isEmpty())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, message);
}

// The same second look for a delete, where any return holding the certificate stops it, whatever
// its date and flags.
void frmBiNaTiJai5::deleteRelatedRows()
{
    if (const QString message = leavingMessage(RecordAction::Delete); !message.isEmpty())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, message);
}
