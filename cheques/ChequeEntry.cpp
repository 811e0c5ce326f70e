/*
 * Reads what is typed on a cheque: the amount, its words and its date. The amount functions share
 * one parser, so a text refused as an amount also yields the error words, which WordsNeedFilling
 * then treats as not filled in.
 */
#include "cheques/ChequeEntry.h"

#include "core/text/Thai_baht.h"
#include "core/text/engbaht.h"

#include <QDate>
#include <QRegularExpression>

namespace cheque {

namespace {

constexpr int kLastChristianYear = 2500;
constexpr int kBuddhistOffset = 543;

}  // namespace

std::optional<Money> ReadAmount(const QString& text)
{
    return Money::tryParse(text);
}

// Stricter than ReadAmount: zero and negative amounts are refused as well as unreadable text.
std::optional<Money> ChequeAmount(const QString& text)
{
    const std::optional<Money> amount = ReadAmount(text);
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
    const QString trimmed = words.trimmed();
    return trimmed.isEmpty() || trimmed == kThaiWordsError || trimmed == kEnglishWordsError;
}

std::optional<QString> StoredDate(const QString& typed)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(typed.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    int year = match.captured(3).toInt();
    // A year up to 2500 is taken as Christian and moved to the Buddhist era: 5-3-2026 becomes
    // 05/03/2569, while 2569 stays as it is.
    if (year <= kLastChristianYear)
        year += kBuddhistOffset;
    // Checked in the Christian year, because leap days follow it: 29/02/2567 is valid as 2024,
    // though 2567 itself is no leap year.
    if (!QDate::isValid(year - kBuddhistOffset, month, day))
        return std::nullopt;
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}

}  // namespace cheque
