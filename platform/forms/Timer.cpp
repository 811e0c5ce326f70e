#include "platform/forms/Timer.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/ServerWaitUnderWay.h"

#include <QTimer>

namespace forms {

Timer::Timer(Container& container, const QString& name)
    : Control(container, name), m_timer(new QTimer())
{
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] { tick(); });
}

Timer::~Timer()
{
    delete m_timer;
}

void Timer::setInterval(int milliseconds)
{
    m_interval = std::max(0, milliseconds);
    restart();
}

void Timer::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    restart();
}

void Timer::restart()
{
    if (Enabled() && m_interval > 0) {
        m_timer->start(m_interval);
    } else {
        m_timer->stop();
        m_owed = false;
    }
}

void Timer::tick()
{
    // While the program waits on the server (its code stopped halfway, a
    // save half done), the tick is owed: it runs once the wait is over.
    if (serverWaitUnderWay()) {
        if (!m_owed)
            afterServerWait(m_timer, [this] { payOwedTick(); });
        m_owed = true;
        return;
    }
    // A window's timers tick only while it is loaded.
    if (Parent().IsLoaded())
        guardEntry({*this, "Timer"}, [this] { Tick(); });
}

void Timer::payOwedTick()
{
    if (!m_owed)
        return;  // stopped since
    m_owed = false;
    tick();
}

}  // namespace forms
