/*
 * Turns a test script into the name of a PostgreSQL database ready to be copied. of() converts the
 * script and looks it up among those this process has already seen; on a miss it derives a name
 * from the content and has make() build the database or find it built by another process. A script
 * is remembered only once make() has returned, so a failed one is tried again at the next call.
 */
#include "TestServerTemplate.h"

#include "PostgresTestServer.h"

#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/vb/Error.h"

#include <QCryptographicHash>
#include <QHash>

#include <stdexcept>

namespace {

// Any number the test processes agree on.
constexpr int kTemplateLock = 0x6b657374;

QString converted(const QString& sqliteScript)
{
    try {
        return ado::postgresSchema(sqliteScript);
    } catch (const vb::Error& e) {
        throw std::runtime_error("the test SQL does not convert to PostgreSQL: " + e.description().toStdString());
    }
}

void make(const QString& name, const QString& script)
{
    const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
    const QString quoted = PostgresTestServer::quoteIdentifier(name);
    // The lock belongs to the session, not to a transaction, in which CREATE DATABASE could not
    // run; the server frees it if this process dies.
    PostgresTestServer::run(server.get(), QStringLiteral("SELECT pg_advisory_lock(%1)").arg(kTemplateLock));
    try {
        // "true" is a finished template, "false" one left half made, to be dropped first, and an
        // empty text means there is none.
        const QString state = PostgresTestServer::scalar(
            server.get(), QStringLiteral("SELECT datistemplate::text FROM pg_database WHERE datname = '%1'").arg(name));
        if (state != QLatin1String("true")) {
            if (!state.isEmpty())
                PostgresTestServer::run(server.get(), QStringLiteral("DROP DATABASE ") + quoted + QStringLiteral(" WITH (FORCE)"));
            PostgresTestServer::run(server.get(), QStringLiteral("CREATE DATABASE ") + quoted);
            {
                // The block closes this connection before the database is offered as a template:
                // PostgreSQL refuses to copy one that others are connected to.
                const auto filling = PostgresTestServer::connect(name);
                PostgresTestServer::run(filling.get(), ado::jet::postgresFunctions());
                if (!script.trimmed().isEmpty())
                    PostgresTestServer::run(filling.get(), script);
            }
            PostgresTestServer::run(server.get(), QStringLiteral("ALTER DATABASE ") + quoted + QStringLiteral(" IS_TEMPLATE true"));
        }
    } catch (...) {
        PostgresTestServer::run(server.get(), QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kTemplateLock));
        throw;
    }
    PostgresTestServer::run(server.get(), QStringLiteral("SELECT pg_advisory_unlock(%1)").arg(kTemplateLock));
}

}  // namespace

QString TestServerTemplate::of(const QString& sqliteScript)
{
    static QHash<QString, QString> made;
    const QString script = converted(sqliteScript);
    if (const auto found = made.constFind(script); found != made.constEnd())
        return *found;
    // The name holds only hexadecimal digits of the script and functions.
    const QByteArray digest = QCryptographicHash::hash((ado::jet::postgresFunctions() + QChar(0) + script).toUtf8(),
                                                       QCryptographicHash::Sha1);
    // 18 characters and 24 digits make 42, below the 63 bytes at which PostgreSQL cuts names.
    // Changed functions change the digest, so an outdated template is not picked up.
    const QString name = QStringLiteral("kestrova_template_") + QString::fromLatin1(digest.toHex().left(24));
    make(name, script);
    made.insert(script, name);
    return name;
}
