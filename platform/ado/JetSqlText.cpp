/*
 * Leaves a name bare only when it is ASCII letters, digits and underscores, with no leading digit,
 * and no SQLite keyword; others are quoted.
 */
#include "platform/ado/JetSqlText.h"

#include "platform/ado/Quoting.h"

#include <sqlite3.h>

namespace ado {

namespace {

bool isPlainName(const QString& name)
{
    // SQLite's keywords are at most 17 letters long.
    char ascii[20];
    const qsizetype size = name.size();
    if (size == 0)
        return false;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = name.at(i).unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
        if (!letter && !(i > 0 && c >= u'0' && c <= u'9'))
            return false;
        if (i < qsizetype(sizeof ascii))
            ascii[i] = char(c);
    }
    // The buffer has no terminator, so the size goes along; a 21-letter name skips the check,
    // which would read past the 20 bytes.
    return size > qsizetype(sizeof ascii) || sqlite3_keyword_check(ascii, int(size)) == 0;
}

}  // namespace

QString JetSqlText::name(const QString& name)
{
    return isPlainName(name) ? name : QuoteName(name);
}

}  // namespace ado
