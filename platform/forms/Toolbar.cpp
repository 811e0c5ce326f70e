/*
 * Keeps a row of buttons as two layers: the ToolbarButton records in m_buttons, and a QToolButton
 * for those that can be clicked. Adding a button or changing the image list refreshes the icons
 * concerned and then runs layoutButtons, which places the row from left to right, fits the bar's
 * height and has the parent laid out again. A click travels from Qt through guardEntry to
 * buttonClicked, which updates the record before raising ButtonClick.
 */
#include "platform/forms/Toolbar.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/KeyedItems.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Error.h"

#include <QFontMetrics>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace forms {

namespace {
constexpr int kSeparatorWidth = 8;  // pixels
constexpr int kMargin = 2;
}  // namespace

Toolbar::Toolbar(Container& container, const QString& name) : Control(container, name)
{
    auto* bar = new QWidget(parentWidget());
    bar->setFocusPolicy(Qt::NoFocus);
    attach(bar);
    Move(0, 0, Width(), pixelsToTwips(30));
}

Toolbar::~Toolbar() = default;

ToolbarButton& Toolbar::AddButton(const QString& key, const QString& caption, int style,
                                  const vb::Variant& image)
{
    checkNewKey(m_buttons, key, Name());
    // The vector holds pointers, so its growth moves no button: the reference returned, and the
    // one the click handler captures, stay good as more are added. The position passed is counted
    // from 1.
    m_buttons.push_back(std::unique_ptr<ToolbarButton>(
        new ToolbarButton(*this, int(m_buttons.size()) + 1, key, caption, style, image)));
    ToolbarButton& b = *m_buttons.back();
    // Separators and placeholders get no widget, so m_widget stays null for them and code that
    // walks the buttons has to test it.
    if (style != ToolbarButton::tbrSeparator && style != ToolbarButton::tbrPlaceholder) {
        auto* w = new QToolButton(widget());
        w->setObjectName(key);
        w->setFocusPolicy(Qt::NoFocus);
        w->setAutoRaise(true);
        w->setText(caption);
        w->setCheckable(style == ToolbarButton::tbrCheck || style == ToolbarButton::tbrButtonGroup);
        QObject::connect(w, &QToolButton::clicked, w, [this, &b] {
            guardEntry({*this, "ButtonClick"}, [this, &b] { buttonClicked(b); });
        });
        // Must be set before applyImage, which returns at once for a button without a widget.
        b.m_widget = w;
        if (style == ToolbarButton::tbrDropdown) {
            w->setPopupMode(QToolButton::MenuButtonPopup);
        }
        w->show();
        applyImage(b);
    }
    layoutButtons();
    return b;
}

ToolbarButton& Toolbar::Buttons(int index)
{
    return itemAt(m_buttons, index, Name());
}

ToolbarButton& Toolbar::Buttons(const QString& key)
{
    return itemByKey(m_buttons, key, Name());
}

void Toolbar::setImageList(ImageList* list)
{
    // The list is not owned and is read again at each layout, so it must outlive its use here.
    // Null takes the icons away and sizes the buttons as for 16-pixel images.
    m_imageList = list;
    for (auto& b : m_buttons)
        applyImage(*b);
    layoutButtons();
}

void Toolbar::applyImage(ToolbarButton& b)
{
    if (!b.m_widget)
        return;
    forms::Picture picture;
    if (m_imageList && !b.Image().isEmpty() && !b.Image().isNull()) {
        // A string is looked up as a key, anything else is taken as a position from 1. A position
        // outside the list leaves the picture empty, which clears the icon.
        const int index = b.Image().isString() ? m_imageList->IndexOf(b.Image().string())
                                               : int(b.Image().number());
        if (index >= 1 && index <= m_imageList->Count())
            picture = m_imageList->Picture(index);
    }
    b.m_widget->setIcon(picture.IsEmpty() ? QIcon() : QIcon(QPixmap::fromImage(picture.image())));
    if (m_imageList)
        b.m_widget->setIconSize(QSize(m_imageList->ImageWidth(), m_imageList->ImageHeight()));
    b.m_widget->setToolButtonStyle(b.Caption().isEmpty() ? Qt::ToolButtonIconOnly
                                                         : Qt::ToolButtonTextUnderIcon);
}

int Toolbar::ButtonWidth() const
{
    int width = 23;
    const QFontMetrics fm(widget()->font());
    const int image = m_imageList ? m_imageList->ImageWidth() : 16;
    // Hidden buttons are measured too. With 16-pixel images and a widest caption of 60 pixels, the
    // width is max(23, 23, 70) = 70.
    for (const auto& b : m_buttons) {
        if (b->m_widget)
            width = std::max({width, image + 7, fm.horizontalAdvance(b->Caption()) + 10});
    }
    return pixelsToTwips(width);
}

int Toolbar::ButtonHeight() const
{
    const int image = m_imageList ? m_imageList->ImageHeight() : 16;
    bool captions = false;
    for (const auto& b : m_buttons)
        captions = captions || (b->m_widget && !b->Caption().isEmpty());
    // One caption makes room for text on all buttons: a 16-pixel image and a 13-pixel font give 16
    // + 6 + 15 = 37 pixels.
    const int text = captions ? QFontMetrics(widget()->font()).height() + 2 : 0;
    return pixelsToTwips(std::max(22, image + 6 + text));
}

void Toolbar::layoutButtons()
{
    const int w = twipsToPixels(ButtonWidth());
    const int h = twipsToPixels(ButtonHeight());
    int x = kMargin;
    for (auto& b : m_buttons) {
        // A hidden button does not advance x, so those after it close up.
        if (!b->Visible()) {
            if (b->m_widget)
                b->m_widget->hide();
            continue;
        }
        switch (b->Style()) {
        case ToolbarButton::tbrSeparator: x += kSeparatorWidth; break;
        case ToolbarButton::tbrPlaceholder: x += twipsToPixels(b->Width()); break;
        default:
            b->m_widget->setGeometry(x, kMargin, w, h);
            b->m_widget->show();
            x += w;
            break;
        }
    }
    const int height = pixelsToTwips(h + 2 * kMargin);
    if (height != Height())
        Move(Left(), Top(), Width(), height);
    relayout(Parent());
}

void Toolbar::setAlign(int align)
{
    m_align = align;
    relayout(Parent());
}

void Toolbar::buttonClicked(ToolbarButton& button)
{
    // Qt has already toggled a checkable button when clicked arrives, so the handler reads the new
    // value.
    if (button.m_widget && button.m_widget->isCheckable())
        button.m_value = button.m_widget->isChecked() ? 1 : 0;
    if (button.Enabled() && button.Visible())
        ButtonClick(button);
}

}  // namespace forms
