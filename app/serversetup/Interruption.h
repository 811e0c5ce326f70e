#pragma once

struct pg_conn;
struct pg_cancel;

// Ctrl-C (SIGINT), SIGTERM and a hang-up (SIGHUP: a dropped ssh session or
// a closed terminal) while the set-up makes a new database: in place of
// ending the program at once, which would leave the database, the role and
// the set-up user's membership in it behind, the statement running on the
// watched connection is cancelled and requested() turns true, so the set-up
// fails the way any other failure does and removes what it made. Installed
// for the lifetime of one object; the earlier handlers come back after it.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // The connection whose running statement a signal cancels; none (the
    // default) while the set-up removes what it made, so that a second
    // signal does not stop the removal.
    void watch(pg_conn* connection);

    // A signal came since this object was made.
    static bool requested();
};
