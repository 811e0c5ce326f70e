#pragma once

#include "core/returns/CoverFiller.h"
#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/LineReturnCover.h"

#include <QStringList>

// The PND1 cover, filled from the PND1 header's boxes, and the print that
// shows it with the attachment pages.
namespace pnd1 {

// Header boxes the print reads (box i shows column i of the PND1 row).
using enum lineentry::ReturnBox;

// The print, cover then pages: frmPrintPND1Head, then frmPrintPND1Detail.
const returns::PrintPlan& printPlan();
const lineentry::PrintSource& printSource();

}  // namespace pnd1

// The PND1 cover's 88 texts and 16 pictures, in the order they are set:
// - the withholder: name, the address parts that are not empty, the
//   postcode's five cells (when there is a postcode), the phone part,
//   the branch as typed;
// - the five income types' count, income and tax (TextAmount11 ..
//   TextAmount53c), the totals (TextGAmount1 .. TextGAmount3c), the
//   surcharge as typed (TextOther, TextOther2), the grand total
//   (TextTotal, TextTotal2) and in words (TextTotalThai), each amount
//   split in baht and satang;
// - the year, the filing date's day, month name and Buddhist year, the
//   payer and position;
// - the tax id's cells: Text15..Text24 for 10 characters, TextVatId1301..
//   TextVatId1313 for 13, none for any other length;
// - the ticks PicMT1, PicMT2, PicNormal, PicAddi and the month picked
//   (PicM1..PicM12, from lineentry::MonthTickSource);
// - the filing details, the approval letter and the page count
//   (lineentry::PageCountSource).
const returns::CoverTable& pnd1CoverTable();
