#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace returns {

// Why a return's save is refused: a message code of the catalogue, or a
// message of its own; the tab page and the box it concerns (-1: none).
struct SaveRefusal {
    QString code;
    QString message;
    int page = 0;
    int box = -1;

    bool operator==(const SaveRefusal&) const = default;
};

// What the save checks read of a return: its boxes' texts, its option
// buttons, and how many of its lines are ticked.
struct ReturnEntry {
    std::function<QString(int box)> text;
    std::function<bool(int box)> option;
    int ticked = 0;
};

// One check of a return's save; nothing when the return passes it.
using SaveRule = std::function<std::optional<SaveRefusal>(const ReturnEntry&)>;

// The first refusal of the rules, in their order; nothing when all pass.
std::optional<SaveRefusal> FirstRefusal(const std::vector<SaveRule>& rules, const ReturnEntry& entry);

// The common rules of the returns.
namespace saverules {

// The box must hold text.
SaveRule Filled(int box, const QString& code, int page = 0);
// The box holds an amount (else `notAmount`); empty, it refuses `empty`.
// The amount is zero or more, else a message naming the box by `name`.
SaveRule Amount(int box, const QString& name, const QString& empty, const QString& notAmount, int page = 0);
// The box, when it holds a number, holds zero or more, else a message
// naming the box by `name` (an empty box or one that is no number is left
// to other rules).
SaveRule NotNegative(int box, const QString& name, int page = 0);
// An additional filing's number: required when `option` is set (else
// `missing`); when given, a whole number (else `notNumber`).
SaveRule FilingNumber(int box, int option, const QString& missing, const QString& notNumber, int page = 0);
// The box holds a date or nothing; `name` is the box's name in the message.
SaveRule DateOrEmpty(int box, const QString& name, int page = 0);
// At least one line is ticked.
SaveRule Ticked(const QString& message, int page = 0);

}  // namespace saverules

}  // namespace returns
