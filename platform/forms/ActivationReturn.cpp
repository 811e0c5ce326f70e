#include "platform/forms/ActivationReturn.h"

#include <QApplication>

namespace forms {

ActivationReturn::ActivationReturn() : m_owner(QApplication::activeWindow()) {}

ActivationReturn::~ActivationReturn()
{
    if (!m_owner || !m_owner->isVisible())
        return;
    // A window the dialog's work brought up in front keeps the keys.
    const QWidget* now = QApplication::activeWindow();
    if (now && now != m_owner && now->isVisible())
        return;
    m_owner->activateWindow();
}

}  // namespace forms
