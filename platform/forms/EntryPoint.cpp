/*
 * Builds the label that names the event Qt called in for; the constructors copy names and index,
 * and text() joins them only when asked.
 */
#include "platform/forms/EntryPoint.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

namespace forms {

EntryPoint::EntryPoint(const Control& control, const char* event)
    : m_form(control.Parent().Name()), m_control(control.Name()), m_index(control.Index()), m_event(event)
{
}

EntryPoint::EntryPoint(const Form& form, const char* event)
    : m_form(form.Name()), m_control(QStringLiteral("Form")), m_event(event)
{
}

QString EntryPoint::text() const
{
    const QString event = QString::fromLatin1(m_event);
    if (m_control.isEmpty())
        return event;
    QString part = m_control;
    // A negative index writes no parentheses: Command1 with index 2 gives "Command1(2)_Click",
    // with -1 "Command1_Click".
    if (m_index >= 0)
        part += QLatin1Char('(') + QString::number(m_index) + QLatin1Char(')');
    return m_form + QLatin1Char('[') + part + QLatin1Char('_') + event + QLatin1Char(']');
}

}  // namespace forms
