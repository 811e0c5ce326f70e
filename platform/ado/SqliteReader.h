#pragma once

#include <QByteArray>

#include <functional>

struct sqlite3;

namespace ado {

// A second handle on a database file, for the rows of a large read still
// coming in (a window's record source): they are read in a read
// transaction of this handle's, so that they and their count stand as the
// file stood at the open whatever the program's own handle writes
// meanwhile (the WAL journal lets both go on at once), and the program's
// handle is never held by them. It holds one read at a time: a new read
// takes it over once the rows of the one before are all read. Opened at
// the first read that wants it, with the dialect's functions; when it
// cannot be opened, reads stay on the program's handle.
class SqliteReader {
public:
    // How much of the file both handles read through a memory map: a scan
    // of a year's invoices reads tens of megabytes, and a read call a page
    // costs far more than the page on a virtual machine.
    static constexpr qint64 kMappedBytes = 1024ll * 1024 * 1024;

    // `openName` as sqlite3_open_v2 takes it with SQLITE_OPEN_URI.
    explicit SqliteReader(QByteArray openName) : m_openName(std::move(openName)) {}
    ~SqliteReader();
    SqliteReader(const SqliteReader&) = delete;
    SqliteReader& operator=(const SqliteReader&) = delete;

    // The handle free for a new read, outside any transaction: the rows of
    // a read holding it are read first. Null when it cannot be had.
    sqlite3* take();
    // Until release, the handle is a read's: `finish` reads its rest.
    void hold(std::function<void()> finish) { m_finish = std::move(finish); }
    void release() { m_finish = nullptr; }
    bool holding() const { return bool(m_finish); }
    // Reads the rest of a read holding the handle, if any.
    void finish();

private:
    bool open();

    QByteArray m_openName;
    sqlite3* m_db = nullptr;
    bool m_refused = false;
    std::function<void()> m_finish;
};

}  // namespace ado
