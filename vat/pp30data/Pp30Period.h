#pragma once

#include <QString>

// The tax period of a new PP30 return and the month names of its list.
namespace pp30period {

struct DefaultPeriod {
    QString monthName;  // the month list's entry, "ธันวาคม"
    QString year;       // the year list's entry, Buddhist era
};

// The month before the clock's: January gives December of the year
// before. A clock year above 2500 counts in the Buddhist era, any other in
// the Christian one (543 added).
DefaultPeriod setDefaultPeriod(int clockMonth, int clockYear);
// The same on today's date.
DefaultPeriod setDefaultPeriod();

// "มกราคม" for exactly "1" ... "ธันวาคม" for "12"; empty for any other
// text, "01" included.
QString thaiMonthName(const QString& month);

}  // namespace pp30period
