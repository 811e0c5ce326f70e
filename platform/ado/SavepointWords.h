#pragma once

#include <QString>

#include <deque>

namespace ado {

// The statements of the savepoints of one kind, by depth: "SAVEPOINT
// <prefix>N", "RELEASE <prefix>N" and "ROLLBACK TO <prefix>N". Savepoints
// end in the reverse order of their beginning, so a depth names one among
// those open; each depth's texts are made once and kept, and being the same
// strings every time they find their prepared statements in the cache at
// once. References stay valid while the object lives.
class SavepointWords {
public:
    struct Words {
        QString begin;
        QString release;
        QString rollbackTo;
    };

    explicit SavepointWords(QString prefix) : m_prefix(std::move(prefix)) {}

    // The statements of the savepoint at `depth` (from 1).
    const Words& at(int depth);

private:
    QString m_prefix;
    std::deque<Words> m_words;  // depth 1 first
};

}  // namespace ado
