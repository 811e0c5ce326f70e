/*
 * Registers eight master-data form classes with the menu registry, each under a text key spelled
 * like its class. Type and key are given separately, so the compiler does not notice when they
 * differ: renaming a class leaves its key as it was.
 */
#include "masterdata/MasterDataWindows.h"

#include "core/startup/MenuRegistry.h"
#include "masterdata/frmCompany.h"
#include "masterdata/frmCustomer.h"
#include "masterdata/frmDetailPase.h"
#include "masterdata/frmEmployee.h"
#include "masterdata/frmPuTukHark.h"
#include "masterdata/frmPuTukHark54.h"
#include "masterdata/frmSupplier.h"
#include "masterdata/frmdoTran.h"

void registerMasterDataWindows()
{
    RegisterMenuChild<frmdoTran>(QStringLiteral("frmdoTran"));
    RegisterMenuChild<frmPuTukHark>(QStringLiteral("frmPuTukHark"));
    RegisterMenuChild<frmPuTukHark54>(QStringLiteral("frmPuTukHark54"));
    RegisterMenuChild<frmEmployee>(QStringLiteral("frmEmployee"));
    RegisterMenuChild<frmCustomer>(QStringLiteral("frmCustomer"));
    RegisterMenuChild<frmSupplier>(QStringLiteral("frmSupplier"));
    RegisterMenuChild<frmCompany>(QStringLiteral("frmCompany"));
    RegisterMenuChild<frmDetailPase>(QStringLiteral("frmDetailPase"));
}
