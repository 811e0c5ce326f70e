/*
 * Turns the typed texts of a cheque into values. Amounts all pass through ReadAmount, so the check
 * on the amount and its words agree on what is a number.
 */
#include "cheques/chequedata/ChequeEntry.h"

#include "core/text/ThaiDate.h"
#include "core/text/Thai_baht.h"
#include "core/text/engbaht.h"

namespace cheque {

std::optional<Money> ReadAmount(const QString& text)
{
    return Money::tryParse(text);
}

std::optional<Money> ChequeAmount(const QString& text)
{
    const std::optional<Money> amount = ReadAmount(text);
    // Zero and negative amounts end here, while AmountWords still passes them on to be worded.
    if (!amount || *amount <= Money())
        return std::nullopt;
    return amount;
}

QString AmountWords(const QString& amountText, bool english)
{
    const std::optional<Money> amount = ReadAmount(amountText);
    if (!amount)
        return english ? kEnglishWordsError : kThaiWordsError;
    return english ? EngBahtText(*amount) : ThaiBahtText(*amount);
}

bool WordsNeedFilling(const QString& words)
{
    // Both languages' error texts count, whichever language is chosen now.
    const QString trimmed = words.trimmed();
    return trimmed.isEmpty() || trimmed == kThaiWordsError || trimmed == kEnglishWordsError;
}

std::optional<QString> StoredDate(const QString& typed)
{
    return StoredThaiDate(typed);
}

}  // namespace cheque
