/*
 * Lays out a row of labels, one for each panel, and keeps date and time panels current. A change
 * of size, or of a panel property that affects widths, ends in layoutPanels(), which places the
 * labels afresh from the panels' values. Adding a date or time panel starts a one-second timer,
 * whose ticks rewrite such labels. A mouse release is matched to a panel by its label's place and
 * raised as PanelClick.
 */
#include "platform/forms/StatusBar.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/KeyedItems.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Error.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QWidget>

namespace forms {

namespace {
constexpr int kGap = 2;  // pixels between panels
}

StatusBar::StatusBar(Container& container, const QString& name)
    : Control(container, name), m_clock(new QTimer())
{
    auto* bar = new QWidget(parentWidget());
    bar->setFocusPolicy(Qt::NoFocus);
    attach(bar);
    Control::Move(0, 0, Width(), pixelsToTwips(QFontMetrics(bar->font()).height() + 8));
    QObject::connect(m_clock, &QTimer::timeout, m_clock, [this] {
        guardEntry({*this, "Clock"}, [this] { tick(); });
    });
}

StatusBar::~StatusBar()
{
    // The timer has no parent, so it is deleted here, before m_panels is destroyed: no tick can
    // meet a panel that is gone.
    delete m_clock;
}

StatusBarPanel& StatusBar::AddPanel(const QString& key, const QString& text, int style)
{
    // Plain new, as the private constructor is open to this friend class but not to make_unique.
    // The size before the push, plus one, is the position counted from 1.
    m_panels.push_back(
        std::unique_ptr<StatusBarPanel>(new StatusBarPanel(*this, int(m_panels.size()) + 1, key)));
    StatusBarPanel& p = *m_panels.back();
    auto* label = new QLabel(widget());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->show();
    p.m_label = label;
    p.m_text = text;
    p.m_style = style;
    p.show();
    if (style == StatusBarPanel::sbrDate || style == StatusBarPanel::sbrTime)
        m_clock->start(1000);
    layoutPanels();
    return p;
}

StatusBarPanel& StatusBar::Panels(int index)
{
    return itemAt(m_panels, index, Name());
}

StatusBarPanel& StatusBar::Panels(const QString& key)
{
    return itemByKey(m_panels, key, Name());
}

void StatusBar::setAlign(int align)
{
    m_align = align;
    relayout(Parent());
}

void StatusBar::Move(int left, int top, int width, int height)
{
    Control::Move(left, top, width, height);
    layoutPanels();
}

void StatusBar::layoutPanels()
{
    QWidget* bar = widget();
    if (!bar)
        return;
    const int total = twipsToPixels(Width());
    const int height = twipsToPixels(Height()) - 2;
    const QFontMetrics fm(bar->font());
    // Fixed and content-sized panels first; springs share the rest.
    int used = 0;
    int springs = 0;
    std::vector<int> widths(m_panels.size(), 0);
    for (size_t i = 0; i < m_panels.size(); ++i) {
        const StatusBarPanel& p = *m_panels[i];
        if (!p.Visible())
            continue;
        if (p.AutoSize() == StatusBarPanel::sbrSpring) {
            ++springs;
            continue;
        }
        int w = twipsToPixels(p.Width());
        if (p.AutoSize() == StatusBarPanel::sbrContents)
            w = std::max(twipsToPixels(p.MinWidth()), fm.horizontalAdvance(p.Text()) + 12);
        widths[i] = w;
        used += w + kGap;
    }
    // The springs' gaps come off before sharing: in 600 pixels with one fixed panel of 100 and two
    // springs, used is 102, left is 600 - 102 - 4 = 494, and each spring gets 247.
    const int left = std::max(0, total - used - springs * kGap);
    int x = 0;
    for (size_t i = 0; i < m_panels.size(); ++i) {
        StatusBarPanel& p = *m_panels[i];
        if (!p.Visible()) {
            p.m_label->hide();
            continue;
        }
        int w = widths[i];
        if (p.AutoSize() == StatusBarPanel::sbrSpring)
            w = std::max(twipsToPixels(p.MinWidth()), springs ? left / springs : 0);
        p.m_label->setGeometry(x, 1, w, height);
        p.m_label->show();
        x += w + kGap;
    }
}

void StatusBar::tick()
{
    for (auto& p : m_panels) {
        if (p->Style() == StatusBarPanel::sbrDate || p->Style() == StatusBarPanel::sbrTime)
            p->show();
    }
}

bool StatusBar::onMouseRelease(int button, int shift, float x, float y)
{
    Control::onMouseRelease(button, shift, x, y);
    const int px = twipsToPixels(x);
    for (auto& p : m_panels) {
        // Only x decides, as the label's own y is tested, so a release on the bar's edge above or
        // below counts too. One in the gap between panels raises nothing.
        if (p->Visible() && p->m_label->geometry().contains(px, p->m_label->y() + 1)) {
            PanelClick(*p);
            break;
        }
    }
    return false;
}

}  // namespace forms
