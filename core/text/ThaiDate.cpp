/*
 * Turns date texts into the forms the program stores and shows, and years into the digits of
 * document numbers. One divide tells the eras apart: a year of 2500 or less is Christian and gets
 * 543 added. StoredThaiDate scans typed text strictly and returns nothing for a text that is no
 * date, while FormatDateText and ExpandBuddhistYear split at "/" and raise an error when a part
 * they need is missing. Where CDate is used, a Buddhist 29 February is looked for first.
 */
#include "core/text/ThaiDate.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

constexpr int kBuddhistOffset = 543;
constexpr int kLastChristianYear = 2500;

// The day, month and year parts of a date text; a missing one raises 9.
QString part(const QStringList& parts, int index)
{
    // 9 is Visual Basic's "Subscript out of range", the error for reading past the end of an
    // array.
    if (index >= parts.size())
        vb::Raise(9);
    return parts.at(index);
}

// The number written by `fewest` to `most` ASCII digits at `at` (moved past
// them); -1 when fewer digits stand there.
int digitsAt(QStringView text, qsizetype& at, int fewest, int most)
{
    int value = 0;
    int count = 0;
    // Stops after `most` digits even if more follow: in "123/1/2567" the day takes 12, and the
    // separator test then fails on the 3.
    while (count < most && at < text.size() && text[at] >= u'0' && text[at] <= u'9') {
        value = value * 10 + (text[at].unicode() - u'0');
        ++at;
        ++count;
    }
    return count >= fewest ? value : -1;
}

// Moves `at` only when a separator stands there.
bool separatorAt(QStringView text, qsizetype& at)
{
    if (at >= text.size() || (text[at] != u'/' && text[at] != u'-'))
        return false;
    ++at;
    return true;
}

// `value` (below 10^width) in `width` digits, leading zeros included.
QChar* putDigits(QChar* out, int value, int width)
{
    // Filled from the right: 5 in two digits writes the 5, then a 0 before it.
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QChar(char16_t(u'0' + value % 10));
        value /= 10;
    }
    return out + width;
}

// The year of a text that is 29 February of a Buddhist leap year, a year
// above 2500 whose Christian year (543 before) is a leap year: the run
// time reads the year as a Christian one, which has no 29 February, so
// CDate refuses the text. Nothing for any other text.
std::optional<int> buddhistLeapDayYear(const QString& date)
{
    static const QRegularExpression leapDay(QStringLiteral("^\\s*29\\s*[/.-]\\s*0?2\\s*[/.-]\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch match = leapDay.match(date);
    if (!match.hasMatch())
        return std::nullopt;
    const int year = match.captured(1).toInt();
    // 2567 is returned, since it is no leap year itself but 2024 is; 2566 is not, since 2023 has
    // no leap day.
    if (year <= kLastChristianYear || QDate::isLeapYear(year) || !QDate::isLeapYear(year - kBuddhistOffset))
        return std::nullopt;
    return year;
}

}  // namespace

std::optional<QString> StoredThaiDate(const QString& typed)
{
    // d{1,2} [/-] m{1,2} [/-] yyyy, nothing else but the blanks around.
    const QStringView text = QStringView(typed).trimmed();
    qsizetype at = 0;
    const int day = digitsAt(text, at, 1, 2);
    if (day < 0 || !separatorAt(text, at))
        return std::nullopt;
    const int month = digitsAt(text, at, 1, 2);
    if (month < 0 || !separatorAt(text, at))
        return std::nullopt;
    int year = digitsAt(text, at, 4, 4);
    // The scan must have reached the end, so "5/1/25670" is refused for its last digit.
    if (year < 0 || at != text.size())
        return std::nullopt;
    if (year <= kLastChristianYear)
        year += kBuddhistOffset;
    // The calendar check uses the Christian year, whose leap days apply: 29/02/2567 is checked as
    // 29 February 2024.
    if (!QDate::isValid(year - kBuddhistOffset, month, day))
        return std::nullopt;
    // Starts with undefined characters; the 2 + 1 + 2 + 1 + 4 written below must fill all ten. The
    // year fits four digits, as the largest one raised is 2500, to 3043.
    QString stored(10, Qt::Uninitialized);
    QChar* out = stored.data();
    out = putDigits(out, day, 2);
    *out++ = u'/';
    out = putDigits(out, month, 2);
    *out++ = u'/';
    putDigits(out, year, 4);
    return stored;
}

QString NoDateMessage(const QString& boxName, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567").arg(boxName, typed);
}

QString GetThaiMonthName(const QString& month)
{
    static const char* const names[] = {"มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน",
                                        "พฤษภาคม", "มิถุนายน", "กรกฏาคม", "สิงหาคม",
                                        "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม"};
    // Exactly two digits are needed: "01" finds the first name, "1" gives an empty text.
    if (month.size() != 2 || !month.at(0).isDigit() || !month.at(1).isDigit())
        return {};
    const int m = month.toInt();
    return m >= 1 && m <= 12 ? QString::fromUtf8(names[m - 1]) : QString();
}

QString ToBuddhistYear(const QString& year)
{
    const qint32 y = vb::CLng(year);
    // A Buddhist year comes back as the very text given; only a Christian one is written anew.
    return y <= kLastChristianYear ? QString::number(y + kBuddhistOffset) : year;
}

QString GetBuddhistYear(QString& date)
{
    // This changes the caller's text. Only the year is wanted, so moving the day to the 1st does
    // no harm to the result and spares CDate a day it may refuse. Spellings this misses, such as
    // "29/2/2567", are caught by the leap-day test next.
    date = vb::Replace(date, QStringLiteral("29/02"), QStringLiteral("01/02"));
    if (const std::optional<int> leapYear = buddhistLeapDayYear(date))
        return QString::number(*leapYear);
    const int year = vb::CDate(date).year();
    return QString::number(year > kLastChristianYear ? year : year + kBuddhistOffset);
}

bool IsShortBuddhistDate(const QString& date)
{
    const auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    // Only the separators and the year digits are checked; day and month pass with any characters
    // but "/", as they are copied unchanged.
    return date.size() == 8 && date.at(2) == QLatin1Char('/') && date.at(5) == QLatin1Char('/')
           && isDigit(date.at(6)) && isDigit(date.at(7)) && !QStringView(date).first(2).contains(QLatin1Char('/'))
           && !QStringView(date).sliced(3, 2).contains(QLatin1Char('/'));
}

QString ExpandBuddhistYear(const QString& date)
{
    if (date.size() != 8)
        return date;
    // The usual date needs no split: 2500 and two digits are "25" and them.
    if (IsShortBuddhistDate(date)) {
        // "05/01/67" becomes "05/01/2567": six characters copied, then "25", then the last two.
        QString expanded(10, Qt::Uninitialized);
        QChar* to = std::copy(date.cbegin(), date.cbegin() + 6, expanded.data());
        *to++ = QLatin1Char('2');
        *to++ = QLatin1Char('5');
        std::copy(date.cbegin() + 6, date.cend(), to);
        return expanded;
    }
    // Other texts of eight characters come here, such as "5/1/2567", whose year is kept. A year of
    // neither two nor four characters is left empty.
    const QStringList parts = date.split(QLatin1Char('/'));
    const QString year = part(parts, 2);
    QString expanded;
    if (year.size() == 4)
        expanded = year;
    else if (year.size() == 2)
        expanded = QString::number(vb::CLng(year) + 2500);
    return part(parts, 0) + QLatin1Char('/') + part(parts, 1) + QLatin1Char('/') + expanded;
}

QString FormatDateText(QString& date, qint16 mode)
{
    // Also changes the caller's text, so that one split serves both separators.
    date.replace(QLatin1Char('-'), QLatin1Char('/'));
    const QStringList parts = date.split(QLatin1Char('/'));
    switch (mode) {
    case 1:
        // Built by hand from the year, as CDate would refuse the text: 29/02/2567 gives
        // "29/02/67".
        if (const std::optional<int> leapYear = buddhistLeapDayYear(date))
            return QStringLiteral("29/02/%1").arg(*leapYear % 100, 2, 10, QLatin1Char('0'));
        return vb::Format(vb::CDate(date), QStringLiteral("dd/mm/yy"));
    case 2: {
        // Day and month come from the earlier split, so a 29 is still shown after GetBuddhistYear
        // has rewritten `date` to the 1st.
        const QString day = part(parts, 0);
        const QString month = GetThaiMonthName(part(parts, 1));
        return day + QLatin1Char(' ') + month + QLatin1Char(' ') + GetBuddhistYear(date);
    }
    case 3: {
        const QString year = part(parts, 2);
        QString shortYear;
        // The last two digits are taken after the change of era: 2024 becomes 2567 and gives "67".
        if (year.size() == 4)
            shortYear = vb::Mid(ToBuddhistYear(year), 3, 2);
        else if (year.size() == 2)
            shortYear = year;
        return part(parts, 0) + QLatin1Char('/') + part(parts, 1) + QLatin1Char('/') + shortYear;
    }
    case 4: {
        QString year = part(parts, 2);
        // A year of another length passes through as it is.
        if (year.size() == 4) {
            const qint32 y = vb::CLng(year);
            year = QString::number(y <= kLastChristianYear ? y + kBuddhistOffset : y);
        }
        return part(parts, 0) + QLatin1Char('/') + part(parts, 1) + QLatin1Char('/') + year;
    }
    case 5:
        return part(parts, 0);
    case 6:
        return part(parts, 1);
    case 7:
        return part(parts, 2);
    case 8:
        // The year before, in the era it was written in: "2567" gives "2566".
        return QString::number(vb::CLng(part(parts, 2)) - 1);
    default:
        return {};
    }
}

QString DocYearDigits(qint16 year, qint16 runningNumberMode)
{
    // Mode 0 asks for Buddhist digits, any other mode for Christian ones, and a year already in
    // that era stays. 2567 with mode 1 gives 2024 and "24"; 2024 with mode 0 gives 2567 and "67".
    int shown = year;
    if (year > kLastChristianYear && runningNumberMode != 0)
        shown = year - kBuddhistOffset;
    else if (year <= kLastChristianYear && runningNumberMode == 0)
        shown = year + kBuddhistOffset;
    return vb::Right(QString::number(shown), 2);
}

qint16 GetRunningNumberMode()
{
    const std::optional<vb::Variant> mode = CompanyRow::readColumn(QStringLiteral("RunningNumber"));
    // Raised rather than falling back on a mode, because a wrong one would put the other era's
    // digits into document numbers.
    if (!mode)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่พบข้อมูลบริษัท กรุณาบันทึกข้อมูลบริษัทก่อน"));
    return vb::CInt(*mode);
}

QString DocYearDigits(qint16 year)
{
    // Asks for the mode at each call, so it raises the same error when there is no company row.
    return DocYearDigits(year, GetRunningNumberMode());
}
