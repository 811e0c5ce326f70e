#pragma once

#include <QString>

#include <functional>
#include <optional>

// Where and as whom the set-up connects. An empty part is left to libpq,
// so its defaults and environment apply (PGHOST, PGPORT, PGUSER,
// PGPASSWORD, ~/.pgpass; a folder as host is a Unix socket's).
struct ServerAddress {
    QString host;
    QString port;
    QString user;
    // The database connected to first, where databases and roles are made.
    QString maintenanceDatabase = QStringLiteral("postgres");
    // The password, once known; asked for through askPassword when the
    // server wants one and none is known.
    std::optional<QString> password;
    // The root certificate the server's is checked against; when one is
    // named, TLS is required whatever the host (verify-ca for this
    // machine, verify-full for another), as for an installation's link.
    QString rootCertificate;
    std::function<QString()> askPassword;

    // Whether every host named (here or by PGHOST) is this machine: none
    // (libpq's own socket), a socket folder, localhost, 127.0.0.1 or ::1;
    // and neither PGHOSTADDR (another address) nor PGSERVICE (a service
    // file's host) may point elsewhere. Another machine is reached only
    // over TLS with its certificate checked (sslmode=verify-full) and
    // SCRAM with channel binding; the environment cannot weaken that.
    bool isThisMachine() const;
    // libpq's sslmode for the connection: verify-full for another machine;
    // for this machine verify-ca when a root certificate is named, else
    // empty (libpq's default, or the environment's, applies).
    QString sslMode() const;
};
