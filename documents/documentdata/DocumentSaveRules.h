#pragma once

#include "documents/documentdata/DocumentMembers.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

// The checks of a document's save, in their order, each giving its refusal
// without a window: at least one line, the kind's filled boxes (buyer name,
// buyer address), the buyer's tax id where the kind checks it, the date, the
// VAT rate, the discount and the net total against zero, and the totals'
// widths.
namespace docsave {

// Where a refusal sends the user.
enum class Focus { None, Box, LineName };

struct Refusal {
    QString code;     // a message code of the catalogue, or empty
    QString message;  // shown when there is no code
    int tab = -1;     // the tab shown; -1 leaves it
    Focus focus = Focus::None;
    int box = -1;     // Focus::Box

    bool operator==(const Refusal&) const = default;
};

enum class Check {
    Lines,        // at least one line
    Name,         // the kind's buyer-name check
    Address,      // the kind's buyer-address check
    BuyerTaxId,   // digits only and 13 of them, or empty
    Date,         // a date of the calendar (an empty required one is the controller's)
    VatRate,      // a percentage, or empty while no VAT is charged
    BelowZero,    // a discount the document takes, and a net total not below zero
    TotalWidths,  // each total as wide as its column at most
};

// What the checks read of the window.
struct Input {
    int lineCount = 0;                      // the lines in the grid
    std::function<QString(int)> text;       // what entry box `box` holds
    bool vatCharged = false;                // the VAT check box is ticked
    // The captions of the grand total, the discount, the VAT and the net
    // total, as the user sees them; a refusal of a width, of the discount or
    // of the net total names one.
    std::array<QString, 4> totalCaptions;
};

// What the checks found: the first refusal, and the date as it is stored
// once the date check has passed (the window shows it so).
struct Verdict {
    std::optional<Refusal> refusal;
    std::optional<QString> storedDate;
};

// The kind's checks, in the order the user is told of them.
std::vector<Check> checksOf(const DocumentMembers& members);

// One check's refusal, or nothing when it passes.
std::optional<Refusal> refusalOf(Check check, const DocumentMembers& members, const Input& input);

// The kind's checks run in order up to the first refusal.
Verdict run(const DocumentMembers& members, const Input& input);

}  // namespace docsave
