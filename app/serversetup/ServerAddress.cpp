#include "app/serversetup/ServerAddress.h"

#include <QStringList>

bool ServerAddress::isThisMachine() const
{
    const QString hosts = host.isEmpty() ? qEnvironmentVariable("PGHOST") : host;
    for (const QString& h : hosts.split(QLatin1Char(','))) {
        const QString name = h.trimmed();
        const bool local = name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('@'))
                        || name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
                        || name == QLatin1String("127.0.0.1") || name == QLatin1String("::1");
        if (!local)
            return false;
    }
    return true;
}
