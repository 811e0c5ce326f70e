#pragma once

#include <QString>

// One line of a VAT register as the grid shows it: eight texts in the
// order of the grid's columns. The amounts are "#,##0.00" texts (the VAT
// may be empty); nothing here is converted.
struct VatLine {
    QString lineNo;        // "1", "2", ...
    QString invoiceNo;     // the tax invoice's number; empty: no line
    QString detail;
    QString date;          // as typed or stored
    QString value;         // before VAT
    QString vat;           // empty: the line counts in no total
    QString partnerTaxId;  // the customer's (sales) or supplier's (purchase)
    QString partnerBranch;

    bool operator==(const VatLine&) const = default;
};
