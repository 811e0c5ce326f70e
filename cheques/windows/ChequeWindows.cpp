/*
 * Registers the form types with the menu registry, each under its class name written as text, so
 * renaming a class does not change its key here.
 */
#include "cheques/windows/ChequeWindows.h"

#include "cheques/windows/frmBank.h"
#include "cheques/windows/frmCheque.h"
#include "cheques/windows/frmPrintChequeSummary.h"
#include "cheques/printing/frmPrinter.h"
#include "core/startup/MenuRegistry.h"

void registerChequeWindows()
{
    RegisterMenuChild<frmCheque>(QStringLiteral("frmCheque"));
    RegisterMenuChild<frmPrintChequeSummary>(QStringLiteral("frmPrintChequeSummary"));
    RegisterMenuChild<frmBank>(QStringLiteral("frmBank"));
    RegisterMenuChild<frmPrinter>(QStringLiteral("frmPrinter"));
}
