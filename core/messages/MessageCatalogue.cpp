#include "core/messages/MessageCatalogue.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"

#include <QDir>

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
    const QString path = os::ProgramFile(QStringLiteral("errmsg.txt"));
    QStringList lines;
    try {
        lines = os::ReadLinesCp874(path);
    } catch (const vb::Error& e) {
        // "File not found" alone does not say which file is missing.
        vb::Raise(e.number(), e.description() + QStringLiteral(": ") + QDir::toNativeSeparators(path), path);
    }
    return LookupMessage(code, lines);
}
