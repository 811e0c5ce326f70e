/*
 * Finds a coded message in errmsg.txt and fits it to the box it is about. ReadCatalogueMessage
 * loads the lines and LookupMessage picks one; NamedMessage then swaps in the box's caption. An
 * unknown code still gives a message, while an unreadable file raises.
 */
#include "core/messages/MessageCatalogue.h"

#include "core/messages/FieldRefusalText.h"

#include "platform/os/Files.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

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
        // The line holds the detail before the description, the reverse of the struct's order. In
        // "E01:abc:x: y" the colons at 3 and 7 give the detail "abc" and the description "x: y".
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
        // "File not found" alone says neither which file is missing nor
        // where it belongs.
        const QString where = QDir::toNativeSeparators(path);
        if (e.number() == vb::ErrNo::FileNotFound)
            vb::Raise(e.number(),
                      QStringLiteral("ไม่พบไฟล์ข้อความของโปรแกรม errmsg.txt ซึ่งต้องอยู่ที่ %1 "
                                     "จึงแสดงข้อความรหัส %2 ไม่ได้ กรุณาติดตั้งโปรแกรมใหม่หรือคัดลอกไฟล์นี้กลับมาไว้ที่เดิม")
                          .arg(where, code),
                      vb::programTitle());
        // Any other read failure keeps its number too, and its description goes inside the new
        // text.
        vb::Raise(e.number(),
                  QStringLiteral("อ่านไฟล์ข้อความของโปรแกรม %1 ไม่ได้ (%2) จึงแสดงข้อความรหัส %3 ไม่ได้")
                      .arg(where, e.description(), code),
                  vb::programTitle());
    }
    return LookupMessage(code, lines);
}

CatalogueMessage NamedMessage(const CatalogueMessage& message, const QString& name)
{
    const QString box = BoxNameOf(name);
    if (box.isEmpty())
        return message;
    CatalogueMessage named = message;
    const int colon = message.description.indexOf(QLatin1Char(':'));
    // A colon in first place gives no name, and neither does blank text before it.
    const QString catalogueName = colon > 0 ? message.description.left(colon).trimmed() : QString();
    if (!catalogueName.isEmpty()) {
        // Every occurrence is replaced, in the detail as well. The name must not be empty here,
        // since an empty search text matches at each position.
        named.description.replace(catalogueName, box);
        named.detail.replace(catalogueName, box);
    } else if (!message.description.contains(box)) {
        named.description += QStringLiteral(" (") + box + QLatin1Char(')');
    }
    return named;
}
