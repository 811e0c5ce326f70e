#pragma once

#include "platform/forms/AlignedControl.h"
#include "platform/forms/Control.h"
#include "platform/forms/ToolbarButton.h"

#include <memory>
#include <vector>

namespace forms {

class ImageList;

// A toolbar of keyed buttons, reached by position (from 1) or key. Buttons
// lie left to right; separators and placeholders (of their own width) take
// room too, and controls may sit on the toolbar over placeholders. The
// buttons never take the keyboard focus. ButtonClick runs on a click of an
// enabled, visible button; ButtonMenuClick on an entry of a drop-down
// button's menu.
class Toolbar : public Control, public Container, public AlignedControl {
public:
    Toolbar(Container& container, const QString& name);
    ~Toolbar() override;
    QString TypeName() const override { return QStringLiteral("Toolbar"); }
    Form& form() override { return Parent(); }

    // Buttons.Add: a new button at the end.
    ToolbarButton& AddButton(const QString& key = {}, const QString& caption = {},
                             int style = ToolbarButton::tbrDefault, const vb::Variant& image = {});
    int ButtonCount() const { return int(m_buttons.size()); }
    // A missing button raises 35600 (position) or 35601 (key).
    ToolbarButton& Buttons(int index);
    ToolbarButton& Buttons(const QString& key);

    ImageList* imageList() const { return m_imageList; }
    void setImageList(ImageList* list);
    int Align() const override { return m_align; }
    void setAlign(int align);
    // Button size in twips (all buttons share it).
    int ButtonWidth() const;
    int ButtonHeight() const;

    Event<ToolbarButton&> ButtonClick;
    Event<ButtonMenu&> ButtonMenuClick;

private:
    friend class ToolbarButton;
    QWidget* containerWidget() override { return widget(); }
    void layoutButtons();
    void applyImage(ToolbarButton& button);
    void buttonClicked(ToolbarButton& button);

    std::vector<std::unique_ptr<ToolbarButton>> m_buttons;
    ImageList* m_imageList = nullptr;
    int m_align = vbAlignTop;
};

}  // namespace forms
