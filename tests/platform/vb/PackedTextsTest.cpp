// Texts held in one block: the list reads back as the texts put in, through
// insertions, removals and replacements, a replacement by one of its own
// texts, and the repacking of a block mostly unused.

#include "platform/vb/PackedTexts.h"

#include <gtest/gtest.h>

using vb::PackedTexts;

TEST(PackedTexts, ReadsBackWhatWasPutInThroughEveryChange)
{
    PackedTexts texts = PackedTexts::fromList(
        {QStringLiteral("บริษัท ก จำกัด"), QString(), QStringLiteral("B"), QStringLiteral("𝐀 beyond the basic plane")});
    EXPECT_EQ(texts.toList(), (QStringList{QStringLiteral("บริษัท ก จำกัด"), QString(), QStringLiteral("B"),
                                           QStringLiteral("𝐀 beyond the basic plane")}));

    texts.insertEmpty(1, 2);
    texts.replace(2, QStringLiteral("new"));
    texts.remove(4, 1);
    texts.append(QStringLiteral("end"));
    EXPECT_EQ(texts.toList(), (QStringList{QStringLiteral("บริษัท ก จำกัด"), QString(), QStringLiteral("new"), QString(),
                                           QStringLiteral("𝐀 beyond the basic plane"), QStringLiteral("end")}));

    // Its own texts, as views into the block that grows under them.
    for (int i = 0; i < 100; ++i)
        texts.append(texts.view(0));
    texts.replace(1, texts.view(4));
    EXPECT_EQ(texts.at(105), QStringLiteral("บริษัท ก จำกัด"));
    EXPECT_EQ(texts.at(1), QStringLiteral("𝐀 beyond the basic plane"));

    PackedTexts twice = PackedTexts::fromList({QStringLiteral("a"), QStringLiteral("bc")});
    twice.append(twice);
    EXPECT_EQ(twice.toList(), (QStringList{"a", "bc", "a", "bc"}));

    // A list taken over whole, larger or smaller than the one it goes after.
    PackedTexts few = PackedTexts::fromList({QStringLiteral("all")});
    few.append(PackedTexts::fromList({QStringLiteral("many names"), QStringLiteral("more names")}));
    few.append(PackedTexts::fromList({QStringLiteral("x")}));
    few.append(PackedTexts({u'a', u'b', u'c', u'd'}, {{2, 2}, {0, 1}}));
    EXPECT_EQ(few.toList(), (QStringList{"all", "many names", "more names", "x", "cd", "a"}));

    texts.remove(0, texts.size());
    EXPECT_TRUE(texts.isEmpty());
    texts.append(QStringLiteral("again"));
    EXPECT_EQ(texts.toList(), QStringList{QStringLiteral("again")});
}

// A text replaced over and over leaves its old units behind until they are
// half the block; the block is then packed anew, every text kept.
TEST(PackedTexts, ReplacingOverAndOverKeepsEveryText)
{
    PackedTexts texts;
    QStringList expected;
    for (int i = 0; i < 50; ++i) {
        texts.append(QStringLiteral("name %1").arg(i));
        expected.append(QStringLiteral("name %1").arg(i));
    }
    for (int round = 0; round < 2000; ++round) {
        const QString edited = QStringLiteral("edited %1 at %2").arg(round % 7).arg(round);
        texts.replace(round % 7, edited);
        expected[round % 7] = edited;
        if (round % 400 == 399) {
            texts.remove(10, 1);
            expected.remove(10, 1);
        }
    }
    EXPECT_EQ(texts.toList(), expected);
}
