/*
 * Keeps a button's properties and drop-down entries in plain fields and mirrors them into Qt
 * objects where these exist. A setter stores its value first, so it holds without a widget or
 * action too. What touches the arrangement or the picture is handed to the owning toolbar, which
 * is held by reference and so must outlive the button. A click on a menu entry runs from its
 * QAction through guardEntry to the toolbar's ButtonMenuClick.
 */
#include "platform/forms/ToolbarButton.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/KeyedItems.h"
#include "platform/forms/Toolbar.h"
#include "platform/vb/Error.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

namespace forms {

void ButtonMenu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_action)
        m_action->setEnabled(enabled);
}

void ButtonMenu::setVisible(bool visible)
{
    m_visible = visible;
    if (m_action)
        m_action->setVisible(visible);
}

ToolbarButton::ToolbarButton(Toolbar& toolbar, int index, const QString& key, const QString& caption,
                             int style, const vb::Variant& image)
    : m_toolbar(toolbar), m_index(index), m_key(key), m_caption(caption), m_style(style), m_image(image)
{
}

void ToolbarButton::setCaption(const QString& caption)
{
    m_caption = caption;
    if (m_widget)
        m_widget->setText(caption);
    m_toolbar.layoutButtons();
}

void ToolbarButton::setToolTipText(const QString& text)
{
    m_toolTip = text;
    if (m_widget)
        m_widget->setToolTip(text);
}

void ToolbarButton::setImage(const vb::Variant& keyOrIndex)
{
    m_image = keyOrIndex;
    m_toolbar.applyImage(*this);
}

void ToolbarButton::setWidth(int twips)
{
    m_width = twips;
    m_toolbar.layoutButtons();
}

void ToolbarButton::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

void ToolbarButton::setVisible(bool visible)
{
    m_visible = visible;
    m_toolbar.layoutButtons();
}

void ToolbarButton::setValue(int value)
{
    m_value = value;
    // Any value but 0 shows as pressed: 2 checks the button while Value() still returns 2.
    if (m_widget && m_widget->isCheckable())
        m_widget->setChecked(value != 0);
}

ButtonMenu& ToolbarButton::AddButtonMenu(const QString& key, const QString& text)
{
    auto entry = std::make_unique<ButtonMenu>();
    entry->m_key = key;
    entry->m_text = text;
    // Counted before the entry is stored, so the first gets 0 + 1 = 1.
    entry->m_index = int(m_menus.size()) + 1;
    // The entry lives on the heap, so this reference, which the click handler keeps, stays good
    // when m_menus grows and moves its pointers.
    ButtonMenu& ref = *entry;
    if (m_widget) {
        QMenu* menu = m_widget->menu();
        // The first entry makes the menu; later ones find it and are appended.
        if (!menu) {
            menu = new QMenu(m_widget);
            m_widget->setMenu(menu);
            m_widget->setPopupMode(QToolButton::MenuButtonPopup);
        }
        ref.m_action = menu->addAction(text);
        Toolbar* toolbar = &m_toolbar;
        QObject::connect(ref.m_action, &QAction::triggered, ref.m_action, [toolbar, &ref] {
            guardEntry({*toolbar, "ButtonMenuClick"}, [toolbar, &ref] { toolbar->ButtonMenuClick(ref); });
        });
    }
    m_menus.push_back(std::move(entry));
    return ref;
}

ButtonMenu& ToolbarButton::ButtonMenus(int index)
{
    return itemAt(m_menus, index, m_key);
}

ButtonMenu& ToolbarButton::ButtonMenus(const QString& key)
{
    return itemByKey(m_menus, key, m_key);
}

}  // namespace forms
