#include "platform/forms/FormWidget.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>

namespace forms {

FormWidget::FormWidget(Form& form) : m_form(form), m_client(new QWidget(this))
{
    m_client->setObjectName(QStringLiteral("client"));
    // The window itself takes the focus when none of its controls can, so
    // its own key events (the record keys) still arrive.
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

QMenuBar* FormWidget::menuBar()
{
    if (!m_menuBar) {
        m_menuBar = new QMenuBar(this);
        m_menuBar->setNativeMenuBar(false);
        layoutParts();
        m_menuBar->show();
    }
    return m_menuBar;
}

void FormWidget::layoutParts()
{
    int top = 0;
    if (m_menuBar) {
        const int h = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, width(), h);
        top = h;
    }
    const QRect inside(0, top, width(), std::max(0, height() - top));
    if (m_scroll)
        m_scroll->setGeometry(inside);
    else
        m_client->setGeometry(inside);
}

void FormWidget::setInsideMinimum(const QSize& minimum)
{
    if (!m_scroll && minimum.isEmpty())
        return;
    if (!m_scroll) {
        m_scroll = new QScrollArea(this);
        m_scroll->setObjectName(QStringLiteral("inside"));
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setFocusPolicy(Qt::NoFocus);
        m_scroll->setWidgetResizable(true);
        m_scroll->setWidget(m_client);
        m_scroll->show();
        // A control the focus moves to from another of the window, by the
        // keys or by code, comes into view. The focus the window gets back
        // as it turns active leaves the inside as it was: a window opens at
        // its top whichever control its focus starts on.
        QObject::connect(qApp, &QApplication::focusChanged, m_scroll, [this](QWidget* old, QWidget* now) {
            if (now && m_client->isAncestorOf(now) && (old == this || (old && isAncestorOf(old))))
                m_scroll->ensureWidgetVisible(now, 8, 8);
        });
    }
    m_client->setMinimumSize(minimum.isEmpty() ? QSize(0, 0) : minimum);
    layoutParts();
}

void FormWidget::scrollInsideToStart()
{
    if (!m_scroll)
        return;
    m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->minimum());
    m_scroll->horizontalScrollBar()->setValue(m_scroll->horizontalScrollBar()->minimum());
}

void FormWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
    guardEntry({m_form, "Resize"}, [this] { m_form.clientResized(); });
}

void FormWidget::closeEvent(QCloseEvent* event)
{
    if (m_closingByCode || !m_form.IsLoaded()) {
        event->accept();
        return;
    }
    // The user closed the window (its close box, or the main window's). A
    // failing QueryUnload or Unload leaves it open, as it was.
    bool unloaded = false;
    guardEntry({m_form, "Unload"}, [this, &unloaded] { unloaded = Unload(m_form, vbFormControlMenu); });
    if (unloaded)
        event->accept();
    else
        event->ignore();
}

void FormWidget::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isWindow() && isActiveWindow()
        && m_form.IsLoaded() && isVisible())
        guardEntry({m_form, "Activate"}, [this] { m_form.becomeActiveWindow(); });
}

bool FormWidget::ownsFocus() const
{
    const QWidget* f = QApplication::focusWidget();
    return f == this || f == m_client || (f == nullptr && isActiveWindow());
}

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    if (!ownsFocus()) {
        event->ignore();
        return;
    }
    guardEntry({m_form, "KeyPress"},
               [this, event] { m_form.ownKeyPress(keyCodeOf(event), keyAsciiOf(event), shiftOf(event)); });
    event->accept();
}

void FormWidget::keyReleaseEvent(QKeyEvent* event)
{
    if (!ownsFocus() || event->isAutoRepeat()) {
        event->ignore();
        return;
    }
    guardEntry({m_form, "KeyUp"}, [this, event] { m_form.ownKeyRelease(keyCodeOf(event), shiftOf(event)); });
    event->accept();
}

bool FormWidget::onBackground(const QPoint& pos) const
{
    QWidget* child = childAt(pos);
    return !child || child == m_client || (m_scroll && child == m_scroll->viewport());
}

void FormWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (onBackground(event->position().toPoint()) && event->button() == Qt::LeftButton)
        guardEntry({m_form, "Click"}, [this] { m_form.Click(); });
}

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (onBackground(event->position().toPoint()))
        guardEntry({m_form, "DblClick"}, [this] { m_form.DblClick(); });
}

}  // namespace forms
