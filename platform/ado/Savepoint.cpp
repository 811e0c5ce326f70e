#include "platform/ado/Savepoint.h"

#include "platform/ado/SharedDatabase.h"

namespace ado {

namespace {

// The savepoints of this thread that are open: groups end in the reverse
// order of their beginning, so a group's depth names it uniquely among the
// open ones, and the few names there are keep their statements prepared.
thread_local int tOpenGroups = 0;

}  // namespace

Savepoint::Savepoint(SharedDatabase& db) : m_db(db)
{
    if (!db.inEngineTransaction()) {
        m_db.beginEngineTransaction();
    } else {
        m_name = QStringLiteral("ado_group_%1").arg(tOpenGroups + 1);
        m_db.savepoint(m_name);
        ++tOpenGroups;
    }
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    if (!m_name.isEmpty())
        --tOpenGroups;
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
    if (m_name.isEmpty()) {
        m_db.commitEngineTransaction();
    } else {
        m_db.releaseSavepoint(m_name);
        --tOpenGroups;
    }
    m_open = false;
}

}  // namespace ado
