#include "DesktopKeys.h"

#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace desktopkeys {

namespace {

constexpr int kPatienceMs = 5000;
constexpr int kStepMs = 10;

}  // namespace

bool OnDisplay()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

void Settle()
{
    QApplication::processEvents();
    if (!OnDisplay())
        return;
    // The window manager answers a change of windows within a few turns.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(kStepMs);
}

bool MakeActive(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!OnDisplay()) {
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        return QApplication::activeWindow() == window;
    }
    window->raise();
    window->activateWindow();
    const bool active = QTest::qWaitForWindowActive(window, kPatienceMs);
    Settle();
    return active;
}

QWidget* KeyboardTarget()
{
    // A window manager activates a window in its own time, later on a busy
    // machine: the key waits for a window to take it, as a user's would.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (QWidget* focused = QApplication::focusWidget())
            return focused;
        if (QWidget* active = QApplication::activeWindow())
            return active;
        // The display gives its keys to the window that has its keyboard.
        // On a busy machine Qt can be left counting no window active though
        // its focus window, the one the display's keys go to, is a window of
        // ours (the window manager's word came at a moment Qt did not take
        // it): that window is counted active, as that word would have made it.
        if (QWindow* keyboard = QGuiApplication::focusWindow()) {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window->isVisible() && window->windowHandle() == keyboard) {
                    QApplication::setActiveWindow(window);
                    QApplication::processEvents();
                    break;
                }
            }
        }
        if (waited.elapsed() > kPatienceMs)
            return nullptr;
        QTest::qWait(20);
    }
}

bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = KeyboardTarget();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    Settle();
    return true;
}

bool ClickAt(QWidget* widget, const QPoint& pos)
{
    // Given to the window as the display gives it: the window system finds
    // the widget under the point, and a list the press opened takes the
    // release, as it grabs the mouse.
    QWidget* window = widget->window();
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible())
        return false;
    if (!window->rect().contains(widget->mapTo(window, pos)))
        return false;
    QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, widget->mapTo(window, pos));
    Settle();
    return true;
}

void Click(QWidget* widget)
{
    if (!ClickAt(widget, widget->rect().center())) {
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        Settle();
    }
}

bool Loaded(const forms::Form* window)
{
    const auto& open = forms::FormRegistry::instance().loadedForms();
    return std::find(open.begin(), open.end(), window) != open.end();
}

RealMessageBoxes::RealMessageBoxes(vb::ScriptedMsgBox& script, Qt::Key key) : m_script(script), m_key(key)
{
    m_script.onShow([this](const vb::MsgBoxRequest& request) {
        ++m_shown;
        // The box the program shows, found once it is up.
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            QWidget* focus = QApplication::focusWidget();
            if (QApplication::activeWindow() == box && focus && box->isAncestorOf(focus)) {
                poll.stop();
                QTest::keyClick(focus, m_key);
                return;
            }
            if (waited.elapsed() > kPatienceMs) {
                poll.stop();
                ++m_neverInFront;
                box->reject();
            }
        });
        poll.start(kStepMs);
        forms::runMessageBox(request);
    });
}

RealMessageBoxes::~RealMessageBoxes()
{
    m_script.onShow({});
}

}  // namespace desktopkeys
