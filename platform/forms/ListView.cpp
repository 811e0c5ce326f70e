/*
 * Shows rows and columns in a QTreeWidget while two vectors hold the ColumnHeader and ListItem
 * objects handed out to callers. The tree owns its row items and a ListItem only points at one, so
 * a row is added and dropped in both places together. The order of m_items matches the tree's
 * top-level order; sort() orders the vector and rebuilds the tree from it. Signals from the tree
 * run ColumnClick and ItemClick, except for row changes made under m_settingByCode.
 */
#include "platform/forms/ListView.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/KeyedItems.h"
#include "platform/forms/QtBridge.h"
#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QHeaderView>
#include <QTreeWidget>

#include <algorithm>

namespace forms {

namespace {
QTreeWidget* tree(QWidget* w)
{
    return static_cast<QTreeWidget*>(w);
}
}  // namespace

int ColumnHeader::Width() const
{
    return pixelsToTwips(tree(qtWidget(m_view))->header()->sectionSize(m_index - 1));
}

void ColumnHeader::setWidth(int twips)
{
    QHeaderView* header = tree(qtWidget(m_view))->header();
    // A width of 0 or less hides the column; a later positive one shows it again.
    header->setSectionHidden(m_index - 1, twips <= 0);
    if (twips > 0)
        header->resizeSection(m_index - 1, twipsToPixels(twips));
}

int ListItem::Index() const
{
    // Searched for at each call, since sorting and removals move rows.
    return m_view.indexOf(this) + 1;
}

QString ListItem::Text() const
{
    return m_item->text(0);
}

void ListItem::setText(const QString& text)
{
    m_item->setText(0, text);
}

QString ListItem::SubItems(int index) const
{
    return m_item->text(index);
}

void ListItem::setSubItems(int index, const QString& text)
{
    // Column 0 is the row's own text, so with three columns 1 and 2 are accepted; with one column
    // or none, any index raises 380.
    if (index < 1 || index >= std::max(1, m_view.ColumnHeaderCount()))
        vb::Raise(380, {}, m_view.Name());
    m_item->setText(index, text);
}

void ListItem::setSubItemForeColor(int index, qint32 oleColor)
{
    m_item->setForeground(index, toQColor(oleColor));
}

void ListItem::setSubItemToolTipText(int index, const QString& text)
{
    m_item->setToolTip(index, text);
}

bool ListItem::Selected() const
{
    return m_item->isSelected();
}

void ListItem::setSelected(bool selected)
{
    // Selecting goes through the view, which makes the row current without running ItemClick;
    // deselecting leaves it current.
    if (selected)
        m_view.setSelectedItem(this);
    else
        m_item->setSelected(false);
}

ListView::ListView(Container& container, const QString& name) : Control(container, name)
{
    auto* w = new QTreeWidget(parentWidget());
    w->setRootIsDecorated(false);
    w->setUniformRowHeights(true);
    w->setItemsExpandable(false);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setSelectionBehavior(QAbstractItemView::SelectRows);
    w->setEditTriggers(QAbstractItemView::NoEditTriggers);
    w->setColumnCount(0);
    w->header()->setSectionsClickable(true);
    w->header()->setStretchLastSection(false);
    QObject::connect(w->header(), &QHeaderView::sectionClicked, w, [this](int section) {
        if (section >= 0 && section < ColumnHeaderCount())
            guardEntry({*this, "ColumnClick"}, [this, section] { ColumnClick(*m_columns[size_t(section)]); });
    });
    QObject::connect(w, &QTreeWidget::currentItemChanged, w, [this](QTreeWidgetItem* item) {
        if (m_settingByCode || !item)
            return;
        for (auto& i : m_items) {
            if (i->m_item == item) {
                guardEntry({*this, "ItemClick"}, [this, &i] { ItemClick(*i); });
                break;
            }
        }
    });
    attach(w);
    // Qt delivers a scroll area's mouse events to its viewport, so watching the tree alone would
    // miss them.
    watch(w->viewport());
}

ListView::~ListView()
{
    m_items.clear();
}

ColumnHeader& ListView::AddColumnHeader(const QString& text, int width, int alignment, const QString& key)
{
    auto* w = tree(widget());
    // The index is the size before the insertion plus 1. Columns are only appended or cleared
    // together, so it stays right and the header section is always Index - 1.
    m_columns.push_back(std::unique_ptr<ColumnHeader>(
        new ColumnHeader(*this, int(m_columns.size()) + 1, key, text)));
    w->setColumnCount(int(m_columns.size()));
    QTreeWidgetItem* header = w->headerItem();
    header->setText(int(m_columns.size()) - 1, text);
    const Qt::Alignment a = alignment == 1 ? Qt::AlignRight : alignment == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    header->setTextAlignment(int(m_columns.size()) - 1, a | Qt::AlignVCenter);
    m_columns.back()->setWidth(width);
    return *m_columns.back();
}

ColumnHeader& ListView::ColumnHeaders(int index)
{
    return itemAt(m_columns, index, Name());
}

void ListView::ClearColumnHeaders()
{
    m_columns.clear();
    tree(widget())->setColumnCount(0);
}

ListItem& ListView::AddListItem(const QString& key, const QString& text)
{
    // Raises 35602 before anything is created, so a refused key leaves the view unchanged; an
    // empty key never counts as a duplicate.
    checkNewKey(m_items, key, Name());
    auto* item = new QTreeWidgetItem();
    item->setText(0, text);
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        tree(widget())->addTopLevelItem(item);
    }
    m_items.push_back(std::unique_ptr<ListItem>(new ListItem(*this, item, key)));
    ListItem& ref = *m_items.back();
    if (m_sorted)
        sort();
    // Sorting moves the unique_ptrs, not the objects, so the reference still names the new row.
    return ref;
}

ListItem& ListView::ListItems(int index)
{
    return itemAt(m_items, index, Name());
}

ListItem& ListView::ListItems(const QString& key)
{
    return itemByKey(m_items, key, Name());
}

void ListView::RemoveListItem(int index)
{
    ListItem& item = ListItems(index);
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        // Deleting a QTreeWidgetItem also takes it out of its tree; the flag keeps a resulting
        // change of the current row from running ItemClick. The ListItem goes afterwards, as
        // m_item is read through it.
        delete item.m_item;
    }
    m_items.erase(m_items.begin() + (index - 1));
}

void ListView::ClearListItems()
{
    {
        const vb::ScopedFlag byCode(m_settingByCode);
        tree(widget())->clear();
    }
    m_items.clear();
}

ListItem* ListView::SelectedItem() const
{
    QTreeWidgetItem* current = tree(widget())->currentItem();
    for (const auto& i : m_items) {
        // A row can be current without being selected, for one after clearSelection, so both are
        // tested. With no current item nothing matches, and the null pointer is not followed.
        if (i->m_item == current && current->isSelected())
            return i.get();
    }
    return nullptr;
}

void ListView::setSelectedItem(ListItem* item)
{
    const vb::ScopedFlag byCode(m_settingByCode);
    auto* w = tree(widget());
    if (item) {
        w->setCurrentItem(item->m_item);
        item->m_item->setSelected(true);
    } else {
        w->clearSelection();
    }
}

void ListView::setGridLines(bool on)
{
    tree(widget())->setAlternatingRowColors(false);
    // A style sheet on the items replaces their native painting, selection
    // included: give the selected row its colours back, or its text is lost.
    widget()->setStyleSheet(on ? QStringLiteral("QTreeView::item { border-bottom: 1px solid #d8d8d8; "
                                                "border-right: 1px solid #d8d8d8; }"
                                                "QTreeView::item:selected { background: palette(highlight); "
                                                "color: palette(highlighted-text); }")
                               : QString());
}

int ListView::indexOf(const ListItem* item) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == item)
            return int(i);
    }
    return -1;
}

void ListView::setSorted(bool sorted)
{
    m_sorted = sorted;
    if (sorted)
        sort();
}

void ListView::setSortKey(int column)
{
    m_sortKey = column;
    if (m_sorted)
        sort();
}

void ListView::setSortOrder(int order)
{
    m_sortOrder = order;
    if (m_sorted)
        sort();
}

void ListView::sort()
{
    const int key = m_sortKey;
    const bool descending = m_sortOrder == lvwDescending;
    // Rows with equal text keep their order in both directions, because descending flips the test
    // instead of reversing the result: b, A, B becomes A, b, B ascending and b, B, A descending.
    // The comparison is by text, so "10" comes before "9".
    std::stable_sort(m_items.begin(), m_items.end(), [&](const auto& a, const auto& b) {
        const int c = QString::compare(a->m_item->text(key), b->m_item->text(key), Qt::CaseInsensitive);
        return descending ? c > 0 : c < 0;
    });
    auto* w = tree(widget());
    // Emptying the tree loses the current row, so it is remembered and set again at the end, under
    // the flag. takeTopLevelItem does not delete the items; m_items still points at them for the
    // refill.
    QTreeWidgetItem* current = w->currentItem();
    const vb::ScopedFlag byCode(m_settingByCode);
    while (w->topLevelItemCount() > 0)
        w->takeTopLevelItem(0);
    for (const auto& i : m_items)
        w->addTopLevelItem(i->m_item);
    if (current)
        w->setCurrentItem(current);
}

}  // namespace forms
