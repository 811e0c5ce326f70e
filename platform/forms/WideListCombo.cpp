#include "platform/forms/WideListCombo.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFontMetrics>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace forms {

int WideListCombo::entryWidth(const QAbstractItemView& list, const QModelIndex& index)
{
    // The entry's text as the contents of its row: a list drawn as a menu
    // adds its check column and margins to them.
    QStyleOptionViewItem option;
    option.initFrom(&list);
    const QFontMetrics fm(list.font());
    option.rect = QRect(0, 0, fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()), fm.height());
    return list.itemDelegateForIndex(index)->sizeHint(option, index).width();
}

int WideListCombo::entriesWidth() const
{
    QAbstractItemView* list = view();
    int widest = 0;
    for (int row = 0; row < count(); ++row)
        widest = std::max(widest, entryWidth(*list, model()->index(row, modelColumn(), rootModelIndex())));
    int width = widest + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    return width;
}

void WideListCombo::showPopup()
{
    // The list's least width widens the frame the combo drops down.
    view()->setMinimumWidth(entriesWidth());
    QComboBox::showPopup();
}

bool WideListCombo::openFromPress(QPoint pos, bool anywhere)
{
    if (!isEnabled() || view()->isVisible())
        return false;
    if (!anywhere) {
        // A press in the edit field places the caret; only the arrow opens.
        QStyleOptionComboBox option;
        initStyleOption(&option);
        if (style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, pos, this) != QStyle::SC_ComboBoxArrow)
            return false;
    }
    setFocus(Qt::MouseFocusReason);
    showPopup();
    QWidget* frame = view()->parentWidget();
    if (!view()->isVisible() || !frame)
        return true;
    frame->removeEventFilter(this);
    frame->installEventFilter(this);
    m_pressOpened = true;
    return true;
}

bool WideListCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (m_pressOpened && watched == view()->parentWidget()) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // Outside the rows (inside them the list waits out a release
            // this quick itself).
            m_pressOpened = false;
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::Hide: m_pressOpened = false; break;
        default: break;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace forms
