#include "platform/os/ReplacementFile.h"

#include "platform/os/WriteFailure.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

void ReplacementFile::raiseFor(int code, const QString& path)
{
    RaiseWriteFailure(code, path);
}

ReplacementFile::ReplacementFile(const QString& path, mode_t mode) : m_path(path)
{
    // The link's own folder: the name is replaced where it stands.
    const QFileInfo info(path);
    m_temporary = QFile::encodeName(info.absolutePath() + QLatin1Char('/') + QLatin1Char('.')
                                    + info.fileName() + QStringLiteral(".XXXXXX"));
    // mkstemp makes the file for its owner alone, whatever the mask.
    m_fd = ::mkstemp(m_temporary.data());
    if (m_fd < 0)
        raiseFor(errno, path);
    if (mode != OwnerOnly && ::fchmod(m_fd, mode) != 0) {
        const int code = errno;
        discard();
        raiseFor(code, path);
    }
}

ReplacementFile::~ReplacementFile()
{
    if (m_fd >= 0)
        discard();
}

void ReplacementFile::discard()
{
    ::close(m_fd);
    m_fd = -1;
    ::unlink(m_temporary.constData());
}

void ReplacementFile::write(const char* data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int code = written < 0 ? errno : ENOSPC;
            discard();
            raiseFor(code, m_path);
        }
        data += written;
        size -= written;
    }
}

void ReplacementFile::commit()
{
    // The blocks are on the disk before the name points at them: a full
    // disk that shows only now still leaves the old file as it was.
    int code = 0;
    if (::fsync(m_fd) != 0)
        code = errno;
    if (::close(m_fd) != 0 && code == 0)
        code = errno;
    m_fd = -1;
    if (code == 0 && std::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0)
        code = errno;
    if (code != 0) {
        ::unlink(m_temporary.constData());
        raiseFor(code, m_path);
    }
}

}  // namespace os
