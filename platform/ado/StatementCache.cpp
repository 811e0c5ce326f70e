/*
 * Lends out prepared statements by their SQL text and takes them back by pointer. A lend that
 * finds nothing free gives null; a statement passed to keep starts out on loan, and giveBack frees
 * its entry through m_keys. Dropping an entry also forgets its key, so a statement still on loan
 * is deleted on its return.
 */
#include "platform/ado/StatementCache.h"

#include "platform/ado/EngineStatement.h"

namespace ado {

StatementCache::~StatementCache()
{
    for (const auto& [sql, entry] : m_entries)
        delete entry.statement;
}

StatementCache::Entry* StatementCache::recentEntry(const QString& sql) const
{
    // Equal address and size mean equal text: each slot's copy keeps its storage alive, so no
    // other string can take that address.
    for (const Recent& r : m_recent) {
        if (r.entry && r.sql.constData() == sql.constData() && r.sql.size() == sql.size())
            return r.entry;
    }
    return nullptr;
}

EngineStatement* StatementCache::lend(const QString& sql)
{
    Entry* entry = recentEntry(sql);
    if (!entry) {
        const auto it = m_entries.find(sql);
        if (it == m_entries.end())
            return nullptr;
        entry = &it->second;
        // Remembered by the caller's text, which shares its storage from
        // here on when the caller keeps it.
        m_recent[m_nextRecent] = Recent{sql, entry};
        m_nextRecent = (m_nextRecent + 1) % m_recent.size();
    }
    if (entry->onLoan)
        return nullptr;
    entry->onLoan = true;
    return entry->statement;
}

template <class Pick>
void StatementCache::dropWhere(Pick drop)
{
    // The slots point into m_entries, so they are emptied before any entry goes.
    m_recent.fill(Recent{});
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
    // With 200 entries, 150 of them free, 50 stay and the new one makes 51.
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
