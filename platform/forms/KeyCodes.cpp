/*
 * Translates between Qt key events and the key numbers that form and control handlers work with.
 * One table serves both directions for keys outside the regular runs of digits, letters and
 * function keys, which are converted by offset. Key codes identify the key pressed, whereas
 * character codes depend on the modifiers and text of the event, so the two are worked out
 * separately.
 */
#include "platform/forms/KeyCodes.h"

#include "platform/forms/Constants.h"
#include "platform/vb/CodePage874.h"

#include <QKeyEvent>

namespace forms {

namespace {

// The character Ctrl+Enter types.
constexpr int kLineFeed = 10;

struct Pair {
    int qt;
    int vk;
};

// Searched from the top in both directions, so order matters where a code appears twice: vbKeyTab
// maps back to Key_Tab rather than Key_Backtab, and vbKeyReturn to Key_Return rather than
// Key_Enter.
constexpr Pair kKeys[] = {
    {Qt::Key_Backspace, vbKeyBack},   {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},      {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},     {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},  {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_Pause, 19},              {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, vbKeyEscape},    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},          {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},        {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},      {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Print, 44},              {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},    {Qt::Key_Help, 47},
    {Qt::Key_NumLock, 144},           {Qt::Key_ScrollLock, 145},
    {Qt::Key_Asterisk, 106},          {Qt::Key_Plus, 107},
    {Qt::Key_Minus, 189},             {Qt::Key_Period, 190},
    {Qt::Key_Slash, 191},             {Qt::Key_Comma, 188},
    {Qt::Key_Semicolon, 186},         {Qt::Key_Equal, 187},
    {Qt::Key_BracketLeft, 219},       {Qt::Key_Backslash, 220},
    {Qt::Key_BracketRight, 221},      {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteLeft, 192},
};

}  // namespace

int keyCodeOf(const QKeyEvent* event)
{
    const int key = event->key();
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    // Keypad 7 gives vbKeyNumpad0 + 7, the 7 of the main row vbKey0 + 7; Qt reports the same key
    // for both and only the modifier tells them apart.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vbKeyNumpad0 : vbKey0) + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vbKeyA + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return vbKeyF1 + (key - Qt::Key_F1);
    // Must come before the table search, which knows only one code per Qt key: a keypad minus
    // would otherwise come out as 189 instead of 109.
    if (keypad) {
        switch (key) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    for (const Pair& p : kKeys) {
        if (p.qt == key)
            return p.vk;
    }
    return 0;
}

int keyAsciiOf(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Ctrl+Enter types a line feed, as in a Windows edit box: a
        // multi-line box takes it as a line break, and handlers that move
        // on at Enter (13) let it through.
        return (event->modifiers() & Qt::ControlModifier) ? kLineFeed : vbKeyReturn;
    case Qt::Key_Escape: return vbKeyEscape;
    case Qt::Key_Backspace: return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 0;  // moves the focus; no KeyPress
    default: break;
    }
    // Ctrl with a letter types its control character (Ctrl+A 1 ... Ctrl+Z
    // 26), whatever text the platform gave the key.
    const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
    // Shift is masked out, so Ctrl+Shift+C still gives 3. With Alt held too the test fails and the
    // event's text decides, which keeps characters typed through AltGr.
    if (held == Qt::ControlModifier && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z)
        return event->key() - Qt::Key_A + 1;
    const QString text = event->text();
    if (text.isEmpty())
        return 0;
    const QChar c = text.at(0);
    if (c.unicode() < 32) {
        // Ctrl with a letter types its control character.
        return c.unicode();
    }
    // A key whose text is the DEL character counts as typing nothing.
    if (c.unicode() == 0x7F)
        return 0;
    return vb::Asc(text.left(1));
}

int shiftOf(const QKeyEvent* event)
{
    return shiftOfModifiers(int(event->modifiers()));
}

// Takes a plain int so that mouse events can share it; Shift with Alt gives 1 + 4 = 5.
int shiftOfModifiers(int m)
{
    int shift = 0;
    if (m & Qt::ShiftModifier)
        shift |= vbShiftMask;
    if (m & Qt::ControlModifier)
        shift |= vbCtrlMask;
    if (m & Qt::AltModifier)
        shift |= vbAltMask;
    return shift;
}

int qtKeyOf(int keyCode)
{
    if (keyCode >= vbKey0 && keyCode <= vbKey0 + 9)
        return Qt::Key_0 + (keyCode - vbKey0);
    if (keyCode >= vbKeyA && keyCode <= vbKeyA + 25)
        return Qt::Key_A + (keyCode - vbKeyA);
    if (keyCode >= vbKeyF1 && keyCode <= vbKeyF1 + 23)
        return Qt::Key_F1 + (keyCode - vbKeyF1);
    // Keypad digits fold onto the ordinary digit keys, so converting the result back gives the
    // keypad code only if the event carries the keypad modifier.
    if (keyCode >= vbKeyNumpad0 && keyCode <= vbKeyNumpad0 + 9)
        return Qt::Key_0 + (keyCode - vbKeyNumpad0);
    for (const Pair& p : kKeys) {
        if (p.vk == keyCode)
            return p.qt;
    }
    return 0;
}

QString textOfKeyAscii(int keyAscii)
{
    if (keyAscii <= 0)
        return {};
    // Control codes become the character of the same number directly, 13 a carriage return; codes
    // from 32 up go through vb::Chr, the counterpart of the vb::Asc call in keyAsciiOf.
    if (keyAscii < 32)
        return QString(QChar(keyAscii));
    return vb::Chr(keyAscii);
}

}  // namespace forms
