#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <unordered_map>

namespace ado {

class EngineStatement;

// The prepared statements of one database, by their text, each lent to
// one Statement at a time and given back after its use. A statement whose
// text is on loan is prepared again for a second user and used once. At
// most kLimit are kept: past it, those not on loan are dropped.
class StatementCache {
public:
    static constexpr int kLimit = 200;

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache();

    // The cached statement of `sql`, now on loan; null when there is none
    // or it is on loan already.
    EngineStatement* lend(const QString& sql);
    // True when a statement of `sql` is cached (free or on loan).
    bool holds(const QString& sql) const { return m_entries.count(sql) != 0; }
    // Keeps a statement just prepared for `sql`, lent at once; there must be
    // none cached for that text.
    void keep(const QString& sql, EngineStatement* statement);
    // A statement back after its use: free again when cached, else deleted.
    void giveBack(EngineStatement* statement);
    // Forgets every statement (the structure changed): those not on loan
    // are deleted now, those on loan when they come back.
    void clear();

private:
    struct Entry {
        EngineStatement* statement = nullptr;
        bool onLoan = false;
    };
    // Drops the entries `drop` picks, deleting their statements.
    template <class Pick>
    void dropWhere(Pick drop);

    // The entry of a text lent lately, found by the text's storage: a
    // caller that keeps its statement's text finds it without hashing it.
    Entry* recentEntry(const QString& sql) const;

    // By text; an entry stays where it is until it is dropped, so that a
    // statement coming back finds its entry without hashing its text again.
    std::unordered_map<QString, Entry> m_entries;
    QHash<EngineStatement*, Entry*> m_keys;
    struct Recent {
        QString sql;  // the entry's own key, holding its storage
        Entry* entry = nullptr;
    };
    std::array<Recent, 8> m_recent;  // emptied whenever an entry is dropped
    size_t m_nextRecent = 0;
};

}  // namespace ado
