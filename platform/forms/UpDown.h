#pragma once

#include "platform/forms/Control.h"

namespace forms {

class TextBox;

// Up and down arrows stepping a value between Min and Max; with a buddy
// text box, a click starts from the number in the box and writes the new
// value into it (which raises the box's Change), so the buddy holds a
// figure: it takes typing as a figure box. Change runs on every step.
class UpDown : public Control {
public:
    UpDown(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("UpDown"); }

    int Min() const { return m_min; }
    void setMin(int min) { m_min = min; }
    int Max() const { return m_max; }
    void setMax(int max) { m_max = max; }
    int Increment() const { return m_increment; }
    void setIncrement(int step) { m_increment = step; }
    bool Wrap() const { return m_wrap; }
    void setWrap(bool wrap) { m_wrap = wrap; }
    int Value() const { return m_value; }
    void setValue(int value);
    TextBox* BuddyControl() const { return m_buddy; }
    void setBuddyControl(TextBox* buddy);
    bool SyncBuddy() const { return m_syncBuddy; }
    void setSyncBuddy(bool on) { m_syncBuddy = on; }

    // One step up (+1) or down (-1), as a click of the arrows.
    void step(int direction);

    Event<> Change;
    Event<> UpClick;
    Event<> DownClick;

private:
    TextBox* m_buddy = nullptr;
    int m_min = 0;
    int m_max = 10;
    int m_increment = 1;
    int m_value = 0;
    bool m_wrap = false;
    bool m_syncBuddy = true;
};

}  // namespace forms
