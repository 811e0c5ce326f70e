#pragma once

#include "app/serversetup/ServerAddress.h"
#include "app/serversetup/ServerConnection.h"

#include <QString>

#include <functional>
#include <memory>

// A new database on the server with a new login role of the program's that
// owns it, filled in one transaction. CREATE DATABASE cannot be part of a
// transaction, so when anything fails after it the database and the role
// made here are dropped again: either everything is there or nothing is.
class NewServerDatabase {
public:
    struct Names {
        QString database;
        QString role;
        QString rolePassword;
    };

    NewServerDatabase(ServerAddress address, Names names);

    // Refuses a database or role that exists, before anything is made;
    // makes the role and the database, then runs `fill` inside one
    // transaction on the new database over a login as the new role (so that
    // it owns everything made and nothing runs with the maintenance user's
    // rights), and commits. A maintenance user that is no superuser is made
    // a member of the role for the while and gives that up at the end.
    // Ctrl-C, SIGTERM or a hang-up meanwhile counts as a failure.
    // Returns the maintenance user's name when it is no superuser: it keeps
    // CREATEROLE, without which it could not have made the role, and that
    // right lets it grant itself the role again (on PostgreSQL 15 any role
    // that is no superuser) and read the database; it is to be removed, or
    // lose the right, once the set-up is done. Returns "" for a superuser.
    // Raises SetupError saying what failed and that nothing was left behind
    // (or what could not be removed, and the statements that remove it).
    // No statement waits on the server beyond its deadline
    // (ServerConnection::deadlines()); one given up on, at a signal or at
    // its deadline, closes its connection, and what was made is removed
    // over a new one, within a short time-out.
    QString create(const std::function<void(ServerConnection&)>& fill);

private:
    // What a run may have made on the server so far; the set-up user's
    // membership in the role goes with the role.
    struct Made {
        bool role = false;
        bool database = false;
    };

    // The connection to the maintenance database; a connection refused
    // raises a SetupError naming the database to be made.
    std::unique_ptr<ServerConnection> connectForMaintenance();
    // Why the run failed after making something, and what became of it.
    QString failureAfterMaking(const std::exception& e, std::unique_ptr<ServerConnection>& maintenance,
                               const Made& made);
    // Drops what create() made, over `maintenance` or, when that was
    // closed, a new connection; "" when that worked, else what is left and
    // the statements that remove it.
    QString removeMade(std::unique_ptr<ServerConnection>& maintenance, const Made& made);

    ServerAddress m_address;
    Names m_names;
};
