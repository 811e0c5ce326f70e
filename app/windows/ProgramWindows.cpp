/*
 * Runs the registration function of each subsystem in turn, in the order written, and keeps no
 * state itself. Registration is by explicit call, so a further subsystem needs both its header
 * included above and its call added to the list.
 */
#include "app/windows/ProgramWindows.h"

#include "cheques/windows/ChequeWindows.h"
#include "documents/DocumentWindows.h"
#include "documents/onestep/OneStepWindows.h"
#include "documents/quotations/QuotationWindows.h"
#include "masterdata/windows/MasterDataWindows.h"
#include "shell/windows/ShellWindows.h"
#include "socialsecurity/menu/SocialSecurityWindows.h"
#include "vat/menu/VatWindows.h"
#include "withholding/menu/WithholdingWindows.h"
#include "withholding/pnd1/Pnd1Windows.h"
#include "withholding/pnd1k/Pnd1kWindows.h"
#include "withholding/pnd2/Pnd2Windows.h"
#include "withholding/pnd3/Pnd3Windows.h"
#include "withholding/pnd53/Pnd53Windows.h"
#include "withholding/pnd54/Pnd54Windows.h"

void registerProgramWindows()
{
    // Each subsystem gives the main window's menus the openers of its windows.
    registerShellWindows();
    registerMasterDataWindows();
    registerDocumentWindows();
    registerQuotationWindows();
    registerVatWindows();
    registerOneStepWindows();
    registerWithholdingWindows();
    // The Pnd calls stand in two groups: 3, 53 and 54 here, then 1, 1k and 2 after social
    // security.
    registerPnd3Windows();
    registerPnd53Windows();
    registerPnd54Windows();
    registerSocialSecurityWindows();
    registerPnd1Windows();
    registerPnd1kWindows();
    registerPnd2Windows();
    registerChequeWindows();
}
