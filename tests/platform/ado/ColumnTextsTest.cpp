#include "platform/ado/ColumnTexts.h"
#include "platform/ado/LastingTexts.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <functional>
#include <vector>

using ado::ColumnTexts;

namespace {

// Texts kept as a record cache keeps them: bytes that stay where they are.
struct KeptTexts {
    std::vector<QByteArray> bytes;

    const QByteArray& keep(const QByteArray& text)
    {
        bytes.reserve(100'000);
        bytes.push_back(text);
        return bytes.back();
    }
};

// Looks the text up, adding it when it is not kept; returns its entry.
int lookUpOrAdd(ColumnTexts& texts, KeptTexts& stored, const QByteArray& text)
{
    const auto size = quint32(text.size());
    const size_t hash = ColumnTexts::hashOf(text.constData(), size);
    const int found = texts.find(text.constData(), size, hash);
    if (found >= 0)
        return found;
    const QByteArray& kept = stored.keep(text);
    return texts.add(kept.constData(), size, hash);
}

}  // namespace

TEST(ColumnTexts, EqualBytesFindOneEntryAndReadAsTheirText)
{
    ColumnTexts texts;
    KeptTexts stored;
    const QByteArray thai = QStringLiteral("บริษัท ก").toUtf8();
    const QByteArray ascii = QByteArrayLiteral("Somchai");
    const QByteArray empty;
    const int a = lookUpOrAdd(texts, stored, ascii);
    const int t = lookUpOrAdd(texts, stored, thai);
    const int e = lookUpOrAdd(texts, stored, empty);
    EXPECT_NE(a, t);
    EXPECT_NE(t, e);
    // The same bytes from elsewhere find the same entry; a prefix does not.
    EXPECT_EQ(lookUpOrAdd(texts, stored, QByteArray(thai.constData(), thai.size())), t);
    EXPECT_EQ(lookUpOrAdd(texts, stored, QByteArrayLiteral("Somchai")), a);
    EXPECT_NE(lookUpOrAdd(texts, stored, QByteArrayLiteral("Somcha")), a);
    EXPECT_EQ(texts.text(t), QStringLiteral("บริษัท ก"));
    EXPECT_EQ(texts.text(a), QStringLiteral("Somchai"));
    EXPECT_EQ(texts.text(e), QString::fromUtf8(empty.constData(), 0));
    EXPECT_TRUE(texts.text(e).isEmpty());
    // An entry's bytes are those kept when it was added, where they were kept.
    EXPECT_EQ(texts.bytes(t), stored.bytes[1].constData());
    EXPECT_EQ(texts.size(t), thai.size());
    // One QString for every read of an entry.
    EXPECT_EQ(texts.text(t).constData(), texts.text(t).constData());
}

// A column's texts are read as lasting texts only once it has shown that
// they repeat: a column of texts of their own would fill the program's
// budget with texts read once.
TEST(ColumnTexts, OnlyAColumnThatRepeatsReadsAsLastingTexts)
{
    struct Case {
        const char* what;
        std::function<int(int)> textOf;  // the i-th text met
        int count;
        bool repeats;
    };
    const Case cases[] = {
        {"nothing looked up", [](int i) { return i; }, 0, false},
        {"a few rows, each its own", [](int i) { return i; }, 10, false},
        {"a few rows, one met again", [](int i) { return i == 9 ? 0 : i; }, 10, false},
        {"a few rows, half met again", [](int i) { return i % 5; }, 10, true},
        {"a round, each text met twice", [](int i) { return i / 2; }, 2 * ColumnTexts::RoundLookups, true},
        {"a round of its own", [](int i) { return i; }, ColumnTexts::RoundLookups, false},
        {"a round of its own, then a few", [](int i) { return i < ColumnTexts::RoundLookups ? i : i % 7; },
         ColumnTexts::RoundLookups + 500, false},
    };
    const QString zero = QStringLiteral("0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnTexts texts;
        KeptTexts stored;
        for (int i = 0; i < c.count; ++i)
            lookUpOrAdd(texts, stored, QByteArray::number(c.textOf(i)));
        EXPECT_EQ(texts.repeats(), c.repeats);
        if (c.count > 0) {
            // The first text met, read for the first time now.
            EXPECT_EQ(texts.text(0), zero);
            EXPECT_EQ(ado::LastingTexts::program().keeps(texts.text(0)), c.repeats);
        }
    }
}

TEST(ColumnTexts, AColumnThatSeldomRepeatsStopsBeingLookedUp)
{
    struct Case {
        const char* what;
        std::function<int(int)> textOf;  // the i-th text met
        bool staysActive;
    };
    const Case cases[] = {
        {"every text its own", [](int i) { return i; }, false},
        {"each text met twice", [](int i) { return i / 2; }, true},
        {"a few texts", [](int i) { return i % 7; }, true},
        {"its own, then a few", [](int i) { return i < 700 ? i : i % 7; }, true},
        // A round of repeats, then a round of texts of their own.
        {"a few, then its own", [](int i) { return i < ColumnTexts::RoundLookups ? i % 7 : i; }, false},
        {"a few, then one in three its own",
         [](int i) { return i < ColumnTexts::RoundLookups || i % 3 != 0 ? i % 7 : i; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ColumnTexts texts;
        KeptTexts stored;
        for (int i = 0; i < 4000 && texts.active(); ++i)
            lookUpOrAdd(texts, stored, QByteArray::number(c.textOf(i)));
        EXPECT_EQ(texts.active(), c.staysActive);
    }
}

TEST(ColumnTexts, AFullColumnAddsNoMore)
{
    ColumnTexts texts;
    KeptTexts stored;
    for (int i = 0; i < ColumnTexts::MaxEntries; ++i)
        ASSERT_EQ(lookUpOrAdd(texts, stored, QByteArray::number(i)), i);
    EXPECT_EQ(lookUpOrAdd(texts, stored, QByteArrayLiteral("one more")), -1);
    EXPECT_EQ(lookUpOrAdd(texts, stored, QByteArray::number(0)), 0);
}

TEST(ColumnTexts, TextsDifferingOnlyInTheirLastBytesKeepEntriesOfTheirOwn)
{
    // Every length around a word's eight bytes, each text differing from
    // the one before only in its last byte or in its length.
    ColumnTexts texts;
    KeptTexts stored;
    std::vector<std::pair<QByteArray, int>> seen;
    for (int length = 1; length <= 25; ++length) {
        for (char last : {'a', 'b'}) {
            QByteArray text(length, 'x');
            text[length - 1] = last;
            seen.emplace_back(text, lookUpOrAdd(texts, stored, text));
        }
    }
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(lookUpOrAdd(texts, stored, seen[i].first), seen[i].second) << seen[i].first.constData();
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(seen[i].second, seen[j].second) << seen[i].first.constData();
        EXPECT_EQ(texts.text(seen[i].second), QString::fromLatin1(seen[i].first));
    }
}

// Texts of every length around the words compared, differing from their
// twin in one byte anywhere: only the twin held at another place whole is
// the same.
TEST(ColumnTexts, BytesAreTheSameOnlyWhenEveryOneIs)
{
    for (int length = 0; length <= 70; ++length) {
        QByteArray text(length, '\0');
        for (int i = 0; i < length; ++i)
            text[i] = char('a' + (i * 7) % 26);
        const QByteArray twin(text.constData(), length);  // a copy of its own
        ASSERT_TRUE(ColumnTexts::sameBytes(text.constData(), twin.constData(), quint32(length))) << length;
        for (int at = 0; at < length; ++at) {
            QByteArray other = twin;
            other[at] = char(other[at] ^ 0x80);
            EXPECT_FALSE(ColumnTexts::sameBytes(text.constData(), other.constData(), quint32(length)))
                << "length " << length << ", byte " << at;
        }
    }
}
