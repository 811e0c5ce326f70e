#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace ado {
class Recordset;
}

// The print data of a certificate: an in-memory recordset of 96 fields,
// one record per printed copy, taken from the window's boxes as they
// stand. The records differ only in `id` (the copy number) and
// `header_copy` (the copy's caption).
//
// An empty amount, tax or ticked fund amount prints 0. A value that is no
// number, a date that is not day/month/year in digits, or a copy count
// that is no whole number raises an error naming it, and nothing is
// built. A text longer than its field is cut to the field. The payer's and
// the payee's addresses are one line each: the lines of an address typed on
// several lines follow each other, a blank between them.
class CertificatePrintData {
public:
    // The window's boxes: txtFieldData(i) and txtHarkWi(k).
    struct Boxes {
        std::function<QString(int)> field;
        std::function<QString(int)> tax;
    };

    // The copy count of the company (Company.BiNaTiJai_Num); none without a
    // Company row. Raises when it is no whole number.
    static std::optional<qint16> CompanyCopies();
    // The records of `copies` copies (none below 1).
    static std::shared_ptr<ado::Recordset> Build(int copies, const Boxes& boxes);
    // The print data's 96 fields, opened, without records.
    static std::shared_ptr<ado::Recordset> NewRecordset();
    // The caption printed at the top of copy `copy` (1 and 4 on: none).
    static QString CopyCaption(int copy);
};
