/*
 * Registers two window classes with the main window's menu registry, each keyed by its own class
 * name as text.
 */
#include "withholding/menu/WithholdingWindows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/certificatewindows/frmBiNaTiJai5.h"
#include "withholding/summary/frmPrintPaseSummary.h"

void registerWithholdingWindows()
{
    RegisterMenuChild<frmBiNaTiJai5>(QStringLiteral("frmBiNaTiJai5"));
    RegisterMenuChild<frmPrintPaseSummary>(QStringLiteral("frmPrintPaseSummary"));
}
