#include "platform/ado/ServerTables.h"

#include <libpq-fe.h>

namespace ado {

std::optional<QStringList> missingServerTables(pg_conn* connection, const QStringList& tables)
{
    QStringList missing;
    for (const QString& table : tables) {
        const QByteArray name = table.toUtf8();
        const char* values[] = {name.constData()};
        PGresult* result = PQexecParams(connection,
                                        "SELECT 1 FROM pg_catalog.pg_class WHERE relnamespace = current_schema()::regnamespace "
                                        "AND relkind IN ('r', 'p') AND lower(relname) = lower($1::text)",
                                        1, nullptr, values, nullptr, nullptr, 0);
        const bool read = PQresultStatus(result) == PGRES_TUPLES_OK;
        const bool found = read && PQntuples(result) > 0;
        PQclear(result);
        if (!read)
            return std::nullopt;
        if (!found)
            missing << table;
    }
    return missing;
}

}  // namespace ado
