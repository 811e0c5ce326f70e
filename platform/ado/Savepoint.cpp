#include "platform/ado/Savepoint.h"

#include "platform/ado/SharedDatabase.h"

namespace ado {

Savepoint::Savepoint(SharedDatabase& db) : m_db(db)
{
    static int counter = 0;
    if (!db.inEngineTransaction()) {
        m_db.beginEngineTransaction();
    } else {
        m_name = QStringLiteral("ado_group_%1").arg(++counter);
        m_db.savepoint(m_name);
    }
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    // A failing rollback cannot be raised from a destructor; it fails only
    // when the engine has already ended the transaction itself.
    try {
        if (m_name.isEmpty()) {
            if (m_db.inEngineTransaction())
                m_db.rollbackEngineTransaction();
        } else {
            m_db.rollbackToSavepoint(m_name);
            m_db.releaseSavepoint(m_name);
        }
    } catch (...) {
    }
}

void Savepoint::release()
{
    if (m_name.isEmpty())
        m_db.commitEngineTransaction();
    else
        m_db.releaseSavepoint(m_name);
    m_open = false;
}

}  // namespace ado
