#include "documents/printdata/CopyCaption.h"

QString CopyCaption(const QString& copy)
{
    if (copy == QLatin1String("1"))
        return QStringLiteral("ต้นฉบับ / ORIGINAL");
    if (copy == QLatin1String("2") || copy == QLatin1String("3"))
        return QStringLiteral("สำเนา / COPY");
    return QString();
}
