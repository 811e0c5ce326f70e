#include "platform/forms/MessageBoxWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace forms {

namespace {

// Lines of text the scrolling part shows at the least.
constexpr int kLeastLines = 3;

}  // namespace

MessageBoxWindow::MessageBoxWindow(Icon icon, const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent)
{
}

int MessageBoxWindow::heightLimit() const
{
    const QScreen* shown = screen();
    const int room = shown ? shown->availableGeometry().height() : 768;
    return room - kFrameAllowance;
}

void MessageBoxWindow::showEvent(QShowEvent* event)
{
    // QMessageBox sizes itself to the whole text here.
    QMessageBox::showEvent(event);
    fitScreen();
    keepOnScreen();
}

bool MessageBoxWindow::event(QEvent* event)
{
    const bool handled = QMessageBox::event(event);
    // QMessageBox measures its text unwrapped again at every new layout;
    // the text inside the scroll area keeps wrapping at the area's width.
    if (event->type() == QEvent::LayoutRequest && m_scroll) {
        if (auto* label = qobject_cast<QLabel*>(m_scroll->widget()))
            label->setWordWrap(true);
    }
    return handled;
}

void MessageBoxWindow::fitScreen()
{
    const int overflow = height() - heightLimit();
    if (overflow <= 0 || m_scroll)
        return;
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const int index = grid && label ? grid->indexOf(label) : -1;
    if (index < 0)
        return;
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const QSize text = label->size();
    delete grid->takeAt(index);

    // The text keeps its width; the scroll bar comes beside it.
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("textScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(label);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
    const int least = label->fontMetrics().lineSpacing() * kLeastLines;
    m_scroll->setMinimumSize(text.width() + bar, std::max(least, text.height() - overflow));
    grid->addWidget(m_scroll, row, column, rows, columns);
    // Made after the box was shown, it is hidden until told otherwise.
    m_scroll->show();

    // QMessageBox sizes itself again, now around the scroll area.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);

}

void MessageBoxWindow::keepOnScreen()
{
    // The dialog was placed before it took its size: a box that reaches
    // past the free area (its frame counted) is moved back into it.
    const QScreen* shown = screen();
    if (!shown)
        return;
    const QRect room = shown->availableGeometry();
    const int lowest = std::max(room.top(), room.bottom() + 1 - kFrameAllowance - height());
    const int rightmost = std::max(room.left(), room.right() + 1 - width());
    const QPoint at(std::clamp(x(), room.left(), rightmost), std::clamp(y(), room.top(), lowest));
    if (at != pos())
        move(at);
}

}  // namespace forms
