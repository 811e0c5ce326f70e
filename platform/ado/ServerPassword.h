#pragma once

#include <QString>

namespace ado {

// The password of the database server, kept in the current user's settings
// store (application "Kestrova", section "data", key "serverpassword"),
// whose file only its owner may read. It is never written to the data-link
// file, a log or a message: it goes into libpq's connection parameters only.
QString savedServerPassword();
void saveServerPassword(const QString& password);

}  // namespace ado
