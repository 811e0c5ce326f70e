/*
 * Fills a new company database: the shipped SQLite scripts are converted for PostgreSQL and the
 * administrator's password is hashed, then NewServerDatabase::create is given a function that runs
 * the results. The order inside that function matters, as the rows need the tables and the
 * administrator's row needs the login table.
 */
#include "app/serversetup/CreateServerDatabase.h"

#include "app/serversetup/SetupError.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"
#include "shell/passwords/HashCode.h"
#include "shell/passwords/PasswordRefusal.h"

#include <QFile>

namespace {

QString resourceText(const QString& path)
{
    // A path that begins with :/ names a Qt resource built into the program, so no file of the
    // installation is read.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SetupError(QStringLiteral("The program's copy of %1 is missing.").arg(path));
    return QString::fromUtf8(file.readAll());
}

// The converted script, or a SetupError naming which script failed.
QString converted(const QString& script, const char* which)
{
    try {
        return ado::postgresSchema(script);
    } catch (const std::exception& e) {
        throw SetupError(QStringLiteral("The %1 cannot be converted: %2").arg(QLatin1String(which), describe(e)));
    }
}

}  // namespace

QString CreateRequest::shippedSchema()
{
    return resourceText(QStringLiteral(":/serversetup/schema.sql"));
}

QString CreateRequest::shippedSeed()
{
    return resourceText(QStringLiteral(":/serversetup/seed.sql"));
}

QString createServerDatabase(CreateRequest request)
{
    // The prompt in main applies the same rule; checking here as well holds a request filled in
    // any other way to it.
    if (const QString refusal = PasswordRefusal(request.adminPassword); !refusal.isEmpty())
        throw SetupError(QStringLiteral("The administrator's password cannot be used: %1 Nothing was created.").arg(refusal));
    // Everything that can fail without the server fails before anything is made.
    const QString schema = converted(request.schemaScript, "structure (schema.sql)");
    const QString seed = converted(request.seedScript, "rows (seed.sql)");
    QString digest;
    try {
        digest = HashPassword(request.adminPassword);
    } catch (const std::exception& e) {
        throw SetupError(QStringLiteral("The administrator's password hash cannot be made: %1").arg(describe(e)));
    }

    return NewServerDatabase(request.server, request.names).create([&](ServerConnection& db) {
        // Runs one script and puts its name before the server's message, so that a failure tells
        // which script it came from. The error then leaves the function given to create(), and the
        // later steps do not run.
        const auto step = [&](const QString& what, const QString& sql) {
            try {
                db.run(sql);
            } catch (const SetupError& e) {
                throw SetupError(QStringLiteral("%1 failed: %2.").arg(what, e.message()));
            }
        };
        step(QStringLiteral("Creating the SQL functions and the Thai collation"), ado::jet::postgresFunctions());
        step(QStringLiteral("Creating the tables (schema.sql)"), schema);
        step(QStringLiteral("Adding the shipped rows (seed.sql)"), seed);
        try {
            // The values travel as parameters, apart from the SQL text, so no character of the
            // hash needs quoting.
            db.scalar(QStringLiteral("INSERT INTO login (username, encode_password, fullname, admin) "
                                     "VALUES ($1, $2, $3, -1)"),
                      {QStringLiteral("admin"), digest, QStringLiteral("ผู้ดูแลระบบ")});
        } catch (const SetupError&) {
            // The server's detail could quote the row, hash and all.
            throw SetupError(QStringLiteral("Adding the first administrator failed."));
        }
    });
}
