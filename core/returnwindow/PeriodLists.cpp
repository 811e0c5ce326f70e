/*
 * Fills, shows and reads a window's month and year combos. The combos belong to the window and are
 * held as plain pointers; a null one is skipped by the fillers and reads as 0 or an empty text.
 * Filling comes before show and select, since both look for entries already in the lists.
 */
#include "core/returnwindow/PeriodLists.h"

#include "platform/forms/ComboBox.h"

namespace returns {

PeriodLists::PeriodLists(PeriodRule rule, forms::ComboBox* month, forms::ComboBox* year)
    : m_rule(rule), m_month(month), m_year(year)
{
}

// Entries are appended, so filling again without clear doubles them.
void PeriodLists::fill(int first, int last)
{
    if (m_month) {
        for (const QString& name : MonthNames())
            m_month->AddItem(name);
    }
    if (m_year) {
        for (const QString& year : YearTexts(first, last))
            m_year->AddItem(year);
    }
}

void PeriodLists::fillAround(int thisYear)
{
    // The rule's years are offsets: with -5 and 1, a thisYear of 2567 lists 2562 to 2568.
    fill(thisYear + m_rule.firstYear, thisYear + m_rule.lastYear);
}

void PeriodLists::clear()
{
    if (m_month)
        m_month->Clear();
    if (m_year)
        m_year->Clear();
}

void PeriodLists::show(const QString& month, const QString& year)
{
    if (m_month) {
        bool ok = false;
        const int m = month.trimmed().toInt(&ok);
        // " 3 " picks index 2; "0", "13" and a text that is no number pick nothing. The ListCount
        // test covers a list not yet filled.
        if (ok && m >= 1 && m <= 12 && m <= m_month->ListCount())
            m_month->setListIndex(m - 1);
    }
    if (m_year) {
        QStringList years;
        for (int i = 0; i < m_year->ListCount(); ++i)
            years << m_year->List(i);
        // The place is worked out from the entries as they stand. A year to be inserted is added
        // before it is selected, so the index then points at the new entry; a negative index
        // leaves the pick unchanged.
        const YearPlace place = PlaceOfYear(years, year, m_rule.keepsStoredYear);
        if (place.insert)
            m_year->AddItem(year, place.index);
        if (place.index >= 0)
            m_year->setListIndex(place.index);
    }
}

void PeriodLists::select(const QString& monthName, const QString& year)
{
    // The text must match exactly, and the first match wins. A name not in the list leaves the
    // pick as it was.
    if (m_month && !monthName.isEmpty()) {
        for (int i = 0; i < m_month->ListCount(); ++i) {
            if (m_month->List(i) == monthName) {
                m_month->setListIndex(i);
                break;
            }
        }
    }
    if (m_year && !year.isEmpty()) {
        for (int i = 0; i < m_year->ListCount(); ++i) {
            if (m_year->List(i) == year) {
                m_year->setListIndex(i);
                break;
            }
        }
    }
}

int PeriodLists::month() const
{
    // ListIndex is -1 with nothing picked, so the sum gives 0, the same answer as for an absent
    // list.
    return m_month ? m_month->ListIndex() + 1 : 0;
}

QString PeriodLists::monthText() const
{
    return m_month ? m_month->Text() : QString();
}

QString PeriodLists::year() const
{
    return m_year ? m_year->Text() : QString();
}

}  // namespace returns
