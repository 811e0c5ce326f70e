#pragma once

#include "platform/forms/Control.h"

namespace forms {

// A list of entries with one selected. Click runs when the user selects an
// entry and when code sets ListIndex.
class ListBox : public Control {
public:
    ListBox(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("ListBox"); }

    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    qint32 ItemData(int index) const;
    void setItemData(int index, qint32 data);
    int NewIndex() const { return m_newIndex; }
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;

private:
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_settingByCode = false;
};

}  // namespace forms
