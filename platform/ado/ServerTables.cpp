/*
 * Looks up the columns of each table shortfallOf asks about, one catalogue query at a time, and
 * leaves the comparison with the required ones to it.
 */
#include "platform/ado/ServerTables.h"

#include "platform/ado/ServerWait.h"

#include <libpq-fe.h>

namespace ado {

std::optional<Shortfall> missingServerTables(pg_conn* connection, const RequiredTables& required)
{
    bool failed = false;
    const Shortfall shortfall = shortfallOf(required, [&](const QString& table) -> std::optional<QStringList> {
        // shortfallOf cannot be stopped from in here, so after a failure the remaining tables get
        // a dummy answer without a query, which leaves the connection's error text as the failed
        // query set it.
        if (failed)
            return QStringList();
        const QByteArray name = table.toUtf8();
        // Points into `name`, which therefore has to live until the call returns.
        const char* values[] = {name.constData()};
        // One row a column; one row without a column name for a table
        // without columns; none for no table.
        PGresult* result = awaitExecParams(connection,
                                        "SELECT a.attname FROM pg_catalog.pg_class c "
                                        "LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid "
                                        "AND a.attnum > 0 AND NOT a.attisdropped "
                                        "WHERE c.relnamespace = current_schema()::regnamespace "
                                        "AND c.relkind IN ('r', 'p') AND lower(c.relname) = lower($1::text)",
                                        1, nullptr, values, nullptr, nullptr, 0);
        std::optional<QStringList> columns;
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            failed = true;
            columns = QStringList();
        } else if (PQntuples(result) > 0) {
            // An empty list means the table exists; nullopt, left when no row came, means it does
            // not.
            columns = QStringList();
            for (int row = 0; row < PQntuples(result); ++row) {
                if (!PQgetisnull(result, row, 0))
                    *columns << QString::fromUtf8(PQgetvalue(result, row, 0));
            }
        }
        PQclear(result);
        return columns;
    });
    // The shortfall now rests on dummy answers, so it is dropped.
    if (failed)
        return std::nullopt;
    return shortfall;
}

}  // namespace ado
