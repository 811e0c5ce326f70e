#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

class QToolButton;
class QAction;

namespace forms {

class Toolbar;

// An entry of a drop-down button's menu.
class ButtonMenu {
public:
    const QString& Key() const { return m_key; }
    const QString& Text() const { return m_text; }
    int Index() const { return m_index; }
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    QString Tag;

private:
    friend class ToolbarButton;
    QString m_key;
    QString m_text;
    int m_index = 0;
    bool m_enabled = true;
    bool m_visible = true;
    QAction* m_action = nullptr;
};

// One button of a toolbar (Buttons(i), counted from 1).
class ToolbarButton {
public:
    // Style
    enum { tbrDefault = 0, tbrCheck = 1, tbrButtonGroup = 2, tbrSeparator = 3, tbrPlaceholder = 4,
           tbrDropdown = 5 };

    int Index() const { return m_index; }
    const QString& Key() const { return m_key; }
    void setKey(const QString& key) { m_key = key; }
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    const QString& ToolTipText() const { return m_toolTip; }
    void setToolTipText(const QString& text);
    const QString& Description() const { return m_description; }
    void setDescription(const QString& text) { m_description = text; }
    int Style() const { return m_style; }
    // The image list's key or position (from 1) of the button's picture.
    const vb::Variant& Image() const { return m_image; }
    void setImage(const vb::Variant& keyOrIndex);
    // Width of a placeholder, twips.
    int Width() const { return m_width; }
    void setWidth(int twips);
    bool Enabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // A hidden button takes no room and no clicks but keeps its state.
    bool Visible() const { return m_visible; }
    void setVisible(bool visible);
    // Pressed state of a check button: 0 up, 1 down.
    int Value() const { return m_value; }
    void setValue(int value);
    QString Tag;

    // The drop-down menu's entries (ButtonMenus.Add key, text; from 1).
    ButtonMenu& AddButtonMenu(const QString& key, const QString& text);
    int ButtonMenuCount() const { return int(m_menus.size()); }
    ButtonMenu& ButtonMenus(int index);
    ButtonMenu& ButtonMenus(const QString& key);

private:
    friend class Toolbar;
    ToolbarButton(Toolbar& toolbar, int index, const QString& key, const QString& caption, int style,
                  const vb::Variant& image);

    Toolbar& m_toolbar;
    int m_index;
    QString m_key;
    QString m_caption;
    QString m_toolTip;
    QString m_description;
    int m_style;
    vb::Variant m_image;
    int m_width = 0;
    int m_value = 0;
    bool m_enabled = true;
    bool m_visible = true;
    QToolButton* m_widget = nullptr;
    std::vector<std::unique_ptr<ButtonMenu>> m_menus;
};

}  // namespace forms
