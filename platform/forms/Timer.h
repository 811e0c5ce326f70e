#pragma once

#include "platform/forms/Control.h"

class QTimer;

namespace forms {

// A timer: Tick runs every Interval milliseconds while Enabled, once its
// window is loaded. Interval 0 stops it.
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
    QTimer* m_timer;
    int m_interval = 0;
};

}  // namespace forms
