#pragma once

#include "platform/ado/ServerLink.h"

#include <QString>

namespace ado {

// Tries a connection to the server with libpq and closes it again: empty
// when it could connect, else the server's (or libpq's) error text, with
// the password, should it appear, masked.
QString testServerConnection(const ServerParameters& parameters);

}  // namespace ado
