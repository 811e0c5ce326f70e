#pragma once

// The run's temporary files and its private PostgreSQL instance go however
// the program ends: at main's end (the guard's destructor), at exit(), at
// an uncaught exception (std::terminate), and at a signal that ends it
// (Ctrl+C, SIGTERM, SIGHUP, a crash). The guard makes one folder for the
// run under the temporary folder and points TMPDIR at it, so that every
// database and file of the run, and the instance's cluster, lie in it; the
// cleanup stops the instance (tools/pg-test-instance stop) and removes the
// folder. A run killed with SIGKILL leaves them, as nothing can run then.
#include <QString>

namespace bench {

class RunCleanup {
public:
    // Before anything is made in the temporary folder (the application
    // object included); one guard per program.
    RunCleanup();
    ~RunCleanup();
    RunCleanup(const RunCleanup&) = delete;
    RunCleanup& operator=(const RunCleanup&) = delete;

    // The folder a private instance of the run is started at.
    static QString serverFolder();
    // Stops the instance and removes the run's folder, once; safe in a
    // signal handler (nothing but vfork, execve and waitpid).
    static void clean() noexcept;
};

}  // namespace bench
