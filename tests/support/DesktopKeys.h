#pragma once

// Keys and windows as the desktop gives them, the same offscreen and on a
// display with a window manager (tools/under-window-manager): a window made
// active is waited for until it has the keyboard, a key goes where the
// keyboard sends it, and a message box is shown as the program shows it and
// answered by a key once it is in front.

#include "platform/vb/MsgBox.h"

#include <QPoint>
#include <Qt>

class QWidget;

namespace forms {
class Form;
}

namespace desktopkeys {

// True on a display with a window manager, false offscreen.
bool OnDisplay();
// Makes the top-level window of `widget` active as a click on it would,
// and returns once it is (on a display: once the window manager gave it the
// keyboard, at most a few seconds); false when it never became active.
bool MakeActive(QWidget* widget);
// Waits until the windows have settled: pending events run and, on a
// display, the window manager's answers have come.
void Settle();
// Where the keyboard sends a key: the focused widget, else the active
// window, waited for while neither is there (at most a few seconds); null
// when nothing takes the keyboard.
QWidget* KeyboardTarget();
// A key pressed and let go where the keyboard sends it (KeyboardTarget).
// False when nothing has the keyboard.
bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A left click at `pos` (in `widget`'s coordinates) as the desktop gives
// it: pressed and let go on the window, the window system finding the
// widget under the point (and a list the press opened taking the release).
// False when the point is outside `widget`'s shown window.
bool ClickAt(QWidget* widget, const QPoint& pos);
// A left click in the middle of `widget` as the desktop gives it
// (ClickAt; on a widget of no shown window, given to the widget): the
// press gives the focus as Qt gives it on a click, then the windows settle.
void Click(QWidget* widget);
// Whether a window is loaded, asked without touching it: one closed while
// the window manager was waited for may be gone already.
bool Loaded(const forms::Form* window);

// While it lives, every message box the script is asked for is shown for
// real, in front of the active window as the program shows it, and closed
// by `key` pressed where the keyboard sends it once the box has the
// keyboard; the script's answer is what the program is told.
class RealMessageBoxes {
public:
    explicit RealMessageBoxes(vb::ScriptedMsgBox& script, Qt::Key key = Qt::Key_Return);
    ~RealMessageBoxes();
    RealMessageBoxes(const RealMessageBoxes&) = delete;
    RealMessageBoxes& operator=(const RealMessageBoxes&) = delete;

    int shown() const { return m_shown; }
    // Boxes that never got the keyboard and were closed by the test.
    int neverInFront() const { return m_neverInFront; }

private:
    vb::ScriptedMsgBox& m_script;
    Qt::Key m_key;
    int m_shown = 0;
    int m_neverInFront = 0;
};

}  // namespace desktopkeys
