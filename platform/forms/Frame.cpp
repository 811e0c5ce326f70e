/*
 * Puts a control that is also a container on a QGroupBox; the accessors cast widget() back to that
 * type, so the constructor must attach nothing else.
 */
#include "platform/forms/Frame.h"

#include <QGroupBox>

namespace forms {

Frame::Frame(Container& container, const QString& name) : Control(container, name)
{
    auto* box = new QGroupBox(parentWidget());
    box->setFocusPolicy(Qt::NoFocus);
    attach(box);
}

QString Frame::Caption() const
{
    return static_cast<QGroupBox*>(widget())->title();
}

void Frame::setCaption(const QString& caption)
{
    static_cast<QGroupBox*>(widget())->setTitle(caption);
}

void Frame::setBorderStyle(int style)
{
    m_borderStyle = style;
    static_cast<QGroupBox*>(widget())->setFlat(style == 0);
    if (style == 0)
        widget()->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    else
        widget()->setStyleSheet(QString());
}

bool Frame::onMouseRelease(int button, int shift, float x, float y)
{
    // The base handler runs before Click. Returning false leaves the release to the group box as
    // well.
    Control::onMouseRelease(button, shift, x, y);
    if (button == vbLeftButton)
        Click();
    return false;
}

}  // namespace forms
