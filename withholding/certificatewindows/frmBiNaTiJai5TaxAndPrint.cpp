// The certificate's withheld tax, read and written by book and number, and
// its print.
#include "withholding/certificatewindows/frmBiNaTiJai5TaxAndPrint.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/WithheldTaxStore.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

using certificate::IncomeRows;

namespace certificatetax {

// --- withheld tax -------------------------------------------------------------------------

void showStored(forms::ControlArray<forms::TextBox>& boxes, const QString& book, const QString& number)
{
    const std::optional<std::vector<QString>> taxes = certificate::LoadWithheldTax(book, number);
    if (!taxes) {
        zeroBoxes(boxes);
        return;
    }
    // Rows count from 1 and the vector from 0, so row 1 shows element 0. The stored list must
    // therefore hold a tax for each income row.
    for (const IncomeRow& row : IncomeRows())
        boxes(row.k).setText((*taxes)[size_t(row.k - 1)]);
}

// Returns one entry for each income row, in the order of IncomeRows, so a caller can match taxes
// to rows by position.
std::vector<Money> typedTaxes(const forms::ControlArray<forms::TextBox>& boxes)
{
    std::vector<Money> taxes;
    for (const IncomeRow& row : IncomeRows()) {
        const QString text = boxes(row.k).Text();
        if (text.trimmed().isEmpty()) {
            // A box that is empty or holds only spaces still adds an entry; skipping it would
            // shift the taxes of the rows after it.
            taxes.emplace_back();
            continue;
        }
        const std::optional<Money> tax = certificate::ReadAmount(text);
        if (!tax)
            vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ภาษีที่หักของรายการ \"%1\" ไม่ใช่ตัวเลข: \"%2\"")
                                                   .arg(row.captionText().simplified(), text));
        taxes.push_back(*tax);
    }
    return taxes;
}

void enableBoxes(forms::ControlArray<forms::TextBox>& boxes, bool enabled)
{
    boxes.forEach([enabled](forms::TextBox& box) { box.setEnabled(enabled); });
}

void zeroBoxes(forms::ControlArray<forms::TextBox>& boxes)
{
    boxes.forEach([](forms::TextBox& box) { box.setText(QStringLiteral("0.00")); });
}

// --- printing -----------------------------------------------------------------------------

std::shared_ptr<ado::Recordset> printRecords(const CertificatePrintData::Boxes& boxes)
{
    // If the company gives no number, Build is asked for 0 copies and gCertificateCopies keeps its
    // earlier value. frmPrintNaTiJai reads that global for the bottom margin, so it has to be set
    // before the viewer opens.
    int copies = 0;
    if (const std::optional<qint16> company = CertificatePrintData::CompanyCopies()) {
        gCertificateCopies = *company;
        copies = *company;
    }
    return CertificatePrintData::Build(copies, boxes);
}

void printCertificate(const CertificatePrintData::Boxes& boxes, const QString& errorTitle)
{
    // The old records are dropped first, so a failed build leaves none rather than those of the
    // previous certificate. Only vb::Error is caught here; another exception passes to the caller.
    gReportRecordset.reset();
    try {
        gReportRecordset = printRecords(boxes);
    } catch (const vb::Error& e) {
        vb::MsgBox(QStringLiteral("พิมพ์หนังสือรับรองไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   errorTitle);
        return;
    }
    forms::Default<frmPrintNaTiJai>().showPrintData();
}

}  // namespace certificatetax
