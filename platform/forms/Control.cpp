/*
 * Keeps a control's properties in plain fields and passes them on to the Qt widget while there is
 * one. Settings made before the widget exists wait in the fields until the derived constructor
 * hands the widget to attach(), which applies them. The form knows the control from construction
 * to destruction, and questions of focus and Tab order go through it. The mouse and focus hooks
 * turn input routed to the control into its events.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"
#include "platform/os/FontSubstitution.h"
#include "platform/vb/Error.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace forms {

Control::Control(Container& container, const QString& name)
    : m_container(&container), m_form(&container.form()), m_name(name)
{
    // This runs before the derived constructor: there is no widget yet, and the pure virtual
    // TypeName() cannot be called from here.
    m_form->registerControl(this);
}

Control::~Control()
{
    m_form->unregisterControl(this);
    // If the container's widget was destroyed first, Qt deleted this child with it and the
    // QPointer reads null, so nothing is deleted twice.
    delete m_widget.data();
}

QWidget* Control::widget() const
{
    return m_widget.data();
}

QWidget* Control::parentWidget() const
{
    return m_container->containerWidget();
}

QWidget* qtWidget(const Control& control)
{
    return control.m_widget.data();
}

void Control::attach(QWidget* w)
{
    // Set first, because applyGeometry(), applyColors() and applyFont() do nothing without it.
    m_widget = w;
    if (!m_sized) {
        // Every layout places its controls; until then a control has the
        // original's usual size for a new one.
        m_width = 1215;
        m_height = 315;
    }
    applyGeometry();
    w->setEnabled(m_enabled);
    if (!m_toolTip.isEmpty())
        w->setToolTip(m_toolTip);
    // Only a widget that Tab can reach is cut down to clicks; one that takes no focus stays that
    // way.
    if (!m_tabStop && (w->focusPolicy() & Qt::TabFocus))
        w->setFocusPolicy(Qt::ClickFocus);
    applyColors();
    applyFont();
    watch(w);
    // A control not hidden under a window not yet shown appears with the
    // window, whose show polishes all its controls in one pass; showing it
    // here would polish it on its own. A hidden one is hidden now, and one
    // Qt keeps hidden (placed under a shown window) is shown.
    if (!m_visible || w->isHidden())
        w->setVisible(m_visible);
}

void Control::replaceWidget(QWidget* w)
{
    QWidget* old = m_widget.data();
    m_widget = nullptr;
    // The old watches go before attach() adds the new one. attach() watches the outer widget only,
    // so a caller with inner widgets has to watch() them again.
    m_form->unwatchWidgets(this);
    attach(w);
    if (old) {
        // The new widget goes right after the old in Qt's focus chain, so it takes over that place
        // once the old one is deleted. The old one must still exist here.
        QWidget::setTabOrder(old, w);
        delete old;
    }
}

void Control::watch(QWidget* inner)
{
    m_form->watchWidget(inner, this);
}

void Control::applyGeometry()
{
    // With 15 twips to a pixel, Move(1200, 240, 2000, 315) puts the widget at 80, 16 with a size
    // of 133 by 21 pixels.
    if (m_widget)
        m_widget->setGeometry(twipsToPixels(m_left), twipsToPixels(m_top), twipsToPixels(m_width),
                              twipsToPixels(m_height));
}

void Control::Move(int left, int top, int width, int height)
{
    m_left = left;
    m_top = top;
    if (width >= 0)
        m_width = width;
    if (height >= 0)
        m_height = height;
    // From now on attach() keeps the stored size instead of the default one.
    m_sized = true;
    applyGeometry();
}

bool Control::holdsFocus() const
{
    if (HasFocus())
        return true;
    // A container (a frame, a picture box, a tab) holds the focus of the
    // control in it that has it, an in-cell editor of a grid too.
    const QWidget* focus = QApplication::focusWidget();
    return m_widget && focus && m_widget->isAncestorOf(focus);
}

void Control::setVisible(bool visible)
{
    // The focus moves before the widget hides; otherwise Qt would pass it to the next widget in
    // the focus chain.
    if (!visible && holdsFocus())
        m_form->focusSelf();
    m_visible = visible;
    if (m_widget)
        m_widget->setVisible(visible);
}

void Control::setEnabled(bool enabled)
{
    // Asked before the widget is disabled, since Qt takes the focus away from a disabled widget
    // and the answer would be lost.
    const bool hadFocus = !enabled && holdsFocus();
    m_enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
    // A disabled control, or one in it, gives the focus to its window, not
    // to a control of another window nor to none: the window's keys go on
    // reaching it.
    if (hadFocus)
        m_form->focusSelf();
}

void Control::setToolTipText(const QString& text)
{
    m_toolTip = text;
    if (m_widget)
        m_widget->setToolTip(text);
}

void Control::setTabIndex(int index)
{
    m_tabIndex = index;
    m_form->tabOrderChanged();
}

void Control::setTabStop(bool stop)
{
    m_tabStop = stop;
    if (m_widget && m_widget->focusPolicy() != Qt::NoFocus)
        m_widget->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
}

qint32 Control::BackColor() const
{
    if (m_hasBackColor)
        return m_backColor;
    // With no colour set, the answer is what the widget's palette holds for the role it paints its
    // background with.
    return m_widget ? fromQColor(m_widget->palette().color(m_widget->backgroundRole()))
                    : vbButtonFace;
}

void Control::setBackColor(qint32 oleColor)
{
    m_backColor = oleColor;
    // A flag is needed because 0 is a real colour, black, and cannot mean "not set".
    m_hasBackColor = true;
    applyColors();
}

qint32 Control::ForeColor() const
{
    if (m_hasForeColor)
        return m_foreColor;
    return vbWindowText;
}

void Control::setForeColor(qint32 oleColor)
{
    m_foreColor = oleColor;
    m_hasForeColor = true;
    applyColors();
}

void Control::applyColors()
{
    // With neither colour set the palette is left alone, so the widget goes on inheriting its
    // container's.
    if (!m_widget || (!m_hasBackColor && !m_hasForeColor))
        return;
    QPalette p = m_widget->palette();
    if (m_hasBackColor) {
        // Different kinds of widget paint their background from different roles: text fields from
        // Base, push buttons from Button, plain widgets from Window.
        p.setColor(QPalette::Window, toQColor(m_backColor));
        p.setColor(QPalette::Base, toQColor(m_backColor));
        p.setColor(QPalette::Button, toQColor(m_backColor));
        // Without this a plain child widget lets its parent's background show through.
        m_widget->setAutoFillBackground(true);
    }
    if (m_hasForeColor) {
        p.setColor(QPalette::WindowText, toQColor(m_foreColor));
        p.setColor(QPalette::Text, toQColor(m_foreColor));
        p.setColor(QPalette::ButtonText, toQColor(m_foreColor));
    }
    m_widget->setPalette(p);
}

QString Control::FontName() const
{
    return m_fontName.isEmpty() ? os::FontSubstitution::defaultOriginalName() : m_fontName;
}

double Control::FontSize() const
{
    // Zero or a negative size means the default, so setFontSize(0) goes back to it.
    return m_fontSize > 0 ? m_fontSize : os::FontSubstitution::defaultPointSize;
}

void Control::setFontName(const QString& name)
{
    m_fontName = name;
    m_hasFont = true;
    applyFont();
}

void Control::setFontSize(double points)
{
    m_fontSize = points;
    m_hasFont = true;
    applyFont();
}

void Control::setFontBold(bool bold)
{
    m_fontBold = bold;
    m_hasFont = true;
    applyFont();
}

void Control::setFontItalic(bool italic)
{
    m_fontItalic = italic;
    m_hasFont = true;
    applyFont();
}

void Control::setFontUnderline(bool underline)
{
    m_fontUnderline = underline;
    m_hasFont = true;
    applyFont();
}

void Control::applyFont()
{
    // One font setter switches on the whole font: setFontBold(true) alone gives the default name
    // and size in bold. Before that the widget keeps the font Qt gave it.
    if (m_widget && m_hasFont)
        m_widget->setFont(
            os::FontSubstitution::font(FontName(), FontSize(), m_fontBold, m_fontItalic, m_fontUnderline));
}

void Control::SetFocus()
{
    // isEnabled() is also false inside a disabled frame, where m_enabled may still be true.
    if (!m_widget || !m_visible || !m_enabled || !m_widget->isEnabled())
        vb::Raise(5, {}, m_name);
    QWidget* target = m_widget->focusProxy() ? m_widget->focusProxy() : m_widget.data();
    target->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const
{
    return m_form->ActiveControl() == this;
}

void Control::ZOrder(int position)
{
    if (!m_widget)
        return;
    if (position == 0)
        m_widget->raise();
    else
        m_widget->lower();
}

void Control::Refresh()
{
    // update() only schedules a repaint; several calls before the event loop runs are merged into
    // one.
    if (m_widget)
        m_widget->update();
}

bool Control::onMousePress(int button, int shift, float x, float y)
{
    MouseDown(button, shift, x, y);
    return false;
}

bool Control::onMouseRelease(int button, int shift, float x, float y)
{
    MouseUp(button, shift, x, y);
    return false;
}

bool Control::onMouseDoubleClick(int, int, float, float)
{
    DblClick();
    return false;
}

bool Control::keepTab(bool forward)
{
    // The keeper's own keepTab() decides, so a keeper must override it or have a keeper itself to
    // hold the key.
    return m_tabKeeper && m_tabKeeper->keepTab(forward);
}

void Control::onFocusIn()
{
    GotFocus();
}

void Control::onFocusOut()
{
    LostFocus();
}

void Control::typeReplacement(QWidget* target, const QString& text)
{
    // Key code 0 names no key, so the widget sees only the text. sendEvent() returns after
    // delivery, which lets the event live on the stack.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

}  // namespace forms
