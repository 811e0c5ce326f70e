#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// The register's rules for what is typed into a cheque, without a window:
// the amount, its words, the date as it is stored and the key.
namespace cheque {

// The words box's text when the amount is no amount.
inline const QString kThaiWordsError = QStringLiteral("ใส่จำนวนเงินไม่ถูกต้อง..");
inline const QString kEnglishWordsError = QStringLiteral("Incorrect amount..");

// The amount box's text as an amount, in the program's number format
// ("1,500.00" is 1500); nothing when it is no amount.
std::optional<Money> ReadAmount(const QString& text);
// The amount a cheque may be written for: an amount above 0.
std::optional<Money> ChequeAmount(const QString& text);

// The amount in Thai or English words; the language's error text when the
// text is no amount.
QString AmountWords(const QString& amountText, bool english);
// True for a words text no cheque may carry: empty, or an error text.
bool WordsNeedFilling(const QString& words);

// A typed date as the register stores it (StoredThaiDate): "5/1/2567"
// gives "05/01/2567", "31/02/2567" none.
std::optional<QString> StoredDate(const QString& typed);

}  // namespace cheque
