/*
 * Gives forms small shared helpers for their controls: Enter moves the focus on, check boxes and
 * option buttons are read as "1" or "0", and a combo is set by its text.
 */
#include "core/desktop/ControlHelpers.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/EnterStops.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"

void EnterAsTab(int& keyAscii)
{
    if (keyAscii != forms::vbKeyReturn)
        return;
    // Zeroed through the reference, so the caller's key handler no longer sees the Enter key.
    keyAscii = 0;
    forms::TabToNextEnterStop();
}

QString CheckValueText(const forms::CheckBox& box)
{
    return box.Value() == forms::vbChecked ? QStringLiteral("1") : QStringLiteral("0");
}

QString OptionValueText(const forms::OptionButton& option)
{
    return option.Value() ? QStringLiteral("1") : QStringLiteral("0");
}

qint32 SelectComboItem(forms::ComboBox& combo, const QString& text)
{
    for (int i = 0; i < combo.ListCount(); ++i) {
        if (combo.List(i) == text) {
            combo.setListIndex(i);
            break;
        }
    }
    // Without a match the earlier selection stays and its item data is returned, so the result
    // alone does not show that the text was found.
    return combo.ItemData(combo.ListIndex());
}

void SetTextIfPresent(forms::TextBox* box, const QString& value)
{
    if (box)
        box->setText(value);
}

bool GridCellIndex(const forms::FlexGrid& grid, qint16& index)
{
    index = vb::AddInt(vb::CInt(qint32(grid.Row())), vb::CInt(qint32(grid.TopRow())));
    return true;
}
