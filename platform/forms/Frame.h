#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A captioned frame holding controls. Disabling it disables everything in
// it (no clicks, keys or scrolling), though each control keeps its own
// Enabled setting for when the frame is enabled again.
class Frame : public Control, public Container {
public:
    Frame(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("Frame"); }
    Form& form() override { return Parent(); }

    QString Caption() const;
    void setCaption(const QString& caption);
    // 0 none (no border, no caption), 1 fixed single.
    int BorderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    bool onMouseRelease(int button, int shift, float x, float y) override;

private:
    QWidget* containerWidget() override { return widget(); }
    int m_borderStyle = 1;
};

}  // namespace forms
