/*
 * Steps a whole number between two bounds with a pair of arrow buttons. A click goes through
 * guardEntry to step(), which works out the next value, raises UpClick or DownClick and then calls
 * setValue() if the value differs. That writes the synced buddy box and raises Change.
 */
#include "platform/forms/UpDown.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

namespace forms {

UpDown::UpDown(Container& container, const QString& name) : Control(container, name)
{
    auto* w = new QWidget(parentWidget());
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* up = new QToolButton(w);
    auto* down = new QToolButton(w);
    up->setArrowType(Qt::UpArrow);
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up, down}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    QObject::connect(up, &QToolButton::clicked, w, [this] {
        guardEntry({*this, "UpClick"}, [this] { step(+1); });
    });
    QObject::connect(down, &QToolButton::clicked, w, [this] {
        guardEntry({*this, "DownClick"}, [this] { step(-1); });
    });
    w->setFocusPolicy(Qt::NoFocus);
    attach(w);
    Move(0, 0, 255, 315);
}

void UpDown::setBuddyControl(TextBox* buddy)
{
    m_buddy = buddy;
    if (m_buddy)
        m_buddy->setFigureEntry(true);
}

void UpDown::setValue(int value)
{
    // The bounds may stand in either order: Min 10 and Max 0 still accept 0 to 10.
    if (value < std::min(m_min, m_max) || value > std::max(m_min, m_max))
        vb::Raise(380, {}, Name());
    if (value == m_value)
        return;
    // Stored before the box is written, so a handler of the box's Change already reads the new
    // Value().
    m_value = value;
    if (m_buddy && m_syncBuddy)
        m_buddy->setText(QString::number(value));
    Change();
}

void UpDown::step(int direction)
{
    if (!Enabled())
        return;
    // The number in the box may lie outside the bounds: with Max 10 and no wrap, 50 steps up to 51
    // and lands on 10.
    if (m_buddy && m_syncBuddy && vb::IsNumeric(m_buddy->Text()))
        m_value = int(vb::CLng(m_buddy->Text()));
    const int low = std::min(m_min, m_max);
    const int high = std::max(m_min, m_max);
    int next = m_value + direction * m_increment;
    if (next > high)
        next = m_wrap ? low : high;
    if (next < low)
        next = m_wrap ? high : low;
    // Raised even when the value stays, as at the high bound without wrap; Change then does not
    // follow.
    if (direction > 0)
        UpClick();
    else
        DownClick();
    if (next != m_value)
        setValue(next);
}

}  // namespace forms
