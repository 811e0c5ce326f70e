/*
 * Builds the query behind the PP30 window from one ordered column list. The position of a name is
 * what ties a column to its box, and the print fields follow the same positions.
 */
#include "vat/pp30data/Pp30RecordSource.h"

namespace pp30record {

const QStringList& columns()
{
    // Adding, removing or moving a name shifts the boxes after it. Some spellings differ in case
    // from the print fields ("Company_Name", "Company_name"), so the two lists agree by position,
    // not by text.
    static const QStringList names = {
        "PP30_No",          "Company_Name",      "Location_Name",     "VatID",
        "Branch",           "Addr",              "PP30_Date",         "PP30_Month",
        "PP30_Year",        "Chk_NormalSubmit",  "extendNo",          "Chk_extendSubmit",
        "Chk_extendOntime", "Chk_extendOver",    "Chk_Head",          "Branch_Num",
        "Chk_Branch_Num",   "Chk_IsHead",        "Chk_IsBranch",      "Name_payer",
        "TotalS_ofMonth",   "Chk_SaleFewer",     "Chk_BuyMorethan",   "TotalS_vat_0per",
        "TotalS_ExcemptVAT", "TotalS_Vat",       "VAtSale_ofMonth",   "ValidVatBuy",
        "Chk_SaleMorethan", "Chk_BuyFewer",      "VatBuy_ofMonth",    "Vat_Pay",
        "Vat_OverPay",      "Vat_Overpay_Accum", "NetVat_Pay",        "Chk_Netvat_pay",
        "NetVat_OverPay",   "Chk_NetVat_Overpay", "extrapay",         "fine",
        "Total_vat_extra",  "Total_OverVat",     "Addr1",             "Addr2",
        "Addr3",            "Addr4",             "Addr5",             "Addr6",
        "Addr7",            "Addr8",             "Addr9",             "Addr10",
        "Addr11",           "Addr12",
    };
    return names;
}

// Appending '' turns a Null into an empty text before val reads it. Ordering by number puts month
// "9" before "10"; for "15/03/2567", mid takes "03", which sorts as 3.
QString recordSource()
{
    // A period or filing date that is no number (or none) reads as 0 and
    // comes first: every stored return is listed, to be mended.
    return QStringLiteral("SELECT ") + columns().join(QStringLiteral(",")) +
           QStringLiteral(" FROM PP30  ORDER BY int(val(pp30_year & '')), int(val(Pp30_month & '')),"
                          "val(mid(PP30_Date & '',4,2))");
}

}  // namespace pp30record
