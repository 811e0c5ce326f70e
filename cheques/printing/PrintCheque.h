#pragma once

#include "cheques/printing/ChequePrinting.h"

#include <QString>

namespace forms {
class Form;
}

// Loads the template, refusing (message, "พบข้อผิดพลาด", critical) when it
// cannot be loaded; otherwise sets gChequeLayout and gChequeSize, calls
// drawer.templateLoaded and shows frmSelectPrinter2 modally for a real
// cheque, owned by `owner`.
ChequePrintOutcome PrintCheque2(const QString& bankId, ChequeDrawer& drawer, forms::Form* owner = nullptr);

