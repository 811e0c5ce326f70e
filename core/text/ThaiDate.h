#pragma once

#include <QString>

#include <optional>

// Dates are stored as "dd/mm/yyyy" texts with a Buddhist-era year; a year of
// 2500 or less is taken as a Christian one wherever a function converts.
// These functions raise run-time errors to the caller on texts they cannot
// read (13 for a non-date or non-number, 9 for a missing part). 29 February
// of a Buddhist leap year ("29/02/2567"), which the run time's CDate reads
// as a Christian year without that day, is read as that day of its year.

// The date text in one of eight shapes (see the .cpp). Every "-" in `date`
// becomes "/" in the caller's variable; mode 2 also changes "29/02" to
// "01/02" there.
QString FormatDateText(QString& date, qint16 mode);

// A typed date as the records store it: "dd/mm/yyyy" with the Buddhist-era
// year, as the calendar writes it (a year of 2500 or less is a Christian one
// and gets 543 added). Day and month take one or two digits, the year four,
// "-" stands for "/", blanks around are dropped. Nothing when the text is no
// date of the calendar: "5/1/2567" gives "05/01/2567", "31/02/2567" none.
std::optional<QString> StoredThaiDate(const QString& typed);
// The refusal of a typed text that is no date, naming its box:
// 'วันที่หักภาษี "31/02/2567" ไม่ใช่วันที่ ...'.
QString NoDateMessage(const QString& boxName, const QString& typed);

// An eight-character "dd/mm/yy" gets a four-digit Buddhist year ("50" -> "2550").
QString ExpandBuddhistYear(const QString& date);
// Whether `date` is the usual "dd/mm/yy" (two digits of day or month, two of
// the year), whose expansion is its first six characters, "25" and its two
// year digits; other texts are split at their "/".
bool IsShortBuddhistDate(const QString& date);

// The year in the Buddhist era: 2500 or less counts as Christian and gets 543 added.
QString ToBuddhistYear(const QString& year);

// The date's year in the Buddhist era. Every "29/02" in `date` becomes
// "01/02" in the caller's variable (only the year is wanted, and 29 February
// of a Buddhist year is often no leap day in the Christian count).
QString GetBuddhistYear(QString& date);

// "มกราคม" for "01" ... "ธันวาคม" for "12"; empty for anything else.
QString GetThaiMonthName(const QString& month);

// The two-digit year of document numbers for a year of either era, by the
// company's running-number era (0 Buddhist, other values Christian).
QString DocYearDigits(qint16 year, qint16 runningNumberMode);

// RunningNumber of the company row (0 Buddhist era, other values Christian).
qint16 GetRunningNumberMode();
// DocYearDigits by the company's era, read at every call.
QString DocYearDigits(qint16 year);
