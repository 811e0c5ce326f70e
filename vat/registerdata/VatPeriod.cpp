/*
 * Works out the tax period offered for a new register and the years to choose from. Both the
 * default period and the previous year's text rest on the same date reading, which raises on a
 * text it cannot split.
 */
#include "vat/registerdata/VatPeriod.h"

#include "core/text/ThaiDate.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <algorithm>

namespace vatperiod {

namespace {

struct DayMonthYear {
    int month = 0;
    int year = 0;
};

DayMonthYear readDate(const QString& date)
{
    QString text = date;
    text.replace(QLatin1Char('-'), QLatin1Char('/'));
    // Dashes count as slashes, so "15-03-2567" gives month 3 and year 2567. The day must be
    // present but is not checked.
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    bool monthOk = false;
    bool yearOk = false;
    DayMonthYear d;
    if (parts.size() == 3) {
        d.month = parts.at(1).toInt(&monthOk);
        d.year = parts.at(2).toInt(&yearOk);
    }
    if (!monthOk || !yearOk || d.month < 1 || d.month > 12)
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("\"%1\" is no date").arg(date));
    return d;
}

}  // namespace

QString PreviousYearText(const QString& date)
{
    // Years up to 2500 are taken as Christian: 2024 + 542 and 2567 - 1 both give "2566".
    const int y = readDate(date).year;
    return QString::number(y > 2500 ? y - 1 : y + 542);
}

QString TwoDigitMonth(int month)
{
    return month <= 9 ? QStringLiteral("0") + QString::number(month) : QString::number(month);
}

Period addDefault(const QString& today)
{
    const DayMonthYear d = readDate(today);
    if (d.month > 1) {
        QString date = today;
        return {d.month - 1, GetBuddhistYear(date)};
    }
    // January falls back to December: "10/01/2567" gives month 12 of "2566".
    return {12, PreviousYearText(today)};
}

YearRange yearRange(int storedMinimum, int thisYear, int defaultYear)
{
    // The default year can precede the oldest stored one, as in January, so the lower end
    // stretches to include it.
    return {std::min(storedMinimum, defaultYear), thisYear + 5};
}

}  // namespace vatperiod
