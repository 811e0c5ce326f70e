#pragma once

#include <QString>

class QWidget;

namespace forms {

// A short note just below a box, where the user is looking, for a few
// seconds: what the box did not take and why. No dialog, no focus taken,
// and typing goes on while it shows; the next note replaces it. It goes
// once its box takes no more typing: disabled (a record's Cancel), made
// read-only, or hidden with its window.
namespace boxnote {

void show(QWidget& box, const QString& text);
// The note shown now; empty when none shows.
QString shown();
void hide();

}  // namespace boxnote

}  // namespace forms
