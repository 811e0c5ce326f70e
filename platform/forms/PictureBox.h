#pragma once

#include "platform/forms/AlignedControl.h"
#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// A picture box: a picture drawn at its top-left corner, and a container
// (option groups and buttons sit in borderless ones). ScaleWidth and
// ScaleHeight are its inside in twips.
class PictureBox : public Control, public Container, public AlignedControl {
public:
    PictureBox(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("PictureBox"); }
    Form& form() override { return Parent(); }

    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& picture);
    // The box takes the picture's size.
    bool AutoSize() const { return m_autoSize; }
    void setAutoSize(bool on);
    // 0 none, 1 fixed single (the default).
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);
    int Align() const override { return m_align; }
    void setAlign(int align);
    int ScaleWidth() const;
    int ScaleHeight() const;

protected:
    bool onMouseRelease(int button, int shift, float x, float y) override;
    // The type name of a derived kind (the panel).
    PictureBox(Container& container, const QString& name, bool panel);

private:
    QWidget* containerWidget() override { return widget(); }
    void fit();

    forms::Picture m_picture;
    int m_borderStyle = 1;
    int m_align = vbAlignNone;
    bool m_autoSize = false;
};

}  // namespace forms
