#pragma once

#include "core/record/RecordMode.h"

#include <QString>
#include <QStringList>

namespace forms {
class ComboBox;
}

namespace returns {

// Which period a window's record is for.
enum class PeriodKind {
    MonthAndYear,  // a month list and a year list
    YearOnly,      // a year list
    None,          // no period lists
};

// When a pick in the period lists reloads what the window lists for the
// period.
enum class PeriodReload {
    UnlessSearching,       // always, except while search criteria are typed
    WhileAddingOrEditing,  // only while a record is added, edited or found
    Never,
};

// When a pick in the period lists reaches the record's month and year
// boxes.
enum class PeriodCopy {
    AtToolbar,             // only when a toolbar action copies them
    OnPick,                // at once
    OnPickUnlessBrowsing,  // at once, except while records are browsed
};

// How a window's period lists behave: its kind, the year list's range
// (years counted from this year), what a pick reloads and copies, and
// whether a stored year the list lacks joins the list when shown.
struct PeriodRule {
    PeriodKind kind = PeriodKind::MonthAndYear;
    int firstYear = -4;
    int lastYear = 7;
    PeriodReload reload = PeriodReload::UnlessSearching;
    PeriodCopy copy = PeriodCopy::AtToolbar;
    bool keepsStoredYear = false;
};

// A pick in the period lists in this mode reloads the window's lines.
bool PickReloads(PeriodReload reload, RecordMode mode);
// A pick in the period lists in this mode is copied into the boxes.
bool PickCopies(PeriodCopy copy, RecordMode mode);

// The Thai month names, January first.
QStringList MonthNames();
// The years `first` to `last` as texts, ascending.
QStringList YearTexts(int first, int last);

// Where a stored year stands in an ascending year list: at `index`, and
// whether it must first be inserted there (`insert`). A stored year that
// is no number stands nowhere (`index` -1).
struct YearPlace {
    int index = -1;
    bool insert = false;
};
YearPlace PlaceOfYear(const QStringList& years, const QString& stored, bool keepsStoredYear);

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
