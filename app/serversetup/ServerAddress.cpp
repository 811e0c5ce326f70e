#include "app/serversetup/ServerAddress.h"

#include "platform/ado/ServerLink.h"

bool ServerAddress::isThisMachine() const
{
    // PGHOSTADDR is the address libpq connects to whatever the host is
    // called, and a service file can name any host where none is given.
    if (!ado::ServerLink::allThisMachine(qEnvironmentVariable("PGHOSTADDR")))
        return false;
    if (host.isEmpty() && !qEnvironmentVariableIsEmpty("PGSERVICE"))
        return false;
    return ado::ServerLink::allThisMachine(host.isEmpty() ? qEnvironmentVariable("PGHOST") : host);
}

QString ServerAddress::sslMode() const
{
    if (!isThisMachine())
        return ado::sslModeName(ado::TlsMode::Verified);
    if (!rootCertificate.isEmpty())
        return ado::sslModeName(ado::TlsMode::CaVerified);
    return QString();
}
