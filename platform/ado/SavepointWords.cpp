/*
 * Makes savepoint statements on first use, filling in any shallower depths too; appending to a
 * deque leaves references to earlier entries valid.
 */
#include "platform/ado/SavepointWords.h"

namespace ado {

const SavepointWords::Words& SavepointWords::at(int depth)
{
    while (int(m_words.size()) < depth) {
        const QString name = m_prefix + QString::number(m_words.size() + 1);
        m_words.push_back({QStringLiteral("SAVEPOINT ") + name, QStringLiteral("RELEASE ") + name,
                           QStringLiteral("ROLLBACK TO ") + name});
    }
    return m_words[size_t(depth - 1)];
}

}  // namespace ado
