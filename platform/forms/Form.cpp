/*
 * Gives a window its properties, events and life cycle on top of a Qt widget, either as a
 * top-level window or inside a subwindow of the main form. Callers deal in twips and outer sizes,
 * the Qt side in pixels and inside sizes. Show loads the form if need be, places and lays it out
 * the first time, and for a modal window runs an event loop until Hide or unloading ends it.
 * Unloading asks two handlers for consent, then resets the state so that the same object can be
 * loaded again. FormRoster is told of loading, activation, unloading and destruction.
 */
#include "platform/forms/Form.h"

#include "platform/forms/ActivationReturn.h"
#include "platform/forms/AlignedControl.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FormRoster.h"
#include "platform/forms/FormWidget.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/KeyRouter.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QApplication>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <map>

namespace forms {

namespace {

// The frame and caption of a window, which the original's Width and Height
// include: a sizable border of 4 pixels each side and a 22-pixel caption.
int frameWidthPx(int borderStyle)
{
    return borderStyle == vbBSNone ? 0 : 8;
}

// Tool windows have a lower caption, 18 pixels against 22: an inside 240 pixels high counts as 266
// or 270.
int frameHeightPx(int borderStyle)
{
    switch (borderStyle) {
    case vbBSNone: return 0;
    case vbFixedToolWindow:
    case vbSizableToolWindow: return 8 + 18;
    default: return 8 + 22;
    }
}

// A control the user types into or picks in: the first focus of a window
// that scrolls goes to one of these, never to a button that may lie at its
// foot.
bool isEntryBoxOfForm(const Control& c)
{
    static const QStringList boxes = {
        QStringLiteral("TextBox"),  QStringLiteral("ComboBox"), QStringLiteral("DataCombo"),
        QStringLiteral("CheckBox"), QStringLiteral("OptionButton"), QStringLiteral("ListBox"),
        QStringLiteral("ListView"), QStringLiteral("MSHFlexGrid"), QStringLiteral("MonthView"),
    };
    return boxes.contains(c.TypeName());
}

}  // namespace

// What is published under one name. Any of the three may be empty, so CallByName tests each before
// calling it.
struct Member {
    Form::Getter get;
    Form::Setter let;
    Form::Method method;
};

// The Qt side of the form. The QPointers turn null when Qt deletes their object, and a non-null
// sub is the test, throughout, for a child that sits in the main form.
class Form::Impl {
public:
    explicit Impl(Form& form) : router(form), widget(new FormWidget(form)) {}

    KeyRouter router;
    QPointer<FormWidget> widget;
    QPointer<QMdiSubWindow> sub;
    // Points at the loop on Show's stack while a modal Show waits, and is null otherwise. Hide,
    // finishUnload and the destructor quit it; none of them owns it.
    QEventLoop* modalLoop = nullptr;
    std::map<QString, Member> members;  // by lower-case name
    QRect pendingOuter;                 // outer geometry of a child not yet shown, pixels
    QSize lastResize;                   // the inside size Resize last reported
};

Form::Form(const QString& name) : Form(name, false) {}

Form::Form(const QString& name, bool isMdiForm)
    : m_name(name), d(std::make_unique<Impl>(*this)), m_isMdiForm(isMdiForm)
{
    d->widget->setObjectName(name);
    d->widget->setWindowTitle(name);
    // The place and outer size a child hands to addChild if no Move comes before its first show.
    d->pendingOuter = QRect(0, 0, 320, 240);
}

Form::~Form()
{
    // The roster lets go of the form while it is still whole. A modal loop still running is told
    // to end; Show then sees from its QPointer that the widget is gone and leaves the form alone.
    FormRoster::instance().formDestroyed(this);
    if (d->modalLoop)
        d->modalLoop->quit();
    // Controls (members of the derived window) are gone by now; what is
    // left are the window's own widgets.
    if (d->sub) {
        // The subwindow would delete the widget along with itself; taken out first, the widget
        // stays for its own delete below.
        d->sub->setWidget(nullptr);
        delete d->sub.data();
    }
    delete d->widget.data();
}

QWidget* Form::containerWidget()
{
    return d->widget->client();
}

QWidget* qtWidget(const Form& form)
{
    return form.d->widget.data();
}

// The form keeps a plain pointer and does not own the control. The tab index starts as the order
// of registration: the third control gets 2.
void Form::registerControl(Control* control)
{
    control->m_tabIndex = int(m_controls.size());
    m_controls.push_back(control);
}

// Clears every place in the form that may still point at the control, so that none is left
// dangling when it goes away.
void Form::unregisterControl(Control* control)
{
    d->router.forget(control);
    std::erase(m_controls, control);
    if (m_focusControl == control)
        m_focusControl = nullptr;
    if (m_defaultButton == control)
        m_defaultButton = nullptr;
    if (m_cancelButton == control)
        m_cancelButton = nullptr;
}

void Form::registerArray(ControlArrayBase* array)
{
    m_arrays.push_back(array);
}

void Form::unregisterArray(ControlArrayBase* array)
{
    std::erase(m_arrays, array);
}

void Form::watchWidget(QWidget* widget, Control* control)
{
    d->router.watch(widget, control);
}

void Form::unwatchWidgets(Control* control)
{
    d->router.forget(control);
}

Control* Form::control(const QString& name) const
{
    for (Control* c : m_controls) {
        // Elements of a control array carry an index of 0 or more and are passed over, so a name
        // shared by an array is not found here; controlArray looks those up.
        if (c->Index() < 0 && c->Name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    }
    return nullptr;
}

ControlArrayBase* Form::controlArray(const QString& name) const
{
    for (ControlArrayBase* a : m_arrays) {
        if (a->Name().compare(name, Qt::CaseInsensitive) == 0)
            return a;
    }
    return nullptr;
}

Control* Form::ActiveControl() const
{
    // m_focusControl is a memory of the last focus. It counts only while Qt's focus widget belongs
    // to a control this form's router knows, so with the focus in another window the answer is
    // null.
    return d->router.controlOf(QApplication::focusWidget()) ? m_focusControl : nullptr;
}

// --- appearance -----------------------------------------------------------

QString Form::Caption() const
{
    return d->widget->windowTitle();
}

void Form::setCaption(const QString& caption)
{
    d->widget->setWindowTitle(caption);
    if (d->sub)
        d->sub->setWindowTitle(caption);
}

void Form::setIcon(const Picture& icon)
{
    m_icon = icon;
    const QIcon qicon = icon.IsEmpty() ? QIcon() : QIcon(QPixmap::fromImage(icon.image()));
    d->widget->setWindowIcon(qicon);
    if (d->sub)
        d->sub->setWindowIcon(qicon);
}

void Form::setBackColor(qint32 oleColor)
{
    m_backColor = oleColor;
    QPalette p = d->widget->client()->palette();
    p.setColor(QPalette::Window, toQColor(oleColor));
    d->widget->client()->setPalette(p);
    // A child widget does not paint its Window colour unless told to fill its background; without
    // this the new palette would not show.
    d->widget->client()->setAutoFillBackground(true);
}

void Form::setEnabled(bool enabled)
{
    m_enabled = enabled;
    d->widget->setEnabled(enabled);
}

void Form::setBorderStyle(int style)
{
    m_borderStyle = style;
    // As the designer does: fixed dialogs and tool windows lose their
    // minimise and maximise buttons.
    if (style == vbFixedDialog || style == vbFixedToolWindow || style == vbSizableToolWindow
        || style == vbBSNone) {
        m_minButton = false;
        m_maxButton = false;
    }
    // Before the first show the style is merely recorded, and showing applies all such settings at
    // once. The other setters that end in applyWindowFlags work the same way.
    if (m_everShown)
        applyWindowFlags();
}

void Form::setControlBox(bool on)
{
    m_controlBox = on;
    if (m_everShown)
        applyWindowFlags();
}

void Form::setMinButton(bool on)
{
    m_minButton = on;
    if (m_everShown)
        applyWindowFlags();
}

void Form::setMaxButton(bool on)
{
    m_maxButton = on;
    if (m_everShown)
        applyWindowFlags();
}

void Form::setShowInTaskbar(bool show)
{
    m_showInTaskbar = show;
    if (m_everShown)
        applyWindowFlags();
}

void Form::setTopmost(bool topmost)
{
    m_topmost = topmost;
    if (m_everShown)
        applyWindowFlags();
}

void Form::setOpacity(int alpha)
{
    // Out-of-range values are cut, so 300 counts as 255, fully opaque. Qt wants 0 to 1: 51 becomes
    // 0.2.
    m_opacity = std::clamp(alpha, 0, 255);
    d->widget->setWindowOpacity(m_opacity / 255.0);
}

// Builds the whole set of flags anew from the recorded properties, so the order in which the
// setters were called does not matter. It goes to the subwindow if there is one, else to the
// widget.
void Form::applyWindowFlags()
{
    const bool fixed = m_borderStyle == vbFixedSingle || m_borderStyle == vbFixedDialog
        || m_borderStyle == vbFixedToolWindow;
    // Turns off Qt's default title bar hints, so that the window gets just the buttons added
    // below.
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    if (m_borderStyle == vbBSNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        // Without the control box there are no minimise and maximise buttons either, whatever
        // their own settings say.
        if (m_controlBox)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (m_controlBox && m_minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        if (m_controlBox && m_maxButton)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    // A child's frame belongs to its subwindow. Taskbar, topmost and fixed size are handled below
    // for top-level windows alone.
    if (d->sub) {
        d->sub->setWindowFlags(flags | Qt::SubWindow);
        return;
    }
    // A Qt::Tool window has no taskbar entry on Windows, so this type also serves a window of
    // another style that should stay out of the taskbar.
    const bool tool = m_borderStyle == vbFixedToolWindow || m_borderStyle == vbSizableToolWindow
        || !m_showInTaskbar;
    flags |= tool ? Qt::Tool : Qt::Window;
    if (m_topmost)
        flags |= Qt::WindowStaysOnTopHint;
    // setWindowFlags hides a visible widget, so its visibility is noted here and restored at the
    // end.
    const bool wasVisible = d->widget->isVisible();
    d->widget->setWindowFlags(flags);
    // A fixed style freezes the present size, which Move later recognises by equal minimum and
    // maximum. Any other style must lift those limits, or a window that was once fixed could not
    // be resized.
    if (fixed) {
        d->widget->setFixedSize(d->widget->size());
    } else {
        d->widget->setMinimumSize(0, 0);
        d->widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (wasVisible)
        d->widget->show();
}

// --- geometry -------------------------------------------------------------

int Form::Left() const
{
    // A child in the main form is measured by its subwindow, one still waiting by the rectangle
    // Move keeps for it, any other window by its widget. Top, Width and Height choose in the same
    // order.
    if (d->sub)
        return pixelsToTwips(d->sub->x());
    if (m_mdiChild)
        return pixelsToTwips(d->pendingOuter.x());
    return pixelsToTwips(d->widget->x());
}

int Form::Top() const
{
    if (d->sub)
        return pixelsToTwips(d->sub->y());
    if (m_mdiChild)
        return pixelsToTwips(d->pendingOuter.y());
    return pixelsToTwips(d->widget->y());
}

int Form::Width() const
{
    if (d->sub)
        return pixelsToTwips(d->sub->width());
    if (m_mdiChild)
        return pixelsToTwips(d->pendingOuter.width());
    // The widget's width is the inside alone. Move subtracts the same frame that is added here, so
    // an outer width of 320 pixels becomes 312 inside and reads back as 320.
    return pixelsToTwips(d->widget->width() + frameWidthPx(m_borderStyle));
}

int Form::Height() const
{
    if (d->sub)
        return pixelsToTwips(d->sub->height());
    if (m_mdiChild)
        return pixelsToTwips(d->pendingOuter.height());
    return pixelsToTwips(d->widget->height() + frameHeightPx(m_borderStyle));
}

// Takes twips and outer sizes. The position is applied on every call, while a negative width or
// height leaves that measure as it is.
void Form::Move(int left, int top, int width, int height)
{
    const int w = width >= 0 ? twipsToPixels(width) : -1;
    const int h = height >= 0 ? twipsToPixels(height) : -1;
    const QPoint pos(twipsToPixels(left), twipsToPixels(top));
    if (d->sub) {
        if (MDIForm* main = FormRoster::instance().mdiForm())
            main->moveChild(d->sub, QRect(pos, QSize(w >= 0 ? w : d->sub->width(), h >= 0 ? h : d->sub->height())));
        return;
    }
    if (m_mdiChild) {
        // There is no subwindow yet, so the values wait here until showWidget passes them to
        // addChild. moveTo keeps the size. The inside is reckoned with a sizable frame whatever
        // the border style: 320 by 240 outside leaves 312 by 210.
        d->pendingOuter.moveTo(pos);
        if (w >= 0)
            d->pendingOuter.setWidth(w);
        if (h >= 0)
            d->pendingOuter.setHeight(h);
        // Until it has its frame, the window's inside is sized as the
        // frame will leave it.
        d->widget->resize(std::max(1, d->pendingOuter.width() - frameWidthPx(vbSizable)),
                          std::max(1, d->pendingOuter.height() - frameHeightPx(vbSizable)));
        d->widget->layoutParts();
        layoutClient();
        return;
    }
    d->widget->move(pos);
    if (w >= 0 || h >= 0) {
        // A size smaller than the frame would give zero or less inside, so 1 pixel is the floor:
        // 30 pixels of height under a 30-pixel frame become 1.
        const QSize inside(w >= 0 ? std::max(1, w - frameWidthPx(m_borderStyle)) : d->widget->width(),
                           h >= 0 ? std::max(1, h - frameHeightPx(m_borderStyle)) : d->widget->height());
        // A fixed window's limits would hold back a plain resize, so the limits themselves are
        // moved.
        if (d->widget->minimumSize() == d->widget->maximumSize())
            d->widget->setFixedSize(inside);
        else
            d->widget->resize(inside);
        d->widget->layoutParts();
        layoutClient();
    }
}

int Form::ScaleWidth() const
{
    return pixelsToTwips(d->widget->client()->width());
}

int Form::ScaleHeight() const
{
    return pixelsToTwips(d->widget->client()->height());
}

QMenuBar* Form::menuBar()
{
    return d->widget->menuBar();
}

int Form::menuBarHeight() const
{
    // The size hint gives the height even before the bar has been laid out.
    return d->widget->hasMenuBar() ? d->widget->menuBar()->sizeHint().height() : 0;
}

void Form::layoutClient()
{
    // Aligned controls (toolbars, status bars) stretch along their edge:
    // the inside's, or, where the inside scrolls, the window's around it,
    // so that they stay in sight (FormWidget::edgeBarHolder).
    FormWidget& window = *d->widget;
    QWidget* holder = window.edgeBarHolder();
    const QRect room = window.edgeBarRoom();
    int top = room.top();
    // QRect::bottom() is the last row inside, so 1 is added to get the edge: a room 200 pixels
    // high from 0 has bottom() 199 and an edge of 200.
    int bottom = room.bottom() + 1;
    for (Control* c : m_controls) {
        auto* aligned = dynamic_cast<AlignedControl*>(c);
        // Hidden bars take no room, and one inside another container is not the form's to place.
        if (!aligned || !c->Visible() || &c->container() != this)
            continue;
        const int align = aligned->Align();
        if (align != vbAlignTop && align != vbAlignBottom)
            continue;
        // setParent hides a widget, so it has to be shown again in its new holder.
        if (QWidget* w = c->widget(); w && w->parentWidget() != holder) {
            w->setParent(holder);
            w->show();
        }
        const int h = twipsToPixels(c->Height());
        // A bottom bar is placed by its upper edge, so its height comes off before the move,
        // whereas a top bar adds its height afterwards. Under an edge at 200, bars of 24 and 20
        // pixels land at 176 and 156; the one registered first lies outermost.
        if (align == vbAlignBottom)
            bottom -= h;
        c->Move(pixelsToTwips(room.left()), pixelsToTwips(align == vbAlignTop ? top : bottom),
                pixelsToTwips(room.width()), c->Height());
        if (align == vbAlignTop)
            top += h;
    }
    // Hands over the heights used up at top and bottom: a lone 24-pixel toolbar gives 24 and 0.
    window.setEdgeBars(top - room.top(), room.bottom() + 1 - bottom);
}

void Form::clientResized()
{
    // The aligned bars are moved first, so that a Resize handler finds them in place.
    layoutClient();
    raiseResizeIfChanged();
}

void Form::raiseResizeIfChanged()
{
    if (!m_everShown || !m_loaded)
        return;
    const QSize size = d->widget->client()->size();
    if (size == d->lastResize)
        return;
    // Recorded before the handler runs: if Resize moves or sizes something and so leads back here
    // with the same inside size, it is not raised a second time.
    d->lastResize = size;
    Resize();
}

int Form::WindowState() const
{
    const Qt::WindowStates s = d->sub ? d->sub->windowState() : d->widget->windowState();
    // A hidden top-level window has not taken up its state yet, so the requested one is reported.
    if (!d->sub && !d->widget->isVisible())
        return m_pendingState;
    // A window minimised from maximised carries both flags, so the minimised one has to be tested
    // first.
    if (s & Qt::WindowMinimized)
        return vbMinimized;
    if (s & Qt::WindowMaximized)
        return vbMaximized;
    return vbNormal;
}

void Form::setWindowState(int state)
{
    // Kept even when the window is hidden; showWidget takes it up at the next show.
    m_pendingState = state;
    QWidget* w = d->sub ? static_cast<QWidget*>(d->sub.data()) : d->widget.data();
    if (!w->isVisible())
        return;
    if (state == vbMaximized)
        w->showMaximized();
    else if (state == vbMinimized)
        w->showMinimized();
    else
        w->showNormal();
}

// --- loading and showing --------------------------------------------------

bool Form::Visible() const
{
    if (d->sub)
        return d->sub->isVisible();
    return d->widget->isVisible();
}

void Form::setVisible(bool visible)
{
    if (visible)
        Show();
    else
        Hide();
}

void Form::doLoad()
{
    if (m_loaded)
        return;
    // Set before any handler runs, so that a Load handler which touches or shows its own form does
    // not load it again.
    m_loaded = true;
    FormRoster::instance().formLoaded(this);
    // Works on a copy, since a control registered or removed during the loop would upset the
    // iteration over m_controls.
    const std::vector<Control*> controls = m_controls;
    for (Control* c : controls)
        c->beforeFormLoad();
    Load();
}

void Load(Form& form)
{
    form.doLoad();
}

void Form::placeAtFirstShow(Form* owner)
{
    if (m_mdiChild)
        return;
    // Stands in when Qt reports no screen.
    QRect area(0, 0, 1024, 768);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QSize outer(d->widget->width() + frameWidthPx(m_borderStyle),
                      d->widget->height() + frameHeightPx(m_borderStyle));
    QRect around;
    // An owner-centred window without an owner is centred on the screen. With any other start
    // position the rectangle stays invalid and the window is left where it is. For example, a
    // window of 320 by 270 outside, in an area of 1920 by 1080 from 0, 0, goes to 799, 404.
    if (m_startUpPosition == vbStartUpOwner && owner)
        around = owner->d->sub ? QRect(owner->d->sub->mapToGlobal(QPoint(0, 0)), owner->d->sub->size())
                               : owner->d->widget->frameGeometry();
    else if (m_startUpPosition == vbStartUpOwner || m_startUpPosition == vbStartUpScreen)
        around = area;
    if (around.isValid())
        d->widget->move(around.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

void Form::applyTabOrder()
{
    if (!m_tabOrderDirty)
        return;
    m_tabOrderDirty = false;
    std::vector<Control*> ordered = m_controls;
    // The sort is stable, so controls with equal tab indexes keep their order of registration;
    // m_controls itself is left unsorted.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    QWidget* previous = nullptr;
    for (Control* c : ordered) {
        QWidget* w = c->widget();
        // Controls that take no focus are left out of the chain: with a box, a label and a box,
        // the first box is linked straight to the second.
        if (!w || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

void Form::showWidget()
{
    // A child shown modally stays a top-level window, which is why Show raises m_modalDepth before
    // it calls this.
    if (m_mdiChild && FormRoster::instance().mdiForm() && m_modalDepth == 0) {
        MDIForm* main = FormRoster::instance().mdiForm();
        if (!d->sub) {
            // The flags go to the subwindow once it exists, so they are applied after addChild,
            // and Show skips its own call in this case.
            d->sub = main->addChild(*this, d->pendingOuter);
            applyWindowFlags();
        }
        if (m_pendingState == vbMaximized)
            d->sub->showMaximized();
        else if (m_pendingState == vbMinimized)
            d->sub->showMinimized();
        else
            d->sub->show();
        // Hide and finishUnload hide the widget itself, and showing the subwindow does not bring
        // back a child hidden that way.
        d->widget->show();
        main->activateChild(*this);
        return;
    }
    if (!d->widget->isVisible()) {
        if (m_pendingState == vbMaximized)
            d->widget->showMaximized();
        else if (m_pendingState == vbMinimized)
            d->widget->showMinimized();
        else
            d->widget->show();
    }
    // The offscreen platform (tests) has no stacking to change.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        d->widget->raise();
    d->widget->activateWindow();
    // Raises the activation events at once instead of waiting for Qt to report the change.
    becomeActiveWindow();
}

// Loads, shows and, for a modal window, waits. A modal call comes back when the window is hidden,
// unloaded or destroyed; any other returns once the window is up.
void Form::Show(int modal, Form* owner)
{
    doLoad();
    if (!m_loaded)
        return;  // unloaded itself in Load
    // A modal window gives the keys back to the window it opened over,
    // also one that a test's script plays.
    std::optional<ActivationReturn> giveBack;
    if (modal == vbModal)
        giveBack.emplace();
    // A dialog taken over by a script returns before anything is shown, so m_everShown stays
    // unset.
    if (modal == vbModal && ScriptedDialogs::interceptModal(*this))
        return;
    const bool firstShow = !m_everShown;
    if (firstShow) {
        m_everShown = true;
        applyTabOrder();
        if (!(m_mdiChild && FormRoster::instance().mdiForm()) || modal == vbModal)
            applyWindowFlags();
        // A modal window that names no owner is placed relative to the form active at that moment.
        if (!owner && modal == vbModal)
            owner = FormRoster::instance().activeWindow();
        placeAtFirstShow(owner);
    }
    if (modal == vbModal) {
        d->widget->setWindowModality(Qt::ApplicationModal);
        ++m_modalDepth;
    }
    showWidget();
    if (firstShow) {
        d->widget->layoutParts();
        layoutClient();
        // Showing may already have led to a Resize through clientResized; the size comparison
        // keeps this from raising it twice.
        raiseResizeIfChanged();
        // A focus set by a handler during Load or showing is left where it is.
        if (!ActiveControl()) {
            // The first control in tab order that takes the focus gets it;
            // with none, the window itself. In a window that scrolls and has
            // boxes only a box qualifies: a window browsing, its boxes off,
            // keeps the focus itself rather than handing it to a button at
            // its foot. A window of buttons alone starts on its first.
            std::vector<Control*> ordered = m_controls;
            std::stable_sort(ordered.begin(), ordered.end(), [](const Control* a, const Control* b) {
                return a->TabIndex() < b->TabIndex();
            });
            const bool boxesOnly = d->widget->scrollsInside()
                                   && std::any_of(ordered.begin(), ordered.end(), [](const Control* c) {
                                          return c->Visible() && isEntryBoxOfForm(*c);
                                      });
            bool focused = false;
            for (Control* c : ordered) {
                QWidget* w = c->widget();
                if (w && c->Visible() && w->isEnabled() && w->isVisible()
                    && (w->focusPolicy() & Qt::TabFocus) && (!boxesOnly || isEntryBoxOfForm(*c))) {
                    w->setFocus(Qt::TabFocusReason);
                    focused = true;
                    break;
                }
            }
            if (!focused)
                focusSelf();
        }
        // A window taller or wider than its frame opens at its top left
        // corner, wherever its first focus lies.
        d->widget->scrollInsideToStart();
    }
    if (modal != vbModal)
        return;
    QEventLoop loop;
    d->modalLoop = &loop;
    // The form may be destroyed while the loop runs. Its destructor deletes the widget, so this
    // pointer tells whether the members may still be touched afterwards.
    QPointer<FormWidget> alive = d->widget;
    // A handler may have hidden or unloaded the form during showing, before there was a loop to
    // quit. Entering the loop then would wait for an end that has already passed.
    if (Visible())
        loop.exec(QEventLoop::DialogExec);
    if (alive) {
        d->modalLoop = nullptr;
        d->widget->setWindowModality(Qt::NonModal);
        --m_modalDepth;
    }
}

// Also ends a modal wait, so the caller of Show goes on while the form stays loaded and its values
// can still be read.
void Form::Hide()
{
    if (d->sub)
        d->sub->hide();
    d->widget->hide();
    if (d->modalLoop)
        d->modalLoop->quit();
}

void Form::SetFocus()
{
    // A hidden or disabled window cannot take the focus; the caller gets run-time error 5.
    if (!Visible() || !m_enabled)
        vb::Raise(5, {}, m_name);
    if (d->sub) {
        if (MDIForm* main = FormRoster::instance().mdiForm())
            main->activateChild(*this);
    } else {
        d->widget->activateWindow();
        becomeActiveWindow();
    }
}

void Form::ZOrder(int position)
{
    QWidget* w = d->sub ? static_cast<QWidget*>(d->sub.data()) : d->widget.data();
    // Position 0 brings the window to the front, any other value sends it to the back.
    if (position == 0)
        w->raise();
    else
        w->lower();
}

void Form::Refresh()
{
    d->widget->update();
}

void Form::focusSelf()
{
    d->widget->setFocus(Qt::OtherFocusReason);
}

void Form::raiseActivate()
{
    // Changed before the event, so that a handler sees the new state; raiseDeactivate does
    // likewise.
    m_active = true;
    Activate();
}

void Form::raiseDeactivate()
{
    m_active = false;
    Deactivate();
}

void Form::becomeActiveWindow()
{
    // No value from the roster means there is nothing to raise. A value holding null means no form
    // has to be deactivated first. Otherwise the old form gets its Deactivate before this one gets
    // its Activate.
    if (const std::optional<Form*> previous = FormRoster::instance().topLevelActivated(this)) {
        if (*previous)
            (*previous)->raiseDeactivate();
        raiseActivate();
    }
}

void Form::becomeActiveChild()
{
    // Follows the same order as becomeActiveWindow, but through the roster's record of children.
    if (const std::optional<Form*> previous = FormRoster::instance().childActivated(this)) {
        if (*previous)
            (*previous)->raiseDeactivate();
        raiseActivate();
    }
}

// --- unloading ------------------------------------------------------------

bool Form::runQueryUnload(int mode)
{
    // Starts as consent; the handler refuses by setting anything other than 0.
    int cancel = 0;
    QueryUnload(cancel, mode);
    return cancel == 0;
}

bool Form::doUnload(int unloadMode)
{
    // A form that is not loaded, or is already on its way out, counts as success. An Unload called
    // from within one of the handlers therefore ends here instead of raising the events again.
    if (!m_loaded || m_unloading)
        return true;
    const vb::ScopedFlag unloading(m_unloading);
    // A refusal in QueryUnload skips the Unload event altogether.
    return runQueryUnload(unloadMode) && runUnload();
}

bool Form::runUnload()
{
    int cancel = 0;
    Unload(cancel);
    // On a refusal nothing has been torn down yet, so the window stays loaded as it was.
    if (cancel != 0)
        return false;
    finishUnload();
    return true;
}

bool Unload(Form& form, int unloadMode)
{
    // The main form has children to unload too, so it goes by its own route.
    if (auto* main = dynamic_cast<MDIForm*>(&form))
        return main->unloadWithChildren(unloadMode);
    return form.doUnload(unloadMode);
}

// Returns the form to its state before loading. The object and its controls live on, and the next
// Show runs Load again, places the window afresh and, with lastResize emptied, reports its size
// anew.
void Form::finishUnload()
{
    m_loaded = false;
    m_everShown = false;
    m_active = false;
    m_focusControl = nullptr;
    d->lastResize = QSize();
    if (d->sub) {
        if (MDIForm* main = FormRoster::instance().mdiForm())
            main->removeChild(*this, d->sub);
        d->sub = nullptr;
    }
    d->widget->setClosingByCode(true);
    d->widget->hide();
    d->widget->setClosingByCode(false);
    // Lets a modal Show return. It happens after the window is hidden, and the roster hears of the
    // unloading last, with the state already cleared.
    if (d->modalLoop)
        d->modalLoop->quit();
    FormRoster::instance().formUnloaded(this);
}

// --- late-bound members ---------------------------------------------------

void Form::publishProperty(const QString& name, Getter get, Setter let)
{
    // Creates the entry on first use, so a property and a method published under one name share
    // it. Names are stored in lower case, as the lookups expect.
    Member& m = d->members[name.toLower()];
    m.get = std::move(get);
    m.let = std::move(let);
}

void Form::publishMethod(const QString& name, Method method)
{
    d->members[name.toLower()].method = std::move(method);
}

bool Form::HasMember(const QString& member) const
{
    return d->members.count(member.toLower()) > 0;
}

vb::Variant Form::CallByName(const QString& member, CallType type, const std::vector<vb::Variant>& args)
{
    const auto it = d->members.find(member.toLower());
    const auto unsupported = [&]() -> vb::Variant {
        // The lambda has no return of its own, so Raise must not come back.
        vb::Raise(438, QStringLiteral("Object doesn't support this property or method"), m_name);
    };
    if (it == d->members.end())
        return unsupported();
    const Member& m = it->second;
    switch (type) {
    case vbMethod:
        if (m.method)
            return m.method(args);
        // A property called like a method without arguments is read.
        if (m.get && args.empty())
            return m.get();
        return unsupported();
    case vbGet:
        if (m.get)
            return m.get();
        // The other way round, reading a name that has just a method runs that method with the
        // arguments given.
        if (m.method)
            return m.method(args);
        return unsupported();
    case vbLet:
        // An assignment takes exactly one value; none or several raise the error.
        if (m.let && args.size() == 1) {
            m.let(args.front());
            return {};
        }
        return unsupported();
    }
    return unsupported();
}

}  // namespace forms
