#pragma once

#include <QString>

namespace forms {

// Where a sorted list (combo box, list box) puts a new entry: after every
// entry that sorts before it or equal to it, letter case ignored.
template <class TextAt>
int sortedPosition(int count, const QString& item, TextAt textAt)
{
    int at = 0;
    while (at < count && QString::compare(textAt(at), item, Qt::CaseInsensitive) <= 0)
        ++at;
    return at;
}

}  // namespace forms
