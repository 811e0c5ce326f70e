#pragma once

#include <QString>

namespace twinlines {

// The refusal of a workplace typed into the SPS1-03/1 box `caption` that
// the printed form's cell `field` (a column of the form's first slot, as
// "lastcompanyname1") cannot hold whole at the smallest size the form's
// layout allows: empty when it prints whole, or when the program folder
// has no such layout to measure it by.
QString workplaceRefusal(const QString& field, const QString& caption, const QString& text);

}  // namespace twinlines
