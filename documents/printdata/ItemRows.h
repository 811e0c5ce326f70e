#pragma once

namespace reports {
class Report;
}

// The item rows of a document's layout (its details section "ItemRows"):
// the item's name in "txtItemName", wrapping in its column so its row grows;
// a description under the name in "txtItemDescription", smaller and
// indented, taking the rows its lines need and none when there is none.
// A name that takes more than one line carries its description in its own
// box, on the line after its last, so the two never overlap. The print
// data's description keeps its leading line break; it is dropped here.
void ShowItemRows(reports::Report& report);
