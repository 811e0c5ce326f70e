#pragma once

#include "core/values/Money.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/TextBox.h"
#include "withholding/certificates/CertificatePrintData.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// The certificate window's withheld-tax boxes, one a row (txtHarkWi(k) of
// income row k), read and written by book and number; and its print, from
// what the window's boxes show.
namespace certificatetax {

// The stored taxes of certificate (book, number) into the boxes; "0.00" in
// each when none are stored.
void showStored(forms::ControlArray<forms::TextBox>& boxes, const QString& book, const QString& number);
// The taxes typed, none for an empty box; a box holding no amount raises,
// naming its row.
std::vector<Money> typedTaxes(const forms::ControlArray<forms::TextBox>& boxes);
void enableBoxes(forms::ControlArray<forms::TextBox>& boxes, bool enabled);
// "0.00" in every box.
void zeroBoxes(forms::ControlArray<forms::TextBox>& boxes);

// The print's records from the boxes, in the company's number of copies
// (kept in gCertificateCopies).
std::shared_ptr<ado::Recordset> printRecords(const CertificatePrintData::Boxes& boxes);
// The certificate in its print viewer; records that cannot be made are
// told under the window's `errorTitle`, and no viewer is shown.
void printCertificate(const CertificatePrintData::Boxes& boxes, const QString& errorTitle);

}  // namespace certificatetax
