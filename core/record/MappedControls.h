#pragma once

#include <array>

namespace forms {
class CheckBox;
class ComboBox;
class CommandButton;
class ListBox;
class OptionButton;
class TextBox;
class UpDown;
template <class T>
class ControlArray;
}  // namespace forms

// The optional control arrays a data-entry window may declare, as it hands
// them to its record controller; none where it has no array of that kind.
struct MappedArrays {
    forms::ControlArray<forms::CheckBox>* checkBoxes = nullptr;         // ChkField
    forms::ControlArray<forms::ComboBox>* comboBoxes = nullptr;         // CboField
    forms::ControlArray<forms::ListBox>* listBoxes = nullptr;           // LstField
    forms::ControlArray<forms::CommandButton>* buttons = nullptr;       // CmdField
    forms::ControlArray<forms::OptionButton>* optionButtons = nullptr;  // radioField
    forms::ControlArray<forms::UpDown>* upDowns = nullptr;              // UpDown
};

// The optional control arrays of a data-entry window that the record
// controller switches with the entry boxes: check boxes, combo boxes, list
// boxes, command buttons, option buttons and up-down controls. Check box i
// and option button i mirror entry box i as the texts "1"/"0"; the other
// kinds are only enabled and disabled. A window says which arrays it uses
// (setUse), then switches the mapping on (map).
class MappedControls {
public:
    enum Kind { CheckBoxes, ComboBoxes, ListBoxes, Buttons, OptionButtons, UpDowns, KindCount };

    void setUse(Kind kind, bool use) { m_use[kind] = use; }
    bool uses(Kind kind) const { return m_use[kind]; }
    bool on() const { return m_on; }

    // Takes the window's arrays. Switched off, nothing is mirrored or
    // enabled; switched on, a used kind the window lacks is no longer used.
    void map(const MappedArrays& arrays, bool status);

    // Check boxes and option buttons from the boxes' texts (only "1" ticks)...
    void textToValue(const forms::ControlArray<forms::TextBox>& boxes) const;
    // ...and the boxes' texts from them, "1" or "0".
    void valueToText(forms::ControlArray<forms::TextBox>& boxes) const;
    // Every element of every used array.
    void setEnabled(bool enabled) const;

private:
    std::array<bool, KindCount> m_use{};
    MappedArrays m_arrays;
    bool m_on = false;
};
