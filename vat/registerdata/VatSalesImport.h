#pragma once

#include "vat/registerdata/VatLine.h"

#include <QString>

#include <vector>

// The lines a sales register takes from the month's documents: the
// service receipts ("บริการ") in receipt-number order, then the goods
// delivery orders ("สินค้า") in the order the database gives them, of the
// month and year (characters 4-5 and 7-10 of their dates), numbered from 1.
// A receipt's value is its grand total less its discount when the
// discount is above 0; a delivery order's is its grand total. Amounts in
// their shown form; Null cells give empty texts.
namespace vatimport {

std::vector<VatLine> monthLines(const QString& twoDigitMonth, const QString& year);

}  // namespace vatimport
