#include "core/text/engbaht.h"

#include "core/values/Money.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace {

const char* const kNumber[] = {"",         "One ",      "Two ",       "Three ",    "Four ",
                               "Five ",    "Six ",      "Seven ",     "Eight ",    "Nine ",
                               "Ten ",     "Eleven ",   "Twelve ",    "Thirteen ", "Fourteen ",
                               "Fifteen ", "Sixteen ",  "Seventeen ", "Eighteen ", "Nineteen "};
const char* const kTens[] = {"", "", "Twenty ", "Thirty ", "Forty ", "Fifty ", "Sixty ", "Seventy ",
                             "Eighty ", "Ninety "};

// No scale word beyond "Billion ".
constexpr int kEnglishMaxDigits = 12;

QString number(int n) { return QString::fromLatin1(kNumber[n]); }

// Words of a group of up to three digits (0..999).
QString groupWords(int value)
{
    QString words;
    const int hundreds = value / 100;
    const int rest = value % 100;
    if (hundreds != 0)
        words += number(hundreds) + QStringLiteral("Hundred ");
    if (rest != 0 && rest < 20)
        words += number(rest);
    else if (rest != 0)
        words += QString::fromLatin1(kTens[rest / 10]) + number(rest % 10);
    return words;
}

// The words of an amount given as its whole digits and its two cents digits.
QString spellEnglish(const QString& whole, const QString& cents)
{
    const int length = int(whole.size());
    if (length > kEnglishMaxDigits)
        return {};

    static const char* const scales[] = {"", "Thousand ", "Million ", "Billion "};
    QString words;
    // Groups of three digits from the left; an all-zero group says nothing,
    // not even its scale word.
    const int groups = (length + 2) / 3;
    const QString padded = whole.rightJustified(groups * 3, QLatin1Char('0'));
    for (int g = 0; g < groups; ++g) {
        const int value = padded.mid(g * 3, 3).toInt();
        if (value == 0)
            continue;
        words += groupWords(value) + QString::fromLatin1(scales[groups - g - 1]);
    }
    if (cents == QLatin1String("00"))
        return words + QStringLiteral("Only");
    if (whole.toLongLong() != 0)
        return words + QStringLiteral("And ") + cents + QStringLiteral("/100");
    return cents + QStringLiteral("/100");
}

}  // namespace

QString EngBahtText(double amount)
{
    // NaN and the infinities are no amount: they would read as zero.
    if (!std::isfinite(amount))
        vb::Raise(vb::ErrNo::Overflow);
    if (amount <= 0)
        return {};
    const QString text = vb::Trim(vb::FormatNumber(amount, QStringLiteral("#########0.00")));
    return spellEnglish(text.left(text.size() - 3), text.right(2));
}

QString EngBahtText(const Money& amount)
{
    if (amount.isNegative() || amount.isZero())
        return {};
    const qint64 cents = amount.rounded(2, Money::Rounding::HalfAwayFromZero).scaled() / 100;
    return spellEnglish(QString::number(cents / 100), QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0')));
}
