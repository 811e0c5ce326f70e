#pragma once

#include <QString>

namespace ado {

// The password of the database server, kept in the current user's settings
// store (application "Kestrova", section "data", key "serverpassword"),
// whose file only its owner may read. It is never written to the data-link
// file, a log or a message: it goes into libpq's connection parameters only.
// One password per user: every installation of the user shares it.
QString savedServerPassword();
// False when the store's file could not be written.
bool saveServerPassword(const QString& password);
// The store's file, for messages.
QString serverPasswordStore();

}  // namespace ado
