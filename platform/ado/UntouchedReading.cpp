#include "platform/ado/UntouchedReading.h"

#include "platform/ado/DatabaseFile.h"
#include "platform/ado/ProviderError.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

namespace ado {

namespace {

// The file as an SQLite URI, with the given parameters.
QByteArray uriOf(const QString& path, const char* parameters)
{
    return QByteArray("file:") + QUrl::toPercentEncoding(path, "/") + QByteArray("?") + parameters;
}

}  // namespace

UntouchedReading::UntouchedReading(const QString& path, IndexedLog indexedLog) : m_path(path)
{
    if (DatabaseFile::heldOpen(path)) {
        // Both side files are the program's already; nothing is made.
        m_name = QFile::encodeName(path);
        return;
    }
    QStringList logs;
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        if (QFileInfo(path + suffix).size() > 0)
            logs << suffix;
    }
    if (logs.isEmpty()) {
        // The file alone holds every record (the program's end writes its
        // log back and leaves it empty). Read as one that nothing changes,
        // SQLite neither reads nor writes its side files, nor makes any.
        m_name = uriOf(path, "immutable=1");
    } else if (logs == QStringList{QStringLiteral("-wal")} && indexedLog == IndexedLog::ReadInPlace
               && QFileInfo::exists(path + QStringLiteral("-shm"))) {
        // An index opened read-only that no program holds SQLite does not
        // trust: it reads the log itself, into its own memory.
        m_name = uriOf(path, "mode=ro&readonly_shm=1");
    } else {
        // SQLite would make or write the log's index beside the file, or
        // undo a journal's change in it.
        m_name = QFile::encodeName(copyWithLogs(logs));
    }
}

UntouchedReading::~UntouchedReading() = default;

int UntouchedReading::flags() const
{
    return (m_copy ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI;
}

QString UntouchedReading::copyWithLogs(const QStringList& logs)
{
    // The copy is read without its "-shm", which SQLite makes again from
    // the log in a folder of our own.
    m_copy = std::make_unique<QTemporaryDir>();
    const QString copy = m_copy->filePath(QStringLiteral("database"));
    for (const QString& suffix : QStringList{QString()} + logs) {
        if (!m_copy->isValid() || !QFile::copy(m_path + suffix, copy + suffix)) {
            m_copy.reset();
            raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileNotCopied, m_path,
                                     m_path + logs.join(QStringLiteral(" and ") + m_path));
        }
    }
    return copy;
}

QString UntouchedReading::removeCopy()
{
    if (!m_copy || !m_copy->isValid()) {
        m_copy.reset();
        return QString();
    }
    const QString folder = m_copy->path();
    const bool removed = m_copy->remove();
    m_copy.reset();
    if (removed)
        return QStringLiteral("The copy of %1 made in %2 to read it was removed.").arg(m_path, folder);
    return QStringLiteral("The copy of %1 made in %2 to read it could not be removed: remove that folder by hand.")
        .arg(m_path, folder);
}

}  // namespace ado
