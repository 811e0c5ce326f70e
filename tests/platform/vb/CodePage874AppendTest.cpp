#include "platform/vb/CodePage874.h"

#include <gtest/gtest.h>

using namespace vb;

namespace {

const QString kChinese = QStringLiteral("中");

}  // namespace

// Appending writes the bytes encode() writes, after what is there, and
// names the first character the code page lacks; "?" itself and U+0000
// are characters it has.
TEST(CodePage874Append, WritesWhatEncodeWritesAndFindsTheFirstLackingCharacter)
{
    struct Case {
        const char* what;
        QString text;
        qsizetype lacking;
    };
    const Case cases[] = {
        {"empty", QString(), -1},
        {"Thai, digits and the tick", QStringLiteral("ภาษี 1,234.50 ฿") + QChar(cp874::TickMark), -1},
        {"a question mark", QStringLiteral("ก?ข"), -1},
        {"a null character", QStringLiteral("a") + QChar(0) + QStringLiteral("b"), -1},
        {"lacking in the middle", QStringLiteral("ab") + kChinese + QStringLiteral("c") + kChinese, 2},
        {"lacking first", kChinese + QStringLiteral("ก"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray out("|\"");
        EXPECT_EQ(cp874::appendEncoded(c.text, out), c.lacking);
        EXPECT_EQ(out, QByteArray("|\"") + cp874::encode(c.text));
    }
}

// The one pass finds whichever comes first: a character the code page
// lacks or one of the refused ones, below 128 or above.
TEST(CodePage874Append, FindsTheFirstLackingOrRefusedCharacter)
{
    struct Case {
        const char* what;
        QString text;
        QString refused;
        qsizetype found;
    };
    const Case cases[] = {
        {"nothing refused, all carried", QStringLiteral("บริษัท \"ก\" | 1"), QString(), -1},
        {"a quote refused", QStringLiteral("บริษัท \"ก\""), QStringLiteral("\"|"), 7},
        {"a bar refused", QStringLiteral("ab|c"), QStringLiteral("\"|"), 2},
        {"a line break refused", QStringLiteral("ก\r\nข"), QStringLiteral("\r\n"), 1},
        {"a Thai character refused", QStringLiteral("abขค"), QStringLiteral("ค"), 3},
        {"lacking before refused", QStringLiteral("a") + kChinese + QStringLiteral("|"), QStringLiteral("|"), 1},
        {"refused before lacking", QStringLiteral("a|") + kChinese, QStringLiteral("|"), 1},
        {"the last character", QStringLiteral("abc\""), QStringLiteral("\""), 3},
        {"a character 64 apart from a refused one", QStringLiteral("a") + QChar(u'"' + 64), QStringLiteral("\""), -1},
        {"empty text", QString(), QStringLiteral("\"|"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cp874::firstUnencodable(c.text, c.refused), c.found);
    }
}
