#pragma once

#include <QString>
#include <QStringList>

namespace ado {

// A statement's text as libpq takes it: the "?" placeholders numbered
// $1..$n in order ("?N" becomes $N; a $N already there stays), quoted
// texts, quoted names and comments left alone.
struct PostgresText {
    QString text;
    int parameterCount = 0;
};
PostgresText postgresPlaceholders(const QString& sql);

// The statements of a text holding several, split at the ";" outside
// quotes and comments; blank statements are dropped.
QStringList splitPostgresStatements(const QString& sql);

// A query (its placeholders numbered) as the count of its rows, with the
// same placeholders: "SELECT count(*) FROM (query) AS counted". An ORDER BY
// of the whole query is left out when nothing follows it that picks rows
// (LIMIT, OFFSET, FETCH), as the order changes no count.
QString postgresCountText(const QString& query);

// The first word of a statement, in capitals ("SELECT", "BEGIN").
QString firstPostgresWord(const QString& sql);

}  // namespace ado
