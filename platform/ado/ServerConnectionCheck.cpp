/*
 * Makes one trial connection and, if it succeeds, checks the required tables over it. A finished
 * check is returned with an empty message; a failure or a stopped wait gives a message and an
 * empty shortfall. The connection closes on return.
 */
#include "platform/ado/ServerConnectionCheck.h"

#include "platform/ado/ServerTables.h"
#include "platform/ado/ServerWait.h"

#include <libpq-fe.h>

namespace ado {

ServerTrial tryServerConnection(const ServerParameters& parameters, const RequiredTables& requiredTables,
                                const ConnectWait& wait)
{
    QString password;
    for (const auto& p : parameters) {
        if (p.first == QLatin1String("password"))
            password = p.second;
    }
    // Without a way of its own to end, the wait keeps to the connect deadline.
    ConnectWait bounded = wait;
    if (!bounded.stop && bounded.deadline.count() == 0)
        bounded.deadline = serverDeadlines().connect;
    const ServerConnect connected = connectToServer(parameters, bounded);
    if (connected.end == ServerConnect::End::Stopped)
        return {QStringLiteral("The wait for the server was ended."), {}};
    if (connected.end == ServerConnect::End::Connected) {
        // No value here leads on to the message below, which then takes libpq's last error on this
        // connection.
        if (const std::optional<Shortfall> missing = missingServerTables(connected.connection.get(), requiredTables))
            return {QString(), *missing};
    }
    // Why the connection failed, or why its catalogue could not be read.
    QString message = connected.end == ServerConnect::End::Failed
                          ? connected.failure
                          : QString::fromUtf8(PQerrorMessage(connected.connection.get())).trimmed();
    // An empty search text would match between all the characters and fill the message with
    // asterisks, hence the test.
    if (!password.isEmpty())
        message.replace(password, QStringLiteral("********"));
    if (message.isEmpty())
        message = QStringLiteral("The server could not be reached.");
    return {message, {}};
}

}  // namespace ado
