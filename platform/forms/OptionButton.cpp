/*
 * Keeps option groups exclusive in the control rather than in Qt: a user's click and a value set
 * by code both go through setValue, which clears the rest of the group before it raises Click.
 */
#include "platform/forms/OptionButton.h"

#include "platform/forms/Form.h"

#include <QRadioButton>

namespace forms {

namespace {

class OptionWidget : public QRadioButton {
public:
    OptionWidget(QWidget* parent, OptionButton& button) : QRadioButton(parent), m_button(button)
    {
        // The group is kept by the control, so code can clear all of it.
        setAutoExclusive(false);
    }

protected:
    void nextCheckState() override
    {
        // Replaces Qt's own toggling: clicking a button already set leaves it set and raises no
        // Click.
        if (!m_button.Value())
            m_button.setValue(true);
    }

private:
    OptionButton& m_button;
};

}  // namespace

OptionButton::OptionButton(Container& container, const QString& name) : Control(container, name)
{
    attach(new OptionWidget(parentWidget(), *this));
}

QString OptionButton::Caption() const
{
    return static_cast<QRadioButton*>(widget())->text();
}

void OptionButton::setCaption(const QString& caption)
{
    static_cast<QRadioButton*>(widget())->setText(caption);
}

void OptionButton::show(bool value)
{
    m_value = value;
    static_cast<QRadioButton*>(widget())->setChecked(value);
}

void OptionButton::setValue(bool value)
{
    if (value == m_value)
        return;
    if (!value) {
        show(false);
        return;
    }
    for (Control* c : Parent().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(c);
        if (other && other != this && &other->container() == &container() && other->m_value)
            other->show(false);
    }
    // The others are cleared by now, so a Click handler finds this button as the only one set in
    // its container.
    show(true);
    Click();
}

}  // namespace forms
