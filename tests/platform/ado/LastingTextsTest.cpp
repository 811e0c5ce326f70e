#include "platform/ado/LastingTexts.h"
#include "platform/ado/Utf8Bytes.h"

#include <gtest/gtest.h>

#include <QByteArray>

using ado::LastingTexts;

// Each text reads as the ordinary conversion of its bytes, is kept once,
// and the same bytes give the same characters again.
TEST(LastingTexts, ATextReadsAsItsConversionAndIsKeptOnce)
{
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"ASCII", QByteArray("INV00000017")},
        {"Thai", QStringLiteral("บริษัท ลูกค้า 17 จำกัด").toUtf8()},
        {"beyond U+FFFF", QStringLiteral("a\U0001F600b").toUtf8()},
        {"not UTF-8", QByteArray("ab\xff\xfe" "cd")},
        {"a zero byte inside", QByteArray("a\0b", 3)},
    };
    LastingTexts texts(1024 * 1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString expected = ado::textOfUtf8(c.bytes);
        const QString first = texts.text(c.bytes);
        EXPECT_EQ(first, expected);
        EXPECT_TRUE(texts.keeps(first));
        // A zero after the characters, as a text of its own has.
        EXPECT_EQ(first.constData()[first.size()], QChar(0));
        const qsizetype used = texts.used();
        const QString again = texts.text(QByteArray(c.bytes));
        EXPECT_EQ(again.constData(), first.constData());
        EXPECT_EQ(texts.used(), used);
    }
}

TEST(LastingTexts, TheEmptyTextIsConvertedAsEverWithoutBeingKept)
{
    LastingTexts texts(1024);
    const char bytes[] = "";
    const QString empty = texts.text(QByteArrayView(bytes, 0));
    const QString expected = ado::textOfUtf8(QByteArrayView(bytes, 0));
    EXPECT_EQ(empty, expected);
    EXPECT_EQ(empty.isNull(), expected.isNull());
    EXPECT_EQ(texts.used(), 0);
}

// A kept text changed through one of its copies is copied first: neither
// the kept characters nor the other copies see the change.
TEST(LastingTexts, AChangedCopyLeavesTheKeptTextAlone)
{
    LastingTexts texts(1024);
    const QByteArray bytes = QStringLiteral("ลูกค้า").toUtf8();
    const QString kept = texts.text(bytes);
    QString changed = kept;
    changed[0] = QLatin1Char('X');
    changed.append(QLatin1String(" more"));
    EXPECT_EQ(kept, QStringLiteral("ลูกค้า"));
    EXPECT_EQ(texts.text(bytes), QStringLiteral("ลูกค้า"));
    EXPECT_EQ(changed, QStringLiteral("Xูกค้า more"));
    EXPECT_FALSE(texts.keeps(changed));
}

// Past the budget texts are still converted, only no longer kept; those
// kept before stay.
TEST(LastingTexts, PastTheBudgetTextsAreTheirOwn)
{
    LastingTexts texts(200);
    std::vector<QString> first;
    int i = 0;
    for (; texts.used() < 150; ++i)
        first.push_back(texts.text(QByteArray("text number ") + QByteArray::number(i)));
    const QString late = texts.text(QByteArray("a text that no longer fits in what is left"));
    EXPECT_EQ(late, QStringLiteral("a text that no longer fits in what is left"));
    EXPECT_FALSE(texts.keeps(late));
    EXPECT_LE(texts.used(), 200);
    for (int k = 0; k < i; ++k) {
        EXPECT_EQ(first[size_t(k)], QStringLiteral("text number %1").arg(k));
        EXPECT_TRUE(texts.keeps(first[size_t(k)])) << k;
    }
}
