#include "platform/ado/StatementCache.h"

#include "platform/ado/EngineStatement.h"

namespace ado {

StatementCache::~StatementCache()
{
    for (const auto& [sql, entry] : m_entries)
        delete entry.statement;
}

EngineStatement* StatementCache::lend(const QString& sql)
{
    const auto it = m_entries.find(sql);
    if (it == m_entries.end() || it->second.onLoan)
        return nullptr;
    it->second.onLoan = true;
    return it->second.statement;
}

template <class Pick>
void StatementCache::dropWhere(Pick drop)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!drop(it->second)) {
            ++it;
            continue;
        }
        m_keys.remove(it->second.statement);
        if (!it->second.onLoan)
            delete it->second.statement;
        it = m_entries.erase(it);
    }
}

void StatementCache::keep(const QString& sql, EngineStatement* statement)
{
    if (m_entries.size() >= size_t(kLimit))
        dropWhere([](const Entry& entry) { return !entry.onLoan; });
    Entry& entry = m_entries.emplace(sql, Entry{statement, true}).first->second;
    m_keys.insert(statement, &entry);
}

void StatementCache::giveBack(EngineStatement* statement)
{
    const auto key = m_keys.constFind(statement);
    if (key == m_keys.constEnd()) {
        delete statement;
        return;
    }
    (*key)->onLoan = false;
}

void StatementCache::clear()
{
    dropWhere([](const Entry&) { return true; });
}

}  // namespace ado
