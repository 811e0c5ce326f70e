#include "platform/vb/Date.h"

#include "platform/vb/Error.h"


#include <cmath>

namespace vb {

namespace {

const QDate kEpoch(1899, 12, 30);

constexpr double kSecondsPerDay = 86400.0;

// The serials of 1 January 100 and of the day after 31 December 9999: a
// value is a date when its whole days lie from the first up to the day
// before the second (a negative serial's fraction still belongs to its day).
constexpr double kFirstSerial = -657434.0;
constexpr double kPastLastSerial = 2958466.0;

}  // namespace

Date Date::fromDate(const QDate& date)
{
    return fromSerial(double(kEpoch.daysTo(date)));
}

Date Date::fromDateTime(const QDateTime& dateTime)
{
    const QTime t = dateTime.time();
    const double fraction = (t.hour() * 3600 + t.minute() * 60 + t.second()) / kSecondsPerDay;
    return fromSerial(double(kEpoch.daysTo(dateTime.date())) + fraction);
}

Date Date::fromParts(int year, int month, int day, int hour, int minute, int second)
{
    const QDate d(year, month, day);
    if (year < 100 || year > 9999 || !d.isValid() || !QTime::isValid(hour, minute, second))
        Raise(ErrNo::InvalidProcedureCall);
    // Straight to the serial: a QDateTime would consult the time zone.
    return fromSerial(double(kEpoch.daysTo(d)) + (hour * 3600 + minute * 60 + second) / kSecondsPerDay);
}

Date Date::fromNumber(double serial)
{
    const Date d = fromSerial(serial);
    if (!d.isValid())
        Raise(ErrNo::Overflow);
    return d;
}

bool Date::isValid() const
{
    // NaN fails both comparisons.
    return m_serial > kFirstSerial - 1.0 && m_serial < kPastLastSerial;
}

QDate Date::date() const
{
    if (!isValid())
        return {};
    // Negative serials count back from the epoch but their fraction still
    // runs forward in time, as in the run time.
    return kEpoch.addDays(qint64(std::trunc(m_serial)));
}

QTime Date::time() const
{
    if (!isValid())
        return {};
    const double fraction = std::fabs(m_serial - std::trunc(m_serial));
    const int seconds = int(std::lround(fraction * kSecondsPerDay));
    return QTime(0, 0).addSecs(std::min(seconds, 86399));
}

QDateTime Date::dateTime() const
{
    return QDateTime(date(), time());
}

bool Date::hasTime() const
{
    return isValid() && time() != QTime(0, 0);
}

QString Date::toString() const
{
    if (!isValid())
        Raise(ErrNo::Overflow);
    QString text = date().toString(QStringLiteral("dd/MM/yyyy"));
    if (hasTime())
        text += time().toString(QStringLiteral(" HH:mm:ss"));
    return text;
}

Date Now()
{
    return Date::fromDateTime(QDateTime::currentDateTime());
}

Date Today()
{
    return Date::fromDate(QDate::currentDate());
}

Date TimeOfDay()
{
    const QTime t = QTime::currentTime();
    return Date::fromSerial((t.hour() * 3600 + t.minute() * 60 + t.second()) / kSecondsPerDay);
}

namespace {

int monthFromName(const QString& name)
{
    static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString lower = name.toLower();
    if (lower.size() < 3)
        return 0;
    for (int i = 0; i < 12; ++i) {
        if (QString::fromLatin1(names[i]) == lower.left(3))
            return i + 1;
    }
    return 0;
}

}  // namespace

std::optional<Date> parseDate(const QString& text)
{
    // day sep month sep year [blank hh:mm[:ss]], blanks around the parts;
    // sep is "/", "-" or "."; the month is a number or an English name.
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    auto skipBlanks = [&] {
        while (p < end && p->isSpace())
            ++p;
    };
    auto number = [&](int maxDigits, int* digits) {
        int value = 0;
        *digits = 0;
        while (p < end && *digits < maxDigits && p->unicode() >= '0' && p->unicode() <= '9') {
            value = value * 10 + (p->unicode() - '0');
            ++p;
            ++*digits;
        }
        return value;
    };
    auto separator = [&] {
        skipBlanks();
        if (p < end && (*p == QLatin1Char('/') || *p == QLatin1Char('-') || *p == QLatin1Char('.'))) {
            ++p;
            skipBlanks();
            return true;
        }
        return false;
    };

    int digits = 0;
    skipBlanks();
    const int day = number(2, &digits);
    if (digits == 0 || !separator())
        return std::nullopt;
    int month = number(2, &digits);
    if (digits == 0) {
        const QChar* start = p;
        while (p < end && p->isLetter() && p - start < 9)
            ++p;
        if (p - start < 3)
            return std::nullopt;
        month = monthFromName(QString(start, int(p - start)));
    }
    if (!separator())
        return std::nullopt;
    int year = number(4, &digits);
    if (digits == 0 || digits == 3)
        return std::nullopt;
    if (digits <= 2)
        year += year < 30 ? 2000 : 1900;  // the run time's two-digit window
    int hour = 0, minute = 0, second = 0;
    const QChar* afterDate = p;
    skipBlanks();
    if (p < end && p != afterDate) {
        hour = number(2, &digits);
        if (digits == 0 || p >= end || *p != QLatin1Char(':'))
            return std::nullopt;
        ++p;
        minute = number(2, &digits);
        if (digits == 0)
            return std::nullopt;
        if (p < end && *p == QLatin1Char(':')) {
            ++p;
            second = number(2, &digits);
            if (digits == 0)
                return std::nullopt;
        }
        skipBlanks();
    }
    if (p != end)
        return std::nullopt;
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day) || hour > 23 || minute > 59
        || second > 59)
        return std::nullopt;
    return Date::fromParts(year, month, day, hour, minute, second);
}

}  // namespace vb
