// A stored amount as a line's cell shows it: a text already in its printed
// "#,##0.00" form is shown as it stands, any other text or number as the
// amount it reads as, formatted; a text that is no amount as it stands.
#include "withholding/returns/LineEntryValues.h"

#include "core/values/Money.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

#include <gtest/gtest.h>

using lineentry::AmountCellText;

TEST(LineEntryValues, AStoredAmountShowsAsItsPrintedForm)
{
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {
        // Already printed: kept.
        {"3.00", "3.00"},
        {"0.50", "0.50"},
        {"-0.50", "-0.50"},
        {"1,234.56", "1,234.56"},
        {"-1,234,567.89", "-1,234,567.89"},
        {"999,999.99", "999,999.99"},
        // Close to printed, but not: read and formatted again.
        {"-0.00", "0.00"},
        {"00.50", "0.50"},
        {"01,234.00", "1,234.00"},
        {"1234.50", "1,234.50"},
        {"12,34.50", "1,234.50"},
        {"1,234.5", "1,234.50"},
        {"1,234.567", "1,234.57"},
        {" 3.00", "3.00"},
        {"3.00 ", "3.00"},
        {"15", "15.00"},
        {"-0.004", "0.00"},
        // No amount: as it stands.
        {"ab.cd", "ab.cd"},
        {",123.00", ",123.00"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const QString stored = QString::fromUtf8(c.stored);
        EXPECT_EQ(AmountCellText(vb::Variant(stored)), QString::fromUtf8(c.shown));
        // What the reading and formatting of the text itself gives.
        const std::optional<Money> read = Money::tryParse(stored);
        EXPECT_EQ(AmountCellText(vb::Variant(stored)), read ? read->format() : stored);
    }
    EXPECT_EQ(AmountCellText(vb::Variant(vb::Currency::fromScaled(12345000))), QStringLiteral("1,234.50"));
    EXPECT_EQ(AmountCellText(vb::Variant(vb::Null)), QString());
}

// A stored amount as a line holds it: the amount its shown text reads as
// (to the satang, halves away from zero), a text that is no amount held as
// read, Null and an empty text nothing.
TEST(LineEntryValues, AStoredAmountIsHeldAsItsShownTextReadsBack)
{
    using vb::Currency;
    const vb::Variant stored[] = {
        vb::Variant(QStringLiteral("1,234.56")), vb::Variant(QStringLiteral("1234.5")),
        vb::Variant(QStringLiteral("-0.004")),   vb::Variant(QStringLiteral("-0.005")),
        vb::Variant(QStringLiteral("ab.cd")),    vb::Variant(QStringLiteral("")),
        vb::Variant(QStringLiteral(" 3.00")),    vb::Variant(Currency::fromScaled(12345050)),
        vb::Variant(Currency::fromScaled(-12345050)), vb::Variant(Currency::fromScaled(12345049)),
        vb::Variant(Currency::fromScaled(-49)),  vb::Variant(Currency::fromScaled(INT64_MAX)),
        vb::Variant(Currency::fromScaled(INT64_MIN)), vb::Variant(1234.565),
        vb::Variant(qint32(-15)),                vb::Variant(vb::Null),
    };
    for (const vb::Variant& value : stored) {
        const QString shown = AmountCellText(value);
        SCOPED_TRACE(shown.toStdString());
        const std::optional<Money> read = Money::tryParse(shown);
        const LineValue expected = shown.isEmpty() ? LineValue() : read ? LineValue(*read) : LineValue::unreadable(shown);
        EXPECT_EQ(lineentry::AmountCellValue(value), expected);
    }
    EXPECT_EQ(lineentry::AmountCellValue(vb::Variant(Currency::fromScaled(-12345050))),
              LineValue(Money::fromScaled(-12345100)));
}
