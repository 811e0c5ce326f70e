// The Thai order a handle sorts ORDER BY keys in is the collator's own
// order, whatever shortcut the handle takes for alike keys.
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/JetTranslator.h"

#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ado::JetThaiCollation;

struct Handle {
    sqlite3* db = nullptr;
    Handle()
    {
        sqlite3_open(":memory:", &db);
        JetThaiCollation::registerOn(db);
    }
    ~Handle() { sqlite3_close(db); }

    // The keys stored and read back in the collation's order.
    QStringList sorted(const QStringList& keys) const
    {
        sqlite3_exec(db, "DROP TABLE IF EXISTS k; CREATE TABLE k (n INTEGER PRIMARY KEY, v TEXT)", nullptr, nullptr,
                     nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO k (v) VALUES (?)", -1, &insert, nullptr);
        for (const QString& key : keys) {
            const QByteArray bytes = key.toUtf8();
            sqlite3_bind_text(insert, 1, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        const QByteArray query =
            QStringLiteral("SELECT v FROM k ORDER BY v COLLATE %1, n").arg(QLatin1String(ado::JetTranslator::ThaiCollation)).toUtf8();
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, query.constData(), -1, &select, nullptr);
        QStringList out;
        while (sqlite3_step(select) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                                     sqlite3_column_bytes(select, 0));
        sqlite3_finalize(select);
        return out;
    }
};

QStringList collatorOrder(QStringList keys)
{
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& a, const QString& b) { return JetThaiCollation::compare(a, b) < 0; });
    return keys;
}

TEST(JetThaiCollation, SqlSortsAsTheCollatorDoes)
{
    const struct {
        const char* what;
        QStringList keys;
    } cases[] = {
        {"income type codes, many alike", {"3", "1", "5", "3", "2", "1", "4", "3", "1"}},
        {"digits of different lengths", {"10", "9", "09", "1", "100", "0", "", "19", "2"}},
        {"digits beside letters and signs", {"1a", "1", "A1", "a", "1-2", "12", "B", "b", " 1", "1 "}},
        {"Thai words and leading vowels", {"เก่ง", "กา", "ไก่", "ข้าว", "กา", "โกเมน", "ก", "นาย สมชาย", "นางสาว สมศรี"}},
        {"case only", {"Baht", "baht", "BAHT", "alpha", "Alpha"}},
        {"Thai digits beside ASCII digits", {"๑๒", "12", "๒", "2", "๑"}},
    };
    const Handle handle;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList got = handle.sorted(c.keys);
        const QStringList want = collatorOrder(c.keys);
        ASSERT_EQ(got.size(), want.size());
        // Keys the collator holds equal may stand in either's place (case only).
        for (qsizetype i = 0; i < got.size(); ++i)
            EXPECT_EQ(JetThaiCollation::compare(got[i], want[i]), 0) << got[i].toStdString() << " at " << i
                                                                     << ", the collator puts " << want[i].toStdString();
    }
}

}  // namespace
