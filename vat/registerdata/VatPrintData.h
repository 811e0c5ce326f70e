#pragma once

#include "vat/registerdata/VatLine.h"
#include "vat/registerdata/VatRegisterVariants.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// The print data of a register: an in-memory recordset of 15 fields, one
// row per line with a tax-invoice number, the header's texts repeated on
// every row. The amounts are currency fields; an empty amount is Null.
namespace vatprint {

struct Header {
    QString month;  // "1".."12"
    QString year;
    QString companyName;
    QString locationName;
    QString vatId;
    QString companyBranch;
};

// Raises 13 naming the line ("รายการที่ 3") when an amount is no number.
// A register without lines gives one row with the header alone, so that
// its page header prints.
std::shared_ptr<ado::Recordset> build(const VatPrintFieldNames& names, const Header& header,
                                      const std::vector<VatLine>& lines);
// The message of an amount that is no number.
QString unreadableAmountMessage(const QString& lineNo);

}  // namespace vatprint
