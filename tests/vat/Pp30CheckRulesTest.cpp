/*
 * Checks the rules of the fourteen tick boxes and the key filter of the entry boxes, mostly from
 * tables of cases. A tick state is written as a string, turned into Ticks by ticksOf, changed in
 * place by click and turned back by shown for the comparison. The flag tests take the same state
 * through saveCheckFlags and loadCheckFlags, which hold it as "1" and "0" strings. The key filter
 * keeps no state: a field number and a key code give one action.
 */
#include "vat/pp30data/Pp30CheckRules.h"
#include "vat/pp30data/Pp30KeyFilter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using pp30checks::Box;
using pp30checks::EntryBox;
using pp30checks::Ticks;

// The ticks as fourteen characters, Check1 first: "x" ticked, "." not.
std::string shown(const Ticks& ticks)
{
    std::string s;
    for (bool t : ticks)
        s += t ? 'x' : '.';
    return s;
}

// The reverse of shown: only 'x' ticks a box, and every other character leaves it unticked. at()
// throws on a string shorter than the fourteen boxes, so a mistyped row fails instead of reading
// past its end.
Ticks ticksOf(const std::string& s)
{
    Ticks ticks{};
    for (size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = s.at(i) == 'x';
    return ticks;
}

// A click as the user makes it: the box toggles, then its rule runs on
// the state the user now sees.
pp30checks::RuleEffect click(Ticks& ticks, Box box)
{
    // The toggle has to come before the rule, because the rule judges the state after the click.
    // Clicking the ticked Check1 in "x...x........." first gives "....x.........", and the rule
    // must then tick it again for the expected "x...x.........".
    ticks[static_cast<int>(box)] = !ticks[static_cast<int>(box)];
    return pp30checks::apply(box, ticks);
}

TEST(Pp30CheckRules, ClicksAndTheTicksTheyLeave)
{
    // Each row starts from `before`, plays its clicks in order and compares the final ticks. In
    // "within, then past", Check7 turns "x...x........." into "x....xx.......": Check5 goes and
    // Check6 comes with it. Check8 then replaces Check7 and leaves Check6, which gives
    // "x....x.x......".
    struct Case {
        const char* name;
        const char* before;
        std::vector<Box> clicks;
        const char* after;
        EntryBox branchNumber;      // of the last click
        EntryBox additionalNumber;  // of the last click
    } cases[] = {
        // boxes:                    12345678901234
        {"new return", "x...x.........", {}, "x...x.........", EntryBox::Unchanged, EntryBox::Unchanged},
        {"(2) branch", "x...x.........", {Box::Check2}, ".x..x.........", EntryBox::Enable, EntryBox::Unchanged},
        {"(2) then (3)", "x...x.........", {Box::Check2, Box::Check3}, "..x.x.........", EntryBox::DisableAndEmpty,
         EntryBox::Unchanged},
        {"(4)", "x...x.........", {Box::Check4}, "...xx.........", EntryBox::DisableAndEmpty, EntryBox::Unchanged},
        {"the ticked (1) again stays", "x...x.........", {Box::Check1}, "x...x.........", EntryBox::DisableAndEmpty,
         EntryBox::Unchanged},
        {"within the deadline", "x...x.........", {Box::Check7}, "x....xx.......", EntryBox::Unchanged,
         EntryBox::Enable},
        {"within, then additional", "x...x.........", {Box::Check7, Box::Check6}, "x....x........",
         EntryBox::Unchanged, EntryBox::Enable},
        {"within, then past", "x...x.........", {Box::Check7, Box::Check8}, "x....x.x......", EntryBox::Unchanged,
         EntryBox::Enable},
        {"past, then normal", "x...x.........", {Box::Check8, Box::Check5}, "x...x.........", EntryBox::Unchanged,
         EntryBox::DisableAndEmpty},
        {"the ticked additional again stays", "x....x........", {Box::Check6}, "x....x........",
         EntryBox::Unchanged, EntryBox::Enable},
        {"(1.2) unticks (1.1)", "x...x...x.....", {Box::Check10}, "x...x....x....", EntryBox::Unchanged,
         EntryBox::Unchanged},
        {"(1.1) unticks (1.2)", "x...x....x....", {Box::Check9}, "x...x...x.....", EntryBox::Unchanged,
         EntryBox::Unchanged},
        {"unticking (1.1) leaves (1.2)", "x...x...x.....", {Box::Check9}, "x...x.........", EntryBox::Unchanged,
         EntryBox::Unchanged},
        {"(6.2) unticks (6.1)", "x...x.....x...", {Box::Check12}, "x...x......x..", EntryBox::Unchanged,
         EntryBox::Unchanged},
        {"(6.1) unticks (6.2)", "x...x......x..", {Box::Check11}, "x...x.....x...", EntryBox::Unchanged,
         EntryBox::Unchanged},
        {"net-tax boxes left to the computation", "x...x.......x.", {Box::Check14}, "x...x.......xx",
         EntryBox::Unchanged, EntryBox::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ticks ticks = ticksOf(c.before);
        // Each click overwrites this, so only the last click's effect is compared. The row without
        // clicks compares it as constructed, and so also requires a new RuleEffect to be Unchanged
        // for both entry boxes.
        pp30checks::RuleEffect effect;
        for (Box b : c.clicks)
            effect = click(ticks, b);
        EXPECT_EQ(shown(ticks), std::string(c.after));
        EXPECT_EQ(effect.branchNumber, c.branchNumber);
        EXPECT_EQ(effect.additionalNumber, c.additionalNumber);
    }
}

TEST(Pp30CheckRules, ANewReturnTicksHeadOfficeAndNormalFiling)
{
    EXPECT_EQ(shown(pp30checks::initialTicks()), "x...x.........");
}

TEST(Pp30CheckRules, FlagsGoToTheirColumnsAndBack)
{
    // The field numbers do not follow the order of the boxes (Check1 is 14, Check5 is 9) and have
    // gaps, so every box is listed with its own column and number.
    struct Case {
        Box box;
        const char* column;
        int field;
    } cases[] = {
        {Box::Check1, "Chk_Head", 14},          {Box::Check2, "Chk_Branch_Num", 16},
        {Box::Check3, "Chk_IsHead", 17},        {Box::Check4, "Chk_IsBranch", 18},
        {Box::Check5, "Chk_NormalSubmit", 9},   {Box::Check6, "Chk_extendSubmit", 11},
        {Box::Check7, "Chk_extendOntime", 12},  {Box::Check8, "Chk_extendOver", 13},
        {Box::Check9, "Chk_SaleFewer", 21},     {Box::Check10, "Chk_BuyMorethan", 22},
        {Box::Check11, "Chk_SaleMorethan", 28}, {Box::Check12, "Chk_BuyFewer", 29},
        {Box::Check13, "Chk_Netvat_pay", 35},   {Box::Check14, "Chk_NetVat_Overpay", 37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(pp30checks::column(c.box), QString::fromLatin1(c.column));
        EXPECT_EQ(pp30checks::fieldIndex(c.box), c.field);
        // Only this box ticked: only its flag "1", and back again.
        Ticks ticks{};
        // One box at a time, with each flag checked by position: two flags swapped in both saving
        // and loading would cancel out in the round trip alone.
        ticks[static_cast<int>(c.box)] = true;
        const pp30checks::Flags flags = pp30checks::saveCheckFlags(ticks);
        for (int i = 0; i < pp30checks::BoxCount; ++i)
            EXPECT_EQ(flags[i], i == static_cast<int>(c.box) ? QStringLiteral("1") : QStringLiteral("0")) << i;
        EXPECT_EQ(pp30checks::loadCheckFlags(flags), ticks);
    }
}

TEST(Pp30CheckRules, OnlyAOneFlagTicksItsBox)
{
    pp30checks::Flags flags;
    // Only the exact text "1" ticks, with no trimming and no reading as a number: " 1", "01", "-1"
    // and "true" all stay unticked. The entries at 0, 6, 9 and 12 are "1", which gives
    // "x.....x..x..x.".
    const char* stored[] = {"1", "0", "", " 1", "true", "-1", "1", "x", "01", "1", "", "", "1", "0"};
    for (int i = 0; i < pp30checks::BoxCount; ++i)
        flags[i] = QString::fromLatin1(stored[i]);
    EXPECT_EQ(shown(pp30checks::loadCheckFlags(flags)), "x.....x..x..x.");

    // A row whose flags are all empty shows every box unticked and is
    // saved with "0" or "1" in all fourteen.
    const Ticks none = pp30checks::loadCheckFlags(pp30checks::Flags{});
    EXPECT_EQ(shown(none), "..............");
    for (const QString& f : pp30checks::saveCheckFlags(none))
        EXPECT_EQ(f, QStringLiteral("0"));
}

TEST(Pp30KeyFilter, NumberBoxesKeepDigitsSignPointAndBackspace)
{
    using pp30keys::KeyAction;
    // Key 8 is Backspace and 13 is Enter. Fields 10, 15, 20, 33 and 39 act as number boxes, where
    // Enter and the comma are dropped, so typing 1,000 leaves 1000. Fields 4, 5 and 25 take
    // ordinary text and turn Enter into a Tab; 25 lies between 20 and 33, so the number boxes are
    // not one unbroken range.
    struct Case {
        int field;
        int key;
        KeyAction action;
    } cases[] = {
        {20, '5', KeyAction::Keep},  {20, '.', KeyAction::Keep},  {20, '-', KeyAction::Keep},
        {20, 8, KeyAction::Keep},    {20, 13, KeyAction::Drop},   {20, 'a', KeyAction::Drop},
        {20, ',', KeyAction::Drop},  {10, 'x', KeyAction::Drop},  {15, '1', KeyAction::Keep},
        {39, ' ', KeyAction::Drop},  {33, 13, KeyAction::Drop},   {5, 13, KeyAction::EnterAsTab},
        {5, 'a', KeyAction::Keep},   {25, 13, KeyAction::EnterAsTab}, {4, '-', KeyAction::Keep},
    };
    for (const Case& c : cases) {
        // The key is an int, so a failure names its code and not its character: 'a' shows as 97.
        SCOPED_TRACE(testing::Message() << "box " << c.field << " key " << c.key);
        EXPECT_EQ(pp30keys::keyPressed(c.field, c.key), c.action);
    }
}

}  // namespace
