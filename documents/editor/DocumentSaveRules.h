#pragma once

#include "documents/editor/DocumentMembers.h"

#include <QString>

#include <functional>
#include <optional>

// The first checks of a document's save, in their order, each giving its
// refusal without a window: at least one line, the kind's filled boxes
// (buyer name, buyer address), the buyer's tax id where the kind checks it.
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

// `lineCount`: the lines in the grid; `text(box)`: what entry box `box` holds.
std::optional<Refusal> firstRefusal(const DocumentMembers& members, int lineCount,
                                    const std::function<QString(int)>& text);

}  // namespace docsave
