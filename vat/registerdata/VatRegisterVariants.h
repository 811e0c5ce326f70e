#pragma once

#include <QString>

// What differs between the sales and the purchase register in their
// stored lines, company address and print data; each register's members
// state one of each.

// How the stored lines of a register come back in order.
enum class VatLineOrder {
    Numeric,          // by the line number's value
    FourDigitText,    // by the number written "0000", compared as text
};

// How the company's address parts join into the register's address.
enum class VatAddressJoin {
    Sales,     // a blank before every part; leading blanks removed
    Purchase,  // the first part without a blank; kept as joined
};

// The names of the print data's fields that differ between the registers.
struct VatPrintFieldNames {
    QString month;   // "VatSale_month"
    QString year;    // "VatSale_year"
    QString date;    // "VatSale_Date"
    QString number;  // "VatSaleNo"
    QString detail;  // "VatSaleDetail"
    QString value;   // "Sale_Total"
};
