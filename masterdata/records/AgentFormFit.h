#pragma once

namespace returns {
class PrintedTextBoxes;
}

// What the official forms print of an agent who files on the company's
// behalf (DOTRAN), measured against the shipped forms: the PND3 and PND53
// covers filled from the agent print its name and its address parts each
// in a box of its own, as they print the company's; the certificate's
// agent block prints the name, and the address parts up to the postcode
// joined into one box.
namespace agentfit {

// The agent window's boxes: the name, then the address parts in their
// columns' order (DOTRAN_ADDR1 to DOTRAN_ADDR12: building, room, floor,
// number, moo, soi, road, sub-district, district, province, postcode,
// phone).
constexpr int NameBox = 2;
constexpr int FirstPartBox = 3;
constexpr int Parts = 12;

// The forms' boxes of the name and of each part, by the agent window's
// box: a text is refused naming the first form, PND3, PND53 then the
// certificate, that cannot print it whole. The postcode, printed digit by
// digit in the covers' cells, is measured on the certificate alone.
const returns::PrintedTextBoxes& PrintedBoxes();

}  // namespace agentfit
