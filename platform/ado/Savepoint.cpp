#include "platform/ado/Savepoint.h"

#include "platform/ado/SharedDatabase.h"

#include <sqlite3.h>

namespace ado {

Savepoint::Savepoint(SharedDatabase& db) : m_db(db)
{
    static int counter = 0;
    if (sqlite3_get_autocommit(db.handle())) {
        m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
    } else {
        m_name = QStringLiteral("ado_group_%1").arg(++counter);
        m_db.exec(QStringLiteral("SAVEPOINT ") + m_name);
    }
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // A failing rollback cannot be raised from a destructor; it fails only
    // when SQLite has already ended the transaction itself.
    try {
        if (m_name.isEmpty()) {
            if (!sqlite3_get_autocommit(m_db.handle()))
                m_db.exec(QStringLiteral("ROLLBACK"));
        } else {
            m_db.exec(QStringLiteral("ROLLBACK TO ") + m_name);
            m_db.exec(QStringLiteral("RELEASE ") + m_name);
        }
    } catch (...) {
    }
}

void Savepoint::release()
{
    if (m_name.isEmpty())
        m_db.exec(QStringLiteral("COMMIT"));
    else
        m_db.exec(QStringLiteral("RELEASE ") + m_name);
    m_open = false;
}

}  // namespace ado
