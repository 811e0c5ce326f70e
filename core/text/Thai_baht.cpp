#include "core/text/Thai_baht.h"

#include "core/values/Money.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <cmath>

namespace {

const QString kDigit[] = {QString(), QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"),
                          QStringLiteral("สี่"), QStringLiteral("ห้า"), QStringLiteral("หก"), QStringLiteral("เจ็ด"),
                          QStringLiteral("แปด"), QStringLiteral("เก้า")};
const QString kPlace[] = {QString(), QStringLiteral("บาท"), QStringLiteral("สิบ"), QStringLiteral("ร้อย"),
                          QStringLiteral("พัน"), QStringLiteral("หมื่น"), QStringLiteral("แสน"), QStringLiteral("ล้าน")};

const QString& word(const QString table[], int index) { return table[index]; }

const QString kOne = QStringLiteral("เอ็ด");
const QString kTwenty = QStringLiteral("ยี่");
const QString kTen = QStringLiteral("สิบ");
const QString kMillion = QStringLiteral("ล้าน");
const QString kTooLarge = QStringLiteral(" ค่าเงินมีจำนวนมากเกิน");

// Spelling beyond thirteen digits would need a place word past the second
// "ล้าน"; the digit walk below stops there.
constexpr int kMaxDigits = 13;

// The word of a tens or units digit d at place j (1 units, 2 tens), where
// `afterNonZero` tells whether a non-zero digit stands just before it.
QString smallPlaceWord(int d, int j, bool afterNonZero)
{
    if (j == 2) {
        if (d == 1)
            return kTen;
        if (d == 2)
            return kTwenty + kTen;
        return word(kDigit, d) + word(kPlace, 2);
    }
    return d == 1 && afterNonZero ? kOne : word(kDigit, d);
}

// The words of an amount given as its whole digits and its two satang digits.
QString spell(const QString& whole, const QString& satang)
{
    const int length = int(whole.size());
    if (whole == QLatin1String("0") && satang == QLatin1String("00"))
        return QStringLiteral("ศูนย์บาทถ้วน");
    if (length > kMaxDigits)
        return kTooLarge;

    QString words;  // the digits' words in order; "บาท" follows the units
    words.reserve(64);
    for (int i = 1; i <= length; ++i) {
        const int d = whole.at(i - 1).digitValue();
        const int k = length - i + 1;
        const int j = k <= 7 ? k : k - 6;
        const bool afterNonZero = i > 1 && whole.at(i - 2) != QLatin1Char('0');
        QString slot;
        if (d == 0) {
            if (k == 7)
                slot = kMillion;
        } else if (j == 1) {
            slot = smallPlaceWord(d, 1, length > 1 && afterNonZero);
        } else if (j == 2) {
            slot = smallPlaceWord(d, 2, false);
        } else if (j == 7) {
            slot = (d == 1 && length > 7 && afterNonZero ? kOne : word(kDigit, d)) + kMillion;
        } else {
            slot = word(kDigit, d) + word(kPlace, j);
        }
        words += slot;
    }
    if (whole.toLongLong() > 0)
        words += word(kPlace, 1);

    const int tens = satang.at(0).digitValue();
    const int units = satang.at(1).digitValue();
    if (tens != 0)
        words += smallPlaceWord(tens, 2, false);
    if (units != 0)
        words += smallPlaceWord(units, 1, tens != 0);
    words += tens != 0 || units != 0 ? QStringLiteral("สตางค์") : QStringLiteral("ถ้วน");
    return words;
}

}  // namespace

QString ThaiBahtText(double amount)
{
    // NaN and the infinities are no amount: they would read as zero.
    if (!std::isfinite(amount))
        vb::Raise(vb::ErrNo::Overflow);
    if (amount < 0)
        return {};
    const QString text = vb::Trim(vb::FormatNumber(amount, QStringLiteral("##############0.00")));
    return spell(text.left(text.size() - 3), text.right(2));
}

QString ThaiBahtText(const Money& amount)
{
    if (amount.isNegative())
        return {};
    const qint64 satang = amount.rounded(2, Money::Rounding::HalfAwayFromZero).scaled() / 100;
    return spell(QString::number(satang / 100), QStringLiteral("%1").arg(satang % 100, 2, 10, QLatin1Char('0')));
}
