#include "platform/ado/AdoConstants.h"
#include "platform/ado/ValueConversion.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ado;

namespace {

// What a field reads when its type takes the stored value as it is.
vb::Variant asStored(const SqlValue& value)
{
    switch (value.kind()) {
    case SqlValue::Kind::Text: return vb::Variant(value.text());
    case SqlValue::Kind::Integer: return wholeVariant(value.integer());
    case SqlValue::Kind::Real: return vb::Variant(value.real());
    case SqlValue::Kind::Null: break;
    }
    return vb::Null;
}

}  // namespace

// A recordset reads the fields of types that keep the stored kind without
// converting: that shortcut must give what the conversion gives, for every
// type and every kind of stored value, and the types that convert must not
// take it.
TEST(ValueConversion, TypesThatKeepTheStoredKindReadAsConverted)
{
    const std::vector<SqlValue> values = {
        SqlValue(),
        SqlValue::integer(0),
        SqlValue::integer(-7),
        SqlValue::integer(qint64(1) << 40),
        SqlValue::real(1234.5),
        SqlValue::real(0.07),
        SqlValue::text(QStringLiteral("ใบกำกับภาษี")),
        SqlValue::text(QStringLiteral("2023-03-05")),
        SqlValue::text(QStringLiteral("12")),
    };
    const struct {
        int type;
        bool keeps;
    } types[] = {
        {adEmpty, true},       {adSmallInt, false},    {adInteger, true},    {adSingle, false},
        {adDouble, false},     {adCurrency, false},    {adDate, false},      {adBoolean, false},
        {adBigInt, true},      {adLongVarBinary, true}, {adChar, true},      {adDBTimeStamp, false},
        {adVarChar, true},     {adVarWChar, true},     {adLongVarWChar, true},
    };
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        EXPECT_EQ(keepsStoredKind(t.type), t.keeps);
        bool differs = false;
        for (const SqlValue& value : values) {
            SCOPED_TRACE(value.toText().toStdString());
            if (t.keeps) {
                EXPECT_EQ(toVariant(value, t.type), asStored(value));
            }
            differs = differs || !(toVariant(value, t.type) == asStored(value));
        }
        EXPECT_EQ(differs, !t.keeps);
    }
}

TEST(ValueConversion, AWholeNumberIsALongWhereItFitsElseADouble)
{
    EXPECT_EQ(wholeVariant(2147483647), vb::Variant(qint32(2147483647)));
    EXPECT_EQ(wholeVariant(-2147483648LL), vb::Variant(qint32(-2147483647 - 1)));
    EXPECT_EQ(wholeVariant(2147483648LL), vb::Variant(2147483648.0));
}

// An amount read from a real becomes the Currency of its exact decimal
// rounding; the quick rounding of amounts already at four decimals must
// agree with it, at either sign, at halves and on both sides of the reals
// that hold no fraction of a unit.
TEST(ValueConversion, AnAmountIsTheCurrencyOfItsExactRounding)
{
    std::vector<double> amounts = {
        0.0, -0.0, 0.5, -0.5, 1.25, 0.07, 1234.5678, -1234.5678, 0.00005, -0.00005, 0.00015, 0.00025,
        0.000049999, 12345678.12345, 225179981368.5, 225179981368.52, -225179981368.53, 225179981368.55,
        450359962737.05, 4.5e14 + 0.25, -4.5e14 - 0.75, 9.0e13 + 0.0001,
    };
    for (int i = 0; i < 20000; ++i) {
        amounts.push_back(i * 1.25 + 0.5);
        amounts.push_back(i * 0.0875);
        amounts.push_back(-i * 0.0133);
    }
    for (double amount : amounts) {
        SCOPED_TRACE(amount);
        ASSERT_EQ(amountVariant(amount), vb::Variant(vb::Currency::fromDouble(amount)));
    }
}
