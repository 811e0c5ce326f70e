#pragma once

#include <QString>

#include <array>

// The company's address parts that the official forms print each in a box
// of its own, measured against the shipped forms: the building, room,
// floor, number, moo, soi, road, sub-district, district and province
// (COMPANY_ADDR1 to COMPANY_ADDR10) on every return cover that prints them.
namespace companyaddress {

// The company window's boxes of the parts, in their columns' order.
constexpr std::array<int, 10> PartBoxes{11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The refusal of a part typed into the company window's box `box`
// captioned `caption`: names the first form, in the order of the returns,
// whose box of that part cannot print it whole (see
// returns::FormTextRefusal). Empty when all can, and for a box of no part.
QString PartRefusal(int box, const QString& caption, const QString& text);

}  // namespace companyaddress
