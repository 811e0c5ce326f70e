#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>
#include <vector>

// The nineteen withheld-tax columns of a certificate (TYPE1_HARKWI to
// TYPE6_HARKWI), which its record source leaves out, read and written by
// book and number; and the count of certificates holding a book and
// number. Values reach the database as bound parameters.
namespace certificate {

// The nineteen taxes in row order as the tax boxes show them ("#,##0.00"),
// a Null column as 0.00 and one beyond what an amount holds as stored;
// none when no certificate has that book and number.
std::optional<std::vector<QString>> LoadWithheldTax(const QString& book, const QString& number);
// Writes the nineteen taxes (row order) into the certificate with that
// book and number; the caller runs it inside the record's transaction.
void SaveWithheldTax(const QString& book, const QString& number, const std::vector<Money>& taxes);
// The certificates in the book (compared as text) whose number reads as
// the same whole number: "1" counts a stored "001".
qint16 CountSameNumber(const QString& book, const QString& number);

}  // namespace certificate
