#pragma once

#include "core/values/Money.h"

#include <QString>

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

// The first of the totals (caption, text) whose text is wider than the 20
// characters its column stores; nothing when all fit.
std::optional<QString> tooWideTotal(const std::vector<std::pair<QString, QString>>& totals);
// The refusal of the total captioned `caption`.
QString totalTooWide(const QString& caption);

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
// The refusal of the line's box captioned `caption` ("ราคาต่อหน่วย") whose
// figure is AboveLargest or BelowSmallest, naming the bound it passed.
QString lineFigureTooLarge(const QString& caption, LineFigure figure);

}  // namespace docentry
