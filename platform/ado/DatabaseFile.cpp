#include "platform/ado/DatabaseFile.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/UntouchedReading.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ado::DatabaseFile {

namespace {

// A write-ahead log of SQLite lies beside the file (its magic number, in
// either byte order of its checksums).
bool logBeside(const QString& path)
{
    QFile log(path + QStringLiteral("-wal"));
    if (!log.open(QIODevice::ReadOnly))
        return false;
    const QByteArray magic = log.read(4);
    return magic == QByteArray("\x37\x7f\x06\x82", 4) || magic == QByteArray("\x37\x7f\x06\x83", 4);
}

}  // namespace

void checkBeforeOpen(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, path, file.errorString());
    const QByteArray head = file.read(32);
    if (head.isEmpty())
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileEmpty, path);
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return;
    if (head.mid(4, 15) == "Standard Jet DB" || head.mid(4, 15) == "Standard ACE DB")
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileOldFormat, path);
    // A log beside it says the file was a database: its first page was
    // overwritten, and the log may hold its newest records.
    if (logBeside(path))
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileDamaged, path,
                                 QStringLiteral("its first page holds no database header, and its log %1-wal lies "
                                                "beside it")
                                     .arg(path));
    raiseDatabaseFileRefusal(FailureMeaning::NotADatabaseFile, path);
}

bool isWritable(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::access(file.constData(), W_OK) == 0 && ::access(folder.constData(), W_OK) == 0;
}

namespace {

// Both side files a WAL database is read through are there.
bool sideFilesThere(const QString& path)
{
    return QFileInfo::exists(path + QStringLiteral("-shm")) && QFileInfo::exists(path + QStringLiteral("-wal"));
}

bool folderWritable(const QString& path)
{
    return ::access(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), W_OK) == 0;
}

}  // namespace

bool logUnreadableInPlace(const QString& path)
{
    return !sideFilesThere(path) && !folderWritable(path) && QFileInfo(path + QStringLiteral("-wal")).size() > 0;
}

QByteArray openName(const QString& path, bool readOnly)
{
    // A WAL database is read through its "-shm" and "-wal" files; where
    // they are missing and cannot be made, the file is read as it stands
    // (the last program to close it wrote everything back into it). A log
    // with records in it is never passed over: those records are not in
    // the file.
    if (!readOnly || sideFilesThere(path) || folderWritable(path))
        return QFile::encodeName(path);
    if (logUnreadableInPlace(path))
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseLogUnreadableHere, path);
    return QByteArray("file:") + QUrl::toPercentEncoding(path, "/") + QByteArray("?immutable=1");
}

namespace {

// SQLite's lock bytes (its unix VFS): in the database file the pending,
// reserved and shared bytes from 1 GiB on; in "-shm" the log's locks and
// the byte each connection with the file open holds a shared lock on.
constexpr off_t kFileLocks = 0x40000000;
constexpr off_t kFileLockBytes = 512;
constexpr off_t kShmLocks = 120;
constexpr off_t kShmLockBytes = 9;

// Whether another process holds a lock on those bytes of the file. Called
// in a child process only, which holds no lock a close could drop.
bool lockedElsewhere(const char* file, off_t start, off_t length)
{
    const int descriptor = ::open(file, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    struct flock query {};
    query.l_type = F_WRLCK;
    query.l_whence = SEEK_SET;
    query.l_start = start;
    query.l_len = length;
    return ::fcntl(descriptor, F_GETLK, &query) == 0 && query.l_type != F_UNLCK;
}

}  // namespace

bool heldOpen(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray shm = QFile::encodeName(path + QStringLiteral("-shm"));
    // This process closing a descriptor of the file would drop every lock
    // its own connections hold on it (POSIX locks go at the first close),
    // so a child process looks: it holds none, and sees this one's as
    // another process's. Where no child can be had, the file counts as held.
    const pid_t child = ::fork();
    if (child < 0)
        return true;
    if (child == 0)
        ::_exit(lockedElsewhere(file.constData(), kFileLocks, kFileLockBytes)
                        || lockedElsewhere(shm.constData(), kShmLocks, kShmLockBytes)
                    ? 1
                    : 0);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return true;
    }
    return !WIFEXITED(status) || WEXITSTATUS(status) != 0;
}

void checkIntact(sqlite3* db, const QString& path)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &statement, nullptr);
    QString result;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    if (rc != SQLITE_OK && rc != SQLITE_ROW)
        result = QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    if (result == QLatin1String("ok"))
        return;
    // The check's own finding, or a structure SQLite cannot make sense of;
    // any other failure (a lock, the disk) says nothing of the file.
    const int primary = rc & 0xFF;
    if (rc == SQLITE_ROW || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB)
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileDamaged, path, result);
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
        raiseEngineFailure({EngineFailure::LockTimeout, result, path, {}});
    raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, path, result);
}

namespace {

// Readings of a file that changed while it was read, before its refusal stands.
constexpr int kCheckAttempts = 3;

// What tells that the file or a side file of it changed: each one's inode,
// size and time of change.
std::vector<qint64> stateOf(const QString& path)
{
    std::vector<qint64> state;
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        struct stat info {};
        if (::stat(QFile::encodeName(path + suffix).constData(), &info) != 0) {
            state.push_back(-1);
            continue;
        }
        state.insert(state.end(), {qint64(info.st_ino), qint64(info.st_size), qint64(info.st_mtim.tv_sec),
                                   qint64(info.st_mtim.tv_nsec)});
    }
    return state;
}

void checkUntouchedOnce(const QString& path)
{
    UntouchedReading reading(path, UntouchedReading::IndexedLog::ReadInPlace);
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(reading.name().constData(), &db, reading.flags(), nullptr);
    // Closed before the reading ends, which removes a copy.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle(db, sqlite3_close);
    if (rc != SQLITE_OK)
        raiseDatabaseFileRefusal(FailureMeaning::DatabaseFileUnreadable, path,
                                 db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc)));
    sqlite3_busy_timeout(db, SharedDatabase::busyTimeout());
    checkIntact(db, path);
}

}  // namespace

void checkUntouched(const QString& path)
{
    // A program that opened the file while it was read as one nobody had
    // open may have written it meanwhile, and a copy made then be torn:
    // the file is checked again, now with that program's side files.
    for (int attempt = 1;; ++attempt) {
        const std::vector<qint64> before = stateOf(path);
        try {
            checkUntouchedOnce(path);
            return;
        } catch (const vb::Error&) {
            if (attempt == kCheckAttempts || stateOf(path) == before)
                throw;
        }
    }
}

}  // namespace ado::DatabaseFile
