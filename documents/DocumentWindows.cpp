#include "documents/DocumentWindows.h"

#include "core/startup/MenuRegistry.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/printing/frmInvoiceSummary.h"
#include "documents/printing/frmPurchseOrderSummary.h"
#include "documents/printing/frmReceiptSummary.h"

void registerDocumentWindows()
{
    RegisterMenuChild<frmInvoice>(QStringLiteral("frmInvoice"));
    RegisterMenuChild<frmReceipt>(QStringLiteral("frmReceipt"));
    RegisterMenuChild<frmDeliveryNote>(QStringLiteral("frmDeliveryNote"));
    RegisterMenuChild<frmInvoiceSummary>(QStringLiteral("frmInvoiceSummary"));
    RegisterMenuChild<frmReceiptSummary>(QStringLiteral("frmReceiptSummary"));
    RegisterMenuChild<frmPurchseOrderSummary>(QStringLiteral("frmPurchseOrderSummary"));
}
