#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

class QAction;
class QMenu;

namespace forms {

// A menu entry. Declared in the window, a menu is a top-level entry of the
// window's menu bar; declared in another menu, it is an entry of that
// menu's drop-down, in the order the entries are made:
//
//     forms::Menu mnuFile{*this, "mnuFile"};
//     forms::Menu mnuExit{mnuFile, "mnuExit"};
//     forms::ControlArray<forms::Menu> mnuBasic{mnuFile, "mnuBasic"};
//
// A caption of "-" makes a separator. A top-level entry with no entries
// of its own is clicked directly. Click runs when the user picks it.
class Menu : public Control, public Container {
public:
    Menu(Container& container, const QString& name);
    ~Menu() override;
    QString TypeName() const override { return QStringLiteral("Menu"); }
    Form& form() override { return Parent(); }

    QString Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool Checked() const { return m_checked; }
    void setChecked(bool checked);
    void setEnabled(bool enabled) override;
    void setVisible(bool visible) override;
    // The picture beside the entry.
    const forms::Picture& Icon() const { return m_icon; }
    void setIcon(const forms::Picture& icon);

private:
    QWidget* containerWidget() override { return nullptr; }
    QMenu* subMenu();

    Menu* m_parentMenu = nullptr;
    QAction* m_action = nullptr;
    QMenu* m_menu = nullptr;
    QString m_caption;
    forms::Picture m_icon;
    bool m_checked = false;
};

}  // namespace forms
