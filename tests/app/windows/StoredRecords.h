#pragma once

// A record stored in each record window of the main window's menus with
// every box a user types into holding a value, as an office's records do
// once they have been in use: the walks that edit a stored record open it.

namespace menuwindows {

// Each record window of MenuWindowRows (a row that adds or edits a record),
// in the rows' order, opened as its menu entry opens it: a record
// added (or the one record edited) as the row types it, the options ticked
// that open the count boxes (an additional filing, computer media, the
// attachments, the funds), a small count in each count box and a plausible
// value in every other box left empty (a figure in a figure box, a date, a
// tax id, a phone number, a text), then saved. A placeholder a window
// shows ("---") is kept. A record that cannot be stored fails, naming what
// the window said.
void StoreFullRecords();

}  // namespace menuwindows
