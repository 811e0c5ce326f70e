/*
 * Registers frmVatsale and frmVatBuy with the menu registry, each under its own class name.
 */
#include "vat/VatWindows.h"

#include "core/startup/MenuRegistry.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

void registerVatWindows()
{
    RegisterMenuChild<frmVatsale>(QStringLiteral("frmVatsale"));
    RegisterMenuChild<frmVatBuy>(QStringLiteral("frmVatBuy"));
}
