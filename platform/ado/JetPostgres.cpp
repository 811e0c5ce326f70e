#include "platform/ado/JetPostgres.h"

#include "platform/vb/Error.h"

#include <QFile>

namespace ado::jet {

QString postgresFunctions()
{
    QFile file(QStringLiteral(":/ado/postgres/functions.sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw vb::Error(53, QStringLiteral("The server functions script is missing from the program."));
    return QString::fromUtf8(file.readAll());
}

}  // namespace ado::jet
