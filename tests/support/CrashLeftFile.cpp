/*
 * Puts SQLite files into damaged states for tests and compares a folder's files before and after.
 * One function writes through SQLite and closes without a checkpoint; the two that zero a page
 * write raw bytes through QFile, with no SQLite connection of their own open at that moment.
 * Set-up that cannot be done throws std::runtime_error, so a test does not go on with an undamaged
 * file. FilesBeside and SameFiles work as a pair: take one snapshot before the step under test and
 * one after it.
 */
#include "CrashLeftFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <sqlite3.h>

#include <stdexcept>

namespace testsupport {

namespace {

void exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // Copied before sqlite3_free so that the throw below leaks nothing; message stays null when
    // the statements succeed.
    const std::string text = message ? message : "";
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        throw std::runtime_error(sql.toStdString() + ": " + text);
}

QString namesOf(const std::map<QString, QByteArray>& files)
{
    QStringList names;
    for (const auto& [name, bytes] : files)
        names << QStringLiteral("%1 (%2 bytes)").arg(name).arg(bytes.size());
    return names.join(QStringLiteral(", "));
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at)
{
    // The bytes 00 00 10 00 give 4096. The caller makes sure that four bytes exist from `at`.
    quint32 value = 0;
    for (qsizetype i = at; i < at + 4; ++i)
        value = (value << 8) | quint8(bytes.at(i));
    return value;
}

// The pages the log holds a version of: each frame's header (24 bytes,
// the page's number first) after the log's own (32 bytes, the page size at
// byte 8).
QSet<int> pagesInLog(const QString& path)
{
    QFile log(path + QStringLiteral("-wal"));
    QSet<int> pages;
    // Without a log no page counts as logged, so ZeroATablePage may pick any root page.
    if (!log.open(QIODevice::ReadOnly))
        return pages;
    const QByteArray bytes = log.readAll();
    if (bytes.size() < 32)
        return pages;
    const qsizetype pageSize = bigEndian(bytes, 8);
    // With 4096-byte pages the frames start at 32, 4152, 8272 and so on; a last frame cut short is
    // left out.
    for (qsizetype frame = 32; frame + 24 + pageSize <= bytes.size(); frame += 24 + pageSize)
        pages.insert(int(bigEndian(bytes, frame)));
    return pages;
}

}  // namespace

void LeaveInLogAsACrash(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path.toStdString());
    }
    try {
        exec(db, QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"));
        exec(db, sql);
        // The end writes nothing back and leaves both side files, as a crash would.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    // A missing log also has size 0, so this catches both no log and an empty one.
    if (QFileInfo(path + QStringLiteral("-wal")).size() == 0 || !QFileInfo::exists(path + QStringLiteral("-shm")))
        throw std::runtime_error("no log with records beside " + path.toStdString());
}

int ZeroATablePage(const QString& path)
{
    // Read as a file that nothing changes: nothing is made beside it.
    const QByteArray name = QByteArray("file:") + QUrl::toPercentEncoding(path, "/") + "?immutable=1";
    sqlite3* db = nullptr;
    sqlite3_open_v2(name.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    sqlite3_stmt* statement = nullptr;
    // Views and triggers have no root page of their own, so the condition drops them.
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE rootpage > 1 ORDER BY rowid", -1, &statement,
                       nullptr);
    const QSet<int> logged = pagesInLog(path);
    // Stays 0 when the catalogue cannot be read or the log holds each root page; the check before
    // the write then throws.
    int page = 0;
    while (page == 0 && sqlite3_step(statement) == SQLITE_ROW) {
        if (!logged.contains(sqlite3_column_int(statement, 0)))
            page = sqlite3_column_int(statement, 0);
    }
    sqlite3_stmt* sizeStatement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &sizeStatement, nullptr);
    const qint64 pageSize = sqlite3_step(sizeStatement) == SQLITE_ROW ? sqlite3_column_int64(sizeStatement, 0) : 0;
    sqlite3_finalize(sizeStatement);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    QFile file(path);
    // Pages count from 1: page 3 of 4096 bytes starts at byte 8192.
    if (page == 0 || pageSize == 0 || !file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * pageSize)
        || file.write(QByteArray(pageSize, '\0')) != pageSize)
        throw std::runtime_error("no page of a table to overwrite in " + path.toStdString());
    return page;
}

void ZeroTheFirstPage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        throw std::runtime_error("cannot open " + path.toStdString());
    // The page size is the header's big-endian 16 bits at 16; 1 stands for 65536.
    const QByteArray header = file.read(18);
    // The bytes 10 00 give 4096. A file shorter than 18 bytes gives 0, which is refused below.
    const int stated = header.size() == 18 ? (quint8(header[16]) << 8 | quint8(header[17])) : 0;
    const qint64 pageSize = stated == 1 ? 65536 : stated;
    if (pageSize == 0 || !file.seek(0) || file.write(QByteArray(pageSize, '\0')) != pageSize)
        throw std::runtime_error("no first page to overwrite in " + path.toStdString());
}

std::map<QString, QByteArray> FilesBeside(const QString& path)
{
    const QFileInfo info(path);
    std::map<QString, QByteArray> files;
    const QDir folder = info.absoluteDir();
    for (const QString& name :
         folder.entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System)) {
        QFile file(folder.filePath(name));
        // An unreadable file keeps its entry, so it still counts in the comparison.
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

::testing::AssertionResult SameFiles(const std::map<QString, QByteArray>& before,
                                     const std::map<QString, QByteArray>& after)
{
    if (before == after)
        return ::testing::AssertionSuccess();
    // Files of equal size but different bytes show the same in both lists.
    return ::testing::AssertionFailure() << "before: " << namesOf(before).toStdString()
                                         << "\nafter: " << namesOf(after).toStdString();
}

}  // namespace testsupport
