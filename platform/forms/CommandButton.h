#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// A push button. Click runs on a mouse click, on Space, on Enter while it
// has the focus, and (as the window's default or cancel button) on Enter or
// Esc anywhere in its window; setValue(true) clicks it from code.
class CommandButton : public Control {
public:
    CommandButton(Container& container, const QString& name);
    ~CommandButton() override;
    QString TypeName() const override { return QStringLiteral("CommandButton"); }

    QString Caption() const;
    void setCaption(const QString& caption);
    bool Default() const { return m_default; }
    void setDefault(bool on);
    bool Cancel() const { return m_cancel; }
    void setCancel(bool on);
    // Always false when read; true clicks the button.
    bool Value() const { return false; }
    void setValue(bool value);
    // 0 standard, 1 graphical (shows the picture).
    int Style() const { return m_style; }
    void setStyle(int style) { m_style = style; }
    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& picture);

    // A "..." button beside a box (a pick list, a calendar) is no stop for
    // Enter pressed as Tab: Enter in the box goes on to the next box.
    bool enterStop() const override;

protected:
    bool wantsEnterKey() const override { return true; }

private:
    forms::Picture m_picture;
    int m_style = 0;
    bool m_default = false;
    bool m_cancel = false;
};

}  // namespace forms
