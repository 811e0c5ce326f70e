#pragma once

// Key numbers between Qt's key events and the original's: KeyDown/KeyUp
// take Windows virtual-key codes, KeyPress the character's code in code
// page 874. For the forms layer's implementation.

class QKeyEvent;
class QString;

namespace forms {

// The virtual-key code of a key event; 0 for keys without one.
int keyCodeOf(const QKeyEvent* event);
// The KeyPress character code of a key event; 0 when the key types nothing.
int keyAsciiOf(const QKeyEvent* event);
// The shift state of a key event (1 Shift, 2 Ctrl, 4 Alt).
int shiftOf(const QKeyEvent* event);
// The same of any input event's modifiers (Qt::KeyboardModifiers).
int shiftOfModifiers(int qtModifiers);
// The Qt key of a virtual-key code (for sending keys).
int qtKeyOf(int keyCode);
// The text a KeyPress character code types.
QString textOfKeyAscii(int keyAscii);

}  // namespace forms
