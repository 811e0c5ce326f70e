#include "platform/vb/StorableText.h"

#include "platform/vb/Error.h"

namespace vb {

bool HoldsUnstorableCharacter(QStringView text)
{
    return text.contains(QChar(u'\0'));
}

QString UnstorableTextMessage(const QString& where)
{
    const QString text = where.isEmpty() ? QStringLiteral("ข้อความ") : QStringLiteral("ข้อความใน") + where;
    return text + QStringLiteral(" มีอักขระที่เก็บไม่ได้ (U+0000)");
}

void RequireStorableText(QStringView text, const QString& where)
{
    if (HoldsUnstorableCharacter(text))
        Raise(ErrNo::InvalidProcedureCall, UnstorableTextMessage(where));
}

}  // namespace vb
