#pragma once

#include "platform/reports/FontSetting.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace reports {

// How a text may be fitted to its box, as its layout allows.
struct FitRule {
    // The smallest fraction of its size a text shrinks to (as 0.7); none:
    // it keeps its size.
    std::optional<double> floor;
    // The size in points no text shrinks below, whatever its floor (a text
    // set smaller keeps its size).
    std::optional<double> smallestSize;
    // The narrowest share of its natural width a text is condensed to (as
    // 0.6), its height kept; none: it keeps its width.
    std::optional<double> narrowest;

    bool any() const { return floor || narrowest; }
};

// How a text is set in its box: the size it prints at, how much it is
// condensed, the lines it is broken into, and whether it still does not fit.
struct FittedText {
    QString text;         // as given, or its lines joined by "\n" when broken here
    double size = 0;      // points
    double stretch = 1;   // the share of its natural width it is drawn at
    bool broken = false;  // broken into lines here: drawn without wrapping again
    bool cut = false;     // does not fit: its last line is cut at the box's side, its start kept
    bool tooTall = false;  // the cut is for want of lines (else for want of width)
    double needed = 0;    // when cut: the width (one line) or the height (its lines) it needs, in mm
    double height = 0;    // when broken: the height of its lines, in mm
};

// The size of `font` at which `text`, wider than `width` millimetres,
// just fits it on one line.
double sizeForWidth(const FontSetting& font, const QString& text, double width);

// Sets `text` in a box `box` millimetres large. Without a rule a text
// keeps its font's size and width: on one line, or broken into the lines
// the box holds when `wrap`. Under a rule a text too wide is set, of the
// ways the rule allows, in the first that fits (see LayoutFormat.md, "Too
// wide"): condensed at its size down to 80 % of its width (or the rule's
// narrowest, when that is wider), then smaller at that width down to its
// floor, then condensed on down to the narrowest; on one line first as
// long as it keeps 80 % of its width, else on the lines its box has room
// for, each line ending at a blank before one ends inside a word. Only a
// text that fits in none of these ways is cut: at the smallest size and
// narrowest width allowed, in as many lines as the box holds, the rest of
// the text carried on the last one.
FittedText fitText(const FontSetting& font, const QString& text, const QSizeF& box, bool wrap, const FitRule& rule);

// Sets `text` on the `lines` lines of a form's box `width` millimetres
// wide, the first line starting `indent` millimetres in: at the font's
// size and width when it fits them, else in the first of the ways
// fitText tries. Always broken: the lines joined by "\n", at most `lines`
// of them. Only a text that fits them in none of these ways is cut: at
// the smallest size and narrowest width allowed, the rest of the text
// carried on the last line; `needed` is that line's width.
FittedText fitOnLines(const FontSetting& font, const QString& text, double width, int lines, double indent,
                      const FitRule& rule);

// Sets `text` in a table's cell `width` millimetres wide whose height holds
// one line at the font's size or `lines` lines at the rule's smallest size:
// on one line while it keeps 80 % of its width (condensed at its size, then
// smaller, as fitText), else broken at the smallest size into at most
// `lines` lines, condensed down to the narrowest. A text kept on one line
// is not broken; one that fits neither way is cut as fitOnLines cuts it.
FittedText fitInCell(const FontSetting& font, const QString& text, double width, int lines, const FitRule& rule);

}  // namespace reports
