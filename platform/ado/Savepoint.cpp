#include "platform/ado/Savepoint.h"

#include "platform/ado/SharedDatabase.h"

namespace ado {

namespace {

// The savepoints of this thread that are open: groups end in the reverse
// order of their beginning, so a group's depth names it uniquely among the
// open ones, and the few names there are keep their statements prepared.
thread_local int tOpenGroups = 0;
thread_local SavepointWords tGroupWords(QStringLiteral("ado_group_"));

}  // namespace

Savepoint::Savepoint(SharedDatabase& db) : m_db(db)
{
    if (!db.inEngineTransaction()) {
        m_db.beginEngineTransaction();
    } else {
        const SavepointWords::Words& words = tGroupWords.at(tOpenGroups + 1);
        m_db.exec(words.begin);
        m_words = &words;
        ++tOpenGroups;
    }
}

Savepoint::~Savepoint()
{
    if (!m_open)
        return;
    if (m_words)
        --tOpenGroups;
    // A failing rollback cannot be raised from a destructor; it fails only
    // when the engine has already ended the transaction itself.
    try {
        if (!m_words) {
            if (m_db.inEngineTransaction())
                m_db.rollbackEngineTransaction();
        } else {
            m_db.exec(m_words->rollbackTo);
            m_db.exec(m_words->release);
        }
    } catch (...) {
    }
}

void Savepoint::release()
{
    if (!m_words) {
        m_db.commitEngineTransaction();
    } else {
        m_db.exec(m_words->release);
        --tOpenGroups;
    }
    m_open = false;
}

}  // namespace ado
