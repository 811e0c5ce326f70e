#include "platform/ado/JetThaiCollation.h"

#include "platform/ado/JetTranslator.h"

#include <QCollator>
#include <QLocale>

#include <sqlite3.h>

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
}

int JetThaiCollation::compare(QStringView a, QStringView b)
{
    thread_local const QCollator collator = thaiCollator();
    const int order = collator.compare(a, b);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace ado
