/*
 * Formats the machine's free memory and processor type as display text, without querying the
 * system itself.
 */
#include "shell/about/MachineTexts.h"

#include "platform/vb/Format.h"

QString FreeMemoryText(quint64 bytes)
{
    // Exactly 1024 still shows as bytes. The division drops the remainder, so 2047 gives "1  KB
    // Free".
    if (bytes > 1024)
        return vb::Format(double(bytes / 1024), QStringLiteral("###,###,###")) + QStringLiteral("  KB Free");
    return QString::number(bytes) + QStringLiteral("  Bytes Free");
}

QString ProcessorName(int type, const QString& model)
{
    switch (type) {
    case 386: return QStringLiteral("Intel 386");
    case 486: return QStringLiteral("Intel 486");
    case 586: return QStringLiteral("Pentium");
    case 2000: return QStringLiteral("Mips R2000");
    case 3000: return QStringLiteral("Mips R3000");
    case 4000: return QStringLiteral("Mips R4000");
    case 21064: return QStringLiteral("Alpha 21064");
    // The model counts only for types not listed above.
    default: return model.isEmpty() ? QString::number(type) : model;
    }
}
