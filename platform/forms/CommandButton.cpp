/*
 * Wraps a QPushButton as a form control. Its clicks run Click through guardEntry, while setValue
 * calls Click directly. The default and cancel roles are registered with the parent, which must be
 * told when the button goes away.
 */
#include "platform/forms/CommandButton.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"

#include <QPixmap>
#include <QPushButton>

namespace forms {

CommandButton::CommandButton(Container& container, const QString& name) : Control(container, name)
{
    auto* button = new QPushButton(parentWidget());
    // Otherwise Qt would make a focused button in a dialog the default one by itself.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        guardEntry({*this, "Click"}, [this] { Click(); });
    });
    attach(button);
}

CommandButton::~CommandButton()
{
    // Withdraws both roles whether or not they were set, so the parent keeps no pointer to a
    // destroyed button.
    Parent().setDefaultButton(this, false);
    Parent().setCancelButton(this, false);
}

bool CommandButton::enterStop() const
{
    const QString caption = Caption().trimmed();
    return caption != QLatin1String("...") && caption != QStringLiteral("\u2026");
}

QString CommandButton::Caption() const
{
    return static_cast<QPushButton*>(widget())->text();
}

void CommandButton::setCaption(const QString& caption)
{
    static_cast<QPushButton*>(widget())->setText(caption);
}

void CommandButton::setDefault(bool on)
{
    m_default = on;
    Parent().setDefaultButton(this, on);
}

void CommandButton::setCancel(bool on)
{
    m_cancel = on;
    Parent().setCancelButton(this, on);
}

void CommandButton::setValue(bool value)
{
    if (value)
        Click();
}

void CommandButton::setPicture(const forms::Picture& picture)
{
    m_picture = picture;
    auto* button = static_cast<QPushButton*>(widget());
    if (picture.IsEmpty()) {
        button->setIcon(QIcon());
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(picture.image());
    button->setIcon(QIcon(pixmap));
    // Without the picture's own size, Qt would shrink a larger picture to its standard icon size.
    button->setIconSize(pixmap.size());
}

}  // namespace forms
