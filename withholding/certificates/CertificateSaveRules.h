#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The certificate's save checks that read only what the boxes hold, each
// giving its refusal without a window: the catalogue's message code or a
// message of its own, the tab to show and the box to put the focus in.
namespace certificate {

struct SaveRefusal {
    QString code;     // a message code of the catalogue, or empty
    QString message;  // the message shown when there is no code
    int tab = -1;     // the tab to show first; -1 leaves it
    int box = -1;     // the box that takes the focus; -1 none

    bool operator==(const SaveRefusal&) const = default;
};

// The text of entry box `box`.
using BoxText = std::function<QString(int box)>;
using SaveRule = std::function<std::optional<SaveRefusal>(const BoxText&)>;

// The book and the number: present, and whole numbers the record order can
// read (11032 empty, 11033 no such number).
std::optional<SaveRefusal> KeyRefusal(const BoxText& text);
// A rate that is a number outside 0 to 100, on the tab of its row.
std::optional<SaveRefusal> RateRangeRefusal(const BoxText& text);
// The payer's tax id, which the returns file by.
std::optional<SaveRefusal> PayerRefusal(const BoxText& text);
// The payee, by the name chosen in the payee list.
SaveRule PayeeRule(const QString& chosenPayee);

// The first refusal of `rules` in their order; none when every rule passes.
std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const BoxText& text);

}  // namespace certificate
