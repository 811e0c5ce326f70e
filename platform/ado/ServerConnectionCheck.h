#pragma once

#include "platform/ado/RequiredTables.h"
#include "platform/ado/ServerConnect.h"
#include "platform/ado/ServerLink.h"

#include <QString>
#include <QStringList>

namespace ado {

// What a trial connection to a server database found.
struct ServerTrial {
    // Empty when it could connect, else the server's (or libpq's) error
    // text, with the password, should it appear, masked.
    QString failure;
    // Of the tables and columns asked for, those the database lacks
    // (missingServerTables).
    Shortfall missing;
};

// Tries a connection to the server with libpq, asks whether the database
// holds `requiredTables` with their columns, and closes it again. Only the
// catalogue is read: nothing is written into the database. `wait` may end
// the wait for the server early (connectToServer); the failure then says so.
ServerTrial tryServerConnection(const ServerParameters& parameters, const RequiredTables& requiredTables = {},
                                const ConnectWait& wait = {});

}  // namespace ado
