#pragma once

#include "platform/forms/Control.h"
#include "platform/vb/PackedTexts.h"

#include <QStringList>

class QComboBox;

namespace forms {

class ComboItems;

// A drop-down list (Style vbComboDropdownList: pick only) or drop-down combo
// (vbComboDropdown: type or pick). Click runs when the user picks an entry
// and whenever code sets ListIndex to an entry, even the one already
// selected; Change runs when the user types into a combo's edit field or
// code sets its Text. Typing leaves ListIndex at -1, and so does leaving
// the edit field with a typed text that reads as an entry.
class ComboBox : public Control {
public:
    ComboBox(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("ComboBox"); }

    int Style() const { return m_style; }
    void setStyle(int style);  // layout time
    bool Sorted() const { return m_sorted; }
    void setSorted(bool sorted) { m_sorted = sorted; }

    // Adds an entry at the end (sorted: in order), or at `index`.
    void AddItem(const QString& item, int index = -1);
    // Adds the entries at the end in one go, as AddItem would one by one
    // (sorted: each in order).
    void AddItems(const QStringList& items);
    void AddItems(vb::PackedTexts items);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    void setList(int index, const QString& item);
    // The entry's 32-bit number; raise 381 for an index without an entry.
    qint32 ItemData(int index) const;
    void setItemData(int index, qint32 data);
    // The index of the entry AddItem added last.
    int NewIndex() const { return m_newIndex; }

    int ListIndex() const;
    // -1 clears the selection; outside the list raises 380.
    void setListIndex(int index);
    QString Text() const;
    // A drop-down list selects the entry with that text (letter case
    // ignored, as the system's search) or raises 383; a combo takes the
    // text into its edit field.
    void setText(const QString& text);
    bool Locked() const { return m_locked; }
    void setLocked(bool locked);
    // While True, Up and Down on the closed list open it (on the entry
    // shown) rather than pick the entry above or below; in the open list
    // they move, and Enter or a click picks. False by default.
    bool ArrowsOpenList() const { return m_arrowsOpenList; }
    void setArrowsOpenList(bool on) { m_arrowsOpenList = on; }
    // True while the list is open below the control. Opening it (DropDown
    // runs) shows the entry selected; closing it picks nothing.
    bool DroppedDown() const;
    void setDroppedDown(bool open);

    Event<> Change;
    Event<> DropDown;

protected:
    void beforeFormLoad() override;
    // A press on the arrow, or anywhere on a drop-down list, opens the list.
    bool onMousePress(int button, int shift, float x, float y) override;

private:
    QComboBox* combo() const;
    void applyStyle();
    void userPicked(int index);
    void userTyped();

    ComboItems* m_items = nullptr;  // the list's model, the widget's child
    int m_style = vbComboDropdown;
    int m_newIndex = -1;
    bool m_sorted = false;
    bool m_locked = false;
    bool m_arrowsOpenList = false;
    bool m_settingByCode = false;
    bool m_styleApplied = false;
};

}  // namespace forms
