#pragma once

#include "core/returns/CoverFiller.h"
#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QStringList>

#include <vector>

// The PND1K (annual) cover, filled from the PND1K header's boxes, and the
// print that shows it with the attachment pages.
namespace pnd1k {

// Header boxes the print reads (box i shows column i of the PND1K row):
// the annual line-entry header's, box 0 holding the area revenue office
// in place of the month, box 51 the provincial office.
using enum lineentry::ReturnBox;

// The print, cover then pages: frmPrintPND1KHead, then frmPrintPND1KDetail.
const returns::PrintPlan& printPlan();
const lineentry::PrintSource& printSource();

// The fill of the plan's viewers from the lines and boxes as they stand,
// for a window that opens them itself.
returns::PrintFill printFill(const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd1k

// The PND1K cover's 86 texts and 6 pictures, as the line-entry cover
// (lineentry::lineReturnCoverTable) states them for the annual form: the
// monthly cover's rows without its surcharge (TextOther, TextOther2), grand total (TextTotal,
// TextTotal2) and month ticks (PicM1..PicM12); the total in words
// (TextTotalThai) spells GAMOUNT3, the total tax; the revenue offices'
// ticks PT1 and PT2 are shown when their texts are not empty, before the
// filing ticks, and TextPT1, TextPT2 are always set, before the approval
// letter. An amount box shorter than three characters (a record this
// form never wrote) prints an empty baht and satang pair.
const returns::CoverTable& pnd1kCoverTable();
