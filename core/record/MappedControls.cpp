/*
 * Keeps the entry boxes of a window and its optional controls in step: ticks are set from texts
 * and texts from ticks, and the control arrays are enabled or disabled together. map() stores
 * pointers to the arrays in use, and the other methods here work only through these, returning at
 * once while the mapping is off. The use flags must be set before map(), which reads them. The
 * arrays are not owned, so they must outlive the mapping.
 */
#include "core/record/MappedControls.h"

#include "core/desktop/ControlHelpers.h"
#include "core/values/modGen_Func.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/UpDown.h"

namespace {

// Kept only when used and present.
template <class T>
T* taken(bool& use, T* array)
{
    // The flag is a reference into m_use, so clearing it lasts: a later map() leaves this kind out
    // until setUse() turns it on again.
    if (!use || !array) {
        use = false;
        return nullptr;
    }
    return array;
}

void enableAll(const forms::ControlArrayBase* array, bool enabled)
{
    if (!array)
        return;
    for (int i : array->Indexes())
        array->item(i).setEnabled(enabled);
}

}  // namespace

void MappedControls::map(const MappedArrays& arrays, bool status)
{
    // Old pointers go first, so switching off leaves none behind, while the use flags stay for the
    // next map().
    m_arrays = MappedArrays{};
    m_on = status;
    if (!status)
        return;
    m_arrays.checkBoxes = taken(m_use[CheckBoxes], arrays.checkBoxes);
    m_arrays.comboBoxes = taken(m_use[ComboBoxes], arrays.comboBoxes);
    m_arrays.listBoxes = taken(m_use[ListBoxes], arrays.listBoxes);
    m_arrays.buttons = taken(m_use[Buttons], arrays.buttons);
    m_arrays.optionButtons = taken(m_use[OptionButtons], arrays.optionButtons);
    m_arrays.upDowns = taken(m_use[UpDowns], arrays.upDowns);
}

void MappedControls::textToValue(const forms::ControlArray<forms::TextBox>& boxes) const
{
    if (!m_on)
        return;
    // A control with no entry box at its index is still set, from an empty text.
    const auto text = [&](int index) { return boxes.Exists(index) ? boxes(index).Text() : QString(); };
    if (auto* checks = m_arrays.checkBoxes) {
        for (int i : checks->Indexes())
            (*checks)(i).setValue(TextToCheckValue(text(i)));
    }
    if (auto* options = m_arrays.optionButtons) {
        for (int i : options->Indexes())
            (*options)(i).setValue(TextToOptionValue(text(i)));
    }
}

void MappedControls::valueToText(forms::ControlArray<forms::TextBox>& boxes) const
{
    if (!m_on)
        return;
    if (auto* checks = m_arrays.checkBoxes) {
        for (int i : checks->Indexes()) {
            // In this direction a missing box is skipped: with check boxes 2 and 5 and entry boxes
            // 0 to 3, only box 2 is written.
            if (boxes.Exists(i))
                boxes(i).setText(CheckValueText((*checks)(i)));
        }
    }
    // Option buttons come second, so at an index shared with a check box their text is the one
    // that stays.
    if (auto* options = m_arrays.optionButtons) {
        for (int i : options->Indexes()) {
            if (boxes.Exists(i))
                boxes(i).setText(OptionValueText((*options)(i)));
        }
    }
}

void MappedControls::setEnabled(bool enabled) const
{
    if (!m_on)
        return;
    // In the order check boxes, combo boxes, list boxes, buttons, option
    // buttons, up-down controls.
    enableAll(m_arrays.checkBoxes, enabled);
    enableAll(m_arrays.comboBoxes, enabled);
    enableAll(m_arrays.listBoxes, enabled);
    enableAll(m_arrays.buttons, enabled);
    enableAll(m_arrays.optionButtons, enabled);
    enableAll(m_arrays.upDowns, enabled);
}
