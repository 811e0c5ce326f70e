#pragma once

#include <functional>

class QObject;

namespace forms {

// Whether the program is waiting on the database server: true from the
// first moment a wait reports itself until the last wait under way ended.
// What would run the program's own code in between (a timer's tick) waits
// for the end, so no handler runs inside a half-done save.
bool serverWaitUnderWay();

// Runs `step` from the event loop once no server wait is under way (on the
// next pass of the loop when none is now). Dropped when `context` is
// deleted first.
void afterServerWait(QObject* context, std::function<void()> step);

// Marks the start and end of the waits; the watch of the forms layer calls it.
void setServerWaitUnderWay(bool underWay);

}  // namespace forms
