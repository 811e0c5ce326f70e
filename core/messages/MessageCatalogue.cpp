#include "core/messages/MessageCatalogue.h"

#include "platform/os/Files.h"

CatalogueMessage LookupMessage(const QString& code, const QStringList& lines)
{
    for (const QString& line : lines) {
        const int first = line.indexOf(QLatin1Char(':'));
        if (first < 0 || line.left(first) != code)
            continue;
        const int second = line.indexOf(QLatin1Char(':'), first + 1);
        if (second < 0)
            continue;
        return {code, line.mid(second + 1), line.mid(first + 1, second - first - 1)};
    }
    return {QStringLiteral("-1"), QStringLiteral("ระบบมีปัญหา กรุณาติดต่อ Help Desk"),
            QStringLiteral("System Error contract Help Desk")};
}

CatalogueMessage ReadCatalogueMessage(const QString& code)
{
    return LookupMessage(code, os::ReadLinesCp874(os::ProgramFile(QStringLiteral("errmsg.txt"))));
}
