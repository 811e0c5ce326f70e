#pragma once

#include <QString>

#include <array>

namespace forms {
class ControlArrayBase;
class Form;
class TextBox;
template <class T>
class ControlArray;
}  // namespace forms

// The optional control arrays of a data-entry window that the record
// controller switches with the entry boxes: ChkField (check boxes),
// CboField (combo boxes), LstField (list boxes), CmdField (command
// buttons), radioField (option buttons) and UpDown (up-down controls).
// Check box i and option button i mirror entry box i as the texts "1"/"0";
// the other kinds are only enabled and disabled. A window says which
// arrays it uses (setUse), then switches the mapping on (map).
class MappedControls {
public:
    enum Kind { CheckBoxes, ComboBoxes, ListBoxes, Buttons, OptionButtons, UpDowns, KindCount };

    void setUse(Kind kind, bool use) { m_use[kind] = use; }
    bool uses(Kind kind) const { return m_use[kind]; }
    bool on() const { return m_on; }

    // Finds the window's arrays by their exact names and kinds. Switched
    // off, nothing is mirrored or enabled; switched on, a used kind the
    // window lacks is no longer used.
    void map(forms::Form& window, bool status);

    // Check boxes and option buttons from the boxes' texts (only "1" ticks)...
    void textToValue(const forms::ControlArray<forms::TextBox>& boxes) const;
    // ...and the boxes' texts from them, "1" or "0".
    void valueToText(forms::ControlArray<forms::TextBox>& boxes) const;
    // Every element of every used array.
    void setEnabled(bool enabled) const;

    static QString arrayName(Kind kind);
    static QString elementTypeName(Kind kind);

private:
    std::array<bool, KindCount> m_use{};
    std::array<forms::ControlArrayBase*, KindCount> m_arrays{};
    bool m_on = false;
};
