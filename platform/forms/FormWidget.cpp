#include "platform/forms/FormWidget.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/KeyCodes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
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

int FormWidget::menuBarBottom() const
{
    return m_menuBar ? m_menuBar->sizeHint().height() : 0;
}

void FormWidget::layoutParts()
{
    const int top = menuBarBottom();
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), top);
    if (m_scroll)
        m_scroll->setGeometry(0, top + m_topBars, width(),
                              std::max(0, height() - top - m_topBars - m_bottomBars));
    else
        m_client->setGeometry(0, top, width(), std::max(0, height() - top));
}

QWidget* FormWidget::edgeBarHolder()
{
    return m_scroll ? static_cast<QWidget*>(this) : m_client;
}

QRect FormWidget::edgeBarRoom() const
{
    if (!m_scroll)
        return m_client->rect();
    const int top = menuBarBottom();
    return {0, top, width(), std::max(0, height() - top)};
}

void FormWidget::setEdgeBars(int top, int bottom)
{
    if (top == m_topBars && bottom == m_bottomBars)
        return;
    m_topBars = top;
    m_bottomBars = bottom;
    if (!m_scroll)
        return;
    applyInsideMinimum();
    layoutParts();
    placeClient();
}

void FormWidget::applyInsideMinimum()
{
    m_client->setMinimumSize(m_insideMinimum);
    const QSize bars(0, m_topBars + m_bottomBars);
    m_scrolled->setMinimumSize(m_insideMinimum.isEmpty() ? QSize(0, 0)
                                                         : (m_insideMinimum - bars).expandedTo(QSize(0, 0)));
    // The scroll area takes a least size that shrank only when told again.
    m_scroll->setWidgetResizable(true);
}

void FormWidget::placeClient()
{
    m_client->setGeometry(0, -m_topBars, m_scrolled->width(), m_scrolled->height() + m_topBars + m_bottomBars);
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scrolled && event->type() == QEvent::Resize)
        placeClient();
    return QWidget::eventFilter(watched, event);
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
        // The inside sits in the scrolled part with the bands of its edge
        // bars, which move out onto the window, beyond the part's edges.
        m_scrolled = new QWidget;
        m_scrolled->setObjectName(QStringLiteral("scrolled"));
        m_client->setParent(m_scrolled);
        m_client->show();
        m_scrolled->installEventFilter(this);
        m_scroll->setWidget(m_scrolled);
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
    m_insideMinimum = minimum.isEmpty() ? QSize(0, 0) : minimum;
    applyInsideMinimum();
    layoutParts();
    // The edge bars move out of the scrolled part now.
    m_form.layoutClient();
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

void FormWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Taken by a press on the window's bare parts: back to the control
    // that held it, if one did (see Form::keepsFocusFromPress).
    if (event->reason() == Qt::MouseFocusReason)
        m_form.giveFocusBack();
}

void FormWidget::keyPressEvent(QKeyEvent* event)
{
    if (!ownsFocus()) {
        event->ignore();
        return;
    }
    guardEntry({m_form, "KeyPress"}, [this, event] {
        m_form.ownKeyPress(keyCodeOf(event), keyAsciiOf(event), shiftOf(event), event->isAutoRepeat());
    });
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
    return !child || child == m_client || child == m_scrolled || (m_scroll && child == m_scroll->viewport());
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
