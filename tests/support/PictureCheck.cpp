#include "PictureCheck.h"

#include "InkExtent.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/WideListCombo.h"
#include "platform/forms/WindowImage.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolTip>
#include <QTextDocument>
#include <QTableView>
#include <QTreeView>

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

// The tallest stacks of Thai letters and marks a typed value may hold:
// tall letters under an upper vowel and a tone mark, and letters whose
// tails and lower vowels reach below the line. A box for typed text, a
// list's text and a grid's rows hold them whole.
QString tallestThai()
{
    return QStringLiteral("ปั๊ปื้ฎูฏุ");
}

// `alignment` places the text block in the area as the widget places it;
// with `wrap` the text breaks into lines of the area's width. The width is
// the advance of the text (or of its longest line); the height is that of
// its ink, the first line's marks above and the last line's below. The
// ink is measured against `shown`, what of the area is in sight, where it
// is given.
Overflow measure(const QFont& font, const QRect& area, const QString& text, Qt::Alignment alignment, bool wrap,
                 const QRect& shown = {})
{
    const QFontMetrics fm(font);
    QRect block;
    if (wrap)
        block = fm.boundingRect(QRect(0, 0, std::max(area.width(), 1), INT_MAX / 4),
                                int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), text);
    else if (text.contains(QLatin1Char('\n')))
        block = fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), int(Qt::AlignLeft | Qt::AlignTop), text);
    else
        block = QRect(0, 0, fm.horizontalAdvance(text), fm.height());
    const QRect ink = inkextent::textInk(font, text);
    if (ink.isEmpty())
        return {};
    const QRect seen = shown.isValid() ? shown : area;

    int top = area.top();
    if (alignment & Qt::AlignVCenter)
        top = area.top() + (area.height() - block.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        top = area.bottom() + 1 - block.height();
    const int inkTop = top + fm.ascent() + ink.top();
    const int inkBottom = top + block.height() - fm.height() + fm.ascent() + ink.bottom() + 1;

    Overflow o;
    o.wider = std::max(0, block.width() - area.width());
    o.taller = std::max(0, seen.top() - inkTop) + std::max(0, inkBottom - (seen.bottom() + 1));
    return o;
}

// How far the tallest Thai stacks run above or below `shown` when a line
// of text stands in `area` as `alignment` places it.
int stackOverflow(const QFont& font, const QRect& area, Qt::Alignment alignment, const QRect& shown = {})
{
    return measure(font, area, tallestThai(), alignment, false, shown).taller;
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
Overflow textOverflow(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->text().isEmpty() || rich)
            return {};
        const int m = label->margin();
        const QRect area = label->contentsRect().adjusted(m, m, -m, -m);
        // A label with a buddy underlines its mnemonic and draws no "&".
        QString text = label->text();
        if (label->buddy())
            text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return measure(label->font(), area, text, label->alignment(), label->wordWrap());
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
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        if (edit->echoMode() != QLineEdit::Normal)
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
        Overflow o;
        if (!edit->text().isEmpty())
            o = measure(edit->font(), area, edit->text(), Qt::AlignVCenter, false);
        o.taller = std::max(o.taller, stackOverflow(edit->font(), area, Qt::AlignVCenter));
        return o;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.currentText = combo->currentText();
        QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
        // A line edit keeps two pixels beside its text; a list draws from the field's edge.
        if (combo->isEditable())
            area.adjust(2, 0, -2, 0);
        Overflow o;
        if (!combo->currentText().isEmpty())
            o = measure(combo->font(), area, combo->currentText(), Qt::AlignVCenter, false);
        o.taller = std::max(o.taller, stackOverflow(combo->font(), area, Qt::AlignVCenter, combo->rect()));
        return o;
    }
    return {};
}

// How far a tooltip of `text` runs past a 1366 pixel wide screen: a
// tooltip is one line, as wide as its text.
int tooltipPastScreen(const QString& text)
{
    constexpr int kScreenWidth = 1366;
    constexpr int kTooltipFrame = 2 * 4;
    return std::max(0, inkextent::textWidth(QToolTip::font(), text) + kTooltipFrame - kScreenWidth);
}

// The entries of a drop-down list cut by the list as it opens: the list is
// dropped down and each entry measured against it, as the list draws it.
QStringList cutListEntries(QWidget* w)
{
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || combo->count() == 0)
        return {};
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* list = combo->view();
    QStringList cut;
    if (!list->isVisible()) {
        cut << QStringLiteral("the list does not drop down");
        return cut;
    }
    const int room = list->viewport()->width();
    int widest = 0;
    QString widestText;
    for (int row = 0; row < combo->count(); ++row) {
        const QModelIndex index = combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
        const int need = forms::WideListCombo::entryWidth(*list, index);
        if (need > widest) {
            widest = need;
            widestText = combo->itemText(row);
        }
    }
    combo->hidePopup();
    QApplication::processEvents();
    if (widest > room)
        cut << QStringLiteral("list entry \"%1\" is %2 px wider than its dropped-down list")
                   .arg(widestText.trimmed())
                   .arg(widest - room);
    return cut;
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
            opt.state |= QStyle::State_Horizontal;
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

// The cells of a grid or a list whose text is cut, one for each column:
// the one cut most, "column 2 row 4 \"3101234567890\" is 9 px wider than
// its cell". Rows out of sight are left out, as are hidden columns.
QStringList cutCells(QWidget* w)
{
    auto* view = qobject_cast<QAbstractItemView*>(w);
    if (!view || qobject_cast<QListView*>(view) || !view->model())
        return {};
    auto* table = qobject_cast<QTableView*>(view);
    auto* tree = qobject_cast<QTreeView*>(view);
    const QAbstractItemModel& model = *view->model();
    const QRect seen = view->viewport()->rect();
    struct Cut {
        int row = 0;
        QString text;
        int wider = 0;
        int taller = 0;
    };
    std::map<int, Cut> worst;
    for (int row = 0; row < model.rowCount(); ++row) {
        if ((table && table->isRowHidden(row)) || (tree && tree->isRowHidden(row, {})))
            continue;
        bool below = false;
        for (int col = 0; col < model.columnCount(); ++col) {
            const int width = table ? table->columnWidth(col) : tree ? tree->columnWidth(col) : view->width();
            if ((table && table->isColumnHidden(col)) || (tree && tree->isColumnHidden(col)) || width <= 1)
                continue;
            const QModelIndex index = model.index(row, col);
            const QRect cell = view->visualRect(index);
            if (cell.top() > seen.bottom()) {
                below = true;
                break;
            }
            if (cell.height() <= 1 || !cell.intersects(seen))
                continue;
            const QString text = index.data(Qt::DisplayRole).toString();
            QStyleOptionViewItem opt;
            opt.initFrom(view);
            opt.rect = cell;
            const QVariant font = index.data(Qt::FontRole);
            opt.font = font.isValid() ? font.value<QFont>() : view->font();
            opt.fontMetrics = QFontMetrics(opt.font);
            opt.text = text;
            opt.features = QStyleOptionViewItem::HasDisplay;
            if (index.data(Qt::DecorationRole).isValid()) {
                opt.features |= QStyleOptionViewItem::HasDecoration;
                opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
            }
            if (index.data(Qt::CheckStateRole).isValid())
                opt.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QVariant align = index.data(Qt::TextAlignmentRole);
            opt.displayAlignment =
                align.isValid() ? Qt::Alignment(align.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
            // The item keeps a margin beside its text, as it draws it.
            const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
            const QRect area =
                view->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(margin, 0, -margin, 0);
            Overflow o;
            if (!text.trimmed().isEmpty() && !text.contains(QLatin1Char('\n'))) {
                o.wider = std::max(0, inkextent::textWidth(opt.font, text) - area.width());
                // A name (words, not a number or an id) cut by its cell
                // shows whole in the cell's tooltip, which a screen holds.
                const QString tip = index.data(Qt::ToolTipRole).toString();
                const bool words = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
                if (o.wider > 0 && words && tip == text.trimmed() && tooltipPastScreen(tip) == 0)
                    o.wider = 0;
            }
            // A row wholly in sight shows its text whole and, in the view's
            // own font (the one typed text takes), the tallest stacks of the
            // letters; a cell of its own font (a tick drawn as a symbol) only
            // what it holds.
            if (cell.top() >= seen.top() && cell.bottom() <= seen.bottom()) {
                const Qt::Alignment vertical = opt.displayAlignment & Qt::AlignVertical_Mask;
                if (!text.trimmed().isEmpty() && !text.contains(QLatin1Char('\n')))
                    o.taller = measure(opt.font, area, text, vertical, false, cell).taller;
                if (!font.isValid())
                    o.taller = std::max(o.taller, stackOverflow(opt.font, area, vertical, cell));
            }
            if (o.wider <= 0 && o.taller <= 0)
                continue;
            Cut& cut = worst[col];
            if (o.wider > cut.wider || o.taller > cut.taller)
                cut = {row + 1, text, std::max(o.wider, cut.wider), std::max(o.taller, cut.taller)};
        }
        if (below)
            break;
    }
    QStringList cut;
    for (const auto& [col, c] : worst) {
        if (c.wider > 0)
            cut << QStringLiteral("column %1 row %2 \"%3\" is %4 px wider than its cell")
                       .arg(col + 1)
                       .arg(c.row)
                       .arg(c.text.trimmed())
                       .arg(c.wider);
        if (c.taller > 0)
            cut << QStringLiteral("column %1: the rows are %2 px lower than Thai letters with marks above and below")
                       .arg(col + 1)
                       .arg(c.taller);
    }
    return cut;
}

// The captions of a strip of tabs cut by their tab or out of the strip:
// "tab 1 \"ข้อมูลหลัก\" is 3 px taller than its tab".
QStringList cutTabs(QTabBar* bar)
{
    QStringList cut;
    // What of the strip is in sight: the bar, as its holder cuts it.
    const QRect strip = bar->rect() & bar->parentWidget()->rect().translated(-bar->pos());
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i) || bar->tabText(i).trimmed().isEmpty())
            continue;
        QString text = bar->tabText(i);
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        QStyleOptionTab opt;
        opt.initFrom(bar);
        opt.rect = bar->tabRect(i);
        opt.text = text;
        opt.shape = bar->shape();
        opt.documentMode = bar->documentMode();
        if (i == bar->currentIndex())
            opt.state |= QStyle::State_Selected;
        const QRect label = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &opt, bar);
        const Overflow o = measure(bar->font(), label, text, Qt::AlignCenter, false, opt.rect & strip);
        const int past = std::max(0, opt.rect.right() - strip.right());
        const QString name = QStringLiteral("tab %1 \"%2\"").arg(i + 1).arg(text.trimmed());
        if (o.wider > 0)
            cut << QStringLiteral("%1 is %2 px wider than its tab").arg(name).arg(o.wider);
        if (o.taller > 0)
            cut << QStringLiteral("%1 is %2 px taller than its tab").arg(name).arg(o.taller);
        if (past > 0)
            cut << QStringLiteral("%1 runs %2 px past the end of the strip").arg(name).arg(past);
    }
    return cut;
}

// The cut tab captions of a tab control's strip.
QStringList cutTabCaptions(QWidget* w)
{
    QStringList cut;
    for (QTabBar* bar : w->findChildren<QTabBar*>(Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible())
            cut << cutTabs(bar);
    }
    return cut;
}

// Each text of the control that is cut: "text is 3 px taller than its
// control", "column 2 \"ชื่อ\" is 9 px wider than its header".
QStringList overflowTexts(QWidget* w)
{
    QStringList cut;
    const Overflow o = textOverflow(w);
    if (o.wider > 0)
        cut << QStringLiteral("text is %1 px wider than its control").arg(o.wider);
    if (o.taller > 0)
        cut << QStringLiteral("text is %1 px taller than its control").arg(o.taller);
    return cut;
}

// A control's tooltip that runs past the screen.
QStringList cutTooltip(QWidget* w)
{
    const int past = w->toolTip().isEmpty() ? 0 : tooltipPastScreen(w->toolTip());
    if (past == 0)
        return {};
    return {QStringLiteral("its tooltip runs %1 px past a 1366 px screen").arg(past)};
}

QStringList cutTexts(QWidget* w)
{
    return overflowTexts(w) + cutListEntries(w) + cutTooltip(w) + cutColumnHeaders(w) + cutCells(w)
        + cutTabCaptions(w);
}

// What of the widget is in sight, as what holds it up to its window cuts
// it, in the coordinates of the outermost of them.
QRect seenPart(QWidget* w)
{
    QRect seen = w->rect();
    for (QWidget* p = w; p->parentWidget() && !p->isWindow(); p = p->parentWidget())
        seen = seen.translated(p->pos()) & p->parentWidget()->rect();
    return seen;
}

bool partlyInSight(QWidget* w)
{
    return !seenPart(w).isEmpty();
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
        const QStringList cut = cutTexts(w);
        if (!cut.isEmpty() && !excused(name, Allowed::Clips)) {
            for (const QString& text : cut)
                faults << QStringLiteral("%1: %2: %3").arg(window.Name(), name, text);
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

QStringList CutTexts(forms::Form& window, const std::vector<Exception>& exceptions)
{
    QApplication::processEvents();
    QStringList faults;
    for (forms::Control* control : window.Controls()) {
        QWidget* w = forms::qtWidget(*control);
        if (!w || !w->isVisible() || !partlyInSight(w))
            continue;
        const QString name = controlName(*control);
        const bool excused = std::any_of(exceptions.begin(), exceptions.end(), [&](const Exception& e) {
            return e.kind == Allowed::Clips && e.control.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (excused)
            continue;
        for (const QString& text : cutTexts(w))
            faults << QStringLiteral("%1: %2: %3").arg(window.Name(), name, text);
    }
    return faults;
}

QStringList CutTexts(QWidget& dialog, const QString& name)
{
    QStringList faults;
    QList<QWidget*> widgets = dialog.findChildren<QWidget*>();
    widgets.prepend(&dialog);
    int part = 0;
    for (QWidget* w : widgets) {
        if (!w->isVisible() || (w != &dialog && w->isWindow()) || !partlyInSight(w))
            continue;
        ++part;
        // A box inside a list or a number box is measured with it.
        if (qobject_cast<QLineEdit*>(w)
            && (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget())))
            continue;
        QStringList cut;
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && !qobject_cast<QHeaderView*>(w))
            cut = cutColumnHeaders(view) + cutCells(view);
        else if (auto* bar = qobject_cast<QTabBar*>(w))
            cut = cutTabs(bar);
        else if (!qobject_cast<QHeaderView*>(w->parentWidget()))
            cut = overflowTexts(w);
        if (cut.isEmpty())
            continue;
        QString which = w->objectName().isEmpty()
                            ? QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className())).arg(part)
                            : w->objectName();
        if (auto* label = qobject_cast<QLabel*>(w))
            which += QStringLiteral(" \"%1\"").arg(label->text().left(40));
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            which += QStringLiteral(" \"%1\"").arg(button->text());
        for (const QString& text : cut)
            faults << QStringLiteral("%1: %2: %3").arg(name, which, text);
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
    return seenPart(w).size() == w->size();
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
