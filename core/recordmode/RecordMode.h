#pragma once

// The mode of a record controller, as its toolbar actions set it (the
// buttons of each mode are decided by ToolbarStateOf, ToolbarState.h; the
// engine that owns the mode is RecordEngine):
//
//   Browse          buttons 1 2 3 5 6 8 10 11 14 15, boxes disabled; with
//                   no records (the empty table) Add and Exit only
//   Adding          a blank record; Cancel and Save; boxes enabled
//   Editing         Cancel and Save; boxes enabled but the key boxes
//   SearchCriteria  a blank record to type the criteria into; Cancel and
//                   Search; boxes enabled
//   SearchResults   the matching records; Delete, Cancel, Save and the
//                   moves (Cancel alone without a match); boxes enabled but
//                   the key boxes
enum class RecordMode {
    Browse,
    Adding,
    Editing,
    SearchCriteria,
    SearchResults,
};
