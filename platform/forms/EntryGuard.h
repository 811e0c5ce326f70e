#pragma once

#include "platform/forms/EntryPoint.h"
#include "platform/vb/Error.h"

#include <QString>

#include <functional>

namespace forms {

// The one place an error thrown by our code stops when Qt called us: a
// button's click, a menu item, a timer tick, a key, a window's close. Every
// connect lambda and Qt event override of the forms layer and the report
// viewer runs its work through guardEntry:
//
//     QObject::connect(button, &QPushButton::clicked, button,
//                      [this] { guardEntry({*this, "Click"}, [this] { Click(); }); });
//
// What the handler throws (a vb::Error, a std::exception, anything else as
// an unknown error) goes to the error sink, and Qt gets its call back as if
// the handler had returned: no exception crosses Qt's event loop, and the
// window stays usable.
//
// Only the outermost entry catches. An event raised while a handler runs
// (code that moves the focus, closes a window, sets a list's row) is part
// of that handler: its error travels back to the code that raised it, as a
// call would, and is shown once where Qt first called in. Entries that come
// from an event loop run by the handler (a modal window, a message box,
// DoEvents) are outermost again: their errors are shown there, and the
// dialog stays usable.
void guardEntry(const EntryPoint& where, const std::function<void()>& handler);

// Told of every error that reached an entry guard, after the handler was
// left. Installed once at start-up; the program's sink shows a message box.
using ErrorSink = std::function<void(const QString& where, const vb::Error& error)>;

// Installs the sink; an empty one writes the errors to standard error.
void setErrorSink(ErrorSink sink);

// The base of what is thrown on purpose and is no error: the guard lets it
// pass (the program's end, which tests throw in place of ending the
// process, so it reaches the test that asked for it).
struct PassesEntryGuard {};

// While alive, the events that are delivered come from an event loop of
// their own (a scripted modal window that plays the user, a forced
// repaint): a handler they call is an outermost entry again.
class NestedEventLoop {
public:
    NestedEventLoop();
    ~NestedEventLoop();
    NestedEventLoop(const NestedEventLoop&) = delete;
    NestedEventLoop& operator=(const NestedEventLoop&) = delete;
};

}  // namespace forms
