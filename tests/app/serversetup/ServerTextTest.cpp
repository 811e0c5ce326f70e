// Text from a server made safe for a terminal: what it acts on (control
// characters, bytes that are not UTF-8) shows as \xNN; line ends, Thai and
// every other character stay as they are.
#include "app/serversetup/ServerText.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(ServerTextTest, ControlCharactersAndBytesThatAreNoUtf8ShowEscaped)
{
    const struct {
        const char* name;
        QByteArray bytes;
        QString shown;
    } cases[] = {
        {"plain text", "relation \"x\" exists", QStringLiteral("relation \"x\" exists")},
        {"Thai kept", "ฐานข้อมูล", QStringLiteral("ฐานข้อมูล")},
        {"line ends kept", "one\ntwo", QStringLiteral("one\ntwo")},
        {"a record separator", "received \x1e.", QStringLiteral("received \\x1e.")},
        {"an escape sequence", "\x1b]0;title\x07", QStringLiteral("\\x1b]0;title\\x07")},
        {"a carriage return and a tab", "a\rb\tc", QStringLiteral("a\\x0db\\x09c")},
        {"DEL", "a\x7f", QStringLiteral("a\\x7f")},
        {"a C1 control in UTF-8", "\xc2\x9b" "2J", QStringLiteral("\\x9b2J")},
        {"a lone byte", "a\xff" "b", QStringLiteral("a\\xffb")},
        {"a cut sequence", "\xe0\xb8", QStringLiteral("\\xe0\\xb8")},
        {"an overlong form", "\xc0\xaf", QStringLiteral("\\xc0\\xaf")},
        {"a surrogate", "\xed\xa0\x80", QStringLiteral("\\xed\\xa0\\x80")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ServerText::shown(c.bytes), c.shown);
        // Text decoded already has its controls escaped the same way.
        if (QString::fromUtf8(c.bytes).toUtf8() == c.bytes) {
            EXPECT_EQ(ServerText::shown(QString::fromUtf8(c.bytes)), c.shown);
        }
    }
}

}  // namespace
