/*
 * Wraps one QAction per menu entry and hooks it into the parent menu's drop-down or, for a
 * top-level entry, the window's menu bar. The drop-down itself is made only when a first child
 * entry asks its parent for it. Setters keep the entry's own copy of a value and pass it on to the
 * action.
 */
#include "platform/forms/Menu.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>

namespace forms {

Menu::Menu(Container& container, const QString& name)
    : Control(container, name), m_parentMenu(dynamic_cast<Menu*>(&container))
{
    m_action = new QAction(name);
    QObject::connect(m_action, &QAction::triggered, m_action, [this] {
        guardEntry({*this, "Click"}, [this] { Click(); });
    });
    if (m_parentMenu)
        m_parentMenu->subMenu()->addAction(m_action);
    else
        Parent().menuBar()->addAction(m_action);
}

Menu::~Menu()
{
    // Both were made without a Qt parent, so they are freed here.
    delete m_menu;
    delete m_action;
}

QMenu* Menu::subMenu()
{
    if (!m_menu) {
        // The first entry turns this one into a drop-down.
        m_menu = new QMenu();
        // The title starts from the action's present text; setCaption keeps the two in step
        // afterwards.
        m_menu->setTitle(m_action->text());
        m_action->setMenu(m_menu);
    }
    return m_menu;
}

void Menu::setCaption(const QString& caption)
{
    m_caption = caption;
    const bool separator = caption == QLatin1String("-");
    m_action->setSeparator(separator);
    // A separator is a line: some styles would draw its text beside it.
    m_action->setText(separator ? QString() : caption);
    if (m_menu)
        m_menu->setTitle(caption);
}

void Menu::setChecked(bool checked)
{
    m_checked = checked;
    // An entry becomes checkable at its first check and stays so; clearing one never checked
    // leaves it plain.
    m_action->setCheckable(checked || m_action->isCheckable());
    m_action->setChecked(checked);
}

void Menu::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    m_action->setEnabled(enabled);
}

void Menu::setVisible(bool visible)
{
    Control::setVisible(visible);
    m_action->setVisible(visible);
}

void Menu::setIcon(const forms::Picture& icon)
{
    m_icon = icon;
    m_action->setIcon(icon.IsEmpty() ? QIcon() : QIcon(QPixmap::fromImage(icon.image())));
}

}  // namespace forms
