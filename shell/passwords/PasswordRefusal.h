#pragma once

#include <QString>

// Why `password` cannot be given to a user made outside the program (the
// first administrator at set-up); "" when it can. The login box must be
// able to take it: not empty, every character of Thai code page 874, at
// most kPasswordMaxLength characters.
QString PasswordRefusal(const QString& password);
