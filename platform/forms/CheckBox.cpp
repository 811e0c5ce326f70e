/*
 * Keeps a check box's value in the control, with the Qt widget only showing it. Clicks and code
 * both go through setValue(), which stores the value, updates the widget and then raises Click.
 */
#include "platform/forms/CheckBox.h"

#include "platform/vb/Error.h"

#include <QCheckBox>

namespace forms {

namespace {

// The user's click goes through the control, so it raises Click exactly as
// a value set by code does.
class CheckWidget : public QCheckBox {
public:
    CheckWidget(QWidget* parent, CheckBox& box) : QCheckBox(parent), m_box(box) {}

protected:
    void nextCheckState() override
    {
        // Qt's own change of state is replaced: a checked or grayed box becomes unchecked, so a
        // click never leads to grayed.
        m_box.setValue(m_box.Value() == vbUnchecked ? vbChecked : vbUnchecked);
    }

private:
    CheckBox& m_box;
};

Qt::CheckState stateOf(int value)
{
    switch (value) {
    case vbChecked: return Qt::Checked;
    case vbGrayed: return Qt::PartiallyChecked;
    default: return Qt::Unchecked;
    }
}

}  // namespace

CheckBox::CheckBox(Container& container, const QString& name) : Control(container, name)
{
    attach(new CheckWidget(parentWidget(), *this));
}

QString CheckBox::Caption() const
{
    return static_cast<QCheckBox*>(widget())->text();
}

void CheckBox::setCaption(const QString& caption)
{
    static_cast<QCheckBox*>(widget())->setText(caption);
}

void CheckBox::setValue(int value)
{
    if (value < vbUnchecked || value > vbGrayed)
        vb::Raise(380, {}, Name());
    // Setting the value it already has raises no Click.
    if (value == m_value)
        return;
    m_value = value;
    auto* box = static_cast<QCheckBox*>(widget());
    // The third state is allowed only while the value is grayed.
    box->setTristate(value == vbGrayed);
    box->setCheckState(stateOf(value));
    Click();
}

void CheckBox::setAlignment(int alignment)
{
    m_alignment = alignment;
    // Right-to-left layout puts the box to the right of its caption.
    widget()->setLayoutDirection(alignment == vbRightJustify ? Qt::RightToLeft : Qt::LeftToRight);
}

}  // namespace forms
