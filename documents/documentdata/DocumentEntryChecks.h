#pragma once

#include "core/values/Money.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What the save of a document or of a one-step sale refuses in its header
// boxes, what the line entry refuses in its figure boxes, and the messages
// that name the box refused.
namespace docentry {

// The VAT rate box: a number from 0 to 100 ("7", "7.5", " 10 "); "abc",
// "7%", "-1" and "150" are none. An empty box passes only while no VAT is
// charged.
bool isVatRate(const QString& text, bool vatCharged);

// The refusal of the date box captioned `caption` ("วันที่ออกใบแจ้งหนี้").
QString notADate(const QString& caption);
// The refusal of the VAT rate box.
QString notAVatRate();

// The refusal of the first of the totals (caption, text) whose text is
// wider than the 20 characters its column stores, naming the largest
// figure the column holds (the smallest for a negative one); nothing when
// all fit.
std::optional<QString> totalsRefusal(const std::vector<std::pair<QString, QString>>& totals);

// A line's quantity or unit price as typed, against the column of the line
// table that stores it in its grid form ("#,##0.00", at most 20
// characters): from smallestLineFigure() to largestLineFigure().
enum class LineFigure {
    Fits,
    NotANumber,     // "abc", "1.2.3", "-", an empty box
    AboveLargest,   // a number larger, also one beyond what an amount holds
    BelowSmallest,  // a negative number smaller, also one beyond what an amount holds
};
LineFigure lineFigure(const QString& text);
// 9,999,999,999,999.99 and -999,999,999,999.99.
Money largestLineFigure();
Money smallestLineFigure();

// The quantity and unit price typed for a line, judged against what the
// document holds: each a number, each in its column, their amount in its
// column, and the document's totals with that amount (`totalsTake`: false
// when one of them would overflow or not fit its column). A refusal names
// the box at fault and the largest figure (the smallest, going below) that
// can be entered there with everything else as it is: one that is taken
// when typed. The amount is quantity times unit price as the grid shows
// them (docamounts::lineAmount).
struct LineVerdict {
    enum class Box { Quantity, UnitPrice };
    std::optional<Money> amount;  // the line is taken
    QString refusal;              // else why not
    Box box = Box::Quantity;      // and the box the focus goes to
};
LineVerdict judgeLine(const QString& quantity, const QString& unitPrice,
                      const std::function<bool(const Money& amount)>& totalsTake);

}  // namespace docentry
