#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

namespace forms {

// A picture without a box: drawn at its size, or stretched to the
// control's size when Stretch is on (otherwise the control takes the
// picture's size, in screen pixels).
class Image : public Control {
public:
    Image(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("Image"); }

    const forms::Picture& Picture() const { return m_picture; }
    void setPicture(const forms::Picture& picture);
    bool Stretch() const { return m_stretch; }
    void setStretch(bool on);
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    bool onMouseRelease(int button, int shift, float x, float y) override;

private:
    forms::Picture m_picture;
    int m_borderStyle = 0;
    bool m_stretch = false;
};

}  // namespace forms
