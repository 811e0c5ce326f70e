#pragma once

#include "platform/ado/JetSchemaFacts.h"

#include <QDeadlineTimer>
#include <QSet>
#include <QString>

#include <chrono>

namespace ado {

class SharedDatabase;

// A server database's NOT NULL columns and single-column primary keys, for
// the translator: read from the catalogue in one query at the first
// question, and kept until forget() (the program ran DDL, the connection
// was made anew, a statement found a table changed by another program) or
// for a while at most, so that a table another program made anew without
// a NOT NULL it had is soon seen as it is now. The tables are those a
// statement's names reach: the visible ones of the search path.
class PostgresSchemaFacts final : public JetSchemaFacts {
public:
    explicit PostgresSchemaFacts(SharedDatabase& db) : PostgresSchemaFacts(db, std::chrono::seconds(30)) {}

    // Facts older than `lifetime` are read again: a new stamp, so that
    // translations made with them are made again.
    explicit PostgresSchemaFacts(SharedDatabase& db, std::chrono::milliseconds lifetime);

    quint64 stamp() override;
    bool notNull(const QString& table, const QString& column) override;
    bool soleKey(const QString& table, const QString& column) override;

    // What was read is read again at the next question, under a new stamp.
    void forget();

private:
    void load();
    static QString key(const QString& table, const QString& column);

    SharedDatabase& m_db;
    std::chrono::milliseconds m_lifetime;
    QDeadlineTimer m_expiry;
    quint64 m_stamp;
    bool m_loaded = false;
    QSet<QString> m_notNull;  // "table\x1fcolumn", lower case
    QSet<QString> m_soleKeys;
};

}  // namespace ado
