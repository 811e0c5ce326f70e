#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <compare>
#include <optional>

namespace vb {

// A Date value as the run time keeps it: days since 30 December 1899, the
// fraction being the time of day. Always the Christian calendar; the
// Buddhist era is the core's business.
class Date {
public:
    constexpr Date() = default;
    // Keeps any serial as it stands (a stored value may lie outside the run
    // time's dates); converting such a value raises 6, see isValid().
    static constexpr Date fromSerial(double serial) { Date d; d.m_serial = serial; return d; }
    // The run time's conversion of a number to a date: raises 6 when the
    // number is no date of the years 100 to 9999 (NaN and infinities included).
    static Date fromNumber(double serial);
    static Date fromDate(const QDate& date);
    static Date fromDateTime(const QDateTime& dateTime);
    // Raises 5 when the parts make no date (a day beyond the month, year outside 100..9999).
    static Date fromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    constexpr double serial() const { return m_serial; }
    // A date of the years 100 to 9999, the range of the run time's dates.
    bool isValid() const;
    // Out of that range date() and time() are invalid (never a wrapped day).
    QDate date() const;
    QTime time() const;
    QDateTime dateTime() const;

    int year() const { return date().year(); }
    int month() const { return date().month(); }
    int day() const { return date().day(); }
    int hour() const { return time().hour(); }
    int minute() const { return time().minute(); }
    int second() const { return time().second(); }
    bool hasTime() const;

    Date addDays(int days) const { return fromSerial(m_serial + days); }

    // The default text form: "d/m/yyyy" zero-padded day-first, with the time
    // when there is one ("05/03/2023 14:07:09"). Raises 6 for a value out of range.
    QString toString() const;

    constexpr auto operator<=>(const Date&) const = default;

private:
    double m_serial = 0;
};

Date Now();
Date Today();  // the run time's "Date"
Date TimeOfDay();  // the run time's "Time"

// Reads a day-first date text: "dd/mm/yyyy", "d/m/yyyy", "dd/mm/yy",
// "dd-Mar-2023", with an optional "hh:mm[:ss]" after a blank. A year above
// 2500 is still read as a Christian year, so "29/02/2567" is no date.
std::optional<Date> parseDate(const QString& text);

}  // namespace vb
