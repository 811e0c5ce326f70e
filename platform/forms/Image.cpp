/*
 * Shows a picture in a QLabel and ties the control's size to it while stretching is off. Loading a
 * picture and turning stretching off go through the same setter, so the sizing rule lives in one
 * place.
 */
#include "platform/forms/Image.h"

#include "platform/forms/QtBridge.h"

#include <QLabel>
#include <QPixmap>

#include <cmath>

namespace forms {

Image::Image(Container& container, const QString& name) : Control(container, name)
{
    auto* label = new QLabel(parentWidget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    attach(label);
}

void Image::setPicture(const forms::Picture& picture)
{
    m_picture = picture;
    auto* label = static_cast<QLabel*>(widget());
    label->setPixmap(picture.IsEmpty() ? QPixmap() : QPixmap::fromImage(picture.image()));
    // Fractional pixel sizes round to the nearest whole one, 32.5 to 33, before conversion to
    // twips. An empty picture leaves the size alone.
    if (!m_stretch && !picture.IsEmpty())
        Move(Left(), Top(), pixelsToTwips(int(std::lround(picture.WidthPixels()))),
             pixelsToTwips(int(std::lround(picture.HeightPixels()))));
}

void Image::setStretch(bool on)
{
    m_stretch = on;
    static_cast<QLabel*>(widget())->setScaledContents(on);
    if (!on)
        setPicture(m_picture);
}

void Image::setBorderStyle(int style)
{
    m_borderStyle = style;
    static_cast<QLabel*>(widget())->setFrameStyle(style ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

bool Image::onMouseRelease(int button, int shift, float x, float y)
{
    Control::onMouseRelease(button, shift, x, y);
    if (button == vbLeftButton)
        Click();
    return false;
}

}  // namespace forms
