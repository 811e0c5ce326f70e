/*
 * Ties each window class to its text key, the same text its DocumentMembers record holds as
 * windowName.
 */
#include "documents/quotations/QuotationWindows.h"

#include "core/startup/MenuRegistry.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"

void registerQuotationWindows()
{
    RegisterMenuChild<frmQuotation>(QStringLiteral("frmQuotation"));
    RegisterMenuChild<frmPurchaseOrder>(QStringLiteral("frmPurchaseOrder"));
}
