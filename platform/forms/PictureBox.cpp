/*
 * Shows a picture in a framed QLabel that also serves as the parent widget for contained controls.
 * Setting a picture, or turning AutoSize on, leads to fit, which resizes the control around the
 * picture; positions and sizes go out in twips while Qt works in pixels.
 */
#include "platform/forms/PictureBox.h"

#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"

#include <QLabel>
#include <QPixmap>

namespace forms {

PictureBox::PictureBox(Container& container, const QString& name) : PictureBox(container, name, false) {}

PictureBox::PictureBox(Container& container, const QString& name, bool panel) : Control(container, name)
{
    auto* label = new QLabel(parentWidget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFrameStyle(panel ? (QFrame::Panel | QFrame::Raised) : (QFrame::Box | QFrame::Plain));
    attach(label);
}

void PictureBox::setPicture(const forms::Picture& picture)
{
    m_picture = picture;
    auto* label = static_cast<QLabel*>(widget());
    label->setPixmap(picture.IsEmpty() ? QPixmap() : QPixmap::fromImage(picture.image()));
    if (m_autoSize)
        fit();
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        fit();
}

void PictureBox::fit()
{
    // Without a picture there is nothing to measure, so the box keeps its size.
    if (m_picture.IsEmpty())
        return;
    // The frame takes room on both sides: at 1 pixel wide, a picture of 100 pixels needs a box of
    // 102.
    const int frame = 2 * static_cast<QLabel*>(widget())->frameWidth();
    Move(Left(), Top(), pixelsToTwips(int(m_picture.image().width()) + frame),
         pixelsToTwips(int(m_picture.image().height()) + frame));
}

void PictureBox::setBorderStyle(int style)
{
    m_borderStyle = style;
    auto* label = static_cast<QLabel*>(widget());
    label->setFrameStyle(style ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}

void PictureBox::setAlign(int align)
{
    m_align = align;
    relayout(Parent());
}

int PictureBox::ScaleWidth() const
{
    // The contents rectangle leaves out the frame, so a 102 pixel box with a 1 pixel frame reports
    // 100 pixels, in twips.
    return pixelsToTwips(static_cast<QLabel*>(widget())->contentsRect().width());
}

int PictureBox::ScaleHeight() const
{
    return pixelsToTwips(static_cast<QLabel*>(widget())->contentsRect().height());
}

bool PictureBox::onMouseRelease(int button, int shift, float x, float y)
{
    Control::onMouseRelease(button, shift, x, y);
    if (button == vbLeftButton)
        Click();
    return false;
}

}  // namespace forms
