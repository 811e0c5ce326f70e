#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace os {

// Holds a lock for as long as this run lives, so a second start of the same
// installation can tell that one is already running. The lock is taken
// before anything else happens, so the second start touches no database.
class SingleInstance {
public:
    // The lock of the installation in `programFolder`.
    explicit SingleInstance(const QString& programFolder);
    ~SingleInstance();

    // True when this run holds the lock; false when another live run does.
    bool acquire();
    bool held() const;
    QString lockPath() const { return m_lockPath; }

private:
    QString m_lockPath;
    std::unique_ptr<QLockFile> m_lock;
};

}  // namespace os
