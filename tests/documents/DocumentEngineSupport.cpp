/*
 * Overwrites the company's document settings through the global connection, so the test database
 * must be open first; being an UPDATE, it adds no row to an empty table.
 */
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

namespace doctest {

void setCompanyPrefixes()
{
    gConnection->Execute(QStringLiteral(
        "UPDATE Company SET COMPANY_INVOICE_PREFIX = 'IV', COMPANY_RECEIPT_PREFIX = 'RC', "
        "COMPANY_DELIVERYNOTE_PREFIX = 'DN', RunningNumber = 0, VAT_AMOUNT = '7', COMPANY_VATID = '0105551234567'"));
}

}  // namespace doctest
