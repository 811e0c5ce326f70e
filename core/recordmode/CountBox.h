#pragma once

// A box of a record that holds a count or a sequence number kept as text
// (an additional filing's number, a count of sheets or disks, a
// certificate's order in its return): it takes digits alone, up to
// `largest`, the most the printed form's box holds whole. A window
// family's table of boxes states its own; the record window makes its
// boxes so (DataEntryForm::countBoxes).
struct CountBox {
    int box = -1;
    int largest = 0;
};
