#pragma once

#include "vat/registerdata/VatLine.h"

#include <QString>

#include <vector>

// What a register's save refuses besides amounts: a filing date or a line
// date that is no day of the calendar. A line may be dated in any month (a
// late tax invoice is reported in a later month).
namespace vatchecks {

// The first row (from 1, in the order given) with a tax-invoice number
// whose date is no date; 0 when there is none.
int firstUndatedRow(const std::vector<VatLine>& rows);

// The message naming that row.
QString undatedRowMessage(int row, const VatLine& line);
// The message of a filing date that is no date.
QString filingDateMessage(const QString& date);

}  // namespace vatchecks
