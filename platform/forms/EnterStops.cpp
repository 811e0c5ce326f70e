#include "platform/forms/EnterStops.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRoster.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace forms {

namespace {

// The control of a loaded window that holds the focus, or none.
Control* enterFocusedControl()
{
    for (Form* form : FormRoster::instance().loadedForms()) {
        if (Control* control = form->ActiveControl())
            return control;
    }
    return nullptr;
}

void pressTabFor(QWidget* target)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QApplication::sendEvent(target, &release);
}

void tabPastNonStops(QPointer<QWidget> start)
{
    // A window has a few dozen controls; the count only ends a chain of
    // nothing but non-stops.
    constexpr int kMostSteps = 200;
    QPointer<QWidget> at = QApplication::focusWidget();
    if (!at || at != start)
        return;  // the focus moved meanwhile: a click, a window closed
    for (int step = 0; step < kMostSteps; ++step) {
        pressTabFor(at);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == at || now == start)
            return;
        const Control* control = enterFocusedControl();
        if (!control || control->enterStop())
            return;
        at = now;
    }
}

}  // namespace

void TabToNextEnterStop()
{
    QPointer<QWidget> start = QApplication::focusWidget();
    if (!start)
        return;
    QMetaObject::invokeMethod(qApp, [start] { tabPastNonStops(start); }, Qt::QueuedConnection);
}

}  // namespace forms
