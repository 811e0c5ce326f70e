#include "platform/ado/JetThaiCollation.h"

#include "platform/ado/JetTranslator.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace ado {

namespace {

QCollator thaiCollator()
{
    QCollator collator(QLocale(QLocale::Thai, QLocale::Thailand));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

int compareUtf16(void* collator, int sizeA, const void* a, int sizeB, const void* b)
{
    const QStringView textA(static_cast<const QChar*>(a), sizeA / 2);
    const QStringView textB(static_cast<const QChar*>(b), sizeB / 2);
    return static_cast<QCollator*>(collator)->compare(textA, textB);
}

bool digitsOnly(const char* text, int size)
{
    return std::all_of(text, text + size, [](char c) { return c >= '0' && c <= '9'; });
}

// The same order over UTF-8 text, as the database holds it: no translation
// to UTF-16 before each call. Equal keys (a sort meets many) are equal, and
// keys of ASCII digits alone (codes, numbers kept as text) go in the
// collator's order, which for them is the order of their bytes, without
// the collator.
int compareUtf8(void* collator, int sizeA, const void* a, int sizeB, const void* b)
{
    const char* bytesA = static_cast<const char*>(a);
    const char* bytesB = static_cast<const char*>(b);
    if (sizeA == sizeB && std::memcmp(a, b, size_t(sizeA)) == 0)
        return 0;
    if (digitsOnly(bytesA, sizeA) && digitsOnly(bytesB, sizeB)) {
        const int order = std::memcmp(a, b, size_t(std::min(sizeA, sizeB)));
        return order != 0 ? order : sizeA - sizeB;
    }
    const QString textA = QString::fromUtf8(bytesA, sizeA);
    const QString textB = QString::fromUtf8(bytesB, sizeB);
    return static_cast<QCollator*>(collator)->compare(textA, textB);
}

void deleteCollator(void* collator)
{
    delete static_cast<QCollator*>(collator);
}

}  // namespace

void JetThaiCollation::registerOn(sqlite3* db)
{
    // One collator per handle: a handle is used by one thread at a time.
    sqlite3_create_collation_v2(db, JetTranslator::ThaiCollation, SQLITE_UTF16_ALIGNED, new QCollator(thaiCollator()),
                                compareUtf16, deleteCollator);
    sqlite3_create_collation_v2(db, JetTranslator::ThaiCollation, SQLITE_UTF8, new QCollator(thaiCollator()),
                                compareUtf8, deleteCollator);
}

int JetThaiCollation::compare(QStringView a, QStringView b)
{
    thread_local const QCollator collator = thaiCollator();
    const int order = collator.compare(a, b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace ado
