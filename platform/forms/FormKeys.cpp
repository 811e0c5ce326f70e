// A window's keys: Enter and Escape on its default and cancel buttons, the
// key events routed through the window's preview to the focused control,
// and the focus a press on the bare window leaves with that control.
#include "platform/forms/Form.h"

#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/ScopedFlag.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

#include <utility>

namespace forms {

bool Form::keepsFocusFromPress(QWidget* leaving)
{
    if (QApplication::focusWidget() != qtWidget(*this))
        return false;
    m_focusBack = leaving;
    return true;
}

void Form::giveFocusBack()
{
    const QPointer<QWidget> back = std::exchange(m_focusBack, nullptr);
    if (back && back->isEnabled() && back->isVisible() && QApplication::focusWidget() == qtWidget(*this))
        back->setFocus(Qt::OtherFocusReason);
}

void Form::setDefaultButton(Control* button, bool on)
{
    if (on)
        m_defaultButton = button;
    else if (m_defaultButton == button)
        m_defaultButton = nullptr;
}

void Form::setCancelButton(Control* button, bool on)
{
    if (on)
        m_cancelButton = button;
    else if (m_cancelButton == button)
        m_cancelButton = nullptr;
}

bool Form::pressButtonFor(Control* focused, int keyCode)
{
    const auto usable = [](Control* c) {
        QWidget* w = c ? c->widget() : nullptr;
        return w && c->Visible() && c->Enabled() && w->isEnabled();
    };
    // Enter on a button clicks it; elsewhere Enter clicks the default
    // button, unless the focused control keeps Enter (a multi-line box).
    if (keyCode == vbKeyReturn) {
        if (auto* button = dynamic_cast<CommandButton*>(focused)) {
            button->setValue(true);
            return true;
        }
        if (usable(m_defaultButton) && !(focused && focused->wantsEnterKey())) {
            static_cast<CommandButton*>(m_defaultButton)->setValue(true);
            return true;
        }
    }
    if (keyCode == vbKeyEscape && usable(m_cancelButton)) {
        static_cast<CommandButton*>(m_cancelButton)->setValue(true);
        return true;
    }
    return false;
}

namespace {

constexpr int kCtrlA = 1;
constexpr int kCtrlC = 3;
constexpr int kCtrlV = 22;
constexpr int kCtrlX = 24;
constexpr int kFirstPrintable = 32;

bool isEditCommand(int keyAscii)
{
    return keyAscii == kCtrlA || keyAscii == kCtrlC || keyAscii == kCtrlV || keyAscii == kCtrlX;
}

bool isShiftInsert(int keyCode, int shift)
{
    return keyCode == vbKeyInsert && shift == vbShiftMask;
}

}  // namespace

void Form::typeAsKeys(Control& control, QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // A line break or tab copied with a figure is no key of it.
        if (c.unicode() < 32)
            continue;
        int ascii = vb::Asc(QString(c));
        if (m_keyPreview)
            KeyPress(ascii);
        if (ascii != 0)
            control.KeyPress(ascii);
        if (ascii != 0 && !control.refusesTyped(textOfKeyAscii(ascii)))
            control.typeReplacement(target, textOfKeyAscii(ascii));
    }
}

void Form::pasteAsTyped(Control& control, QWidget* target)
{
    // A paste the control refuses whole: none of it is typed.
    const QString text = QGuiApplication::clipboard()->text();
    if (control.refusesPaste(text))
        return;
    control.pasteTypingBegins();
    try {
        typeAsKeys(control, target, text);
    } catch (...) {
        control.pasteTypingEnds();
        throw;
    }
    control.pasteTypingEnds();
}

bool Form::routeKeyPress(Control* control, QWidget* target, int keyCode, int keyAscii, int shift, bool repeat)
{
    const vb::ScopedFlag repeating(m_keyRepeats, repeat);
    // Tab and Shift+Tab move the focus on, with no key events, unless the
    // control keeps them (a grid that moves between its cells).
    if (keyCode == vbKeyTab && (shift & ~vbShiftMask) == 0)
        return control->keepTab((shift & vbShiftMask) == 0);
    if (pressButtonFor(control, keyCode))
        return true;
    // A key a KeyDown handler took (its code set to 0) is used up: it goes
    // no further, neither to the widget nor up to the controls around it,
    // where the focus may have moved meanwhile.
    bool taken = false;
    if (keyCode != 0) {
        int code = keyCode;
        if (m_keyPreview)
            KeyDown(code, shift);
        if (code != 0)
            control->KeyDown(code, shift);
        taken = code == 0;
    }
    if (keyAscii == 0 && isShiftInsert(keyCode, shift) && control->pastesAsTyped()) {
        pasteAsTyped(*control, target);
        return true;
    }
    if (keyAscii == 0)
        return taken;
    int ascii = keyAscii;
    if (m_keyPreview)
        KeyPress(ascii);
    if (ascii != 0)
        control->KeyPress(ascii);
    // A figure box selects, copies, cuts and pastes whatever its filter of
    // typed characters keeps: a paste's characters meet the filter one by
    // one.
    if (ascii == 0 && control->pastesAsTyped() && isEditCommand(keyAscii))
        ascii = keyAscii;
    if (ascii == 0)
        return true;
    // What the control itself refuses (a letter in a figure box) is
    // dropped where it is typed; control keys are never refused.
    if (ascii >= kFirstPrintable && control->refusesTyped(textOfKeyAscii(ascii)))
        return true;
    if (ascii == kCtrlV && keyAscii == kCtrlV && control->pastesAsTyped()) {
        pasteAsTyped(*control, target);
        return true;
    }
    // A line feed (Ctrl+Enter) is a line break where a box takes one; the
    // widgets themselves type nothing for it.
    constexpr int kLineFeed = 10;
    if (ascii != keyAscii || ascii == kLineFeed) {
        control->typeReplacement(target, textOfKeyAscii(ascii));
        return true;
    }
    return false;
}

void Form::routeKeyRelease(Control* control, int keyCode, int shift)
{
    if (keyCode == 0)
        return;
    int code = keyCode;
    if (m_keyPreview)
        KeyUp(code, shift);
    control->KeyUp(code, shift);
}

bool Form::ownKeyPress(int keyCode, int keyAscii, int shift, bool repeat)
{
    const vb::ScopedFlag repeating(m_keyRepeats, repeat);
    if (pressButtonFor(nullptr, keyCode))
        return true;
    if (keyCode != 0) {
        int code = keyCode;
        KeyDown(code, shift);
    }
    if (keyAscii != 0) {
        int ascii = keyAscii;
        KeyPress(ascii);
    }
    return true;
}

void Form::ownKeyRelease(int keyCode, int shift)
{
    if (keyCode == 0)
        return;
    int code = keyCode;
    KeyUp(code, shift);
}

}  // namespace forms
