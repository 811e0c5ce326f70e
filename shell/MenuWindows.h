#pragma once

#include <QString>

// The windows that the main window's menus and toolbar open, by name
// ("frmCustomer"). Each is shown as a child of the main window, one
// instance of each: a window already open comes to the front without
// loading again.
//
// A window whose subsystem is not built yet has no opener, and the entries
// that open it are shown disabled. A subsystem switches its entries on by
// giving its windows their openers in MenuWindows.cpp (and adding its
// library to shell's CMakeLists.txt).
using WindowOpener = void (*)();

// The opener of a window; none while its subsystem is not built.
WindowOpener MenuWindowOpener(const QString& windowName);
