/*
 * Turns a user's action on a PP30 check box into a consistent set of ticks, and converts ticks to
 * and from the text flags kept in the record. The caller passes its ticks to apply, which changes
 * them in place and returns what the two number entry boxes should do. Table rows, ticks and flags
 * are all indexed by the Box value, so their order must stay in step.
 */
#include "vat/pp30/Pp30CheckRules.h"

#include <initializer_list>

namespace pp30checks {

namespace {

struct FlagRow {
    const char* column;
    int field;
};

// Rows follow the order of Box; a row out of place would store a tick in another box's field.
const FlagRow kFlags[BoxCount] = {
    {"Chk_Head", 14},         {"Chk_Branch_Num", 16},   {"Chk_IsHead", 17},       {"Chk_IsBranch", 18},
    {"Chk_NormalSubmit", 9},  {"Chk_extendSubmit", 11}, {"Chk_extendOntime", 12}, {"Chk_extendOver", 13},
    {"Chk_SaleFewer", 21},    {"Chk_BuyMorethan", 22},  {"Chk_SaleMorethan", 28}, {"Chk_BuyFewer", 29},
    {"Chk_Netvat_pay", 35},   {"Chk_NetVat_Overpay", 37},
};

constexpr int at(Box box)
{
    return static_cast<int>(box);
}

void set(Ticks& ticks, std::initializer_list<Box> boxes, bool ticked)
{
    for (Box b : boxes)
        ticks[at(b)] = ticked;
}

}  // namespace

Ticks initialTicks()
{
    Ticks ticks{};
    ticks[at(Box::Check1)] = true;
    ticks[at(Box::Check5)] = true;
    return ticks;
}

RuleEffect apply(Box box, Ticks& ticks)
{
    RuleEffect effect;
    switch (box) {
    case Box::Check1:
    case Box::Check2:
    case Box::Check3:
    case Box::Check4:
        // Exactly one place of filing; a click on the ticked one keeps it.
        set(ticks, {Box::Check1, Box::Check2, Box::Check3, Box::Check4}, false);
        ticks[at(box)] = true;
        effect.branchNumber = box == Box::Check2 ? EntryBox::Enable : EntryBox::DisableAndEmpty;
        break;
    case Box::Check5:
        set(ticks, {Box::Check6, Box::Check7, Box::Check8}, false);
        // Set again because the user's click may just have unticked it; one filing kind must
        // remain.
        ticks[at(Box::Check5)] = true;
        effect.additionalNumber = EntryBox::DisableAndEmpty;
        break;
    case Box::Check6:
        set(ticks, {Box::Check5, Box::Check7, Box::Check8}, false);
        ticks[at(Box::Check6)] = true;
        effect.additionalNumber = EntryBox::Enable;
        break;
    case Box::Check7:
    case Box::Check8:
        // Within or past the deadline is an additional filing.
        set(ticks, {Box::Check5, Box::Check7, Box::Check8}, false);
        set(ticks, {Box::Check6, box}, true);
        effect.additionalNumber = EntryBox::Enable;
        break;
    case Box::Check9:
    case Box::Check10:
    case Box::Check11:
    case Box::Check12: {
        // Pairs: the box keeps what the user made it; ticked, it unticks
        // its partner.
        static const Box partner[] = {Box::Check10, Box::Check9, Box::Check12, Box::Check11};
        // The partner is found by distance from Check9: Check11 is 2 away, which gives Check12. An
        // unticked box leaves its partner alone, so both may be empty.
        if (ticks[at(box)])
            ticks[at(partner[at(box) - at(Box::Check9)])] = false;
        break;
    }
    // No tick changes here; frmPP30::CheckRule hands these two to the computation instead of
    // calling apply.
    case Box::Check13:
    case Box::Check14:
        break;
    }
    return effect;
}

QString column(Box box)
{
    return QString::fromLatin1(kFlags[at(box)].column);
}

int fieldIndex(Box box)
{
    return kFlags[at(box)].field;
}

Flags saveCheckFlags(const Ticks& ticks)
{
    Flags flags;
    for (int i = 0; i < BoxCount; ++i)
        flags[i] = ticks[i] ? QStringLiteral("1") : QStringLiteral("0");
    return flags;
}

Ticks loadCheckFlags(const Flags& flags)
{
    Ticks ticks{};
    // Ticked only on an exact "1"; an empty flag reads as unticked.
    for (int i = 0; i < BoxCount; ++i)
        ticks[i] = flags[i] == QLatin1String("1");
    return ticks;
}

}  // namespace pp30checks
