#pragma once

#include "core/recordmode/RecordMode.h"

#include <QString>
#include <QStringList>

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

}  // namespace returns
