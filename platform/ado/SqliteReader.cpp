#include "platform/ado/SqliteReader.h"

#include "platform/ado/JetDialect.h"
#include "platform/ado/SharedDatabase.h"

#include <sqlite3.h>

namespace ado {

SqliteReader::~SqliteReader()
{
    // A read still holding it is given up with the handle; its statement,
    // finalized after, keeps the handle until then.
    m_finish = nullptr;
    sqlite3_close_v2(m_db);
}

void SqliteReader::finish()
{
    if (!m_finish)
        return;
    // Taken out first: the read ends its hold itself as it reads its last row.
    const std::function<void()> finish = std::move(m_finish);
    m_finish = nullptr;
    finish();
}

bool SqliteReader::open()
{
    // Opened for writing as the program's handle is, so that it shares the
    // log's index as that one does; it only ever reads.
    const int rc = sqlite3_open_v2(m_openName.constData(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK
        || sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(m_db, QByteArray("PRAGMA mmap_size=" + QByteArray::number(kMappedBytes)).constData(), nullptr,
                        nullptr, nullptr)
            != SQLITE_OK) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(m_db, SharedDatabase::busyTimeout());
    sqlite3_extended_result_codes(m_db, 1);
    jet::registerFunctions(m_db);
    return true;
}

sqlite3* SqliteReader::take()
{
    finish();
    if (m_db && sqlite3_get_autocommit(m_db))
        return m_db;
    // Left in a transaction by a read that failed to end it: made anew.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    if (m_refused)
        return nullptr;
    if (open())
        return m_db;
    m_refused = true;
    return nullptr;
}

}  // namespace ado
