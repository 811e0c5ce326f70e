#include "AdoTestDatabase.h"

#include "platform/ado/DataLink.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace ado;

namespace {

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray utf16le(const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

const QString kInit = QStringLiteral(
    "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Kestrova\\Kestrova.mdb;"
    "Mode=Share Deny None;Persist Security Info=True;Jet OLEDB:Database Password=Secret7");

}  // namespace

TEST(DataLink, ReadsTheThreeLineUnicodeFileAndWritesItBackByteForByte)
{
    AdoTestDatabase db;
    const QString path = db.folder() + QStringLiteral("/written.udl");
    const QByteArray original = utf16le(QStringLiteral("[oledb]\r\n; Everything after this line is an "
                                                       "OLE DB initstring\r\n")
                                        + kInit + QStringLiteral("\r\n"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(original);
    f.close();

    const DataLink link = DataLink::read(path);
    EXPECT_EQ(link.provider(), QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(link.dataSource(), QStringLiteral("C:\\Kestrova\\Kestrova.mdb"));
    EXPECT_EQ(link.property(QStringLiteral("mode")), QStringLiteral("Share Deny None"));
    EXPECT_TRUE(link.hasPassword());

    const QString copy = db.folder() + QStringLiteral("/copy.udl");
    link.write(copy);
    EXPECT_EQ(fileBytes(copy), original);
}

TEST(DataLink, ValuesWithBlanksAtTheirEndsComeBackFromTheFileAsTheyWere)
{
    AdoTestDatabase db;
    const QString path = db.folder() + QStringLiteral("/blanks.udl");
    DataLink link = DataLink::fromInitString(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"));
    const QStringList sources = {QStringLiteral(" /data/a b.db"), QStringLiteral("/data/c.db\t"),
                                 QStringLiteral("  ")};
    for (const QString& source : sources) {
        SCOPED_TRACE(qPrintable(QLatin1Char('[') + source + QLatin1Char(']')));
        link.setDataSource(source);
        link.write(path);
        const DataLink again = DataLink::read(path);
        EXPECT_EQ(again.dataSource(), source);
        EXPECT_EQ(again.displayString(), link.displayString());
    }
}

TEST(DataLink, EmptyPairsAndWordsWithoutAValueArePassedOver)
{
    // Written back, a key that kept the ";" before it made a line that
    // reads as a comment, and the file then held no settings.
    const DataLink link = DataLink::fromInitString(QStringLiteral("=x;;Provider=P;junk;Data Source=d.db;"));
    EXPECT_EQ(link.provider(), QStringLiteral("P"));
    EXPECT_EQ(link.dataSource(), QStringLiteral("d.db"));
    EXPECT_EQ(link.displayString(), QStringLiteral("Provider=P;Data Source=d.db"));
}

TEST(DataLink, ThePasswordIsNeverHandedOut)
{
    const DataLink link = DataLink::fromInitString(kInit);
    EXPECT_FALSE(link.displayString().contains(QStringLiteral("Secret7")));
    EXPECT_FALSE(link.displayString().contains(QStringLiteral("Password")));
    EXPECT_TRUE(link.displayString().contains(QStringLiteral("Data Source=C:\\Kestrova\\Kestrova.mdb")));
}

TEST(DataLink, QuotedValuesKeepTheirSeparators)
{
    DataLink link = DataLink::fromInitString(
        QStringLiteral("Provider=X; Data Source=\"/data/a;b.db\";Extended='it''s'"));
    EXPECT_EQ(link.dataSource(), QStringLiteral("/data/a;b.db"));
    EXPECT_EQ(link.property(QStringLiteral("Extended")), QStringLiteral("it's"));
    link.setDataSource(QStringLiteral("/data/c.db"));
    EXPECT_EQ(DataLink::fromInitString(link.displayString()).dataSource(), QStringLiteral("/data/c.db"));
}

TEST(DataLink, AMissingOrEmptyFileIsAProviderErrorNamingIt)
{
    AdoTestDatabase db;
    const QString missing = db.folder() + QStringLiteral("/none.udl");
    const QString empty = db.folder() + QStringLiteral("/empty.udl");
    QFile f(empty);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(utf16le(QStringLiteral("[oledb]\r\n; comment only\r\n")));
    f.close();
    for (const QString& path : {missing, empty}) {
        try {
            DataLink::read(path);
            ADD_FAILURE() << path.toStdString();
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), AdoErr::ProviderFailure);
            EXPECT_TRUE(e.description().contains(path)) << e.what();
        }
    }
}
