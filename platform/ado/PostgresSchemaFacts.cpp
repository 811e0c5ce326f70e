#include "platform/ado/PostgresSchemaFacts.h"

#include "platform/ado/SharedDatabase.h"
#include "platform/ado/Statement.h"

#include <atomic>

namespace ado {

namespace {

// Stamps of the whole process; 0 stands for "no facts".
quint64 nextStamp()
{
    static std::atomic<quint64> last{0};
    return ++last;
}

}  // namespace

PostgresSchemaFacts::PostgresSchemaFacts(SharedDatabase& db, std::chrono::milliseconds lifetime)
    : m_db(db), m_lifetime(lifetime), m_stamp(nextStamp())
{
}

quint64 PostgresSchemaFacts::stamp()
{
    if (m_loaded && m_expiry.hasExpired())
        forget();
    return m_stamp;
}

bool PostgresSchemaFacts::notNull(const QString& table, const QString& column)
{
    load();
    return m_notNull.contains(key(table, column));
}

bool PostgresSchemaFacts::soleKey(const QString& table, const QString& column)
{
    load();
    return m_soleKeys.contains(key(table, column));
}

void PostgresSchemaFacts::forget()
{
    m_loaded = false;
    m_notNull.clear();
    m_soleKeys.clear();
    m_stamp = nextStamp();
}

QString PostgresSchemaFacts::key(const QString& table, const QString& column)
{
    return table.toLower() + QChar(0x1f) + column.toLower();
}

void PostgresSchemaFacts::load()
{
    if (m_loaded)
        return;
    // Base tables only: a view's columns may read Null whatever its tables
    // declare. A table hidden by another of its name earlier in the search
    // path (a temporary one) is not visible, and so not taken; the server's
    // own catalogue is no table of the program's.
    Statement statement = m_db.prepare(QStringLiteral(
        "SELECT c.relname, a.attname, EXISTS (SELECT 1 FROM pg_index x WHERE x.indrelid = c.oid "
        "AND x.indisprimary AND x.indnatts = 1 AND x.indkey[0] = a.attnum)::int "
        "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
        "WHERE c.relkind IN ('r', 'p') "
        "AND c.relnamespace NOT IN ('pg_catalog'::regnamespace, 'information_schema'::regnamespace) "
        "AND a.attnum > 0 AND NOT a.attisdropped AND a.attnotnull "
        "AND pg_table_is_visible(c.oid)"));
    QSet<QString> notNull;
    QSet<QString> soleKeys;
    while (statement.step()) {
        const QString k = key(statement.value(0).toText(), statement.value(1).toText());
        notNull.insert(k);
        if (statement.value(2).toText() == QLatin1String("1"))
            soleKeys.insert(k);
    }
    m_notNull = std::move(notNull);
    m_soleKeys = std::move(soleKeys);
    m_loaded = true;
    m_expiry.setRemainingTime(m_lifetime);
}

}  // namespace ado
