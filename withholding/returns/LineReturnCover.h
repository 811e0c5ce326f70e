#pragma once

#include "core/returns/CoverFiller.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QString>
#include <QStringList>

// The covers of the returns whose lines are typed into a grid (PND1,
// PND1K, PND2, PND2K): one header shape, one cover table built of the
// shared rows (ReturnCoverRows), each return stating by its CoverShape
// what its form prints.
namespace lineentry {

// What a form prints of the header.
struct CoverShape {
    int firstType = 1;            // the income types printed: firstType .. 5
    bool surchargeAndTotal = true;  // TextOther/2 (as typed) and TextTotal/2
    int totalInWords = BoxGrandTotal;  // the box spelt in words
    bool monthTick = true;        // PicM1 .. PicM12
    bool approvalLetter = true;   // TextBookNumber, TextBookDate
    bool revenueOffices = false;  // pictures PT1, PT2 and texts TextPT1, TextPT2
    // An amount box shorter than three characters (a record the form never
    // wrote) prints an empty baht and satang pair (BahtOrEmpty,
    // SatangOrEmpty) rather than stop the print.
    bool shortAmountsEmpty = false;
};

// The cover's rows in the order they are set:
// - the withholder: name, the address parts that are not empty, the
//   postcode's five cells (when there is a postcode), the phone part,
//   the branch as typed;
// - the income types' count, income and tax, the totals, the surcharge
//   as typed (formatted "#,##0.00" before it is split: "100" prints 100
//   and 00) and the grand total, the total in words, each amount split in
//   baht and satang;
// - the year, the filing date's day, month name and Buddhist year, the
//   payer and position;
// - the tax id's cells: Text15..Text24 for 10 characters, TextVatId1301..
//   TextVatId1313 for 13, none for any other length;
// - the revenue offices' pictures when their office is not empty, the
//   ticks PicMT1, PicMT2, PicNormal, PicAddi and the month picked
//   (MonthTickSource);
// - the filing details, the revenue offices' names, the approval letter
//   and the page count (PageCountSource).
returns::CoverTable lineReturnCoverTable(const CoverShape& shape);

}  // namespace lineentry
