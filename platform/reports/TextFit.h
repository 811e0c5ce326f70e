#pragma once

#include "platform/reports/FontSetting.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace reports {

// How a text is set in its box: the size it prints at, the lines it is
// broken into, and whether it still does not fit.
struct FittedText {
    QString text;         // as given, or its lines joined by "\n" when broken here
    double size = 0;      // points
    bool broken = false;  // broken into lines here: drawn without wrapping again
    bool cut = false;     // does not fit: its last line is cut at the box's side, its start kept
    bool tooTall = false;  // the cut is for want of lines (else for want of width)
    double needed = 0;    // when cut: the width (one line) or the height (its lines) it needs, in mm
};

// The size of `font` at which `text`, wider than `width` millimetres,
// just fits it on one line.
double sizeForWidth(const FontSetting& font, const QString& text, double width);

// Sets `text` in a box `box` millimetres large. Without a floor a text
// keeps its font's size: on one line, or wrapped by the painter when
// `wrap`. With a floor (a fraction of the size, as 0.7), a text too wide
// shrinks until it fits on one line, down to the floor; failing that it
// is broken into the lines the box has room for, at the largest size
// from the full one down to the floor, and never below `smallestSize`
// points when it is given (a text set smaller keeps its size). Only a text that fits in none of
// these ways is cut: at the smallest size allowed, in as many lines as
// the box holds, the rest of the text carried on the last one.
FittedText fitText(const FontSetting& font, const QString& text, const QSizeF& box, bool wrap,
                   std::optional<double> floor, std::optional<double> smallestSize = {});

// Sets `text` on the `lines` lines of a form's box `width` millimetres
// wide, the first line starting `indent` millimetres in: at the font's
// size when it fits them, else at the largest size down to the floor
// (never below `smallestSize` points). Always broken: the lines joined by
// "\n", at most `lines` of them. Only a text that fits them at none of
// these sizes is cut: at the smallest size allowed, the rest of the text
// carried on the last line; `needed` is that line's width.
FittedText fitOnLines(const FontSetting& font, const QString& text, double width, int lines, double indent,
                      std::optional<double> floor, std::optional<double> smallestSize = {});

}  // namespace reports
