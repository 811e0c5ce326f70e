#include "platform/forms/ServerWaitKeeper.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/ServerWaitUnderWay.h"
#include "platform/forms/ServerWaitWindow.h"

#include <QApplication>
#include <QThread>

namespace forms {

namespace {

// Whether widgets may be touched and events passed from this call.
bool onWindowsThread()
{
    const auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && !QCoreApplication::closingDown() && QThread::currentThread() == app->thread();
}

// Refuses a window's close (its close box): the window may be in the middle
// of the save that waits. Popups and tips close as they would; so does the
// wait window.
class CloseHold : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Close || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<const QWidget*>(watched);
        const Qt::WindowType type = widget->windowType();
        if ((type != Qt::Window && type != Qt::Dialog) || dynamic_cast<const ServerWaitWindow*>(widget))
            return false;
        event->ignore();
        return true;
    }
};

}  // namespace

ServerWaitKeeper::ServerWaitKeeper() = default;

ServerWaitKeeper::~ServerWaitKeeper()
{
    if (m_closeHold)
        end();
}

void ServerWaitKeeper::begin()
{
    setServerWaitUnderWay(true);
    m_closeHold = std::make_unique<CloseHold>();
    QCoreApplication::instance()->installEventFilter(m_closeHold.get());
}

void ServerWaitKeeper::end()
{
    m_waited.clear();
    // The window goes with its wait: the next one is shown, and takes the
    // focus, anew.
    m_window.reset();
    m_closeHold.reset();
    setServerWaitUnderWay(false);
}

bool ServerWaitKeeper::waiting(const ado::ServerWaitState& state)
{
    if (!onWindowsThread())
        return false;
    const auto level = static_cast<std::size_t>(m_passing);
    // Waits nested deeper never told their end; one at this level that
    // reports less time than before is a new wait whose predecessor did not.
    if (m_waited.size() > level + 1 || (m_waited.size() == level + 1 && state.waited < m_waited.back()))
        m_waited.resize(level);
    if (m_waited.size() < level + 1) {
        if (!m_closeHold)
            begin();
        m_waited.resize(level + 1, 0);
    }
    m_waited[level] = state.waited;

    // Given up, every wait under way ends as soon as it asks.
    if (m_window && m_window->givenUp())
        return true;
    const bool shown = (m_window && m_window->isVisible()) || state.kind == ado::ServerWaitKind::Connect
                       || state.waited >= kShowStatementWaitAfter;
    if (shown)
        window().showWait(state);
    passEvents(shown);
    return m_window && m_window->givenUp();
}

void ServerWaitKeeper::ended()
{
    if (!onWindowsThread())
        return;
    const auto level = static_cast<std::size_t>(m_passing);
    if (m_waited.size() > level)
        m_waited.resize(level);
    if (m_waited.empty() && m_closeHold)
        end();
}

void ServerWaitKeeper::passEvents(bool windowShown)
{
    // Before the window shows, the user's input waits in the queue; once it
    // shows, its modality keeps input from every other window. What a
    // socket would start waits for the end in any case.
    QEventLoop::ProcessEventsFlags flags = QEventLoop::ExcludeSocketNotifiers;
    if (!windowShown)
        flags |= QEventLoop::ExcludeUserInputEvents;
    struct Passing {
        explicit Passing(int& depth) : m_depth(depth) { ++m_depth; }
        ~Passing() { --m_depth; }
        int& m_depth;
    } passing(m_passing);
    // A handler these events call is an entry of its own: what it throws is
    // shown there, never carried into the data layer's wait.
    NestedEventLoop nested;
    QCoreApplication::processEvents(flags);
}

ServerWaitWindow& ServerWaitKeeper::window()
{
    if (!m_window)
        m_window = std::make_unique<ServerWaitWindow>();
    return *m_window;
}

}  // namespace forms
