#include "vat/pp30data/Pp30Computation.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

namespace {

using pp30computation::calculatePP30;
using pp30computation::NetBox;
using pp30computation::netBoxToggled;

// A return whose amounts are all "0.00", then the given items.
Pp30Items itemsWith(std::initializer_list<std::pair<int, const char*>> set)
{
    Pp30Items items;
    for (int n = 1; n <= 16; ++n)
        items[n] = QStringLiteral("0.00");
    for (const auto& [item, text] : set)
        items[item] = QString::fromUtf8(text);
    return items;
}

struct Expected {
    int item;
    const char* text;
};

void expectItems(const Pp30Items& items, std::initializer_list<Expected> expected)
{
    for (const Expected& e : expected)
        EXPECT_EQ(items[e.item], QString::fromUtf8(e.text)) << "item " << e.item;
}

TEST(Pp30Computation, OnePassGivesTheComputedItemsAndBoxes)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> entered;
        std::initializer_list<Expected> expected;
        bool mustPay;
        bool overpaid;
    } cases[] = {
        {"5 equal to 7", {{5, "100.00"}, {7, "100.00"}}, {{8, "0.00"}, {9, "0.00"}}, false, true},
        {"7 above 5 by 100", {{5, "50.00"}, {7, "150.00"}}, {{8, "0.00"}, {9, "100.00"}, {12, "100.00"}}, false, true},
        {"8 above 10: must pay",
         {{5, "30.00"}, {10, "10.00"}},
         {{8, "30.00"}, {11, "20.00"}, {12, "0.00"}},
         true,
         false},
        {"10 above 8: overpaid by 10 - 8",
         {{5, "30.00"}, {10, "50.00"}},
         {{8, "30.00"}, {11, "0.00"}, {12, "20.00"}},
         false,
         true},
        {"8 equal to 10", {{5, "30.00"}, {10, "30.00"}}, {{11, "0.00"}, {12, "0.00"}}, false, true},
        {"8 zero: 9 + 10", {{7, "50.00"}, {10, "20.00"}}, {{8, "0.00"}, {9, "50.00"}, {12, "70.00"}}, false, true},
        {"all zero",
         {},
         {{4, "0.00"}, {8, "0.00"}, {9, "0.00"}, {11, "0.00"}, {12, "0.00"}, {15, "0.00"}, {16, "0.00"}},
         false,
         true},
        {"item 4 negative", {{1, "1000"}, {2, "1500"}, {3, "0"}}, {{4, "-500.00"}}, false, true},
        {"more than two decimals", {{5, "1234567.891"}, {7, "0"}}, {{8, "1,234,567.89"}}, true, false},
        {"half a satang away from zero", {{1, "0.005"}, {5, "10.125"}}, {{4, "0.01"}, {8, "10.13"}}, true, false},
        {"15 from 11 + 13 + 14",
         {{5, "20.00"}, {13, "1.50"}, {14, "2.00"}},
         {{11, "20.00"}, {15, "23.50"}, {16, "0.00"}},
         true,
         false},
        {"13 + 14 equal to 12",
         {{10, "5.00"}, {13, "3.00"}, {14, "2.00"}},
         {{12, "5.00"}, {15, "0.00"}, {16, "0.00"}},
         false,
         true},
        {"13 + 14 above 12",
         {{10, "5.00"}, {13, "3.00"}, {14, "2.01"}},
         {{12, "5.00"}, {15, "0.01"}, {16, "0.00"}},
         false,
         true},
        {"13 + 14 below 12",
         {{10, "5.00"}, {13, "3.00"}, {14, "1.00"}},
         {{12, "5.00"}, {15, "0.00"}, {16, "1.00"}},
         false,
         true},
        {"thousands separators read", {{5, "1,500.00"}, {7, "1,000.25"}}, {{8, "499.75"}, {11, "499.75"}}, true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pp30Items items = itemsWith(c.entered);
        EXPECT_FALSE(calculatePP30(items).has_value());
        expectItems(items, c.expected);
        EXPECT_EQ(items.mustPay, c.mustPay);
        EXPECT_EQ(items.overpaid, c.overpaid);
    }
}

TEST(Pp30Computation, EmptySurchargeAndPenaltyTakeTwoPasses)
{
    Pp30Items items = itemsWith({{5, "20.00"}, {13, ""}, {14, ""}, {15, "9.99"}, {16, "8.88"}});

    ASSERT_FALSE(calculatePP30(items).has_value());
    expectItems(items, {{11, "20.00"}, {13, "0.00"}, {14, ""}, {15, "9.99"}, {16, "8.88"}});

    ASSERT_FALSE(calculatePP30(items).has_value());
    expectItems(items, {{13, "0.00"}, {14, "0.00"}, {15, "9.99"}, {16, "8.88"}});

    ASSERT_FALSE(calculatePP30(items).has_value());
    expectItems(items, {{15, "20.00"}, {16, "0.00"}});
}

TEST(Pp30Computation, AnEmptiedEnteredItemReadsAsZeroAndShowsZero)
{
    Pp30Items items = itemsWith({{1, ""}, {2, "100"}, {5, ""}, {7, "40.00"}, {10, ""}});
    ASSERT_FALSE(calculatePP30(items).has_value());
    expectItems(items, {{1, "0.00"}, {4, "-100.00"}, {5, "0.00"}, {9, "40.00"}, {10, "0.00"}, {12, "40.00"}});
}

TEST(Pp30Computation, AMalformedItemStopsThePassAndWritesNothing)
{
    struct Case {
        int item;
        const char* text;
    } cases[] = {{1, "1.2.3"}, {2, "   "}, {3, "abc"}, {5, "1-2"}, {7, "--5"}, {10, "1.2.3"}, {13, " "}, {14, "x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Pp30Items items = itemsWith({{5, "30.00"}, {8, "stale"}, {11, "stale"}, {15, "stale"}, {2, ""}});
        items[c.item] = QString::fromUtf8(c.text);
        const Pp30Items before = items;

        const auto fault = calculatePP30(items);

        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->item, c.item);
        EXPECT_TRUE(fault->message.contains(pp30computation::caption(c.item))) << fault->message.toStdString();
        EXPECT_EQ(items.items, before.items);
        EXPECT_EQ(items.mustPay, before.mustPay);
        EXPECT_EQ(items.overpaid, before.overpaid);
    }
}

TEST(Pp30Computation, AMalformedPenaltyIsNotReadWhileTheSurchargeIsEmpty)
{
    Pp30Items items = itemsWith({{13, ""}, {14, "1.2.3"}});
    ASSERT_FALSE(calculatePP30(items).has_value());
    expectItems(items, {{13, "0.00"}, {14, "1.2.3"}});
}

TEST(Pp30Computation, NetBoxesReadTheirStateAfterTheToggle)
{
    // Ticked by the user: a full pass sets both boxes from the amounts.
    Pp30Items items = itemsWith({{5, "30.00"}, {10, "10.00"}});
    items.mustPay = false;
    items.overpaid = true;
    ASSERT_FALSE(netBoxToggled(items, NetBox::Overpaid).has_value());
    EXPECT_TRUE(items.mustPay);
    EXPECT_FALSE(items.overpaid);
    expectItems(items, {{11, "20.00"}, {12, "0.00"}});

    // Unticked: only the box's own item is zeroed, item 15 included stays.
    items[15] = QStringLiteral("20.00");
    items.mustPay = false;
    ASSERT_FALSE(netBoxToggled(items, NetBox::MustPay).has_value());
    expectItems(items, {{11, "0.00"}, {12, "0.00"}, {15, "20.00"}});
    EXPECT_FALSE(items.overpaid);

    items[12] = QStringLiteral("7.00");
    items.overpaid = false;
    ASSERT_FALSE(netBoxToggled(items, NetBox::Overpaid).has_value());
    expectItems(items, {{11, "0.00"}, {12, "0.00"}, {15, "20.00"}});
}

TEST(Pp30Computation, ItemsAreBoundToTheirBoxesAndColumns)
{
    struct Case {
        int item;
        int field;
        const char* column;
    } cases[] = {{1, 20, "TotalS_ofMonth"}, {4, 25, "TotalS_Vat"},     {6, 27, "ValidVatBuy"},
                 {10, 33, "Vat_Overpay_Accum"}, {11, 34, "NetVat_Pay"}, {12, 36, "NetVat_OverPay"},
                 {13, 38, "extrapay"},      {14, 39, "fine"},          {16, 41, "Total_OverVat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(pp30computation::fieldIndex(c.item), c.field);
        EXPECT_EQ(pp30computation::column(c.item), QString::fromLatin1(c.column));
    }
}

}  // namespace
