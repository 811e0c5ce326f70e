#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// What a return's surcharge box adds to its tax in the grand total the
// window shows, the one rule of every return with a surcharge box (PND1,
// PND1K, PND2, PND2K, PND3, PND53, PND54): its amount; 0 for a box emptied
// (blanks alone count as empty), so that the grand total shown is the tax
// alone at once; nothing for a text that is no amount, the grand total then
// keeping what it shows until the text is mended. Save keeps its own rule
// for the box: it still asks for a figure there.
std::optional<Money> SurchargeOfShownTotal(const QString& text);
