/*
 * Registers frmVatsale, frmVatBuy and frmPP30 with the menu registry, each under a string equal to
 * its class name.
 */
#include "vat/menu/VatWindows.h"

#include "core/startup/MenuRegistry.h"
#include "vat/pp30/frmPP30.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

void registerVatWindows()
{
    RegisterMenuChild<frmVatsale>(QStringLiteral("frmVatsale"));
    RegisterMenuChild<frmVatBuy>(QStringLiteral("frmVatBuy"));
    RegisterMenuChild<frmPP30>(QStringLiteral("frmPP30"));
}
