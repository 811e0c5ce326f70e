#pragma once

#include "core/record/RecordAction.h"
#include "core/recordmode/RecordMode.h"

#include <QString>

// Buttons a window keeps off whatever the mode: a window without printing,
// a window that keeps one record (no Add, Delete or Search), a record that
// must not be deleted. On by default.
struct ToolbarSwitches {
    bool print = true;
    bool add = true;
    bool remove = true;
    bool search = true;
};

// The enabled buttons of the record toolbar, by action.
class ToolbarState {
public:
    bool enabled(RecordAction action) const { return (m_bits & bit(action)) != 0; }
    void set(RecordAction action, bool on) { m_bits = on ? (m_bits | bit(action)) : (m_bits & ~bit(action)); }
    // The positions of the enabled buttons, "1 2 3 5 6 8 10 11 14 15".
    QString positions() const;
    bool operator==(const ToolbarState&) const = default;

private:
    static unsigned bit(RecordAction action) { return 1u << unsigned(action); }
    unsigned m_bits = 0;
};

// The toolbar of a record controller in `mode` over `records` records (in
// the results of a search, the matches), as RecordMode states it; `read`
// false when the records could not be read at all (then Exit alone). The
// window's switches take their buttons off in every mode. The one place
// the toolbar's state is decided.
ToolbarState ToolbarStateOf(RecordMode mode, int records, bool read, const ToolbarSwitches& switches);
