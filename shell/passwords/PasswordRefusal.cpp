/*
 * Checks a proposed password in three steps and returns the text of the first objection, or an
 * empty string.
 */
#include "shell/passwords/PasswordRefusal.h"

#include "shell/passwords/HashCode.h"
#include "platform/vb/CodePage874.h"

QString PasswordRefusal(const QString& password)
{
    if (password.isEmpty())
        return QStringLiteral("The password is empty.");
    // A character the code page lacks does not come back the same from the round trip, so the
    // comparison finds it.
    if (vb::cp874::decode(vb::cp874::encode(password)) != password)
        return QStringLiteral("The password holds a character outside Thai code page 874 (TIS-620); "
                              "use Thai or English letters, digits and signs.");
    // Each character of the code page is one of the login box's.
    if (password.size() > kPasswordMaxLength)
        return QStringLiteral("The password has %1 characters; the login box takes at most %2.")
            .arg(password.size())
            .arg(kPasswordMaxLength);
    return {};
}
