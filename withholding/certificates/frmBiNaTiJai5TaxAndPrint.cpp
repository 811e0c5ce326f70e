// The certificate's withheld tax, read and written by book and number, and
// its print.
#include "withholding/certificates/frmBiNaTiJai5.h"

#include "core/startup/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/certificates/CertificateAmountFit.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificatePrintData.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/CertificateSaveRules.h"
#include "withholding/certificates/WithheldTaxStore.h"
#include "withholding/certificates/frmPrintNaTiJai.h"

using certificate::IncomeRows;

// --- withheld tax -------------------------------------------------------------------------

void frmBiNaTiJai5::LoadWithheldTax()
{
    // Reads by currentBook and currentNumber, not by the boxes, so both must name the certificate
    // shown before this is called.
    const std::optional<std::vector<QString>> taxes = certificate::LoadWithheldTax(currentBook, currentNumber);
    if (!taxes) {
        ClearTaxBoxes();
        return;
    }
    // Rows count from 1 and the vector from 0: row 1 takes element 0, row 19 element 18.
    for (const IncomeRow& row : IncomeRows())
        txtHarkWi(row.k).setText((*taxes)[size_t(row.k - 1)]);
}

// Gives one entry for each row in row order, which is what the store's size check and column order
// need. An empty tax becomes a zero entry instead of being left out, as a gap would move the later
// taxes up a row.
std::vector<Money> frmBiNaTiJai5::taxesToWrite() const
{
    std::vector<Money> taxes;
    for (const IncomeRow& row : IncomeRows()) {
        const QString text = txtHarkWi(row.k).Text();
        if (text.trimmed().isEmpty()) {
            taxes.emplace_back();
            continue;
        }
        const std::optional<Money> tax = certificate::ReadAmount(text);
        // A tax that is no number raises an error, so that nothing is written in its place.
        if (!tax)
            vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ภาษีที่หักของรายการ \"%1\" ไม่ใช่ตัวเลข: \"%2\"")
                                                   .arg(row.captionText().simplified(), text));
        taxes.push_back(*tax);
    }
    return taxes;
}

void frmBiNaTiJai5::SaveWithheldTax()
{
    certificate::SaveWithheldTax(currentBook, currentNumber, taxesToWrite());
}

void frmBiNaTiJai5::EnableTaxBoxes(bool enabled)
{
    txtHarkWi.forEach([enabled](forms::TextBox& box) { box.setEnabled(enabled); });
}

void frmBiNaTiJai5::ClearTaxBoxes()
{
    txtHarkWi.forEach([](forms::TextBox& box) { box.setText(QStringLiteral("0.00")); });
}

qint16 frmBiNaTiJai5::CountSameNumber()
{
    return certificate::CountSameNumber(txtFieldData(certificate::BookBox).Text(),
                                        txtFieldData(certificate::NumberBox).Text());
}

void frmBiNaTiJai5::txtHarkWi_LostFocus(int Index)
{
    // The size is checked only when the amount was not refused as negative, so one typed amount
    // gives at most one message.
    if (!refuseNegative(txtHarkWi(Index), certificate::WithheldTaxName(Index)))
        refuseOversized(txtHarkWi(Index), certificate::WithheldTaxName(Index), certificate::WithheldTaxField(Index));
    // Formatted last, so that an amount put back by a refusal gets the same form as a typed one.
    txtHarkWi(Index).setText(certificate::FormatMoneyText(txtHarkWi(Index).Text()));
}

// --- printing -----------------------------------------------------------------------------

std::shared_ptr<ado::Recordset> frmBiNaTiJai5::createRecordset()
{
    int copies = 0;
    // Without a company value the global count keeps what it held and the records are built with 0
    // copies.
    if (const std::optional<qint16> company = CertificatePrintData::CompanyCopies()) {
        gCertificateCopies = *company;
        copies = *company;
    }
    CertificatePrintData::Boxes boxes;
    boxes.field = [this](int box) { return txtFieldData(box).Text(); };
    boxes.tax = [this](int k) { return txtHarkWi(k).Text(); };
    return CertificatePrintData::Build(copies, boxes);
}

void frmBiNaTiJai5::PrintCertificate()
{
    // Dropped first, so that a build that fails leaves no records of an earlier certificate
    // behind.
    gReportRecordset.reset();
    try {
        gReportRecordset = createRecordset();
    } catch (const vb::Error& e) {
        vb::MsgBox(QStringLiteral("พิมพ์หนังสือรับรองไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   ErrorTitle);
        return;
    }
    // Reached only when the records were built; after a failure the message is all the user gets.
    forms::Default<frmPrintNaTiJai>().showPrintData();
}
