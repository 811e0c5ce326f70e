#include "platform/vb/Date.h"

#include "platform/vb/Error.h"

#include <QRegularExpression>

#include <cmath>

namespace vb {

namespace {

const QDate kEpoch(1899, 12, 30);

constexpr double kSecondsPerDay = 86400.0;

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
    const QTime t(hour, minute, second);
    if (year < 100 || year > 9999 || !d.isValid() || !t.isValid())
        Raise(ErrNo::InvalidProcedureCall);
    return fromDateTime(QDateTime(d, t));
}

QDate Date::date() const
{
    // Negative serials count back from the epoch but their fraction still
    // runs forward in time, as in the run time.
    return kEpoch.addDays(qint64(std::trunc(m_serial)));
}

QTime Date::time() const
{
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
    return time() != QTime(0, 0);
}

QString Date::toString() const
{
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
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[/\\-.]\\s*(\\d{1,2}|[A-Za-z]{3,9})\\s*[/\\-.]\\s*(\\d{1,4})"
                       "(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt();
    const QString monthText = m.captured(2);
    const int month = monthText.at(0).isDigit() ? monthText.toInt() : monthFromName(monthText);
    const QString yearText = m.captured(3);
    int year = yearText.toInt();
    if (yearText.size() <= 2)
        year += year < 30 ? 2000 : 1900;  // the run time's two-digit window
    else if (yearText.size() == 3)
        return std::nullopt;
    const int hour = m.captured(4).isEmpty() ? 0 : m.captured(4).toInt();
    const int minute = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
    const int second = m.captured(6).isEmpty() ? 0 : m.captured(6).toInt();
    if (year < 100 || year > 9999 || !QDate::isValid(year, month, day) || hour > 23
        || minute > 59 || second > 59)
        return std::nullopt;
    return Date::fromParts(year, month, day, hour, minute, second);
}

}  // namespace vb
