#pragma once

#include "core/returns/CoverFiller.h"

#include <QString>

#include <initializer_list>

// The rows the withholding returns' covers share, as named pieces. Each
// return states its whole cover table as a list of these pieces and of its
// own rows, in the order they are set: no return's table is made by
// editing another's, so reordering one return's rows changes no other.
namespace coverrows {

// The pieces one after another, as one table.
returns::CoverTable joined(std::initializer_list<returns::CoverTable> pieces);
void append(returns::CoverTable& table, const returns::CoverTable& piece);

// The withholder: name (TextPuharkName), the address parts TextAddr1..
// TextAddr10 that are not empty, the postcode's five cells TextP1..TextP5
// (when there is a postcode) and the phone part TextAddr12 when not empty.
returns::CoverTable withholder();

// The year (TextYear), the filing date's day, month name and Buddhist
// year (TextPayDay, TextPayMonth, TextPayYear), the payer and position
// (TextPayName, TextPosition).
returns::CoverTable filingDateAndSigner();

// The tax id's cells: Text15..Text24 for 10 characters, TextVatId1301..
// TextVatId1313 for 13, none for any other length.
returns::CoverTable taxIdCells();

// The ticks of a normal (PicNormal, TYPE1) and an additional filing
// (PicAddi, TYPE2).
returns::CoverTable filingTicks();

// The month's tick: PicM1..PicM12 by `source` read as a month number.
returns::CoverTable monthTicks(const QString& source);

// The certificate returns' four amounts, each split in baht and satang:
// income TextAmount/TextAmount2 (INCOME_TOTAL), tax TextHarkvi/TextHarkvi2
// (VAT_TOTAL), surcharge TextOther/TextOther2 (MONEY_OTHER) and total
// TextTotal/TextTotal2 (VAT_OTHER_TOTAL).
returns::CoverTable certificateAmounts();

// The certificate returns' counts: payees (TextRecCount), pages
// (TextPages), and the attachment box (PicAttached) ticked when pages go
// with the cover.
returns::CoverTable attachmentCounts(const QString& payeeCount, const QString& pageCount);

}  // namespace coverrows
