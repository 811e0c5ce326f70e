#pragma once

#include "core/returns/CoverFiller.h"
#include "withholding/pnd2data/Pnd2Pages.h"
#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/LineReturnCover.h"

#include <QStringList>

#include <vector>

// The covers of the PND2 and PND2K returns, filled from the header's
// boxes, and the print that shows each cover with its attachment pages.
namespace pnd2 {

// Header boxes the print reads (box i shows column i of the header row;
// PND2K's box 0 holds PT1, its box 51 PT2).
using enum lineentry::ReturnBox;

// The cover's rows (lineentry::lineReturnCoverTable): PND2 prints
// income types 1 to 5, the surcharge as typed, the grand total (also in
// words), the month picked and the approval letter: 88 texts and 16
// pictures; PND2K prints types 2 to 5, the total tax in words and the
// revenue offices (pictures PT1, PT2 when not empty, texts TextPT1,
// TextPT2): 79 texts and 6 pictures.
const returns::CoverTable& coverTable(Pnd2Form form);

// The print, cover then pages: frmPrintPND2Head and frmPrintPND2Detail,
// or frmPrintPND2KHead and frmPrintPND2KDetail. The pages print each
// payee's name split into name and surname (returns::showPayeeNames).
const returns::PrintPlan& printPlan(Pnd2Form form);
const lineentry::PrintSource& printSource(Pnd2Form form);

}  // namespace pnd2
