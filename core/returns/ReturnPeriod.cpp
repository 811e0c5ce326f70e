/*
 * Decides what a pick in the period lists sets off in a given record mode, and makes the texts and
 * positions those lists need. The functions keep no state: the window's rule and mode come in as
 * arguments, and the caller acts on the answer.
 */
#include "core/returns/ReturnPeriod.h"

#include "core/text/ThaiDate.h"

namespace returns {

bool PickReloads(PeriodReload reload, RecordMode mode)
{
    // There is no default case, so a compiler can warn of an enumerator left out; the return after
    // the switch covers values outside the enum.
    switch (reload) {
    case PeriodReload::UnlessSearching:
        return mode != RecordMode::SearchCriteria;
    case PeriodReload::WhileAddingOrEditing:
        return mode == RecordMode::Adding || mode == RecordMode::Editing || mode == RecordMode::SearchResults;
    case PeriodReload::Never:
        return false;
    }
    return false;
}

bool PickCopies(PeriodCopy copy, RecordMode mode)
{
    switch (copy) {
    case PeriodCopy::AtToolbar:
        return false;
    case PeriodCopy::OnPick:
        return true;
    case PeriodCopy::OnPickUnlessBrowsing:
        return mode != RecordMode::Browse;
    }
    return false;
}

QStringList MonthNames()
{
    QStringList names;
    // GetThaiMonthName is given the month as two digits, "01" to "12".
    for (int m = 1; m <= 12; ++m)
        names << GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    return names;
}

QStringList YearTexts(int first, int last)
{
    QStringList years;
    // Both ends are included; a `first` above `last` gives an empty list.
    for (int y = first; y <= last; ++y)
        years << QString::number(y);
    return years;
}

YearPlace PlaceOfYear(const QStringList& years, const QString& stored, bool keepsStoredYear)
{
    if (stored.isEmpty())
        return {};
    const int at = years.indexOf(stored);
    if (at >= 0)
        return {at, false};
    if (!keepsStoredYear)
        return {};
    // The first year not below the stored one marks the place, which relies on ascending order:
    // 2565 in 2563, 2564, 2566 gives index 2, and a year above them all gives the list's size, an
    // append.
    int place = 0;
    while (place < years.size() && years[place].toInt() < stored.toInt())
        ++place;
    return {place, true};
}

}  // namespace returns
