#include "app/serversetup/NewServerDatabase.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/SetupError.h"
#include "platform/ado/Quoting.h"
#include "platform/vb/Error.h"

#include <QStringList>

namespace {

void checkName(const QString& name, const char* what)
{
    // PostgreSQL cuts longer names at 63 bytes; a cut name is not the one given.
    if (name.isEmpty() || name.toUtf8().size() > 63 || name.contains(QChar(0)))
        throw SetupError(QStringLiteral("The %1 name \"%2\" cannot be used: give 1 to 63 bytes.")
                             .arg(QLatin1String(what), name));
}

}  // namespace

QString describe(const std::exception& e)
{
    if (const auto* setup = dynamic_cast<const SetupError*>(&e))
        return setup->message();
    if (const auto* error = dynamic_cast<const vb::Error*>(&e))
        return error->description();
    return QString::fromUtf8(e.what());
}

NewServerDatabase::NewServerDatabase(ServerAddress address, Names names)
    : m_address(std::move(address)), m_names(std::move(names))
{
}

QString NewServerDatabase::create(const std::function<void(ServerConnection&)>& fill)
{
    checkName(m_names.database, "database");
    checkName(m_names.role, "role");
    if (m_names.rolePassword.isEmpty())
        throw SetupError(QStringLiteral("The role's password is empty; nothing was created."));
    // From here on Ctrl-C, SIGTERM or a hang-up fails the set-up like any
    // error, so that what was made is removed again; one at the server's
    // password prompt stops it before anything is made.
    Interruption interruption;
    std::unique_ptr<ServerConnection> maintenance = connectForMaintenance();
    QString verifier;
    try {
        if (maintenance->scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = $1"), {m_names.database}))
            throw SetupError(QStringLiteral("The database %1 already exists on the server; nothing was changed.")
                                 .arg(m_names.database));
        if (maintenance->scalar(QStringLiteral("SELECT 1 FROM pg_roles WHERE rolname = $1"), {m_names.role}))
            throw SetupError(QStringLiteral("The role %1 already exists on the server; give a new role's name. "
                                            "Nothing was changed.")
                                 .arg(m_names.role));
        // The password goes to the server only in its SCRAM form.
        verifier = maintenance->encryptedPassword(m_names.role, m_names.rolePassword);
        Interruption::throwIfRequested();
    } catch (const StatementStopped& e) {
        if (e.cause == StatementStopped::Cause::Signal)
            throw Interrupted();
        throw SetupError(e.message() + QStringLiteral(". Nothing was made or changed."));
    }

    const QString database = ado::QuoteName(m_names.database);
    const QString role = ado::QuoteName(m_names.role);
    // What may be on the server: a statement given up on may have been
    // carried out all the same.
    Made made;
    try {
        made.role = true;
        maintenance->run(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD %2").arg(role, ado::QuoteText(verifier)));
    } catch (const StatementStopped& e) {
        throw SetupError(failureAfterMaking(e, maintenance, made));
    } catch (const SetupError& e) {
        throw SetupError(QStringLiteral("The role %1 could not be created: %2. Nothing was changed.")
                             .arg(m_names.role, e.message()));
    }
    try {
        // A maintenance user that is no superuser acts as the role by
        // being one of its members, only for as long as the set-up runs.
        const bool member =
            maintenance->scalar(QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user"))
            != QStringLiteral("t");
        if (member)
            maintenance->run(QStringLiteral("GRANT %1 TO CURRENT_USER").arg(role));
        made.database = true;
        maintenance->run(QStringLiteral("CREATE DATABASE %1 OWNER %2 ENCODING 'UTF8' TEMPLATE template0")
                             .arg(database, role),
                         ServerConnection::Wait::Lengthy);
        // Only its role (and the server's superusers) may connect to it.
        maintenance->run(QStringLiteral("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(database));
        // Filled over a login as the new role itself, which owns the
        // database and nothing more: whatever runs there runs without the
        // maintenance user's rights.
        ServerAddress asRole = m_address;
        asRole.user = m_names.role;
        asRole.password = m_names.rolePassword;
        asRole.askPassword = nullptr;
        ServerConnection target(asRole, m_names.database);
        target.run(QStringLiteral("BEGIN; SET LOCAL client_min_messages = warning"));
        fill(target);
        target.run(QStringLiteral("COMMIT"));
        // Given up once the database is made, so that the maintenance user
        // cannot read the company's records through the role.
        if (member)
            maintenance->run(QStringLiteral("REVOKE %1 FROM CURRENT_USER").arg(role));
        // Made whole: a signal from now on changes nothing.
        maintenance->serveRemoval();
        // CREATEROLE, without which it could not have made the role, is
        // also the right to grant the role to itself again.
        return member ? maintenance->scalar(QStringLiteral("SELECT current_user")).value_or(QString()) : QString();
    } catch (const std::exception& e) {
        throw SetupError(failureAfterMaking(e, maintenance, made));
    }
}

QString NewServerDatabase::failureAfterMaking(const std::exception& e,
                                              std::unique_ptr<ServerConnection>& maintenance, const Made& made)
{
    QString why = Interruption::requested() ? QStringLiteral("Interrupted.") : describe(e);
    if (!why.endsWith(QLatin1Char('.')))
        why += QLatin1Char('.');
    const QString leftOver = removeMade(maintenance, made);
    return why + (leftOver.isEmpty() ? QStringLiteral(" Nothing was left on the server.") : leftOver);
}

std::unique_ptr<ServerConnection> NewServerDatabase::connectForMaintenance()
{
    try {
        return std::make_unique<ServerConnection>(m_address, m_address.maintenanceDatabase);
    } catch (const ConnectionFailed& e) {
        // Named for the database to be made, not for the one connected to.
        throw SetupError((e.passwordRefused ? QStringLiteral("The database %1 was not made: the server %2 refused the "
                                                             "password of %3: %4 Nothing was made or changed.")
                                            : QStringLiteral("The database %1 was not made: connecting to the server %2 "
                                                             "as %3 failed: %4 Nothing was made or changed."))
                             .arg(m_names.database, e.server, e.user, e.reason));
    }
}

QString NewServerDatabase::removeMade(std::unique_ptr<ServerConnection>& maintenance, const Made& made)
{
    // The maintenance connection, while it answers; else a new one. A
    // second signal does not stop the removal: it is short.
    QString unreachable;
    if (!maintenance->isOpen()) {
        const int abandoned = maintenance->abandonedSession();
        try {
            ServerAddress address = m_address;
            address.askPassword = nullptr;
            maintenance = std::make_unique<ServerConnection>(address, m_address.maintenanceDatabase,
                                                             ServerConnection::Purpose::Removal);
        } catch (const std::exception& e) {
            unreachable = describe(e);
        }
        // The session given up on may still be making what it was asked
        // to: it ends before anything is removed.
        if (unreachable.isEmpty() && abandoned > 0) {
            try {
                maintenance->scalar(QStringLiteral("SELECT pg_terminate_backend(pid, 5000) FROM pg_stat_activity "
                                                   "WHERE pid = $1 AND usename = current_user"),
                                    {QString::number(abandoned)});
            } catch (const StatementStopped& e) {
                unreachable = describe(e);
            } catch (const SetupError&) {
                // Not this user's to end: the removal goes on all the same.
            }
        }
    }
    maintenance->serveRemoval();
    struct Step {
        bool needed;
        QString what;
        QString sql;
    };
    const Step steps[] = {
        {made.database, QStringLiteral("the database %1").arg(m_names.database),
         QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE);").arg(ado::QuoteName(m_names.database))},
        // The set-up user's membership in the role goes with it.
        {made.role, QStringLiteral("the role %1").arg(m_names.role),
         QStringLiteral("DROP ROLE IF EXISTS %1;").arg(ado::QuoteName(m_names.role))},
    };
    QStringList left;
    QStringList byHand;
    for (const Step& step : steps) {
        if (!step.needed)
            continue;
        if (unreachable.isEmpty()) {
            try {
                maintenance->run(step.sql);
                continue;
            } catch (const std::exception& e) {
                unreachable = describe(e);
            }
        }
        left << step.what;
        byHand << QStringLiteral("    ") + step.sql;
    }
    if (left.isEmpty())
        return QString();
    return QStringLiteral(" What this run made could not be removed from the server (%1): %2 %3 left. Remove %4 "
                          "by hand as the server's superuser or as the user that ran the set-up:\n%5")
        .arg(unreachable, left.join(QStringLiteral(" and ")), left.size() > 1 ? QStringLiteral("are") : QStringLiteral("is"),
             left.size() > 1 ? QStringLiteral("them") : QStringLiteral("it"), byHand.join(QLatin1Char('\n')));
}
