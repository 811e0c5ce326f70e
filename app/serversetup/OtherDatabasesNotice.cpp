#include "app/serversetup/OtherDatabasesNotice.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// A name as pg_hba.conf takes it: plain when it is lowercase letters,
// digits and underscores and no keyword of the file, else in double quotes
// (the server refuses names holding one, so none is escaped).
QString hbaName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9_]+$"));
    static const QStringList keywords{QStringLiteral("all"), QStringLiteral("sameuser"), QStringLiteral("samerole"),
                                      QStringLiteral("samegroup"), QStringLiteral("replication")};
    if (plain.match(name).hasMatch() && !keywords.contains(name))
        return name;
    return QLatin1Char('"') + name + QLatin1Char('"');
}

}  // namespace

QString otherDatabasesNotice(const QString& database, const QString& role)
{
    const QString db = hbaName(database);
    const QString user = hbaName(role);
    return QStringLiteral(
               "Note: the role %1 can also connect to the server's other databases that keep\n"
               "PostgreSQL's default CONNECT privilege for PUBLIC (such as postgres): it can list\n"
               "them and make temporary tables there. To let it log in to %2 alone, put these\n"
               "lines in the server's pg_hba.conf before the broader lines that would match it,\n"
               "then reload the server (SELECT pg_reload_conf();):\n"
               "    host    %3    %4    all    scram-sha-256\n"
               "    host    all    %4    all    reject\n"
               "(and \"local\" lines likewise when it logs in over the server's Unix socket).\n")
        .arg(role, database, db, user);
}
