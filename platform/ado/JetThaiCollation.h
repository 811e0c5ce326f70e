#pragma once

#include <QByteArrayView>
#include <QStringView>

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
};

}  // namespace ado
