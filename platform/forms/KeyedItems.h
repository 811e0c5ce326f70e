#pragma once

#include "platform/vb/Error.h"

#include <QString>

namespace forms {

// The common controls' collections (toolbar buttons, status-bar panels,
// list items, button menus): items reached by position from 1 or by key,
// letter case ignored, with the controls' own error numbers. `items` holds
// unique_ptrs to objects with Key().

template <class Items>
auto& itemAt(Items& items, int index, const QString& source)
{
    if (index < 1 || index > int(items.size()))
        vb::Raise(35600, QStringLiteral("Index out of bounds"), source);
    return *items[size_t(index - 1)];
}

template <class Items>
auto* findKey(Items& items, const QString& key)
{
    for (auto& item : items) {
        if (!key.isEmpty() && item->Key().compare(key, Qt::CaseInsensitive) == 0)
            return item.get();
    }
    return static_cast<decltype(items.front().get())>(nullptr);
}

template <class Items>
auto& itemByKey(Items& items, const QString& key, const QString& source)
{
    auto* item = findKey(items, key);
    if (!item)
        vb::Raise(35601, QStringLiteral("Element not found"), source);
    return *item;
}

template <class Items>
void checkNewKey(Items& items, const QString& key, const QString& source)
{
    if (findKey(items, key))
        vb::Raise(35602, QStringLiteral("Key is not unique in collection"), source);
}

}  // namespace forms
