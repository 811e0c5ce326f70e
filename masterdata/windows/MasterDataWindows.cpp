/*
 * Ties each master-data window's class to the text name it is registered under. Calling
 * registerMasterDataWindows once registers them all.
 */
#include "masterdata/windows/MasterDataWindows.h"

#include "core/startup/MenuRegistry.h"
#include "masterdata/windows/frmCompany.h"
#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmDetailPase.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"

void registerMasterDataWindows()
{
    // The name is passed as text beside the type, so the compiler cannot notice when the two stop
    // matching; change both together.
    RegisterMenuChild<frmdoTran>(QStringLiteral("frmdoTran"));
    RegisterMenuChild<frmPuTukHark>(QStringLiteral("frmPuTukHark"));
    RegisterMenuChild<frmPuTukHark54>(QStringLiteral("frmPuTukHark54"));
    RegisterMenuChild<frmEmployee>(QStringLiteral("frmEmployee"));
    RegisterMenuChild<frmCustomer>(QStringLiteral("frmCustomer"));
    RegisterMenuChild<frmSupplier>(QStringLiteral("frmSupplier"));
    RegisterMenuChild<frmCompany>(QStringLiteral("frmCompany"));
    RegisterMenuChild<frmDetailPase>(QStringLiteral("frmDetailPase"));
}
