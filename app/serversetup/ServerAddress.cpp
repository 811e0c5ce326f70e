#include "app/serversetup/ServerAddress.h"

#include "platform/ado/ServerLink.h"

#include <QStringList>

namespace {

// Every name of a comma-separated list is this machine; an empty name is
// libpq's own socket.
bool allThisMachine(const QString& list)
{
    for (const QString& h : list.split(QLatin1Char(','))) {
        const QString name = h.trimmed();
        if (!name.isEmpty() && !name.startsWith(QLatin1Char('@')) && !ado::ServerLink::isThisMachine(name))
            return false;
    }
    return true;
}

}  // namespace

bool ServerAddress::isThisMachine() const
{
    // PGHOSTADDR is the address libpq connects to whatever the host is
    // called, and a service file can name any host where none is given.
    if (!allThisMachine(qEnvironmentVariable("PGHOSTADDR")))
        return false;
    if (host.isEmpty() && !qEnvironmentVariableIsEmpty("PGSERVICE"))
        return false;
    return allThisMachine(host.isEmpty() ? qEnvironmentVariable("PGHOST") : host);
}
