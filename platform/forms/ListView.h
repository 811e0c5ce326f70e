#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/ListItem.h"

#include <memory>
#include <vector>

namespace forms {

// A list view in report view: columns with captions and widths, rows with
// sub-items, one selected row. Sorting is by one column's text, letter
// case ignored, when Sorted is set. ColumnClick runs on a click of a
// column's caption, ItemClick when a row is picked; DblClick and the key
// events come as for every control.
class ListView : public Control {
public:
    enum { lvwAscending = 0, lvwDescending = 1 };
    enum { lvwIcon = 0, lvwSmallIcon = 1, lvwList = 2, lvwReport = 3 };

    ListView(Container& container, const QString& name);
    ~ListView() override;
    QString TypeName() const override { return QStringLiteral("ListView"); }

    // ColumnHeaders.Add , key, text, width (twips), alignment.
    ColumnHeader& AddColumnHeader(const QString& text, int width = 1440, int alignment = 0,
                                  const QString& key = {});
    int ColumnHeaderCount() const { return int(m_columns.size()); }
    ColumnHeader& ColumnHeaders(int index);
    void ClearColumnHeaders();

    // ListItems.Add , key, text: a new row at the end (or in sorted place).
    ListItem& AddListItem(const QString& key, const QString& text);
    int ListItemCount() const { return int(m_items.size()); }
    // By position (from 1) or key; a missing one raises 35600 / 35601.
    ListItem& ListItems(int index);
    ListItem& ListItems(const QString& key);
    void RemoveListItem(int index);
    void ClearListItems();

    // The selected row, or none.
    ListItem* SelectedItem() const;
    void setSelectedItem(ListItem* item);

    int View() const { return lvwReport; }
    void setView(int) {}
    bool LabelEdit() const { return false; }
    void setLabelEdit(bool) {}
    bool FullRowSelect() const { return m_fullRowSelect; }
    void setFullRowSelect(bool on) { m_fullRowSelect = on; }
    void setGridLines(bool on);
    bool HideSelection() const { return m_hideSelection; }
    void setHideSelection(bool on) { m_hideSelection = on; }

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted);
    // The column sorted by, from 0.
    int SortKey() const { return m_sortKey; }
    void setSortKey(int column);
    int SortOrder() const { return m_sortOrder; }
    void setSortOrder(int order);

    Event<ColumnHeader&> ColumnClick;
    Event<ListItem&> ItemClick;

private:
    friend class ListItem;
    friend class ColumnHeader;
    void sort();
    int indexOf(const ListItem* item) const;

    std::vector<std::unique_ptr<ColumnHeader>> m_columns;
    std::vector<std::unique_ptr<ListItem>> m_items;  // in display order
    int m_sortKey = 0;
    int m_sortOrder = lvwAscending;
    bool m_sorted = false;
    bool m_fullRowSelect = true;
    bool m_hideSelection = true;
    bool m_settingByCode = false;
};

}  // namespace forms
