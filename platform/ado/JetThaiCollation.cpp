#include "platform/ado/JetThaiCollation.h"

#include "platform/ado/JetTranslator.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <optional>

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

// An ASCII digit's or letter's place in the collator's order: digits
// first, then letters by their lower case (the order ignores letter case);
// -1 for any other byte.
int alnumRank(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'z')
        return 10 + (c - 'a');
    if (c >= 'A' && c <= 'Z')
        return 10 + (c - 'A');
    return -1;
}

// Keys of ASCII digits and letters alone (codes such as "E0012") in the
// collator's order: place by place, a key that begins the other first,
// keys that differ only in letter case equal. Nothing when either key
// holds another byte.
std::optional<int> compareAlnum(const char* a, int sizeA, const char* b, int sizeB)
{
    int order = 0;
    const int common = std::min(sizeA, sizeB);
    for (int i = 0; i < common; ++i) {
        const int rankA = alnumRank(a[i]);
        const int rankB = alnumRank(b[i]);
        if (rankA < 0 || rankB < 0)
            return std::nullopt;
        if (order == 0)
            order = rankA - rankB;
    }
    for (int i = common; i < sizeA; ++i)
        if (alnumRank(a[i]) < 0)
            return std::nullopt;
    for (int i = common; i < sizeB; ++i)
        if (alnumRank(b[i]) < 0)
            return std::nullopt;
    return order != 0 ? order : sizeA - sizeB;
}

// The same order over UTF-8 text, as the database holds it: no translation
// to UTF-16 before each call. Equal keys (a sort meets many) are equal, and
// keys of ASCII digits alone (codes, numbers kept as text) go in the
// collator's order, which for them is the order of their bytes, without
// the collator; so do keys of ASCII digits and letters (compareAlnum).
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
    if (const std::optional<int> order = compareAlnum(bytesA, sizeA, bytesB, sizeB))
        return *order;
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
