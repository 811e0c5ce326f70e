#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// How far a document's discount may go: no document comes out below zero.
// A discount amount takes at most the grand total (nothing while the
// grand total is itself below zero), a percent at most 100; a net total
// of exactly zero, a document given free, is taken. Each refusal names the
// box by its caption and the largest discount the document takes.
namespace discountlimit {

// The largest discount amount a document of `grandTotal` takes.
Money largestAmount(Money grandTotal);

// The refusal of the discount amount typed in the box captioned `caption`
// ("ส่วนลด") against the grand total's text; empty when it is taken. A text
// that is no number is no discount to refuse here (the box's own rules
// turn it into "0").
QString amountRefusal(const QString& caption, const QString& amountText, const QString& grandTotalText);
// The refusal of the discount percent typed in the box captioned `caption`;
// empty when it is taken.
QString percentRefusal(const QString& caption, const QString& percentText);
// The refusal of a net total below zero, what lines alone can give.
QString netTotalRefusal(const QString& caption, const QString& netTotalText);

// The box a save's refusal names.
enum class Box { Percent, Amount, NetTotal };

struct Refusal {
    Box box;
    QString message;

    bool operator==(const Refusal&) const = default;
};

// The totals block as the boxes show it at the save.
struct Texts {
    QString grandTotal, discountPercent, discountAmount, netTotal;
};

// At the save: the percent, the amount, then the net total; the first
// refusal, or nothing when the document is at or above zero.
std::optional<Refusal> refusal(const QString& discountCaption, const QString& netTotalCaption, const Texts& texts);

}  // namespace discountlimit
