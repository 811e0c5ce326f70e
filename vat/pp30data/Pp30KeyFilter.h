#pragma once

// The keys typed into a PP30 return's bound boxes. The number boxes (the
// additional-filing number 10, the branch number 15 and items 1, 2, 3, 5,
// 6, 7, 10, 13 and 14: boxes 20, 23, 24, 26, 27, 30, 33, 38, 39) keep only
// digits, ".", "-" and Backspace, Enter included among the dropped keys;
// in every other box Enter moves the focus on as Tab does.
namespace pp30keys {

enum class KeyAction { Keep, Drop, EnterAsTab };

bool isNumberBox(int fieldIndex);
KeyAction keyPressed(int fieldIndex, int keyAscii);

}  // namespace pp30keys
