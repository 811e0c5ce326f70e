#include "cheques/ChequeWindows.h"

#include "cheques/frmCheque.h"
#include "cheques/frmPrintChequeSummary.h"
#include "cheques/frmPrinter.h"
#include "core/startup/MenuRegistry.h"

void registerChequeWindows()
{
    RegisterMenuChild<frmCheque>(QStringLiteral("frmCheque"));
    RegisterMenuChild<frmPrintChequeSummary>(QStringLiteral("frmPrintChequeSummary"));
    RegisterMenuChild<frmPrinter>(QStringLiteral("frmPrinter"));
}
