#pragma once

#include <QByteArrayView>
#include <QCollatorSortKey>
#include <QStringView>

#include <array>

struct sqlite3;

namespace ado {

// Text order as the old engine sorts Thai text: Thai dictionary order (a
// leading vowel sorts under the consonant after it), letter case ignored.
// Registered on a handle under the name the translation gives ORDER BY
// keys; the database file never names it, so any SQLite tool still opens
// the file.
class JetThaiCollation {
public:
    static void registerOn(sqlite3* db);

    // -1, 0 or 1: the same order, for sorting outside SQL.
    static int compare(QStringView a, QStringView b);
    // The same order over UTF-8 texts, as the engines hand them out: no
    // QString made on the way (negative, 0 or positive).
    static int compareUtf8(QByteArrayView a, QByteArrayView b);

    // Where two texts, alike up to some place (letter case aside), first
    // differ in two characters below 128 that both have a rank here, or
    // where one ends and the other goes on with one, the lower rank (the
    // end below every rank) comes first, whatever follows: the printable
    // ASCII characters ranked from 1 in the order, a letter's two cases
    // alike. 0 for a character whose difference the collator must weigh,
    // and for every one where the collator does not sort them so.
    static const std::array<quint8, 128>& asciiRanks();

    // The collator's key of a text: keys compare (QCollatorSortKey::compare)
    // as compare() orders non-empty texts. The empty text comes before
    // every other one, which its key need not tell.
    static QCollatorSortKey sortKey(const QString& text);
};

}  // namespace ado
