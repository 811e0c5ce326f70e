// Texts stored into sized text columns: the size is counted in UTF-16
// units, a text that fits goes in byte for byte, one that does not is
// refused naming the column, and bytes that are no UTF-8 go in as the run
// time reads them.

#include "JetTestDatabase.h"

#include "platform/ado/JetDialect.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct StoredText {
    bool ok = false;
    QString message;
    QByteArray bytes;
};

// Inserts `bytes` as a text bound to the dialect's INSERT, and reads back
// what the column holds.
StoredText insertText(JetTestDatabase& db, const QByteArray& bytes)
{
    db.exec(QStringLiteral("DELETE FROM Note"));
    const QByteArray sql = ado::jet::translate(QStringLiteral("INSERT INTO Note (NoteName) VALUES (?)")).toUtf8();
    sqlite3_stmt* insert = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &insert, nullptr), SQLITE_OK);
    sqlite3_bind_text(insert, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
    StoredText stored;
    stored.ok = sqlite3_step(insert) == SQLITE_DONE;
    if (!stored.ok)
        stored.message = QString::fromUtf8(sqlite3_errmsg(db.handle()));
    sqlite3_finalize(insert);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db.handle(), "SELECT NoteName FROM Note", -1, &read, nullptr);
    if (sqlite3_step(read) == SQLITE_ROW)
        stored.bytes = QByteArray(reinterpret_cast<const char*>(sqlite3_column_blob(read, 0)),
                                  sqlite3_column_bytes(read, 0));
    sqlite3_finalize(read);
    return stored;
}

TEST(JetStoreText, ATextFitsByItsUtf16LengthAndGoesInAsGiven)
{
    JetTestDatabase db;
    db.exec(QStringLiteral("CREATE TABLE Note (NoteId INTEGER PRIMARY KEY, NoteName VARCHAR(4))"));
    const QByteArray thaiFour = QStringLiteral("กขคง").toUtf8();
    const QByteArray twoBeyondBmp = QStringLiteral("\U0001F600\U0001F600").toUtf8();  // four units
    const QByteArray brokenUtf8("a\xE0\x80z", 4);  // an overlong form: read with a replacement
    struct Case {
        const char* what;
        QByteArray given;
        bool ok;
        QByteArray stored;
    } cases[] = {
        {"Thai text of the column's size", thaiFour, true, thaiFour},
        {"one character over", thaiFour + "x", false, {}},
        {"characters beyond U+FFFF count two", twoBeyondBmp, true, twoBeyondBmp},
        {"and do not fit three times", twoBeyondBmp + QStringLiteral("\U0001F600").toUtf8(), false, {}},
        {"an empty text stays empty", QByteArray(""), true, QByteArray("")},
        {"bytes that are no UTF-8", brokenUtf8, true, QStringLiteral("a\uFFFD\uFFFDz").toUtf8()},
        {"a leading byte order mark is dropped", QByteArray("\xEF\xBB\xBF") + thaiFour, true, thaiFour},
        {"one inside the text is kept", QByteArray("ab\xEF\xBB\xBF"), true, QByteArray("ab\xEF\xBB\xBF")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const StoredText stored = insertText(db, c.given);
        EXPECT_EQ(stored.ok, c.ok) << stored.message.toStdString();
        if (c.ok) {
            EXPECT_EQ(stored.bytes, c.stored);
        } else {
            EXPECT_TRUE(stored.message.contains(QStringLiteral("Note.NoteName"))) << stored.message.toStdString();
            EXPECT_TRUE(stored.message.contains(QStringLiteral("at most 4"))) << stored.message.toStdString();
        }
    }
}

}  // namespace
