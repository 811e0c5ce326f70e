/*
 * Hands the menu registry the four cheque window classes, each under a string spelled like its
 * class name; the call does nothing else.
 */
#include "cheques/ChequeWindows.h"

#include "cheques/frmBank.h"
#include "cheques/frmCheque.h"
#include "cheques/frmPrintChequeSummary.h"
#include "cheques/frmPrinter.h"
#include "core/startup/MenuRegistry.h"

void registerChequeWindows()
{
    RegisterMenuChild<frmCheque>(QStringLiteral("frmCheque"));
    RegisterMenuChild<frmPrintChequeSummary>(QStringLiteral("frmPrintChequeSummary"));
    RegisterMenuChild<frmBank>(QStringLiteral("frmBank"));
    RegisterMenuChild<frmPrinter>(QStringLiteral("frmPrinter"));
}
