#include "platform/forms/MDIForm.h"

#include "platform/forms/AlignedControl.h"
#include "platform/forms/ChildPlacement.h"
#include "platform/forms/Control.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/FormRoster.h"
#include "platform/forms/FormWidget.h"
#include "platform/forms/QtBridge.h"

#include <QAction>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace forms {

namespace {

const QKeySequence kCloseChild(Qt::CTRL | Qt::Key_F4);
// The frame's size as the window's code last gave it, before any fitting.
const char* const kDesignSize = "kestrovaDesignSize";

}  // namespace

MDIForm::MDIForm(const QString& name) : Form(name, true), m_area(new QMdiArea(containerWidget()))
{
    m_area->setBackground(QBrush(toQColor(vbWindowBackground)));
    m_area->setObjectName(QStringLiteral("MDIClient"));
    // A child closed gives the front to the child that was active before it
    // (part 1 of a print whose part 2 closed, then the window that printed
    // them), not to the one opened first.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    FormRoster::instance().setMdiForm(this, this);
    QObject::connect(m_area, &QMdiArea::subWindowActivated, m_area, [](QMdiSubWindow* sub) {
        // No child is active while a dialog is in front; coming back to the
        // same child is no new activation.
        if (!sub)
            return;
        for (Form* f : FormRegistry::instance().loadedForms()) {
            if (f->MDIChild() && qtWidget(*f) == sub->widget()) {
                guardEntry({*f, "Activate"}, [f] { f->becomeActiveChild(); });
                return;
            }
        }
    });
    // Ctrl+F4 closes the active child as its close box does: its own
    // question whether it may close still comes.
    auto* closeChild = new QShortcut(kCloseChild, qtWidget(*this));
    closeChild->setContext(Qt::WindowShortcut);
    QObject::connect(closeChild, &QShortcut::activated, m_area, [this] { CloseActiveChild(); });
}

MDIForm::~MDIForm() = default;

void MDIForm::layoutClient()
{
    Form::layoutClient();
    // The children's area takes what the aligned bars leave.
    int top = 0;
    int bottom = containerWidget()->height();
    for (Control* c : Controls()) {
        if (!c->Visible() || &c->container() != this || !dynamic_cast<AlignedControl*>(c))
            continue;
        const int y = twipsToPixels(c->Top());
        const int h = twipsToPixels(c->Height());
        if (dynamic_cast<AlignedControl*>(c)->Align() == vbAlignTop)
            top = std::max(top, y + h);
        else if (dynamic_cast<AlignedControl*>(c)->Align() == vbAlignBottom)
            bottom = std::min(bottom, y);
    }
    m_area->setGeometry(0, top, containerWidget()->width(), std::max(0, bottom - top));
    m_area->lower();
}

QSize MDIForm::childArea() const
{
    // The area's inside as laid out, also while the main window is hidden.
    return m_area->contentsRect().size();
}

int MDIForm::cascadeStep() const
{
    return m_area->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, m_area) + 4;
}

QMdiSubWindow* MDIForm::addChild(Form& child, const QRect& outer)
{
    QWidget* w = qtWidget(child);
    // A window laid out at fixed places keeps its inside as laid out and
    // scrolls in a smaller frame; one that lays itself out at each Resize
    // takes the size it gets.
    if (auto* inside = dynamic_cast<FormWidget*>(w); inside && !child.Resize)
        inside->setInsideMinimum(inside->client()->size());
    // The frame sizes the window; a fixed size it had on its own goes.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    std::optional<QRect> previous;
    for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::CreationOrder)) {
        if (sub->isVisible() && !sub->isMinimized() && !sub->isMaximized())
            previous = sub->geometry();
    }
    QMdiSubWindow* sub = m_area->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The frame's own menu takes Ctrl+F4 too; with two children open Qt
    // then finds it ambiguous and closes none. The main window's key does it.
    if (QMenu* menu = sub->systemMenu()) {
        for (QAction* action : menu->actions()) {
            if (action->shortcuts().contains(kCloseChild))
                action->setShortcuts({});
        }
    }
    sub->setWindowTitle(child.Caption());
    sub->setWindowIcon(w->windowIcon());
    sub->setProperty(kDesignSize, outer.size());
    const QSize area = childArea();
    const bool placedByCode = child.StartUpPosition() == vbStartUpManual;
    if (area.isEmpty()) {
        // Not laid out yet: the child keeps what it asked for.
        sub->setGeometry(placedByCode ? outer : QRect(QPoint(0, 0), outer.size()));
        return sub;
    }
    const QRect placed = PlaceChild(area, outer, placedByCode, previous, cascadeStep());
    sub->setGeometry(withScrollBarRoom(sub, placed));
    return sub;
}

void MDIForm::moveChild(QMdiSubWindow* sub, const QRect& outer)
{
    if (outer.size() != sub->size())
        sub->setProperty(kDesignSize, outer.size());
    sub->setGeometry(childArea().isEmpty() ? outer : withScrollBarRoom(sub, KeepInside(childArea(), outer)));
}

QSize MDIForm::designSize(QMdiSubWindow* sub) const
{
    const QSize size = sub->property(kDesignSize).toSize();
    return size.isValid() ? size : sub->size();
}

QRect MDIForm::withScrollBarRoom(QMdiSubWindow* sub, QRect placed) const
{
    // Where a window laid out at fixed places scrolls one way, its frame
    // grows by the scroll bar the other way as far as the area allows, so
    // that it needs no second bar.
    auto* inside = dynamic_cast<FormWidget*>(sub->widget());
    if (!inside || inside->client()->minimumSize().isEmpty())
        return placed;
    const QSize design = designSize(sub);
    const QSize area = childArea();
    const int bar = m_area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_area);
    if (placed.height() < design.height())
        placed.setWidth(std::min(design.width() + bar, area.width() - placed.x()));
    if (placed.width() < design.width())
        placed.setHeight(std::min(design.height() + bar, area.height() - placed.y()));
    return placed;
}

void MDIForm::CloseActiveChild()
{
    Form* active = ActiveForm();
    if (!active)
        return;
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->widget() == qtWidget(*active)) {
            sub->close();
            return;
        }
    }
}

void MDIForm::removeChild(Form&, QMdiSubWindow* sub)
{
    if (!sub)
        return;
    QWidget* w = sub->widget();
    sub->setWidget(nullptr);
    if (w) {
        w->hide();
        w->setParent(nullptr);
    }
    m_area->removeSubWindow(sub);
    // The user's close of the frame is still running in it.
    sub->deleteLater();
}

void MDIForm::activateChild(Form& child)
{
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->widget() == qtWidget(child)) {
            m_area->setActiveSubWindow(sub);
            break;
        }
    }
    // Offscreen or behind a dialog the area may not report it: the child is
    // the active one all the same.
    child.becomeActiveChild();
}

void MDIForm::Arrange(int arrangement)
{
    switch (arrangement) {
    case vbCascade: {
        // Each window one caption step from the one below it, all inside
        // the area; windows laid out in twips keep their own size where it fits.
        if (childArea().isEmpty())
            break;
        std::optional<QRect> previous;
        for (QMdiSubWindow* sub : m_area->subWindowList(QMdiArea::StackingOrder)) {
            if (!sub->isVisible() || sub->isMinimized())
                continue;
            if (sub->isMaximized())
                sub->showNormal();
            const QRect placed = withScrollBarRoom(
                sub, PlaceChild(childArea(), QRect(sub->pos(), designSize(sub)), false, previous, cascadeStep()));
            sub->setGeometry(placed);
            previous = placed;
        }
        break;
    }
    case vbTileHorizontal:
    case vbTileVertical: m_area->tileSubWindows(); break;
    default: break;
    }
}

Form* MDIForm::ActiveForm() const
{
    return FormRegistry::instance().activeChild();
}

std::vector<Form*> MDIForm::Children() const
{
    std::vector<Form*> out;
    for (Form* f : FormRegistry::instance().loadedForms()) {
        if (f != this && f->MDIChild())
            out.push_back(f);
    }
    return out;
}

bool MDIForm::ChildrenMayClose(int unloadMode)
{
    for (Form* child : Children()) {
        if (!child->runQueryUnload(unloadMode))
            return false;
    }
    return true;
}

bool MDIForm::unloadWithChildren(int unloadMode)
{
    if (!IsLoaded())
        return true;
    if (!runQueryUnload(unloadMode))
        return false;
    const std::vector<Form*> children = Children();
    for (Form* child : children) {
        if (!child->runQueryUnload(vbFormMDIForm))
            return false;
    }
    for (Form* child : children) {
        if (!child->runUnload())
            return false;
    }
    return runUnload();
}

}  // namespace forms
