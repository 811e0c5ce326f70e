#include "platform/ado/StatementCache.h"

#include "platform/ado/EngineStatement.h"

namespace ado {

StatementCache::~StatementCache()
{
    for (const Entry& entry : std::as_const(m_entries))
        delete entry.statement;
}

EngineStatement* StatementCache::lend(const QString& sql)
{
    const auto it = m_entries.find(sql);
    if (it == m_entries.end() || it->onLoan)
        return nullptr;
    it->onLoan = true;
    return it->statement;
}

template <class Pick>
void StatementCache::dropWhere(Pick drop)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!drop(*it)) {
            ++it;
            continue;
        }
        m_keys.remove(it->statement);
        if (!it->onLoan)
            delete it->statement;
        it = m_entries.erase(it);
    }
}

void StatementCache::keep(const QString& sql, EngineStatement* statement)
{
    if (m_entries.size() >= kLimit)
        dropWhere([](const Entry& entry) { return !entry.onLoan; });
    m_entries.insert(sql, Entry{statement, true});
    m_keys.insert(statement, sql);
}

void StatementCache::giveBack(EngineStatement* statement)
{
    const auto key = m_keys.constFind(statement);
    if (key == m_keys.constEnd()) {
        delete statement;
        return;
    }
    m_entries[*key].onLoan = false;
}

void StatementCache::clear()
{
    dropWhere([](const Entry&) { return true; });
}

}  // namespace ado
