#pragma once

#include "platform/ado/ServerLink.h"

#include <QString>
#include <QStringList>

namespace ado {

// What a trial connection to a server database found.
struct ServerTrial {
    // Empty when it could connect, else the server's (or libpq's) error
    // text, with the password, should it appear, masked.
    QString failure;
    // Of the tables asked for, those the database lacks (missingServerTables).
    QStringList missingTables;
};

// Tries a connection to the server with libpq, asks whether the database
// holds `requiredTables`, and closes it again. Only the catalogue is read:
// nothing is written into the database.
ServerTrial tryServerConnection(const ServerParameters& parameters, const QStringList& requiredTables = {});

}  // namespace ado
