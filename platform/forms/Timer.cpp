#include "platform/forms/Timer.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"

#include <QTimer>

namespace forms {

Timer::Timer(Container& container, const QString& name)
    : Control(container, name), m_timer(new QTimer())
{
    QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
        // A window's timers tick only while it is loaded.
        if (Parent().IsLoaded())
            guardEntry({*this, "Timer"}, [this] { Tick(); });
    });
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
    if (Enabled() && m_interval > 0)
        m_timer->start(m_interval);
    else
        m_timer->stop();
}

}  // namespace forms
