#pragma once

#include <array>

namespace returns {
class PrintedTextBoxes;
}

// The company's address parts that the official forms print each in a box
// of its own, measured against the shipped forms: the building, room,
// floor, number, moo, soi, road, sub-district, district and province
// (COMPANY_ADDR1 to COMPANY_ADDR10) on every return cover that prints them.
namespace companyaddress {

// The company window's boxes of the parts, in their columns' order.
constexpr std::array<int, 10> PartBoxes{11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The covers' boxes of each part, by the company window's box of it: a
// part is refused naming the first cover, in the order of the returns,
// that cannot print it whole.
const returns::PrintedTextBoxes& PrintedParts();

}  // namespace companyaddress
