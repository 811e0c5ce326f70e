#pragma once

// The actions of the record toolbar: one for each button that carries a
// key (the three placeholders carry none). The key texts live with the
// buttons (RecordToolbar::Key); code names an action by this enum, so a
// misspelt action does not compile.
enum class RecordAction {
    Add,
    Edit,
    Delete,
    Cancel,
    Search,
    Print,
    Save,
    Exit,
    FirstRecord,
    PreviousRecord,
    NextRecord,
    LastRecord,
};
