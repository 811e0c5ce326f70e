#pragma once

#include "platform/reports/FontSetting.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace reports {

// Where a line of a text may end, from the kindest to the last resort.
enum class LineBreaks {
    // Only at a blank: Thai names and addresses are written with blanks
    // between their parts ("เลขที่ 175/1234 ซอยสุขุมวิท 101/1").
    Blanks,
    // At a blank where one is within reach (the line up to it fills half
    // its width), else between two words of a run of letters (Thai words
    // too), but never inside a run that holds a digit: "175/1234" and
    // "101/1" stay whole.
    Words,
    // Anywhere between two characters a reader counts (a consonant with
    // its marks is one).
    Anywhere,
};

// `text` broken into lines no wider than `width` millimetres in `font`,
// the first line `firstWidth` wide when that is given (>= 0). Line breaks
// in the text are kept. The lines keep their blanks (one for a line
// break), so joined they give the text. Empty when the breaks allowed
// cannot keep every line within its width (never for Anywhere).
std::optional<QStringList> breakLines(const FontSetting& font, double width, const QString& text,
                                      LineBreaks breaks, double firstWidth = -1);

}  // namespace reports
