#pragma once

#include "platform/forms/Control.h"

namespace forms {

// An option button. The option buttons sharing a container (the window, a
// frame, a picture box) form one group: setting one clears the others.
// Click runs when the button becomes set, by the user or by code; clearing
// a button (by code, or because another of its group was set) raises
// nothing. Code may clear every button of a group.
class OptionButton : public Control {
public:
    OptionButton(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("OptionButton"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Value() const { return m_value; }
    void setValue(bool value);

private:
    void show(bool value);
    bool m_value = false;
};

}  // namespace forms
