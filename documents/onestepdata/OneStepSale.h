#pragma once

#include "documents/documentdata/DocumentLine.h"
#include "documents/onestepdata/OneStepNumbers.h"

#include <QString>

#include <optional>
#include <vector>

// One sale as a one-step screen shows it, every value the text of its box:
// what the save writes as an invoice, a receipt and a delivery note.
struct OneStepSale {
    QString kind;  // "สินค้า" or "บริการ", written into Type
    OneStepNumberSet numbers;
    QString paymentTerm, poNumber, date, name, address, phone, fax, comment;
    QString grandTotal, vat, netTotal, useVat, vatRate, discountAmount, discountPercent;
    QString buyerTaxId, buyerBranch;
    std::vector<DocumentLine> lines;
    // The quotation the sale was imported from, marked used by the save;
    // empty for a sale typed by hand.
    QString quotationNo;
};

namespace onestepsale {

// Whether any of the three numbers is stored already in its table.
bool numbersTaken(const OneStepNumberSet& numbers);
// OperateFlag of the quotation as text, "0" for Null; nothing when the
// quotation is not stored.
std::optional<QString> quotationFlag(const QString& quotationNo);
// Writes the sale in one transaction on gConnection: the three header rows
// (the seller's tax id from the company row, a Null one as empty), then
// the same lines under each of the three numbers, then the quotation's
// mark (a quotation deleted meanwhile is not marked). A failure undoes all
// of it and is raised.
void SaveSalesDocuments(const OneStepSale& sale);

}  // namespace onestepsale
