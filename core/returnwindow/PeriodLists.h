#pragma once

#include "core/returns/ReturnPeriod.h"

#include <QString>

namespace forms {
class ComboBox;
}

namespace returns {

// A window's month and year lists (either may be absent), filled and
// shown by its rule.
class PeriodLists {
public:
    PeriodLists(PeriodRule rule, forms::ComboBox* month, forms::ComboBox* year);

    const PeriodRule& rule() const { return m_rule; }
    // Appends the month names and the years `first` to `last`.
    void fill(int first, int last);
    // Appends the month names and the rule's range around `thisYear`.
    void fillAround(int thisYear);
    // Empties both lists.
    void clear();
    // Shows a stored month ("1".."12") and year; a text out of range
    // leaves its list as it is.
    void show(const QString& month, const QString& year);
    // Picks the entries that read `monthName` and `year`, where present;
    // an empty text leaves its list as it is.
    void select(const QString& monthName, const QString& year);
    // The month picked, 1..12 (0 with none), its list's text, and the
    // year's text.
    int month() const;
    QString monthText() const;
    QString year() const;

private:
    PeriodRule m_rule;
    forms::ComboBox* m_month;
    forms::ComboBox* m_year;
};

}  // namespace returns
