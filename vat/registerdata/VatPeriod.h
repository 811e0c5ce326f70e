#pragma once

#include <QString>

// The tax month of a register: the defaults of a new register and the
// range of the year list.
namespace vatperiod {

struct Period {
    int month = 0;   // 1..12
    QString year;    // four-digit Buddhist-era year
};

// The year before a "dd/mm/yyyy" date's year, in the Buddhist era: a year
// above 2500 is taken as Buddhist already (minus 1), any other as
// Christian (plus 542). Raises 13 for a text that is no date.
QString PreviousYearText(const QString& date);
// "01".."09", then "10".."12".
QString TwoDigitMonth(int month);
// The period of a register added on `today` ("dd/mm/yyyy", either era):
// the month before; January gives December of the year before.
Period addDefault(const QString& today);
// The first and last year of the year list: from the smaller of the
// stored minimum (none: five years before this year) and the Add default
// year, to five years after this year.
struct YearRange {
    int first = 0;
    int last = 0;
};
YearRange yearRange(int storedMinimum, int thisYear, int defaultYear);

}  // namespace vatperiod
