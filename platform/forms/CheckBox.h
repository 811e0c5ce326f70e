#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A check box with the values vbUnchecked 0, vbChecked 1 and vbGrayed 2.
// Click runs whenever the value changes, by the user or by code; setting
// the value it already has raises nothing. A user click on a ticked or
// greyed box clears it, on a clear box ticks it.
class CheckBox : public Control {
public:
    CheckBox(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("CheckBox"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    int Value() const { return m_value; }
    void setValue(int value);
    // vbLeftJustify: box on the left (the default); vbRightJustify: on the right.
    int Alignment() const { return m_alignment; }
    void setAlignment(int alignment);

private:
    int m_value = vbUnchecked;
    int m_alignment = vbLeftJustify;
};

}  // namespace forms
