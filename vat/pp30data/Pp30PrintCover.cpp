/*
 * Declares which objects of the PP30 form are set and from which source. One tick list feeds both
 * the cover rules and the flag list, so the two keep the same order. fillForm() runs the table,
 * with coverValue() supplying each source's text.
 */
#include "vat/pp30data/Pp30PrintCover.h"

namespace pp30print {

namespace {

struct Tick {
    // Must match a print field's name letter for letter, since boxOf() compares case-sensitively
    // and raises when nothing matches.
    const char* flag;
    const char* object;
};

// In the order the print sets them.
constexpr Tick kTicks[] = {
    {"Chk_Head", "ChkHead"},
    {"Chk_Branch_Num", "ChkBranchNum"},
    {"Chk_IsHead", "ChkIsHead"},
    {"Chk_IsBranch", "ChkIsBranch"},
    {"Chk_NormalSubmit", "ChkNormalSubmit"},
    {"Chk_extendSubmit", "ChkextendSubmit"},
    {"Chk_extendOntime", "ChkextendOntime"},
    {"Chk_extendOver", "ChkextendOver"},
    {"Chk_SaleFewer", "ChkSaleFewer"},
    {"Chk_BuyMorethan", "ChkBuyMorethan"},
    {"Chk_BuyFewer", "ChkBuyFewer"},
    {"Chk_SaleMorethan", "ChkSaleMorethan"},
    {"Chk_Netvat_pay", "ChkNetVatpay"},
    {"Chk_NetVat_Overpay", "ChkNetVatOverpay"},
};

returns::CoverTable buildTable()
{
    using returns::CoverRule;
    returns::CoverTable table;
    for (const Tick& t : kTicks)
        table.push_back({QString::fromLatin1(t.object), QString::fromLatin1(t.flag), CoverRule::PictureIfFlag});
    table.push_back({QStringLiteral("NetVatThai"), NetVatWordsSource, CoverRule::ThaiWordsStarred});
    table.push_back({QStringLiteral("TotalThai"), TotalWordsSource, CoverRule::ThaiWordsStarred});
    // No single object is named because the number picks one of twelve: "3" leads to PicM3, and a
    // month outside 1 to 12 arrives as 0.
    table.push_back({QString(), QStringLiteral("PP30_Month"), CoverRule::PictureByNumber,
                     returns::numberedObjects(QStringLiteral("PicM"), 1, 12)});
    return table;
}

}  // namespace

QStringList tickFlags()
{
    QStringList flags;
    for (const Tick& t : kTicks)
        flags << QString::fromLatin1(t.flag);
    return flags;
}

const returns::CoverTable& coverTable()
{
    static const returns::CoverTable table = buildTable();
    return table;
}

QStringList surchargeObjects()
{
    // TotalThai goes with the surcharge items: fillForm() hides either this list or NetVatThai,
    // not both.
    return {QStringLiteral("C13"), QStringLiteral("C14"), QStringLiteral("C15"), QStringLiteral("C16"),
            QStringLiteral("TotalThai")};
}

}  // namespace pp30print
