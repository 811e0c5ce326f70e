#pragma once

#include <QString>

class QTreeWidgetItem;

namespace forms {

class ListView;

// A column of a list view in report view (ColumnHeaders(i), from 1).
class ColumnHeader {
public:
    int Index() const { return m_index; }
    const QString& Key() const { return m_key; }
    const QString& Text() const { return m_text; }
    // Twips.
    int Width() const;
    void setWidth(int twips);
    QString Tag;

private:
    friend class ListView;
    ColumnHeader(ListView& view, int index, const QString& key, const QString& text)
        : m_view(view), m_index(index), m_key(key), m_text(text)
    {
    }
    ListView& m_view;
    int m_index;
    QString m_key;
    QString m_text;
};

// A row of a list view (ListItems(i), from 1): its text in the first
// column and sub-items in the others.
class ListItem {
public:
    int Index() const;
    const QString& Key() const { return m_key; }
    QString Text() const;
    void setText(const QString& text);
    // Sub-item i (from 1) is column i + 1.
    QString SubItems(int index) const;
    void setSubItems(int index, const QString& text);
    void setSubItemForeColor(int index, qint32 oleColor);
    void setSubItemToolTipText(int index, const QString& text);
    bool Selected() const;
    void setSelected(bool selected);
    QString Tag;

private:
    friend class ListView;
    ListItem(ListView& view, QTreeWidgetItem* item, const QString& key)
        : m_view(view), m_item(item), m_key(key)
    {
    }
    ListView& m_view;
    QTreeWidgetItem* m_item;
    QString m_key;
};

}  // namespace forms
