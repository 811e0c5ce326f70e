#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace os {

namespace {

// A folder only this user can reach: a folder itself (no link to one),
// owned by this user, with no access for group or others. Another user can
// then neither plant a lock file in it nor replace the one kept there.
bool isPrivateFolder(const QString& path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Makes the folder with mode 0700 unless it is there; true when what is
// there afterwards is private.
bool makePrivateFolder(const QString& path)
{
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isPrivateFolder(path);
}

// Where this user's locks live: the session's run-time folder; else a
// folder of our own in the temporary folder; else, when someone else took
// that name first, one in the user's cache. Empty when none is private.
QString lockFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString own = QDir::tempPath() + QStringLiteral("/kestrova-") + QString::number(::geteuid());
    if (makePrivateFolder(own))
        return own;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!cache.isEmpty() && QDir().mkpath(cache)) {
        const QString locks = cache + QStringLiteral("/kestrova-locks");
        if (makePrivateFolder(locks))
            return locks;
    }
    return {};
}

}  // namespace

SingleInstance::SingleInstance(const QString& programFolder)
{
    // One lock per user and installation, kept outside the program folder
    // so a read-only installation works too.
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return;
    m_lockPath = folder + QStringLiteral("/kestrova-") + QString::fromLatin1(key) + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0);  // a lock of a crashed run is stale once its process is gone
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    // No private folder at all: a lock anyone could take guards nothing, so
    // the run goes on without one.
    if (!m_lock)
        return true;
    if (m_lock->isLocked())
        return true;
    return m_lock->tryLock(0);
}

bool SingleInstance::held() const
{
    return m_lock && m_lock->isLocked();
}

}  // namespace os
