#pragma once

#include <QString>

// The company's address parts that the official forms print each in a box
// of its own, measured against the shipped forms: the room (COMPANY_ADDR2,
// box 12 of the company window) on every return cover that prints it. The
// other parts are taken as typed.
namespace companyaddress {

// The company window's box of the room.
constexpr int RoomBox = 12;

// The refusal of a room typed into the box captioned `caption`: names the
// first form, in the order of the returns, whose box cannot print it whole
// (see returns::FormTextRefusal). Empty when all can.
QString RoomRefusal(const QString& caption, const QString& text);

}  // namespace companyaddress
