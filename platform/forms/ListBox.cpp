/*
 * Wraps a QListWidget that alone holds the entries: texts, item data and the current row are read
 * back from it on request. The widget's row-change signal runs Click for the user's picks, while
 * the methods that add, remove or select rows set m_settingByCode to keep that signal quiet.
 * setListIndex then runs Click itself. Positions count from 0.
 */
#include "platform/forms/ListBox.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/SortedInsert.h"

#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QListWidget>

namespace forms {

namespace {
QListWidget* list(QWidget* w)
{
    return static_cast<QListWidget*>(w);
}
}  // namespace

ListBox::ListBox(Container& container, const QString& name) : Control(container, name)
{
    auto* widget = new QListWidget(parentWidget());
    QObject::connect(widget, &QListWidget::currentRowChanged, widget, [this](int) {
        if (!m_settingByCode)
            guardEntry({*this, "Click"}, [this] { Click(); });
    });
    QObject::connect(widget, &QListWidget::itemDoubleClicked, widget, [this] {
        guardEntry({*this, "DblClick"}, [this] { DblClick(); });
    });
    attach(widget);
}

void ListBox::AddItem(const QString& item, int index)
{
    auto* w = list(widget());
    int at = index;
    // A position from 0 to the count is taken as given, even with Sorted set: with 3 entries, 3
    // appends, while 4 or the default -1 means the end or the sorted place.
    if (at < 0 || at > w->count()) {
        at = w->count();
        if (m_sorted)
            at = sortedPosition(w->count(), item, [w](int i) { return w->item(i)->text(); });
    }
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        w->insertItem(at, item);
    }
    m_newIndex = at;
}

void ListBox::RemoveItem(int index)
{
    auto* w = list(widget());
    if (index < 0 || index >= w->count())
        vb::Raise(5, {}, Name());
    // Removing the current row moves the selection, which would otherwise run Click. takeItem
    // gives up ownership, hence the delete.
    const vb::ScopedFlag byCode(m_settingByCode);
    delete w->takeItem(index);
}

void ListBox::Clear()
{
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        list(widget())->clear();
    }
    m_newIndex = -1;
}

int ListBox::ListCount() const
{
    return list(widget())->count();
}

QString ListBox::List(int index) const
{
    auto* w = list(widget());
    return index >= 0 && index < w->count() ? w->item(index)->text() : QString();
}

qint32 ListBox::ItemData(int index) const
{
    auto* w = list(widget());
    if (index < 0 || index >= w->count())
        vb::Raise(381, QStringLiteral("Invalid property array index"), Name());
    return w->item(index)->data(Qt::UserRole).toInt();
}

void ListBox::setItemData(int index, qint32 data)
{
    auto* w = list(widget());
    if (index < 0 || index >= w->count())
        vb::Raise(381, QStringLiteral("Invalid property array index"), Name());
    w->item(index)->setData(Qt::UserRole, data);
}

int ListBox::ListIndex() const
{
    return list(widget())->currentRow();
}

void ListBox::setListIndex(int index)
{
    auto* w = list(widget());
    if (index < -1 || index >= w->count())
        vb::Raise(380, {}, Name());
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        w->setCurrentRow(index);
    }
    // Runs even when the row was already current and the widget sends no signal; -1 clears the
    // choice without a Click.
    if (index >= 0)
        Click();
}

QString ListBox::Text() const
{
    // With nothing selected ListIndex is -1, which List turns into an empty string.
    return List(ListIndex());
}

}  // namespace forms
