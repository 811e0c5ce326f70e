/*
 * Builds a tab control from a tab bar laid over a stack of page widgets, of which showTab makes
 * one visible. A user's choice arrives through the bar's currentChanged signal and a choice by
 * code through setTab; both end in showTab, which swaps the pages and raises Click. While code
 * changes the bar, m_settingByCode silences the signal, so that one change is not handled twice.
 * Sizes are worked out in layoutPages, which runs again after a move or a new strip height.
 */
#include "platform/forms/SSTab.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWidget>

#include <algorithm>

namespace forms {

namespace {

// The strip's tabs: each as high as the strip, so that a caption stands
// in the middle of what shows of its tab.
class TabStrip : public QTabBar {
public:
    using QTabBar::QTabBar;
    int height = 20;

protected:
    QSize tabSizeHint(int index) const override
    {
        QSize size = QTabBar::tabSizeHint(index);
        size.setHeight(height);
        return size;
    }
    QSize minimumTabSizeHint(int index) const override
    {
        QSize size = QTabBar::minimumTabSizeHint(index);
        size.setHeight(height);
        return size;
    }
};

// The tab control's own widget: the strip of tabs over a framed area.
class TabWidget : public QWidget {
public:
    explicit TabWidget(QWidget* parent) : QWidget(parent), bar(new TabStrip(this))
    {
        bar->setDrawBase(false);
        bar->setExpanding(false);
        bar->setFocusPolicy(Qt::TabFocus);
    }
    TabStrip* bar;
    int stripHeight = 20;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame frame;
        frame.initFrom(this);
        // The frame starts one pixel above the strip's lower edge so the two join. With a strip of
        // 20 and a widget 200 high it begins at 19 and is 181 high, ending at the widget's bottom.
        frame.rect = QRect(0, stripHeight - 1, width(), height() - stripHeight + 1);
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);
    }
};

TabWidget* tabWidget(QWidget* w)
{
    // The cast is unchecked: it holds because the constructor attaches a TabWidget as this
    // control's widget.
    return static_cast<TabWidget*>(w);
}

}  // namespace

Form& TabPage::form()
{
    return m_tab.Parent();
}

SSTab::SSTab(Container& container, const QString& name, int tabs) : Control(container, name)
{
    auto* w = new TabWidget(parentWidget());
    // At least one page is made even when tabs is zero or negative. The bar's tabs, m_pageWidgets
    // and m_pages are filled together and share one index, which the other methods rely on.
    for (int i = 0; i < std::max(1, tabs); ++i) {
        w->bar->addTab(QStringLiteral("Tab %1").arg(i));
        auto* page = new QWidget(w);
        m_pageWidgets.push_back(page);
        m_pages.push_back(std::make_unique<TabPage>(*this, page));
    }
    // Connected after the tabs are added, because the bar already emits currentChanged when it
    // selects its first tab. An index of -1 means the bar has no current tab.
    QObject::connect(w->bar, &QTabBar::currentChanged, w, [this](int index) {
        if (!m_settingByCode && index >= 0)
            guardEntry({*this, "Click"}, [this, index] { showTab(index); });
    });
    attach(w);
    w->bar->raise();
    layoutPages();
    // m_tab is already 0, so this hides the other pages without raising Click.
    showTab(0);
}

SSTab::~SSTab()
{
    // The pages' controls are gone by now (declared after the tab control).
    m_pages.clear();
}

void SSTab::checkIndex(int index) const
{
    if (index < 0 || index >= Tabs())
        vb::Raise(380, {}, Name());
}

TabPage& SSTab::Page(int index)
{
    checkIndex(index);
    return *m_pages[size_t(index)];
}

int SSTab::PageIndex(const TabPage& page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].get() == &page)
            return int(i);
    }
    vb::Raise(380, {}, Name());
}

void SSTab::showTab(int index)
{
    const int previous = m_tab;
    // Stored before Click runs, so a handler that reads Tab() gets the new tab and receives the
    // old one as its argument.
    m_tab = index;
    for (size_t i = 0; i < m_pageWidgets.size(); ++i)
        m_pageWidgets[i]->setVisible(int(i) == index);
    tabWidget(widget())->bar->raise();
    if (previous != index)
        Click(previous);
}

void SSTab::setTab(int index)
{
    checkIndex(index);
    if (index == m_tab)
        return;
    {
        // The flag covers just the bar's own signal. showTab comes after the block, so a Click
        // handler does not run with the flag set by this call.
        const vb::ScopedFlag byCode(m_settingByCode);
        tabWidget(widget())->bar->setCurrentIndex(index);
    }
    showTab(index);
}

QString SSTab::TabCaption(int index) const
{
    checkIndex(index);
    return tabWidget(widget())->bar->tabText(index);
}

void SSTab::setTabCaption(int index, const QString& caption)
{
    checkIndex(index);
    tabWidget(widget())->bar->setTabText(index, caption);
}

bool SSTab::TabVisible(int index) const
{
    checkIndex(index);
    return tabWidget(widget())->bar->isTabVisible(index);
}

void SSTab::setTabVisible(int index, bool visible)
{
    checkIndex(index);
    {
        // Hiding the current tab can make the bar select a neighbour by itself; the flag keeps
        // that choice from reaching showTab, and the loop below decides instead. With tabs 0, 1
        // and 2 and 1 current, hiding 1 leads to setTab(0). If no tab stays visible, m_tab keeps
        // its value.
        const vb::ScopedFlag byCode(m_settingByCode);
        tabWidget(widget())->bar->setTabVisible(index, visible);
    }
    // Hiding the current tab shows the first one still visible.
    if (!visible && index == m_tab) {
        for (int i = 0; i < Tabs(); ++i) {
            if (TabVisible(i)) {
                setTab(i);
                break;
            }
        }
    }
}

bool SSTab::TabEnabled(int index) const
{
    checkIndex(index);
    return tabWidget(widget())->bar->isTabEnabled(index);
}

void SSTab::setTabEnabled(int index, bool enabled)
{
    checkIndex(index);
    tabWidget(widget())->bar->setTabEnabled(index, enabled);
}

void SSTab::setTabHeight(int twips)
{
    m_tabHeight = twips;
    layoutPages();
}

void SSTab::Move(int left, int top, int width, int height)
{
    Control::Move(left, top, width, height);
    layoutPages();
}

void SSTab::layoutPages()
{
    auto* w = tabWidget(widget());
    if (!w)
        return;
    // The strip holds a line of the caption's font with the tallest Thai
    // marks above and below it, whatever height the layout gives it.
    const QFontMetrics fm(w->bar->font());
    // At 15 twips to a pixel, 300 twips ask for 20 pixels; a font 18 pixels high needs 24, so the
    // strip becomes 24.
    const int strip = std::max(twipsToPixels(m_tabHeight), fm.height() + 6);
    w->stripHeight = strip;
    w->bar->height = strip;
    w->bar->setGeometry(0, 0, w->width(), strip);
    // Pages cover the whole control, strip included, so that positions inside a page count from
    // the control's top-left corner. The strip must therefore be raised above them afterwards, or
    // a page would cover the tabs.
    for (QWidget* page : m_pageWidgets)
        page->setGeometry(0, 0, w->width(), w->height());
    w->bar->raise();
    w->update();
}

}  // namespace forms
