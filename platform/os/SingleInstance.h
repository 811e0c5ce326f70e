#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace os {

// Holds a lock for as long as this run lives, so a second start of the same
// installation can tell that one is already running. The lock is taken
// before anything else happens, so the second start touches no database.
// It lives in a folder only this user can write (the session's run-time
// folder, or a 0700 folder of the program's own), so another local user
// cannot keep the program from starting by taking the lock first.
class SingleInstance {
public:
    // The lock of the installation in `programFolder`.
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();

    // True when this run holds the lock; false when another live run does.
    // Also true, holding nothing, when no private folder could be had.
    bool acquire();
    bool held() const;
    // Empty when no private folder could be had.
    QString lockPath() const { return m_lockPath; }

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace os
