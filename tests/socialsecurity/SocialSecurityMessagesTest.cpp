// The coded messages the social-security forms show are in the catalogue,
// each with a Thai description and detail.
#include "core/messages/MessageCatalogue.h"

#include "TestDatabase.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(SocialSecurityMessages, TheFormsCodesAreCatalogued)
{
    const QStringList lines = TestDatabase::sourceText(QStringLiteral("appdir/errmsg.txt")).split(QLatin1Char('\n'));
    const std::pair<const char*, const char*> codes[] = {
        {"10035", "เลขประจำตัวผู้เสียภาษีอากร"},
        {"10036", "ข้อมูลที่จำเป็น"},
        {"10037", "ที่อยู่"},
        {"11026", "ผู้มีอำนาจลงนาม"},  // a return without its signer
    };
    for (const auto& [code, about] : codes) {
        SCOPED_TRACE(code);
        const CatalogueMessage message = LookupMessage(QString::fromLatin1(code), lines);
        EXPECT_EQ(message.code, QString::fromLatin1(code));
        EXPECT_TRUE(message.description.contains(QString::fromUtf8(about))) << message.description.toStdString();
        EXPECT_FALSE(message.detail.isEmpty());
    }
    // One line a code.
    EXPECT_EQ(lines.filter(QRegularExpression(QStringLiteral("^11026:"))).size(), 1);
}
