// The coded messages of the PND1 window's checks are in the shipped
// catalogue, each with its instruction and its reason in Thai.
#include "core/messages/MessageCatalogue.h"

#include <QFile>

#include <gtest/gtest.h>

TEST(Pnd1Messages, EveryCodeOfTheChecksIsInTheCatalogue)
{
    QFile file(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/errmsg.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const char* code : {"10034", "11013", "11014", "11026", "11029", "11030", "11052", "11053", "11054"}) {
        SCOPED_TRACE(code);
        const CatalogueMessage m = LookupMessage(QString::fromLatin1(code), lines);
        EXPECT_EQ(m.code, QString::fromLatin1(code));
        for (const QString& text : {m.detail, m.description}) {
            EXPECT_FALSE(text.isEmpty());
            EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E5B; }))
                << text.toStdString();
        }
    }
}
