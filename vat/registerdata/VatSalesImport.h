#pragma once

#include "vat/registerdata/VatLine.h"

#include <QString>

#include <vector>

// The lines a sales register takes from the month's documents: the
// service receipts ("บริการ") and the goods delivery orders ("สินค้า") of
// the month and year (characters 4-5 and 7-10 of their dates) in date
// order, on one day the receipts first, each kind by number; numbered
// from 1. A line's value is the amount its VAT was charged on: the
// document's grand total less its discount when the discount is above 0.
// Amounts in their shown form; Null cells give empty texts.
namespace vatimport {

std::vector<VatLine> monthLines(const QString& twoDigitMonth, const QString& year);

}  // namespace vatimport
