// The layout record, its builder, the preview scale and the date formats.

#include "QStringPrinting.h"
#include "cheques/chequedata/ChequePrintData.h"
#include "cheques/chequedata/PrintChequeUtil.h"

#include <gtest/gtest.h>

namespace {

// Every number differs, so two swapped arguments cannot cancel out. Item 7 is the logo, which has
// a width and height but no font and so takes 71 to 74. The crossing comes after it as item 8.
ChequeLayout numbered()
{
    // Each value tells where it came from: item k, field f -> 10k + f.
    const auto f = [](int item, int field) { return float(10 * item + field); };
    // The font is the third field of an item, which is why f is never called with field 3.
    const auto font = [](int item) { return QStringLiteral("font%1").arg(item); };
    return makeChequeLayout(f(1, 1), f(1, 2), font(1), f(1, 4), f(1, 5),
                            f(2, 1), f(2, 2), font(2), f(2, 4), f(2, 5),
                            f(3, 1), f(3, 2), font(3), f(3, 4), f(3, 5),
                            f(4, 1), f(4, 2), font(4), f(4, 4), f(4, 5),
                            f(5, 1), f(5, 2), font(5), f(5, 4), f(5, 5),
                            f(6, 1), f(6, 2), font(6), f(6, 4), f(6, 5),
                            71, 72, 73, 74,
                            f(8, 1), f(8, 2), font(8), f(8, 4), f(8, 5));
}

}  // namespace

TEST(ChequeLayoutTest, EachArgumentLandsInItsFieldWithEightMillimetresAddedToX)
{
    const ChequeLayout l = numbered();
    const struct {
        const char* item;
        // A reference into l, which lives until the test ends, so the table holds no copies.
        const ChequeTextItem& got;
        int source;
    } cases[] = {{"date", l.DateItem, 1},     {"pay", l.PayItem, 2},         {"words", l.AmtTextItem, 3},
                 {"amount", l.AmtItem, 4},    {"bearer", l.BearerItem, 5},   {"company (sixth)", l.CompanyItem, 6},
                 {"cross (last)", l.CrossItem, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Worked for the payee, source 2: X is 21 + 8 = 29, while Y 22, font2, 24 and 25 arrive
        // unchanged.
        EXPECT_EQ(c.got, (ChequeTextItem{float(10 * c.source + 1 + 8), float(10 * c.source + 2),
                                         QStringLiteral("font%1").arg(c.source), float(10 * c.source + 4),
                                         float(10 * c.source + 5)}));
    }
    // The logo moves with the text items: 71 becomes 79, and only X is shifted.
    EXPECT_EQ(l.LogoX, 71 + 8);
    EXPECT_EQ(l.LogoY, 72);
    EXPECT_EQ(l.LogoWidth, 73);
    EXPECT_EQ(l.LogoHeight, 74);
}

TEST(ChequeLayoutTest, TheDefaultDateAndLogoPositions)
{
    // Only the date and logo arguments carry values here. Date X 129 becomes 137 and logo X 45
    // becomes 53, while logo Y stays 45.
    const ChequeLayout l = makeChequeLayout(129, 3, QStringLiteral("AngsanaUPC"), 14, 0, 0, 0, {}, 0, 0, 0, 0, {}, 0,
                                            0, 0, 0, {}, 0, 0, 0, 0, {}, 0, 0, 0, 0, {}, 0, 0, 45, 45, 20, 20, 0,
                                            0, {}, 0, 0);
    EXPECT_EQ(l.DateItem.PosX, 137);
    EXPECT_EQ(l.DateItem.PosY, 3);
    EXPECT_EQ(l.LogoX, 53);
    EXPECT_EQ(l.LogoY, 45);
    // A layout never loaded is all zeros.
    EXPECT_EQ(ChequeLayout().CrossItem, ChequeTextItem());
    EXPECT_TRUE(ChequeLayout().DateItem.Font.isEmpty());
}

TEST(ChequeLayoutTest, PreviewScale)
{
    // For sizes 0 and 1 the scale is the width divided by 177: 354 / 177 = 2 and 7965 / 177 = 45.
    // Any other size tried gives 0, so a caller that divides by the scale must check for that
    // first.
    const struct {
        qint16 size;
        double width, scale;
    } cases[] = {{0, 354, 2}, {1, 177, 1}, {2, 354, 0}, {-1, 354, 0}, {1, 7965, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.width);
        EXPECT_DOUBLE_EQ(getChequeScale(c.size, c.width), c.scale);
    }
}

TEST(ChequeLayoutTest, DateFormats)
{
    // Format 0 prints the text as it is. Format 1 drops the slashes, follows each digit with a
    // blank and stops after eight digits. A missing digit leaves one blank: 5/1/2567 has six
    // digits, so 6 * 2 + 2 = 14 characters, and an empty date gives 8.
    const struct {
        const char* date;
        float format;
        const char* printed;
    } cases[] = {{"25/12/2567", 0, "25/12/2567"},
                 {"25/12/2567", 1, "2 5 1 2 2 5 6 7 "},
                 {"5/1/2567", 1, "5 1 2 5 6 7   "},
                 {"05/01/2567", 1, "0 5 0 1 2 5 6 7 "},
                 {"25/12/256712", 1, "2 5 1 2 2 5 6 7 "},
                 {"", 1, "        "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(chequeDateText(QString::fromLatin1(c.date), c.format), QString::fromLatin1(c.printed));
    }
    // The lengths are checked by themselves because trailing blanks are easily lost from the
    // literals above.
    EXPECT_EQ(chequeDateText(QStringLiteral("25/12/2567"), 1).size(), 16);
    EXPECT_EQ(chequeDateText(QStringLiteral("5/1/2567"), 1).size(), 14);
}

TEST(ChequeLayoutTest, ALayoutIsReadOnlyWhenEveryNumberConverts)
{
    // Builds a column reader that answers well for every column except the one named bad. The
    // inner lambda captures copies, since it is used after the outer call's parameters are gone.
    const auto valueOf = [](const QString& bad, const QString& badValue) {
        return [bad, badValue](const QString& column) {
            if (column == bad)
                return badValue;
            // CrossFontType and AmtFontSize do not end in Font, so they get the number.
            return column.endsWith(QLatin1String("Font")) ? QStringLiteral("AngsanaUPC") : QStringLiteral("10.5");
        };
    };
    QString badColumn;
    // An empty bad name matches no named column, so every answer converts.
    const auto good = readChequeLayout(valueOf({}, {}), &badColumn);
    ASSERT_TRUE(good);
    EXPECT_FLOAT_EQ(good->CrossItem.FontSize, 10.5f);
    // 10.5 + 8: a layout read from columns gets the same shift as one built from arguments.
    EXPECT_FLOAT_EQ(good->PayItem.PosX, 18.5f);
    const struct {
        const char* column;
        const char* value;
    } cases[] = {{"DatePosX", ""}, {"CrossFontType", "หนา"}, {"LogoHeight", "x"}, {"AmtFontSize", " "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Cleared so that a name left by the case before cannot satisfy the check.
        badColumn.clear();
        EXPECT_FALSE(readChequeLayout(valueOf(QString::fromLatin1(c.column), QString::fromUtf8(c.value)), &badColumn));
        EXPECT_EQ(badColumn, QString::fromLatin1(c.column));
    }
    // A font face is text: an empty one still makes a layout (drawing refuses it).
    EXPECT_TRUE(readChequeLayout(valueOf(QStringLiteral("DateFont"), QString())));
}

TEST(ChequeLayoutTest, SwitchesAndImageNames)
{
    // The text is compared as a number, so "1.0" is on as well. Only the value 1 switches on; "2"
    // does not.
    const struct {
        const char* text;
        bool on;
    } switches[] = {{"1", true}, {"1.0", true}, {"0", false}, {"", false}, {"x", false}, {"2", false}};
    for (const auto& c : switches)
        EXPECT_EQ(chequeSwitchOn(QString::fromLatin1(c.text)), c.on) << c.text;
    // A bare name has no folder part in either slash style, and ".." alone is refused too.
    const struct {
        const char* name;
        bool bare;
    } names[] = {{"logo.png", true}, {"", false}, {"../logo.png", false}, {"/tmp/logo.png", false},
                 {"C:\\logo.bmp", false}, {"images\\logo.bmp", false}, {"..", false}};
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isBareImageName(QString::fromLatin1(c.name)), c.bare);
        // The path is empty exactly when the name is not bare, so callers can test the path alone.
        EXPECT_EQ(chequeImagePath(QString::fromLatin1(c.name)).isEmpty(), !c.bare);
    }
}
