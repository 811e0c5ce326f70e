#pragma once

#include <QString>

namespace os {

// The result of handing a file or address to the desktop, numbered as the
// Windows shell numbers its answers: above 32 means it was opened.
namespace ShellResult {
constexpr int Opened = 42;
constexpr int FileNotFound = 2;
constexpr int PathNotFound = 3;
constexpr int AccessDenied = 5;
constexpr int NoAssociation = 31;
}  // namespace ShellResult

// Opens a file with the program the desktop associates with it, or an
// address ("https://...") in the browser. Never shows anything itself.
int OpenWithDesktop(const QString& fileOrAddress);

}  // namespace os
