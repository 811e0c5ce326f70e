// The Thai order a handle sorts ORDER BY keys in is the collator's own
// order, whatever shortcut the handle takes for alike keys.
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/JetTranslator.h"

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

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

// Every key of one or two places over digits and letters at both ends of
// their ranges, in both cases.
QStringList shortKeys()
{
    const QString places = QStringLiteral("019aAmMzZ");
    QStringList keys;
    for (QChar first : places) {
        keys << QString(first);
        for (QChar second : places)
            keys << QString(first) + second;
    }
    return keys;
}

// Codes of one to six ASCII letters and digits, drawn with a fixed seed.
QStringList randomCodes()
{
    const QString places = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    quint32 seed = 12345;
    const auto draw = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(below));
    };
    QStringList keys;
    for (int k = 0; k < 400; ++k) {
        QString key;
        for (int n = draw(6) + 1; n > 0; --n)
            key += places[draw(int(places.size()))];
        keys << key;
    }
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
        {"codes of letters and digits",
         {"E0010", "e0002", "E0002", "E10", "E9", "AB12", "ab1", "Ab", "a", "A0", "0A", "z9", "Z10", "E0001x", "E0001",
          "E0001-", "E 0001", "P0001", "p0001"}},
        {"a letter code beside a Thai one", {"กE01", "E01", "E01ก", "e01", "E0"}},
        {"every key of one or two of a few letters and digits", shortKeys()},
        {"codes drawn at random", randomCodes()},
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

namespace {

// Texts of a few pieces each, drawn with a fixed seed from printable ASCII
// characters, Thai syllables with leading vowels and tone marks, accented
// letters in both cases and control characters.
QStringList mixedTexts()
{
    const QStringList pieces{
        QStringLiteral(" "),   QStringLiteral("  "),  QStringLiteral("-"),   QStringLiteral("."),
        QStringLiteral("'"),   QStringLiteral("_"),   QStringLiteral("~"),   QStringLiteral("0"),
        QStringLiteral("1"),   QStringLiteral("12"),  QStringLiteral("9"),   QStringLiteral("A"),
        QStringLiteral("a"),   QStringLiteral("Z"),   QStringLiteral("z"),   QStringLiteral("บริษัท"),
        QStringLiteral("เก"),  QStringLiteral("เข"),  QStringLiteral("ก่"),  QStringLiteral("กา"),
        QStringLiteral("ไก่"), QStringLiteral("ฮ"),   QStringLiteral("é"),   QStringLiteral("É"),
        QStringLiteral("\u0001"), QStringLiteral("\t"), QStringLiteral("๑"),  QStringLiteral("จำกัด"),
    };
    quint32 seed = 2024;
    const auto draw = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(below));
    };
    QStringList texts{QString()};
    for (int k = 0; k < 260; ++k) {
        QString text;
        for (int n = draw(5); n > 0; --n)
            text += pieces[draw(int(pieces.size()))];
        texts << text;
    }
    return texts;
}

int sign(int order)
{
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

}  // namespace

// The order outside SQL and over the engine's UTF-8 takes shortcuts where
// texts first differ in printable ASCII characters; every pair of texts
// keeps the collator's own order (Thai, letter case ignored).
TEST(JetThaiCollation, ItsShortcutsKeepTheCollatorsOrder)
{
    QCollator collator(QLocale(QLocale::Thai, QLocale::Thailand));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QStringList texts = mixedTexts();
    std::vector<QByteArray> bytes;
    for (const QString& text : texts)
        bytes.push_back(text.toUtf8());
    int failures = 0;
    for (qsizetype i = 0; i < texts.size() && failures < 10; ++i) {
        for (qsizetype j = 0; j < texts.size() && failures < 10; ++j) {
            const int want = sign(collator.compare(texts[i], texts[j]));
            const int text = JetThaiCollation::compare(texts[i], texts[j]);
            const int utf8 = sign(JetThaiCollation::compareUtf8(bytes[size_t(i)], bytes[size_t(j)]));
            if (text != want || utf8 != want) {
                ++failures;
                ADD_FAILURE() << "'" << texts[i].toStdString() << "' and '" << texts[j].toStdString()
                              << "': the collator " << want << ", as text " << text << ", as UTF-8 " << utf8;
            }
        }
    }
}

// The ranks a list is put in order by, checked against the collator itself:
// texts alike up to a place that differ there in two ranked characters go
// by their ranks whatever comes before and after, letters differing in
// case only weigh alike, and a text that ends there comes before one that
// goes on with a ranked character.
TEST(JetThaiCollation, AsciiRanksAreTheCollatorsOrder)
{
    QCollator collator(QLocale(QLocale::Thai, QLocale::Thailand));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const std::array<quint8, 128>& ranks = JetThaiCollation::asciiRanks();
    for (char c = ' '; c <= '~'; ++c)
        ASSERT_NE(ranks[size_t(c)], 0) << "'" << c << "' unranked";
    const QStringList before{QString(), QStringLiteral("เ"), QStringLiteral("บริษัท ")};
    const struct {
        QString a;
        QString b;
    } after[] = {{{}, {}}, {QStringLiteral("ฮ"), {}}, {{}, QStringLiteral("ฮ")}, {QStringLiteral("a"), QStringLiteral("ก่")}};
    int failures = 0;
    for (const QString& start : before) {
        for (char c = ' '; c <= '~' && failures < 10; ++c) {
            const QString withC = start + QLatin1Char(c);
            if (sign(collator.compare(start, withC + after[3].a)) != -1) {
                ++failures;
                ADD_FAILURE() << "'" << start.toStdString() << "' ends where '" << withC.toStdString() << "' goes on";
            }
            for (char d = ' '; d <= '~' && failures < 10; ++d) {
                const QString withD = start + QLatin1Char(d);
                const int want = sign(int(ranks[size_t(c)]) - int(ranks[size_t(d)]));
                for (const auto& [a, b] : after) {
                    const int got = sign(collator.compare(withC + a, withD + (want == 0 ? a : b)));
                    if (got != want) {
                        ++failures;
                        ADD_FAILURE() << "'" << (withC + a).toStdString() << "' and '" << (withD + b).toStdString()
                                      << "': the collator " << got << ", the ranks " << want;
                    }
                }
            }
        }
    }
}

// A key a text, compared in place of the texts: the same order as the
// collation's over every pair of non-empty texts, equal keys for texts it
// holds equal.
TEST(JetThaiCollation, SortKeysOrderAsTheCollation)
{
    QStringList texts = mixedTexts();
    texts.removeAll(QString());
    std::vector<QCollatorSortKey> keys;
    for (const QString& text : texts)
        keys.push_back(JetThaiCollation::sortKey(text));
    int failures = 0;
    for (qsizetype i = 0; i < texts.size() && failures < 10; ++i) {
        for (qsizetype j = 0; j < texts.size() && failures < 10; ++j) {
            const int want = JetThaiCollation::compare(texts[i], texts[j]);
            const int got = sign(keys[size_t(i)].compare(keys[size_t(j)]));
            if (got != want) {
                ++failures;
                ADD_FAILURE() << "'" << texts[i].toStdString() << "' and '" << texts[j].toStdString()
                              << "': the collation " << want << ", the keys " << got;
            }
        }
    }
}
