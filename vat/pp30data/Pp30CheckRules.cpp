/*
 * Keeps the check boxes of a return consistent with each other and turns their ticks into stored
 * flag texts and back. Ticks, flags and the kFlags table share one index, the position of the box
 * in the Box enumeration. apply works on ticks in which the user's toggle has already happened,
 * corrects the rest of the group in place and returns what is to become of the entry box beside
 * it.
 */
#include "vat/pp30data/Pp30CheckRules.h"

#include <initializer_list>

namespace pp30checks {

namespace {

struct FlagRow {
    const char* column;
    int field;
    const char* caption;  // the window's check box
};

// Row order must follow the Box enumeration: column, caption and fieldIndex look up by position,
// so a moved row would give a box another box's column.
const FlagRow kFlags[BoxCount] = {
    {"Chk_Head", 14, "(1) สำนักงานใหญ่"},
    {"Chk_Branch_Num", 16, "(2) สาขาที่"},
    {"Chk_IsHead", 17, "(3) เป็นสำนักงานใหญ่"},
    {"Chk_IsBranch", 18, "(4) เป็นสาขา"},
    {"Chk_NormalSubmit", 9, "ยื่นปกติ"},
    {"Chk_extendSubmit", 11, "ยื่นเพิ่มเติมครั้งที่"},
    {"Chk_extendOntime", 12, "ภายในกำหนด"},
    {"Chk_extendOver", 13, "เกินกำหนดเวลา"},
    {"Chk_SaleFewer", 21, "(1.1) ยอดขายแจ้งไว้ขาด"},
    {"Chk_BuyMorethan", 22, "(1.2) ยอดซื้อแจ้งไว้เกิน"},
    {"Chk_SaleMorethan", 28, "(6.1)ยอดซื้อแจ้งไว้ขาด"},
    {"Chk_BuyFewer", 29, "(6.2)ยอดขายแจ้งไว้เกิน"},
    {"Chk_Netvat_pay", 35, "11.ต้องชำระ (ถ้า 8. มากกว่า 10.)"},
    {"Chk_NetVat_Overpay", 37, "12. ชำระเกิน"},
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
        // Set after the whole group is cleared, so a click that has just unticked the chosen box
        // still ends with it ticked.
        ticks[at(box)] = true;
        effect.branchNumber = box == Box::Check2 ? EntryBox::Enable : EntryBox::DisableAndEmpty;
        break;
    case Box::Check5:
        set(ticks, {Box::Check6, Box::Check7, Box::Check8}, false);
        ticks[at(Box::Check5)] = true;
        effect.additionalNumber = EntryBox::DisableAndEmpty;
        break;
    case Box::Check6:
        set(ticks, {Box::Check5, Box::Check7, Box::Check8}, false);
        // Check7 and Check8 were both cleared above, so choosing Check6 leaves an additional
        // filing with no deadline box ticked until one is clicked.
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
        // The partner is found by distance from Check9: Check12 is at distance 3 and unticks
        // Check11. When the click unticked the box, nothing else changes, so both boxes of a pair
        // may be off but a tick never leaves both on.
        if (ticks[at(box)])
            ticks[at(partner[at(box) - at(Box::Check9)])] = false;
        break;
    }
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

QString caption(Box box)
{
    return QString::fromUtf8(kFlags[at(box)].caption);
}

QString captionOfColumn(const QString& column)
{
    for (const FlagRow& flag : kFlags) {
        // The comparison is case-sensitive, so the column name must be spelled exactly as in the
        // table.
        if (column == QLatin1String(flag.column))
            return QString::fromUtf8(flag.caption);
    }
    return {};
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
    for (int i = 0; i < BoxCount; ++i)
        ticks[i] = flags[i] == QLatin1String("1");
    return ticks;
}

}  // namespace pp30checks
