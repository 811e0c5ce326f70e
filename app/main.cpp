#include "core/startup/Main.h"
#include "documents/DocumentWindows.h"
#include "documents/quotations/QuotationWindows.h"
#include "masterdata/MasterDataWindows.h"
#include "shell/ShellStartup.h"
#include "shell/ShellWindows.h"
#include "withholding/WithholdingWindows.h"

int main(int argc, char** argv)
{
    // Each subsystem gives the main window's menus the openers of its windows.
    registerShellWindows();
    registerMasterDataWindows();
    registerDocumentWindows();
    registerQuotationWindows();
    registerWithholdingWindows();
    return Main(argc, argv, ShellStartupWindows());
}
