#pragma once

#include <QComboBox>

class QAbstractItemView;
class QModelIndex;

namespace forms {

// A Qt combo box whose list, dropped down, is as wide as its widest entry
// (never narrower than the box, never wider than the screen), so that a
// long name shows whole in it: the list and data combos of the windows.
class WideListCombo : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The least width of the list that shows every entry whole, the
    // scroll bar of a list longer than its visible rows included.
    int entriesWidth() const;
    // The width an entry of `list` needs to show whole, as the list draws it.
    static int entryWidth(const QAbstractItemView& list, const QModelIndex& index);

protected:
    void showPopup() override;
};

}  // namespace forms
