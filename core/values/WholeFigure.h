#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// A figure read from a box as it is typed: only a text that is a figure
// from end to end gives one. Blanks around, a leading sign, digits with
// thousands separators between groups of three ("1,200.50"), one point
// and its decimals. An empty text, a lone sign, letters after the digits
// ("12abc"), a second point ("1.2.3") or separators out of place
// ("12,3,4") give none: what a window works out while a box is typed
// into (a tax, a total) is never worked from part of the text, and shows
// nothing until the text is a figure again.
std::optional<Money> WholeFigure(const QString& text);
// A rate or other factor by the same rules.
std::optional<vb::Currency> WholeFactor(const QString& text);
