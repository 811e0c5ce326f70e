/*
 * Decides which toolbar buttons are on and lists them by position. ToolbarStateOf starts with all
 * of them off, turns on the set for the mode, and applies the window's switches last. The state is
 * kept per action, so positions asks RecordToolbar which action sits at each place.
 */
#include "core/record/ToolbarState.h"

#include "core/record/RecordToolbar.h"

#include <QStringList>

#include <initializer_list>

QString ToolbarState::positions() const
{
    QStringList on;
    for (int p = 1; p <= RecordToolbar::Count; ++p) {
        const std::optional<RecordAction> action = RecordToolbar::ActionAt(p);
        // Placeholders have no action and are left out, so their numbers never appear in the list.
        if (action && enabled(*action))
            on << QString::number(p);
    }
    return on.join(QLatin1Char(' '));
}

ToolbarState ToolbarStateOf(RecordMode mode, int records, bool read, const ToolbarSwitches& switches)
{
    using A = RecordAction;
    ToolbarState state;
    const auto enable = [&state](std::initializer_list<RecordAction> actions) {
        for (RecordAction a : actions)
            state.set(a, true);
    };
    // An unread recordset counts as having no records, whatever number was passed.
    const bool any = read && records > 0;
    switch (mode) {
    case RecordMode::Browse:
        if (any)
            enable({A::Add, A::Edit, A::Delete, A::Search, A::Print, A::Exit, A::FirstRecord, A::PreviousRecord,
                    A::NextRecord, A::LastRecord});
        else
            enable({A::Exit});
        // With no records, a new one can still be added once they were read.
        state.set(A::Add, read);
        break;
    case RecordMode::Adding:
    case RecordMode::Editing: enable({A::Cancel, A::Save}); break;
    case RecordMode::SearchCriteria: enable({A::Cancel, A::Search}); break;
    case RecordMode::SearchResults:
        enable({A::Cancel});
        // A search without matches leaves Cancel as the only way on.
        if (any)
            enable({A::Delete, A::Save, A::FirstRecord, A::PreviousRecord, A::NextRecord, A::LastRecord});
        break;
    }
    // The switches can only take buttons away: print set to true does not turn Print on while
    // adding.
    if (!switches.print)
        state.set(A::Print, false);
    if (!switches.add)
        state.set(A::Add, false);
    if (!switches.remove)
        state.set(A::Delete, false);
    if (!switches.search)
        state.set(A::Search, false);
    return state;
}
