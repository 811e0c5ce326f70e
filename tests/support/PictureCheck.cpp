#include "PictureCheck.h"

#include "InkExtent.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/WindowImage.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>

namespace picturecheck {

namespace {

// How far a text drawn in `area` runs out of it, in pixels.
struct Overflow {
    int wider = 0;
    int taller = 0;
};

// The ink of a line of text drawn in `font`, relative to the start of its
// baseline. Drawn and scanned, because the fonts' metrics leave out the
// Thai marks above and below the letters.
QRect inkOf(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    const int pad = fm.height();
    QImage image(fm.horizontalAdvance(text) + 2 * pad, 3 * fm.height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(pad, pad + fm.ascent()), text);
    }
    const QRect ink = inkextent::pixelsWhere(image, [](QRgb pixel) { return qAlpha(pixel) != 0; });
    if (ink.isEmpty())
        return {};
    return ink.translated(-pad, -pad - fm.ascent());
}

// `alignment` places the text block in the area as the widget places it;
// with `wrap` the text breaks into lines of the area's width. The width is
// the advance of the text (or of its longest line); the height is that of
// its ink, the first line's marks above and the last line's below.
Overflow measure(const QFont& font, const QRect& area, const QString& text, Qt::Alignment alignment, bool wrap)
{
    const QFontMetrics fm(font);
    QRect block;
    if (wrap)
        block = fm.boundingRect(QRect(0, 0, std::max(area.width(), 1), INT_MAX / 4),
                                int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text);
    else
        block = QRect(0, 0, fm.horizontalAdvance(text), fm.height());
    const QRect ink = inkOf(font, text);
    if (ink.isEmpty())
        return {};

    int top = area.top();
    if (alignment & Qt::AlignVCenter)
        top = area.top() + (area.height() - block.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        top = area.bottom() + 1 - block.height();
    const int inkTop = top + fm.ascent() + ink.top();
    const int inkBottom = top + block.height() - fm.height() + fm.ascent() + ink.bottom() + 1;

    Overflow o;
    o.wider = std::max(0, block.width() - area.width());
    o.taller = std::max(0, area.top() - inkTop) + std::max(0, inkBottom - (area.bottom() + 1));
    return o;
}

QStyleOptionButton buttonOption(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    return opt;
}

// The overflow of a control's text; nothing for a control without text.
Overflow textOverflow(const forms::Control& control, QWidget* w)
{
    const QString kind = control.TypeName();
    if (kind == QLatin1String("Label")) {
        auto* label = qobject_cast<QLabel*>(w);
        if (!label || label->text().isEmpty())
            return {};
        const int m = label->margin();
        const QRect area = label->contentsRect().adjusted(m, m, -m, -m);
        return measure(label->font(), area, label->text(), label->alignment(), label->wordWrap());
    }
    if (auto* check = qobject_cast<QCheckBox*>(w); check && !check->text().isEmpty()) {
        const QStyleOptionButton opt = buttonOption(check);
        const QRect area = check->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, check) & check->rect();
        return measure(check->font(), area, check->text(), Qt::AlignVCenter, false);
    }
    if (auto* option = qobject_cast<QRadioButton*>(w); option && !option->text().isEmpty()) {
        const QStyleOptionButton opt = buttonOption(option);
        const QRect area =
            option->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, option) & option->rect();
        return measure(option->font(), area, option->text(), Qt::AlignVCenter, false);
    }
    if (auto* button = qobject_cast<QPushButton*>(w); button && !button->text().isEmpty()) {
        const QStyleOptionButton opt = buttonOption(button);
        QRect area = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        if (!button->icon().isNull())
            area.setLeft(area.left() + button->iconSize().width() + 4);
        return measure(button->font(), area, button->text(), Qt::AlignVCenter, false);
    }
    if (auto* frame = qobject_cast<QGroupBox*>(w); frame && !frame->title().isEmpty()) {
        QStyleOptionGroupBox opt;
        opt.initFrom(frame);
        opt.text = frame->title();
        opt.textAlignment = frame->alignment();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
        const QRect area(label.left(), std::max(label.top(), 0), frame->width() - label.left(),
                         label.height() - std::max(0, -label.top()));
        return measure(frame->font(), area, frame->title(), Qt::AlignVCenter, false);
    }
    if (kind == QLatin1String("TextBox")) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        if (!edit || edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return {};
        QStyleOptionFrame opt;
        opt.initFrom(edit);
        opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
        const QMargins margins = edit->textMargins();
        // The line edit keeps two pixels beside its text; it clips above and below at its contents.
        const QRect area = edit->style()
                               ->subElementRect(QStyle::SE_LineEditContents, &opt, edit)
                               .marginsRemoved(margins)
                               .adjusted(2, 0, -2, 0);
        return measure(edit->font(), area, edit->text(), Qt::AlignVCenter, false);
    }
    return {};
}

// A column header whose caption is cut, for each column of the list views
// and grids a control shows: "column 1 \"รหัสลูกค้า\" is 9 px wider than
// its header". Columns of a pixel or less are hidden columns.
QStringList cutColumnHeaders(QWidget* w)
{
    QStringList cut;
    for (QHeaderView* header : w->findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal || !header->isVisible() || !header->model())
            continue;
        const QAbstractItemModel& model = *header->model();
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 1)
                continue;
            const QString text = model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
            if (text.trimmed().isEmpty())
                continue;
            const QVariant fontData = model.headerData(section, Qt::Horizontal, Qt::FontRole);
            const QFont font = fontData.isValid() ? fontData.value<QFont>() : header->font();
            QStyleOptionHeader opt;
            opt.initFrom(header);
            opt.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                             header->height());
            opt.section = section;
            opt.text = text;
            opt.orientation = Qt::Horizontal;
            opt.textAlignment = header->defaultAlignment();
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                opt.sortIndicator = header->sortIndicatorOrder() == Qt::AscendingOrder
                    ? QStyleOptionHeader::SortDown
                    : QStyleOptionHeader::SortUp;
            const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
            const Overflow o = measure(font, label, text, Qt::AlignVCenter, false);
            if (o.wider > 0)
                cut << QStringLiteral("column %1 \"%2\" is %3 px wider than its header")
                           .arg(section + 1)
                           .arg(text.trimmed())
                           .arg(o.wider);
            if (o.taller > 0)
                cut << QStringLiteral("column %1 \"%2\" is %3 px taller than its header")
                           .arg(section + 1)
                           .arg(text.trimmed())
                           .arg(o.taller);
        }
    }
    return cut;
}

QString controlName(const forms::Control& control)
{
    if (control.Index() >= 0)
        return QStringLiteral("%1(%2)").arg(control.Name()).arg(control.Index());
    return control.Name();
}

struct Shown {
    QString name;
    QWidget* widget;
};

}  // namespace

QStringList PictureFaults(forms::Form& window, const std::vector<Exception>& exceptions, std::vector<bool>* used)
{
    QApplication::processEvents();
    if (used)
        used->assign(exceptions.size(), false);
    const auto excused = [&](const QString& name, Allowed kind) {
        bool found = false;
        for (std::size_t i = 0; i < exceptions.size(); ++i) {
            if (exceptions[i].kind == kind && exceptions[i].control.compare(name, Qt::CaseInsensitive) == 0) {
                found = true;
                if (used)
                    (*used)[i] = true;
            }
        }
        return found;
    };

    QStringList faults;
    std::map<QWidget*, std::vector<Shown>> byContainer;
    for (forms::Control* control : window.Controls()) {
        QWidget* w = forms::qtWidget(*control);
        if (!w || !w->isVisible())
            continue;
        const QString name = controlName(*control);
        byContainer[w->parentWidget()].push_back({name, w});
        // A control cut by the edge of what holds it.
        if (QWidget* holder = w->parentWidget()) {
            const QRect r = w->geometry();
            const QRect room = holder->rect();
            const int right = r.right() - room.right();
            const int bottom = r.bottom() - room.bottom();
            const int left = room.left() - r.left();
            const int top = room.top() - r.top();
            if ((right > 0 || bottom > 0 || left > 0 || top > 0) && !excused(name, Allowed::Clips)) {
                if (right > 0)
                    faults << QStringLiteral("%1: %2: runs %3 px past the right edge of its container")
                                  .arg(window.Name(), name)
                                  .arg(right);
                if (bottom > 0)
                    faults << QStringLiteral("%1: %2: runs %3 px past the bottom edge of its container")
                                  .arg(window.Name(), name)
                                  .arg(bottom);
                if (left > 0 || top > 0)
                    faults << QStringLiteral("%1: %2: starts %3 px left of and %4 px above its container")
                                  .arg(window.Name(), name)
                                  .arg(std::max(left, 0))
                                  .arg(std::max(top, 0));
            }
        }
        const Overflow o = textOverflow(*control, w);
        if ((o.wider > 0 || o.taller > 0) && !excused(name, Allowed::Clips)) {
            if (o.wider > 0)
                faults << QStringLiteral("%1: %2: text is %3 px wider than its control")
                              .arg(window.Name(), name)
                              .arg(o.wider);
            if (o.taller > 0)
                faults << QStringLiteral("%1: %2: text is %3 px taller than its control")
                              .arg(window.Name(), name)
                              .arg(o.taller);
        }
        const QStringList headers = cutColumnHeaders(w);
        if (!headers.isEmpty() && !excused(name, Allowed::Clips)) {
            for (const QString& header : headers)
                faults << QStringLiteral("%1: %2: %3").arg(window.Name(), name, header);
        }
    }
    // A control that holds controls may also draw parts of its own beside
    // them (a toolbar's buttons); they take part in the overlap check.
    for (auto& [container, shown] : byContainer) {
        const forms::Control* owner = nullptr;
        for (forms::Control* control : window.Controls()) {
            if (forms::qtWidget(*control) == container)
                owner = control;
        }
        if (!owner)
            continue;
        int part = 0;
        for (QObject* child : container->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || !w->isVisible())
                continue;
            ++part;
            const bool isControl =
                std::any_of(shown.begin(), shown.end(), [&](const Shown& s) { return s.widget == w; });
            if (isControl)
                continue;
            const QString what = w->toolTip().isEmpty() ? QString::number(part) : w->toolTip().trimmed();
            shown.push_back({QStringLiteral("%1[%2]").arg(controlName(*owner), what), w});
        }
    }
    for (const auto& [container, shown] : byContainer) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                const QRect common = shown[i].widget->geometry() & shown[j].widget->geometry();
                if (common.isEmpty())
                    continue;
                // Both are looked at, so an exception on either is marked used.
                const bool first = excused(shown[i].name, Allowed::Overlaps);
                const bool second = excused(shown[j].name, Allowed::Overlaps);
                if (first || second)
                    continue;
                faults << QStringLiteral("%1: %2 and %3 overlap by %4 x %5 px")
                              .arg(window.Name(), shown[i].name, shown[j].name)
                              .arg(common.width())
                              .arg(common.height());
            }
        }
    }
    return faults;
}

QSize MainAreaAt1366()
{
    return {1358, 635};
}

namespace {

// A main window of a 1366 x 768 screen, its bars left out and its area for
// child windows as big as the program's main window leaves it.
class frmScreenMain : public forms::MDIForm {
public:
    frmScreenMain() : MDIForm(QStringLiteral("frmMain"))
    {
        const QSize area = MainAreaAt1366();
        setWindowState(forms::vbNormal);
        // The outer size counts the frame: 4 pixels each side and the caption.
        Move(0, 0, (area.width() + 8) * 15, (area.height() + 30) * 15);
    }
};

QString beyond(const QRect& window, const QRect& room)
{
    QStringList sides;
    if (window.right() > room.right())
        sides << QStringLiteral("%1 px past the right").arg(window.right() - room.right());
    if (window.bottom() > room.bottom())
        sides << QStringLiteral("%1 px past the bottom").arg(window.bottom() - room.bottom());
    if (window.left() < room.left() || window.top() < room.top())
        sides << QStringLiteral("%1 px left of and %2 px above the top left corner")
                     .arg(std::max(0, room.left() - window.left()))
                     .arg(std::max(0, room.top() - window.top()));
    return sides.join(QStringLiteral(", "));
}

}  // namespace

forms::MDIForm& MainWindowAt1366()
{
    forms::MDIForm* main = forms::FormRegistry::instance().mdiForm();
    if (!main) {
        main = &forms::New<frmScreenMain>();
        main->Show();
    }
    return *main;
}

QStringList ScreenFaults(forms::Form& window, const std::vector<Exception>& exceptions, std::vector<bool>* used,
                         const QString& picturePng)
{
    if (dynamic_cast<forms::MDIForm*>(&window))
        return {};
    if (!window.MDIChild() || window.IsModal()) {
        // A dialog opens in front of the main window and must fit in it.
        const QSize outer(window.Width() / 15, window.Height() / 15);
        const QSize room = MainAreaAt1366();
        if (outer.width() > room.width() || outer.height() > room.height())
            return {QStringLiteral("%1: the window of %2 x %3 px is bigger than the main window's area at 1366 x 768")
                        .arg(window.Name())
                        .arg(outer.width())
                        .arg(outer.height())};
        return {};
    }
    forms::MDIForm* main = &MainWindowAt1366();
    QStringList faults;
    // A child shown before there was a main window moves into it.
    window.Show();
    QApplication::processEvents();
    auto* area = qobject_cast<QAbstractScrollArea*>(qtWidget(*main)->findChild<QWidget*>(QStringLiteral("MDIClient")));
    auto* frame = qobject_cast<QMdiSubWindow*>(qtWidget(window)->parentWidget());
    if (!area || !frame)
        faults << QStringLiteral("%1: the child window is not inside the main window").arg(window.Name());
    else if (!area->viewport()->rect().contains(frame->geometry()))
        faults << QStringLiteral("%1: the window lies %2 of the main window's area at 1366 x 768")
                      .arg(window.Name(), beyond(frame->geometry(), area->viewport()->rect()));
    else if (!frame->contentsRect().contains(qtWidget(window)->geometry()))
        faults << QStringLiteral("%1: the window's inside lies %2 of its frame at 1366 x 768")
                      .arg(window.Name(), beyond(qtWidget(window)->geometry(), frame->contentsRect()));
    if (!picturePng.isEmpty()) {
        EXPECT_TRUE(qtWidget(*main)->grab().save(picturePng, "PNG")) << qPrintable(picturePng);
    }
    faults << PictureFaults(window, exceptions, used);
    return faults;
}

bool InSight(forms::Control& control)
{
    QApplication::processEvents();
    QWidget* w = forms::qtWidget(control);
    if (!w || !w->isVisible())
        return false;
    QRect seen = w->rect();
    for (QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget())
        seen = seen.translated(p->pos()) & p->parentWidget()->rect();
    return seen.size() == w->size();
}

bool ScrollInsideToEnd(forms::Form& window)
{
    auto* inside = forms::qtWidget(window)->findChild<QAbstractScrollArea*>(QStringLiteral("inside"));
    if (!inside)
        return false;
    QScrollBar* down = inside->verticalScrollBar();
    QScrollBar* right = inside->horizontalScrollBar();
    down->setValue(down->maximum());
    right->setValue(right->maximum());
    QApplication::processEvents();
    return down->maximum() > 0 || right->maximum() > 0;
}

QPoint InsideScroll(forms::Form& window, QPoint* end)
{
    auto* inside = forms::qtWidget(window)->findChild<QAbstractScrollArea*>(QStringLiteral("inside"));
    if (end)
        *end = inside ? QPoint(inside->horizontalScrollBar()->maximum(), inside->verticalScrollBar()->maximum())
                      : QPoint();
    return inside ? QPoint(inside->horizontalScrollBar()->value(), inside->verticalScrollBar()->value()) : QPoint();
}

void OpenAt1366(forms::Form& window, const QString& picture)
{
    forms::MDIForm& main = MainWindowAt1366();
    window.Show();
    QApplication::setActiveWindow(forms::qtWidget(main));
    QApplication::processEvents();
    const QString folder = qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath());
    const QString file = QDir(folder).filePath(QStringLiteral("kestrova-%1.png").arg(picture));
    EXPECT_TRUE(forms::qtWidget(main)->grab().save(file, "PNG")) << qPrintable(file);
}

void CheckPicture(forms::Form& window, const QString& picture, const std::vector<Exception>& exceptions)
{
    const QString folder = qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath());
    const QString file = QDir(folder).filePath(QStringLiteral("kestrova-%1.png").arg(picture));
    EXPECT_TRUE(forms::SaveWindowImage(window, file)) << qPrintable(file);
    std::vector<bool> used;
    const QStringList faults = PictureFaults(window, exceptions, &used);
    for (const QString& fault : faults)
        ADD_FAILURE() << qPrintable(picture) << ": " << qPrintable(fault);
    // Again on a 1366 x 768 screen: what is new there.
    std::vector<bool> usedOnScreen;
    const QStringList onScreen =
        ScreenFaults(window, exceptions, &usedOnScreen,
                     QDir(folder).filePath(QStringLiteral("kestrova-%1-1366.png").arg(picture)));
    for (const QString& fault : onScreen) {
        if (!faults.contains(fault))
            ADD_FAILURE() << qPrintable(picture) << " at 1366 x 768: " << qPrintable(fault);
    }
    usedOnScreen.resize(exceptions.size(), false);
    for (std::size_t i = 0; i < exceptions.size(); ++i) {
        if (!used[i] && !usedOnScreen[i])
            ADD_FAILURE() << qPrintable(picture) << ": " << qPrintable(window.Name()) << ": "
                          << qPrintable(exceptions[i].control) << ": the exception is no longer needed ("
                          << qPrintable(exceptions[i].reason) << ")";
    }
}

}  // namespace picturecheck
