/*
 * Keeps one stack of transaction levels for all connections on the database: the bottom level is
 * the engine's own transaction, those above it are savepoints. A level is pushed only after its
 * SQL has succeeded. Commit and rollback act only on the top level, and only for its owner.
 */
#include "platform/ado/SharedDatabase.h"

#include "platform/ado/ProviderError.h"

namespace ado {

namespace {

int gBusyTimeout = 3000;

}  // namespace

void SharedDatabase::setBusyTimeout(int milliseconds)
{
    gBusyTimeout = milliseconds;
}

int SharedDatabase::busyTimeout()
{
    return gBusyTimeout;
}

void SharedDatabase::exec(const QString& sql)
{
    Statement statement = prepare(sql);
    while (statement.step()) {
        // a row of a pragma's answer: not wanted
    }
}

int SharedDatabase::beginTransaction(const void* owner)
{
    const SavepointWords::Words* words = nullptr;
    if (m_levels.empty()) {
        beginEngineTransaction();
    } else {
        words = &m_levelWords.at(int(m_levels.size()));
        exec(words->begin);
    }
    m_levels.emplace_back(owner, words);
    // The depth counts this owner's levels alone: with A, B, A on the stack, A is told 2, not 3.
    int depth = 0;
    for (const auto& level : m_levels)
        depth += level.first == owner ? 1 : 0;
    return depth;
}

void SharedDatabase::endLevel(bool commit)
{
    const SavepointWords::Words* words = m_levels.back().second;
    if (!words) {
        if (commit)
            commitEngineTransaction();
        else
            rollbackEngineTransaction();
    } else {
        // Rolling back to a savepoint leaves it open, so the release follows in either case.
        if (!commit)
            exec(words->rollbackTo);
        exec(words->release);
    }
    // Popped last: if the engine's statement raises, the level stays on the stack.
    m_levels.pop_back();
}

void SharedDatabase::commitTransaction(const void* owner)
{
    if (m_levels.empty() || m_levels.back().first != owner)
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("There is no transaction of this connection to commit."));
    endLevel(true);
}

void SharedDatabase::rollbackTransaction(const void* owner)
{
    if (m_levels.empty() || m_levels.back().first != owner)
        raiseAdo(AdoErr::IllegalOperation,
                 QStringLiteral("There is no transaction of this connection to roll back."));
    endLevel(false);
}

void SharedDatabase::rollbackAllOf(const void* owner)
{
    // With B, A, B on the stack, rolling back A ends the upper two and leaves the lowest B. An
    // owner without levels ends none.
    size_t lowest = m_levels.size();
    for (size_t i = 0; i < m_levels.size(); ++i) {
        if (m_levels[i].first == owner) {
            lowest = i;
            break;
        }
    }
    while (m_levels.size() > lowest)
        endLevel(false);
}

}  // namespace ado
