// The amount texts of documents: what is read as a number, and the line
// amount worked out from the texts the grid shows.
#include "documents/documentdata/DocumentAmounts.h"

#include <gtest/gtest.h>

// Checks how amount texts are read, formatted and multiplied. Unreadable text gives no value, and
// the line amount is worked out from quantity and price after each is rounded to two decimals.
TEST(DocumentAmounts, TextsThatAreNoNumberReadAsNothing)
{
    for (const char* text : {"", " ", ".", "1.2.3", "-", "12a"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(docamounts::read(QString::fromUtf8(text)).has_value());
        EXPECT_TRUE(docamounts::readOrZero(QString::fromUtf8(text)).isZero());
        // Unreadable text comes back from formatting unchanged, not blanked or turned into 0.00.
        EXPECT_EQ(docamounts::formatText(QString::fromUtf8(text)), QString::fromUtf8(text));
    }
    EXPECT_EQ(docamounts::read(QStringLiteral("1,234.50"))->format(), QStringLiteral("1,234.50"));
    EXPECT_EQ(docamounts::formatText(QStringLiteral("1500")), QStringLiteral("1,500.00"));
    // A half rounds up: 0.125 gives 0.13, where rounding to the even digit would give 0.12.
    EXPECT_EQ(docamounts::formatText(QStringLiteral("0.125")), QStringLiteral("0.13"));
    EXPECT_EQ(docamounts::formatText(QStringLiteral("-50")), QStringLiteral("-50.00"));
}

TEST(DocumentAmounts, TheLineAmountComesFromTheRoundedTexts)
{
    struct Case {
        const char* quantity;
        const char* price;
        const char* amount;
    } cases[] = {
        {"2", "1500", "3,000.00"},
        {"1.234", "10", "12.30"},  // 1.23 x 10.00, not 12.34
        {"1", "-250", "-250.00"},
        {"3", "0.335", "1.02"},     // 3.00 x 0.34
        {"1,000", "1,234.56", "1,234,560.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        const auto amount = docamounts::lineAmount(QString::fromUtf8(c.quantity), QString::fromUtf8(c.price));
        ASSERT_TRUE(amount.has_value());
        EXPECT_EQ(docamounts::format(*amount), QString::fromUtf8(c.amount));
    }
    // One unreadable side, even an empty price, leaves the line without an amount; it is not taken
    // as zero the way readOrZero would.
    EXPECT_FALSE(docamounts::lineAmount(QStringLiteral("."), QStringLiteral("10")).has_value());
    EXPECT_FALSE(docamounts::lineAmount(QStringLiteral("1"), QString()).has_value());
}
