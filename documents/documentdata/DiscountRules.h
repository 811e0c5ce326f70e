#pragma once

#include <QString>

#include <optional>

// How the discount amount, the discount percent and the VAT amount of a
// document answer one another while the user types: a discount is either an
// amount or a percent of the grand total, never both, and leaving a box
// works the totals out again. The window applies a step's texts in order
// (amount first) and then what it says to work out.
namespace discountrules {

enum class Box { Amount, Percent, Vat };

// What a step asks the window to work out once its texts are set.
enum class Recompute { Nothing, Totals, NetTotal };

struct Texts {
    QString amount;
    QString percent;
};

struct Step {
    std::optional<QString> amount;   // the discount amount box's new text
    std::optional<QString> percent;  // the discount percent box's new text
    Recompute recompute = Recompute::Nothing;

    bool operator==(const Step&) const = default;
};

// A box's text changed (by typing or by code). `typingAmount`: the change
// comes from a key typed into the amount box.
Step changed(Box box, const Texts& texts, bool typingAmount);

// A key was typed into a box: typing into the amount gives the discount as
// an amount, so the percent goes.
Step keyTyped(Box box);

// A box lost the focus.
Step left(Box box, const Texts& texts);

}  // namespace discountrules
