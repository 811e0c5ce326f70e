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

bool PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A window manager activates a window in its own time: the key waits
    // for a window to take it, as a user's would, up to two seconds.
    QWidget* target = nullptr;
    for (int waited = 0; waited <= 2000; waited += 20) {
        target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        if (target)
            break;
        QTest::qWait(20);
    }
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    Settle();
    return true;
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
