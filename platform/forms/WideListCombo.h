#pragma once

#include <QComboBox>
#include <QPoint>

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

    void showPopup() override;
    // A left press at `pos` (the box's own pixels): on the arrow, or
    // anywhere when `anywhere` (a list that takes no typing), the box takes
    // the focus and the list opens, and the release of that press, which
    // the open list receives wherever it lands, does not close it again.
    // True when the press was the list's.
    bool openFromPress(QPoint pos, bool anywhere);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_pressOpened = false;
};

}  // namespace forms
