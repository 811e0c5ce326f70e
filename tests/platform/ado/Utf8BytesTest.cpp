// Text as UTF-8 bytes handled without a QString: every answer must be the
// one QString's own conversions and comparison give, for well-formed and
// malformed bytes alike.
#include "platform/ado/Utf8Bytes.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QRandomGenerator>
#include <QString>
#include <QUtf8StringView>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace ado;

namespace {

// Pieces of UTF-8, well formed or not, that strings are made of.
const std::vector<QByteArray>& bytePieces()
{
    static const std::vector<QByteArray> pieces = {
        "a", "Z", "0", " ", "\n", QByteArray("\0", 1), "\x7F",
        "\xC2\x80", "\xDF\xBF", "\xC3\xA9",                   // two bytes
        "\xE0\xB8\x81", "\xE0\xB8\xB4", "\xEF\xBF\xBD",       // Thai, U+FFFD
        "\xEF\xBB\xBF",                                       // a byte order mark
        "\xEF\xBF\xBE", "\xEF\xBF\xBF", "\xEF\xB7\x90",       // noncharacters
        "\xF0\x9F\x98\x80", "\xF4\x8F\xBF\xBF",               // past U+FFFF
        "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xF0\x80\x80\x80",  // overlong
        "\xED\xA0\x80", "\xED\xBF\xBF",                       // surrogates
        "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80",           // past U+10FFFF
        "\x80", "\xBF", "\xC3", "\xE0\xB8", "\xF0\x9F\x98",   // cut short
        "\xFE", "\xFF",
    };
    return pieces;
}

// Pieces of text, a lone surrogate among them.
const std::vector<QString>& textPieces()
{
    static const std::vector<QString> pieces = {
        QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("0"), QStringLiteral(" "), QString(QChar(0)),
        QString(QChar(0x7F)), QString(QChar(0x80)), QString(QChar(0x7FF)), QStringLiteral("é"),
        QStringLiteral("ก"), QStringLiteral("ิ"), QString(QChar(0xFFFD)), QString(QChar(0xFEFF)),
        QString(QChar(0xFFFE)), QStringLiteral("😀"), QString(QChar(0xD800)), QString(QChar(0xDFFF)),
    };
    return pieces;
}

template <class Piece>
Piece joined(const std::vector<Piece>& pieces, QRandomGenerator& random, int most)
{
    Piece all;
    const int count = int(random.bounded(most + 1));
    for (int i = 0; i < count; ++i)
        all += pieces[random.bounded(quint32(pieces.size()))];
    return all;
}

std::string hex(const QByteArray& bytes)
{
    return bytes.toHex(' ').toStdString();
}

}  // namespace

TEST(Utf8Bytes, TextsWithoutSurrogatesAreWrittenAsToUtf8WritesThem)
{
    QRandomGenerator random(54);
    for (int round = 0; round < 4000; ++round) {
        const QString text = joined(textPieces(), random, 6);
        QByteArray out(text.size() * 3 + 1, '\xAA');
        const qsizetype written = writeUtf8(text, out.data());
        const bool surrogate = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        SCOPED_TRACE(hex(text.toUtf8()));
        if (surrogate) {
            EXPECT_EQ(written, -1);
        } else {
            ASSERT_GE(written, 0);
            EXPECT_EQ(out.left(written), text.toUtf8());
        }
    }
}

// The writer a text takes on its way into the database gives the same
// bytes, and leaves a text holding U+0000 as it leaves a surrogate.
TEST(Utf8Bytes, StorableTextsAreWrittenAsToUtf8WritesThemAndNoOthers)
{
    QRandomGenerator random(61);
    for (int round = 0; round < 4000; ++round) {
        const QString text = joined(textPieces(), random, 12);
        QByteArray out(text.size() * 3 + 1, '\xAA');
        const qsizetype written = writeStorableUtf8(text, out.data());
        const bool surrogate = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        SCOPED_TRACE(hex(text.toUtf8()));
        if (surrogate || text.contains(QChar(0))) {
            EXPECT_EQ(written, -1);
        } else {
            ASSERT_GE(written, 0);
            EXPECT_EQ(out.left(written), text.toUtf8());
        }
    }
}

TEST(Utf8Bytes, BytesKeptAreThoseThatComeBackThroughAQString)
{
    struct Case {
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"\xE0\xB8\x9B\xE0\xB8\xB2\xE0\xB8\x81", true},  // Thai
        {"a\xEF\xBB\xBF", true},                         // a byte order mark after the first character
        {"\xEF\xBB\xBF" "a", false},                      // one before it, which fromUtf8 drops
        {"\xF0\x9F\x98\x80", true},
        {"\xED\xA0\x80", false},
        {"\xC0\x80", false},
        {"a\x80", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(hex(c.bytes));
        EXPECT_EQ(keepsUtf8Bytes(c.bytes), c.kept);
    }
    QRandomGenerator random(54);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray bytes = joined(bytePieces(), random, 5);
        SCOPED_TRACE(hex(bytes));
        ASSERT_EQ(keepsUtf8Bytes(bytes), QString::fromUtf8(bytes).toUtf8() == bytes);
    }
}

// The text read from bytes is the one QString::fromUtf8 reads: well-formed
// bytes, malformed ones, characters past U+FFFF and byte order marks alike.
TEST(Utf8Bytes, BytesReadAsTheTextQtReads)
{
    QRandomGenerator random(54);
    for (int round = 0; round < 20000; ++round) {
        const QByteArray bytes = joined(bytePieces(), random, 5);
        SCOPED_TRACE(hex(bytes));
        const QString text = textOfUtf8(bytes);
        ASSERT_EQ(text, QString::fromUtf8(bytes));
        ASSERT_EQ(text.isNull(), QString::fromUtf8(bytes).isNull());
    }
}

// Bytes decoded without a text made: the units Qt reads in them where
// they come back as the same bytes and hold no character past U+FFFF,
// and nothing for any other bytes.
TEST(Utf8Bytes, BytesDecodedAreTheUnitsQtReads)
{
    QRandomGenerator random(56);
    std::vector<char16_t> units;
    for (int round = 0; round < 20000; ++round) {
        // Runs of ASCII long enough to be taken eight bytes at a time.
        QByteArray bytes = joined(bytePieces(), random, 5);
        if (round % 2 == 0)
            bytes.insert(random.bounded(bytes.size() + 1), QByteArray("abcdefgh01234567").left(random.bounded(17)));
        SCOPED_TRACE(hex(bytes));
        units.assign(size_t(bytes.size()) + 1, u'\xAAAA');
        const qsizetype count = decodeUtf8(bytes, units.data());
        const QString text = QString::fromUtf8(bytes);
        const bool beyondBmp = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
        if (text.toUtf8() == bytes && !beyondBmp) {
            ASSERT_EQ(count, text.size());
            ASSERT_EQ(QStringView(units.data(), count), text);
        } else {
            ASSERT_EQ(count, -1);
        }
    }
}

// Texts longer than the stack's room for them (a cell's long note).
TEST(Utf8Bytes, LongBytesReadAsTheTextQtReads)
{
    QRandomGenerator random(55);
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = joined(bytePieces(), random, 600);
        SCOPED_TRACE(hex(bytes.left(40)));
        ASSERT_EQ(textOfUtf8(bytes), QString::fromUtf8(bytes));
    }
    const QByteArray thai = QStringLiteral("บริษัท ลูกค้าที่ 1 จำกัด ").repeated(40).toUtf8();
    ASSERT_GT(thai.size(), 512);
    EXPECT_EQ(textOfUtf8(thai), QString::fromUtf8(thai));
}

// ASCII bytes are read as Latin-1, a word of eight at a time: one byte at
// or past 0x80 anywhere (in a whole word, in the bytes after the last
// one, at either end) must send the rest through the UTF-8 reading.
TEST(Utf8Bytes, AsciiBytesWithOneOtherByteAnywhereReadAsTheTextQtReads)
{
    const QByteArray others[] = {QByteArrayLiteral("\x80"), QByteArrayLiteral("\xC3\xA9"),
                                 QStringLiteral("ก").toUtf8(), QByteArrayLiteral("\xFF"),
                                 QByteArrayLiteral("\xEF\xBB\xBF")};
    for (int length = 1; length <= 25; ++length) {
        QByteArray ascii(length, 'a');
        for (int i = 0; i < length; ++i)
            ascii[i] = char(i % 3 == 2 ? '\0' : 'a' + i % 26);
        SCOPED_TRACE(length);
        ASSERT_EQ(textOfUtf8(ascii), QString::fromUtf8(ascii));
        ASSERT_EQ(textOfUtf8(ascii).size(), length);
        for (const QByteArray& other : others) {
            for (int at = 0; at <= length; ++at) {
                const QByteArray bytes = ascii.left(at) + other + ascii.mid(at);
                SCOPED_TRACE(hex(bytes));
                ASSERT_EQ(textOfUtf8(bytes), QString::fromUtf8(bytes));
            }
        }
    }
}

TEST(Utf8Bytes, ATextEqualsTheBytesWhereQtSaysSo)
{
    QRandomGenerator random(54);
    const auto check = [](const QString& text, const QByteArray& bytes) {
        SCOPED_TRACE(hex(text.toUtf8()) + " / " + hex(bytes));
        ASSERT_EQ(equalsUtf8(text, bytes), QAnyStringView::equal(text, QUtf8StringView(bytes)));
    };
    // A text against its own bytes, and against them changed by a piece
    // put in, taken out or put in place of another.
    for (int round = 0; round < 20000; ++round) {
        const QString text = joined(textPieces(), random, 5);
        QByteArray bytes = text.toUtf8();
        check(text, bytes);
        const QByteArray piece = bytePieces()[random.bounded(quint32(bytePieces().size()))];
        const qsizetype at = random.bounded(bytes.size() + 1);
        check(text, QByteArray(bytes).insert(at, piece));
        check(text, QByteArray(bytes).remove(at, piece.size()));
        check(text, QByteArray(bytes).replace(at, piece.size(), piece));
    }
    // Bytes against the text Qt reads in them, and against another.
    for (int round = 0; round < 20000; ++round) {
        const QByteArray bytes = joined(bytePieces(), random, 5);
        check(QString::fromUtf8(bytes), bytes);
        check(joined(textPieces(), random, 3), bytes);
    }
    check(QString(), QByteArray());
    check(QString(), QByteArray("\xEF\xBB\xBF"));
    check(QString(QChar(0xFEFF)), QByteArray("\xEF\xBB\xBF"));
}
