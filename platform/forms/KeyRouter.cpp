#include "platform/forms/KeyRouter.h"

#include "platform/forms/Control.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace forms {

namespace {

int buttonOf(const QMouseEvent* event)
{
    switch (event->button()) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
    }
}

// Focus that comes and goes with the whole window (switching windows,
// a combo's drop-down) raises no GotFocus or LostFocus.
bool windowFocusReason(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason
        || event->reason() == Qt::PopupFocusReason;
}

}  // namespace

std::vector<KeyRouter::Watched>::const_iterator KeyRouter::find(const QObject* widget) const
{
    return std::lower_bound(m_controls.begin(), m_controls.end(), widget,
                            [](const Watched& entry, const QObject* w) { return std::less<>()(entry.first, w); });
}

Control* KeyRouter::lookUp(const QObject* widget) const
{
    const auto it = find(widget);
    return it != m_controls.end() && it->first == widget ? it->second : nullptr;
}

void KeyRouter::watch(QWidget* widget, Control* control)
{
    const auto it = find(widget);
    if (it != m_controls.end() && it->first == widget)
        return;
    m_controls.insert(it, {widget, control});
    widget->installEventFilter(this);
}

void KeyRouter::forget(Control* control)
{
    std::erase_if(m_controls, [control](const Watched& entry) { return entry.second == control; });
}

Control* KeyRouter::controlOf(const QObject* widget) const
{
    for (const QObject* o = widget; o; o = o->parent()) {
        if (Control* c = lookUp(o))
            return c;
    }
    return nullptr;
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: break;
    case QEvent::MouseMove:
        if (static_cast<QMouseEvent*>(event)->buttons() == Qt::NoButton)
            return false;
        break;
    default: return false;  // the other events are the widget's own
    }
    Control* control = lookUp(watched);
    if (!control)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    // A key the focused widget left unused travels up to the widgets
    // around it: a control's outer widget, a frame or picture box holding
    // it. It is routed once, at the first watched widget on its way.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != w && w->isAncestorOf(focus)) {
            for (const QObject* o = focus; o != w; o = o->parent()) {
                if (lookUp(o))
                    return false;
            }
        }
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->key() == 0)  // a character typed in place of another
            return false;
        // A key whose handler failed does nothing more.
        bool consumed = true;
        guardEntry({*control, "KeyPress"}, [&] {
            consumed = m_form.routeKeyPress(control, w, keyCodeOf(e), keyAsciiOf(e), shiftOf(e), e->isAutoRepeat());
        });
        return consumed;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        if (e->isAutoRepeat() || e->key() == 0)
            return false;
        guardEntry({*control, "KeyUp"}, [&] { m_form.routeKeyRelease(control, keyCodeOf(e), shiftOf(e)); });
        return false;
    }
    case QEvent::FocusIn: {
        auto* e = static_cast<QFocusEvent*>(event);
        if (windowFocusReason(e) && m_form.m_focusControl == control) {
            guardEntry({*control, "GotFocus"}, [control] { control->onFocusReturned(); });
            return false;
        }
        // The window coming back gives the focus to a control code moved it
        // to while the window was not active (a refused box taking it back
        // after its message): that control gets it now.
        if ((windowFocusReason(e) && m_form.m_focusControl) || m_form.m_focusControl == control)
            return false;
        m_form.m_focusControl = control;
        guardEntry({*control, "GotFocus"}, [control] { control->onFocusIn(); });
        return false;
    }
    case QEvent::FocusOut: {
        auto* e = static_cast<QFocusEvent*>(event);
        if (windowFocusReason(e))
            return false;
        // Focus moving inside the control (a combo and its edit field).
        if (controlOf(QApplication::focusWidget()) == control)
            return false;
        // A press on a bare part of the window: the control keeps the focus.
        if (e->reason() == Qt::MouseFocusReason && m_form.keepsFocusFromPress(w))
            return false;
        if (m_form.m_focusControl == control)
            m_form.m_focusControl = nullptr;
        guardEntry({*control, "LostFocus"}, [control] { control->onFocusOut(); });
        // A box that took the focus back in its LostFocus (a refused box,
        // once its message was read) has had its focus-in already: the
        // leaving is over, and the widget does not undo what the return
        // gave it (its text selected, its caret shown).
        if (QWidget* focus = QApplication::focusWidget(); focus && (focus == w || w->isAncestorOf(focus)))
            return true;
        return false;
    }
    case QEvent::MouseMove: {
        bool consumed = false;
        guardEntry({*control, "MouseMove"}, [&] { consumed = control->onMouseDrag(); });
        return consumed;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* e = static_cast<QMouseEvent*>(event);
        QWidget* own = qtWidget(*control);
        QPointF p = e->position();
        if (own && w != own)
            p = QPointF(w->mapTo(own, p.toPoint()));
        const float x = float(p.x() * 15);
        const float y = float(p.y() * 15);
        const int button = buttonOf(e);
        const int shift = shiftOfModifiers(int(e->modifiers()));
        // A mouse handler that failed leaves the widget its own handling, so
        // a pressed button is released as usual.
        bool consumed = false;
        if (event->type() == QEvent::MouseButtonPress)
            guardEntry({*control, "MouseDown"}, [&] { consumed = control->onMousePress(button, shift, x, y); });
        else if (event->type() == QEvent::MouseButtonRelease)
            guardEntry({*control, "MouseUp"}, [&] { consumed = control->onMouseRelease(button, shift, x, y); });
        else
            guardEntry({*control, "DblClick"}, [&] { consumed = control->onMouseDoubleClick(button, shift, x, y); });
        return consumed;
    }
    default:
        return false;
    }
}

}  // namespace forms
