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

// The first word of a statement, in capitals ("SELECT", "BEGIN").
QString firstPostgresWord(const QString& sql);

}  // namespace ado
