#pragma once

#include "platform/forms/PictureBox.h"

namespace forms {

// A raised panel holding a picture or controls (the About box's coloured
// square).
class Panel : public PictureBox {
public:
    Panel(Container& container, const QString& name) : PictureBox(container, name, true) {}
    QString TypeName() const override { return QStringLiteral("SSPanel"); }
};

}  // namespace forms
