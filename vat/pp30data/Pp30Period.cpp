/*
 * Works out the default tax period, the month before a given date, as a Thai month name and a
 * Buddhist-era year.
 */
#include "vat/pp30data/Pp30Period.h"

#include "core/text/ThaiDate.h"

#include <QDate>

namespace pp30period {

DefaultPeriod setDefaultPeriod(int clockMonth, int clockYear)
{
    const bool buddhist = clockYear > 2500;
    // The year steps back too, hence 542: January 2024 gives December 2566, while March 2024 gives
    // February 2567.
    if (clockMonth == 1)
        return {GetThaiMonthName(QStringLiteral("12")), QString::number(buddhist ? clockYear - 1 : clockYear + 542)};
    return {thaiMonthName(QString::number(clockMonth - 1)), QString::number(buddhist ? clockYear : clockYear + 543)};
}

DefaultPeriod setDefaultPeriod()
{
    const QDate today = QDate::currentDate();
    return setDefaultPeriod(today.month(), today.year());
}

QString thaiMonthName(const QString& month)
{
    for (int m = 1; m <= 12; ++m) {
        // The match is against unpadded numbers, but the lookup takes two digits: "3" is passed on
        // as "03".
        if (month == QString::number(m))
            return GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    }
    return {};
}

}  // namespace pp30period
