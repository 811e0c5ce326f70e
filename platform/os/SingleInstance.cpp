#include "platform/os/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>

#include <unistd.h>

namespace os {

SingleInstance::SingleInstance(const QString& programFolder)
{
    // One lock per user and installation, kept outside the program folder
    // so a read-only installation works too.
    const QString base = QDir::tempPath();
    const QByteArray key =
        QCryptographicHash::hash(QDir::cleanPath(programFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_lockPath = base + QStringLiteral("/kestrova-") + QString::number(::getuid()) + QLatin1Char('-')
        + QString::fromLatin1(key) + QStringLiteral(".lock");
    m_lock = std::make_unique<QLockFile>(m_lockPath);
    m_lock->setStaleLockTime(0);  // a lock of a crashed run is stale once its process is gone
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::acquire()
{
    if (m_lock->isLocked())
        return true;
    return m_lock->tryLock(0);
}

bool SingleInstance::held() const
{
    return m_lock->isLocked();
}

}  // namespace os
