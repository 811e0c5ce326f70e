#pragma once

#include <QString>

namespace os {

// Overwrites with zero bytes, in this process's own argument memory (what
// the process list and /proc/<pid>/cmdline show to every local user), each
// argument after the program's name that reads exactly `word`. The program's
// own copies of its arguments read those words as empty afterwards. True
// when one was found, so the caller knows the word had been visible.
bool HideArgument(const QString& word);

}  // namespace os
