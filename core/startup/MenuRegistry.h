#pragma once

#include "platform/forms/FormRegistry.h"

#include <QString>

#include <functional>

// The openers of the windows that the main window's menus and toolbar open,
// by window name ("frmCustomer"). Each subsystem registers its own windows
// from one function of its folder, called by the program before the main
// window is made; a window nobody registered has no opener, and the
// entries that open it are shown disabled.
using WindowOpener = std::function<void()>;

// Gives a window its opener; a later one for the same name replaces it.
void RegisterMenuWindow(const QString& windowName, WindowOpener open);

// The opener of a window; none while no subsystem registered it.
WindowOpener MenuWindowOpener(const QString& windowName);

// Registers the window's one instance as a child of the main window, shown
// without waiting: a window already open comes to the front without
// loading again.
template <class T>
void RegisterMenuChild(const QString& windowName)
{
    RegisterMenuWindow(windowName, [] { forms::Default<T>().Show(); });
}
