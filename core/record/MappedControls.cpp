#include "core/record/MappedControls.h"

#include "core/desktop/ControlHelpers.h"
#include "core/values/modGen_Func.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

QString MappedControls::arrayName(Kind kind)
{
    static const char* const names[KindCount] = {"ChkField", "CboField", "LstField",
                                                 "CmdField", "radioField", "UpDown"};
    return QString::fromLatin1(names[kind]);
}

QString MappedControls::elementTypeName(Kind kind)
{
    static const char* const types[KindCount] = {"CheckBox", "ComboBox", "ListBox",
                                                 "CommandButton", "OptionButton", "UpDown"};
    return QString::fromLatin1(types[kind]);
}

void MappedControls::map(forms::Form& window, bool status)
{
    m_arrays.fill(nullptr);
    m_on = status;
    if (!status)
        return;
    for (int k = 0; k < KindCount; ++k) {
        const Kind kind = Kind(k);
        forms::ControlArrayBase* found = window.controlArray(arrayName(kind));
        // The name must match in letter case too, and the elements be of the kind.
        if (found && (found->Name() != arrayName(kind) || found->ElementTypeName() != elementTypeName(kind)))
            found = nullptr;
        if (m_use[k] && found)
            m_arrays[k] = found;
        else
            m_use[k] = false;
    }
}

void MappedControls::textToValue(const forms::ControlArray<forms::TextBox>& boxes) const
{
    if (!m_on)
        return;
    const auto text = [&](int index) { return boxes.Exists(index) ? boxes(index).Text() : QString(); };
    if (auto* checks = dynamic_cast<forms::ControlArray<forms::CheckBox>*>(m_arrays[CheckBoxes])) {
        for (int i : checks->Indexes())
            (*checks)(i).setValue(TextToCheckValue(text(i)));
    }
    if (auto* options = dynamic_cast<forms::ControlArray<forms::OptionButton>*>(m_arrays[OptionButtons])) {
        for (int i : options->Indexes())
            (*options)(i).setValue(TextToOptionValue(text(i)));
    }
}

void MappedControls::valueToText(forms::ControlArray<forms::TextBox>& boxes) const
{
    if (!m_on)
        return;
    if (auto* checks = dynamic_cast<forms::ControlArray<forms::CheckBox>*>(m_arrays[CheckBoxes])) {
        for (int i : checks->Indexes()) {
            if (boxes.Exists(i))
                boxes(i).setText(CheckValueText((*checks)(i)));
        }
    }
    if (auto* options = dynamic_cast<forms::ControlArray<forms::OptionButton>*>(m_arrays[OptionButtons])) {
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
    for (forms::ControlArrayBase* array : m_arrays) {
        if (!array)
            continue;
        for (int i : array->Indexes())
            array->item(i).setEnabled(enabled);
    }
}
