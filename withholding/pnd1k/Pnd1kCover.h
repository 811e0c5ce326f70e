#pragma once

#include "core/returns/CoverFiller.h"
#include "withholding/returns/LineEntryPrint.h"

#include <QStringList>

#include <vector>

// The PND1K (annual) cover, filled from the PND1K header's boxes, and the
// print that shows it with the attachment pages.
namespace pnd1k {

// Header boxes the print reads (box i shows column i of the PND1K row).
// The boxes are those of the monthly return but box 0, which holds the
// area revenue office in place of the month, and box 51 more.
enum HeaderBox : int {
    BoxAreaOffice = 0,  // PT1
    BoxYear = 1,
    BoxPayName = 12,
    BoxPayPosition = 13,
    BoxPrintDate = 14,
    BoxFirstAmount = 15,
    BoxOtherMoney = 33,
    BoxGrandTotal = 34,
    BoxVatId = 47,
    BoxBranch = 48,
    BoxId = 49,
    BoxAddress = 50,
    BoxProvinceOffice = 51,  // PT2
};

// The 52 columns of the PND1K header in box order: PT1, then those of the
// monthly return from PND_YEAR to PUHARK_ADDR, then PT2.
const QStringList& headerColumns();

// The print, cover then pages: frmPrintPND1KHead, then frmPrintPND1KDetail.
const returns::PrintPlan& printPlan();
const lineentry::PrintSource& printSource();

// The fill of the plan's viewers from the lines and boxes as they stand,
// for a window that opens them itself.
returns::PrintFill printFill(const LineTable& lines, const lineentry::BoxReader& boxes);

// Opens both viewers, filled from the lines and boxes as they stand; they
// are shown in order by the caller. A missing layout or object, a filing
// date that is no date or a line that cannot be printed raises vb::Error
// naming it, no viewer open.
std::vector<ReportViewerWindow*> openReturnViewers(const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd1k

// The PND1K cover's 86 texts and 6 pictures: the monthly cover's table
// without its surcharge (TextOther, TextOther2), grand total (TextTotal,
// TextTotal2) and month ticks (PicM1..PicM12); the total in words
// (TextTotalThai) spells GAMOUNT3, the total tax; the revenue offices'
// ticks PT1 and PT2 are shown when their texts are not empty, before the
// filing ticks, and TextPT1, TextPT2 are always set, before the approval
// letter. An amount box shorter than three characters (a record this
// form never wrote) prints an empty baht and satang pair.
const returns::CoverTable& pnd1kCoverTable();
