#include "documents/DocumentWindows.h"

#include "core/startup/MenuRegistry.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"

void registerDocumentWindows()
{
    RegisterMenuChild<frmInvoice>(QStringLiteral("frmInvoice"));
    RegisterMenuChild<frmReceipt>(QStringLiteral("frmReceipt"));
    RegisterMenuChild<frmDeliveryNote>(QStringLiteral("frmDeliveryNote"));
}
