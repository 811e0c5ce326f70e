/*
 * Decides whether an amount typed for a certificate is too large: it must stay within a fixed
 * ceiling and print whole in its form field. The field functions turn rows and funds into the
 * form's field names, and ShippedFormAmountFits() supplies the measure. OversizedAmountRefusal()
 * joins both tests and answers with a message or an empty text.
 */
#include "withholding/certificates/CertificateAmountFit.h"

#include "core/returns/FormAmountFit.h"
#include "core/values/Money.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"

namespace certificate {

const QString kTotalAmountField = QStringLiteral("TOTAL_AMOUNT");
const QString kTotalTaxField = QStringLiteral("TOTAL_HARKVI");

namespace {

bool isSection5Row(int k)
{
    return k >= kFirstSection5Row && k <= kLastSection5Row;
}

}  // namespace

QString PaidAmountField(int k)
{
    return isSection5Row(k) ? QStringLiteral("txtTYPE5_AMOUNT") : Row(k).column("_AMOUNT");
}

QString WithheldTaxField(int k)
{
    return isSection5Row(k) ? QStringLiteral("txtTYPE5_HARKVI") : Row(k).column("_HARKVI");
}

QString FundAmountField(int box)
{
    if (box == PspAmountBox)
        return QStringLiteral("psp_amount");
    if (box == SlcAmountBox)
        return QStringLiteral("slc_amount");
    return {};
}

Money LargestAmount()
{
    // The dereference relies on this literal parsing; a text that tryParse rejects would leave no
    // value to take.
    return *Money::tryParse(QStringLiteral("99,999,999,999.99"));
}

AmountFits ShippedFormAmountFits()
{
    const returns::FormAmountFit form = returns::FormAmountFit::shipped(QStringLiteral("ReportNaTiJai911.rpt"));
    // The measure is captured by value, so the returned function can outlive this call.
    return [form](const QString& field, const Money& amount) { return form.printsWhole(field, amount); };
}

QString OversizedAmountMessage(const QString& name, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของหนังสือรับรองแสดงและพิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
        .arg(name, typed.trimmed());
}

QString OversizedAmountRefusal(const AmountFits& fits, const QString& field, const QString& name,
                               const QString& typed)
{
    const std::optional<Money> amount = ReadAmount(typed);
    // The ceiling is tested first: 100,000,000,000.00 is refused without asking fits.
    if (!amount || (*amount <= LargestAmount() && fits(field, *amount)))
        return {};
    return OversizedAmountMessage(name, typed);
}

}  // namespace certificate
