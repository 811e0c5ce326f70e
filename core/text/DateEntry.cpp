/*
 * Matches the typed text against one pattern, brings the year to the Buddhist era and writes the
 * date back with leading zeros.
 */
#include "core/text/DateEntry.h"

#include <QDate>
#include <QRegularExpression>

namespace {

constexpr int kLastChristianYear = 2500;
constexpr int kBuddhistOffset = 543;

}  // namespace

std::optional<QString> StoredDateText(const QString& typed)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})$"));
    const QRegularExpressionMatch match = shape.match(typed.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const int day = match.captured(1).toInt();
    const int month = match.captured(2).toInt();
    int year = match.captured(3).toInt();
    // 2024 becomes 2567, while 2567 is above the divide and stays.
    if (year <= kLastChristianYear)
        year += kBuddhistOffset;
    // Checked in the Christian year, which decides the leap days: 29/02/2567 passes as 2024,
    // 29/02/2566 fails as 2023.
    if (!QDate::isValid(year - kBuddhistOffset, month, day))
        return std::nullopt;
    return QStringLiteral("%1/%2/%3")
        .arg(day, 2, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(year, 4, 10, QLatin1Char('0'));
}
