/*
 * Serves the embedded SQL script and appends a function that answers a digest of it, so an edited
 * script gets another version.
 */
#include "platform/ado/JetPostgres.h"

#include "platform/vb/Error.h"

#include <QCryptographicHash>
#include <QFile>

namespace ado::jet {

namespace {

QString functionsScript()
{
    QFile file(QStringLiteral(":/ado/postgres/functions.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("The server functions script is missing from the program."));
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString postgresFunctionsVersion()
{
    // Hashed once per process; a throw while reading the script leaves this unset, and the next
    // call tries again.
    static const QString version = QString::fromLatin1(
        QCryptographicHash::hash(functionsScript().toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return version;
}

// arg() fills the appended literal alone, so percent signs in the script stay untouched.
QString postgresFunctions()
{
    // The version goes last: a database holding it holds everything before.
    return functionsScript()
           + QStringLiteral("\nCREATE OR REPLACE FUNCTION jet_functions_version() RETURNS text LANGUAGE sql "
                            "IMMUTABLE AS $$ SELECT '%1'::text $$;\n")
                 .arg(postgresFunctionsVersion());
}

}  // namespace ado::jet
