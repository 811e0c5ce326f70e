#pragma once

#include "app/serversetup/SetupError.h"

// Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP: a dropped ssh session or
// a closed terminal) while the set-up runs: in place of ending the program
// at once, which would leave behind what it made (the database, the role
// and the set-up user's membership in it on the server; the copy of a
// database file in the temporary folder), requested() turns true and the
// wake descriptor readable: a wait on the server gives its statement up
// (ServerConnection) and a password prompt stops waiting, so the set-up
// fails the way any other failure does and removes what it made.
// Installed for the lifetime of the outermost object (a run makes one
// before it asks or makes anything; the set-up steps make their own, which
// share it); the earlier handlers come back after it.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // A signal came since the outermost object was made.
    static bool requested();
    // Raises Interrupted when one did.
    static void throwIfRequested();
    // A descriptor that turns readable when a signal comes, for a wait
    // (poll) that a signal is to end; -1 while no object is installed.
    static int wakeDescriptor();
};

// A signal stopped the set-up before it made or changed anything.
class Interrupted : public SetupError {
public:
    Interrupted() : SetupError(QStringLiteral("Interrupted before anything was made or changed.")) {}
};
