#pragma once

#include "core/returns/CoverFiller.h"

// The PND54 cover, filled from the columns of a PND54 return, in this
// order:
// - the withholder: name, the address parts that are not empty, the
//   postcode's five cells, the phone, and the tax id's cells (Text15 to
//   Text24 for a 10-character id, Text15 to Text27 for a 13-character one,
//   none for any other length);
// - the marks of the two sections (TYPE1: section 70, TYPE2: 70 bis);
// - when TYPE1 is "1", the section 70 block: the income-type marks
//   PicMT1..PicMT11, the type 1.8 and 1.11 descriptions (each only with its
//   type chosen), payee and address (empty parts too), the four amounts
//   split in baht and satang, the total in words, the payment date (its
//   day, its month in two digits and its Buddhist year, as the form's
//   cells take them), the rate, the exchange document and the payment-form
//   marks;
// - else, when TYPE2 is "1", the section 70 bis block: the same without
//   income types, rate and payment-form marks;
// - the two signers and the filing date (split as the payment date).
// A block's amounts and dates are read only when the block is written:
// one that cannot be split stops the fill with error 13 naming its column.
const returns::CoverTable& pnd54CoverTable();
