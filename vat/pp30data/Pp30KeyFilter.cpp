/*
 * Decides whether a key typed into a bound box is kept, dropped or moves the focus on.
 */
#include "vat/pp30data/Pp30KeyFilter.h"

#include "vat/registerdata/VatAmounts.h"

#include <algorithm>
#include <array>

namespace pp30keys {

namespace {

constexpr std::array<int, 11> kNumberBoxes = {10, 15, 20, 23, 24, 26, 27, 30, 33, 38, 39};
constexpr int kEnter = 13;

}  // namespace

bool isNumberBox(int fieldIndex)
{
    return std::find(kNumberBoxes.begin(), kNumberBoxes.end(), fieldIndex) != kNumberBoxes.end();
}

KeyAction keyPressed(int fieldIndex, int keyAscii)
{
    // Tested before Enter is looked at, so in a number box Enter goes to the amount filter and
    // never acts as Tab.
    if (isNumberBox(fieldIndex))
        return vatamounts::keepsAmountKey(keyAscii) ? KeyAction::Keep : KeyAction::Drop;
    return keyAscii == kEnter ? KeyAction::EnterAsTab : KeyAction::Keep;
}

}  // namespace pp30keys
