#pragma once

#include "platform/forms/Control.h"

class QTimer;

namespace forms {

// A timer: Tick runs every Interval milliseconds while Enabled, once its
// window is loaded. Interval 0 stops it. A tick that falls due while the
// program waits on the database server runs once the wait is over.
class Timer : public Control {
public:
    Timer(Container& container, const QString& name);
    ~Timer() override;
    QString TypeName() const override { return QStringLiteral("Timer"); }

    int Interval() const { return m_interval; }
    void setInterval(int milliseconds);
    void setEnabled(bool enabled) override;

    // The original's Timer event (a member may not share the class's name).
    Event<> Tick;

private:
    void restart();
    void tick();
    void payOwedTick();
    QTimer* m_timer;
    int m_interval = 0;
    bool m_owed = false;  // a tick fell due during a server wait
};

}  // namespace forms
