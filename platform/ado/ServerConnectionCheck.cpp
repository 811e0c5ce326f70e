#include "platform/ado/ServerConnectionCheck.h"

#include "platform/ado/ServerTables.h"

#include <libpq-fe.h>

#include <memory>
#include <vector>

namespace ado {

ServerTrial tryServerConnection(const ServerParameters& parameters, const RequiredTables& requiredTables)
{
    std::vector<QByteArray> texts;
    texts.reserve(std::size_t(parameters.size()) * 2);
    QString password;
    for (const auto& p : parameters) {
        texts.push_back(p.first.toUtf8());
        texts.push_back(p.second.toUtf8());
        if (p.first == QLatin1String("password"))
            password = p.second;
    }
    std::vector<const char*> keywords;
    std::vector<const char*> values;
    for (std::size_t i = 0; i < texts.size(); i += 2) {
        keywords.push_back(texts[i].constData());
        values.push_back(texts[i + 1].constData());
    }
    keywords.push_back(nullptr);
    values.push_back(nullptr);

    // expand_dbname 0: a database name holding "=" or a URI stays a name.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(
        PQconnectdbParams(keywords.data(), values.data(), 0), &PQfinish);
    if (!connection)
        return {QStringLiteral("The connection to the server could not be set up (out of memory)."), {}};
    if (PQstatus(connection.get()) == CONNECTION_OK) {
        if (const std::optional<Shortfall> missing = missingServerTables(connection.get(), requiredTables))
            return {QString(), *missing};
    }
    QString message = QString::fromUtf8(PQerrorMessage(connection.get())).trimmed();
    if (!password.isEmpty())
        message.replace(password, QStringLiteral("********"));
    if (message.isEmpty())
        message = QStringLiteral("The server could not be reached.");
    return {message, {}};
}

}  // namespace ado
