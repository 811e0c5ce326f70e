/*
 * Builds one fixed list of two tables, Company and LOGIN, with the columns each must have, and
 * hands out a reference to it. OpenGlobalConnection takes the list as its default argument and
 * gives it to the connection before the open, so these names decide which databases are accepted.
 * Adding a column here shuts out each database that does not hold it yet, so a column that the
 * schema upgrade creates must stay off the list.
 */
#include "core/data/CompanyTables.h"

const ado::RequiredTables& CompanyTables()
{
    // Built on the first call and kept until the program ends, so a caller may hold the returned
    // reference.
    static const ado::RequiredTables tables{
        {QStringLiteral("Company"),
         {QStringLiteral("COMPANY_ID"), QStringLiteral("COMPANY_NAME"), QStringLiteral("COMPANY_VATID"),
          QStringLiteral("COMPANY_POSTCODE"), QStringLiteral("COMPANY_PHONE"), QStringLiteral("COMPANY_FAX"),
          QStringLiteral("BOOKBANK"), QStringLiteral("BOOKBRANCH"), QStringLiteral("PSP_RATE"),
          QStringLiteral("COMPANY_BRANCH"), QStringLiteral("PSP_RATE2"), QStringLiteral("COMPANY_ADDR1"),
          QStringLiteral("COMPANY_ADDR2"), QStringLiteral("COMPANY_ADDR3"), QStringLiteral("COMPANY_ADDR4"),
          QStringLiteral("COMPANY_ADDR5"), QStringLiteral("COMPANY_ADDR6"), QStringLiteral("COMPANY_ADDR7"),
          QStringLiteral("COMPANY_ADDR8"), QStringLiteral("COMPANY_ADDR9"), QStringLiteral("COMPANY_ADDR10"),
          QStringLiteral("PSP_LOWSALARY"), QStringLiteral("PSP_HIGHSALARY"), QStringLiteral("PND_BOOK_NUMBER"),
          QStringLiteral("PND_BOOK_DATE"), QStringLiteral("COMPANY_LOGO"), QStringLiteral("COMPANY_QUOTATION_PREFIX"),
          QStringLiteral("COMPANY_RECEIPT_PREFIX"), QStringLiteral("COMPANY_PURCHASEORDER_PREFIX"),
          QStringLiteral("COMPANY_INVOICE_PREFIX"), QStringLiteral("COMPANY_DELIVERYNOTE_PREFIX"),
          QStringLiteral("COMPANY_PURCHASEREQUEST_PREFIX"), QStringLiteral("PND_PT1"), QStringLiteral("PND_PT2"),
          QStringLiteral("SLC_ID"), QStringLiteral("SLC_BANK"), QStringLiteral("VAT_AMOUNT"),
          QStringLiteral("BiNaTiJai_Num"), QStringLiteral("Type_Paper"), QStringLiteral("Type_Paper2")}},
        // The login reads these four (the user's row and its digest).
        {QStringLiteral("LOGIN"),
         {QStringLiteral("USERNAME"), QStringLiteral("ENCODE_PASSWORD"), QStringLiteral("FULLNAME"),
          QStringLiteral("Admin")}},
    };
    return tables;
}
