#include "platform/ado/JetSqlText.h"

#include "platform/ado/Quoting.h"

#include <sqlite3.h>

namespace ado {

namespace {

bool isPlainName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
    }
    const QByteArray ascii = name.toLatin1();
    return sqlite3_keyword_check(ascii.constData(), int(ascii.size())) == 0;
}

}  // namespace

QString JetSqlText::name(const QString& name)
{
    return isPlainName(name) ? name : QuoteName(name);
}

}  // namespace ado
