#pragma once

#include <QString>

namespace forms {
class CheckBox;
class ComboBox;
class FlexGrid;
class OptionButton;
class TextBox;
}  // namespace forms

// Enter moves on like Tab: code 13 becomes 0 and the focus goes on to the
// next box, past a "..." button beside this one (forms::TabToNextEnterStop).
void EnterAsTab(int& keyAscii);

// "1" when the check box is ticked (value 1), else "0" (a greyed box too).
QString CheckValueText(const forms::CheckBox& box);
// "1" when the option button is set, else "0".
QString OptionValueText(const forms::OptionButton& option);

// Selects the first entry equal to `text` (exactly) and returns the item
// data of the selected entry: the previous selection's when nothing matched.
qint32 SelectComboItem(forms::ComboBox& combo, const QString& text);

// Sets the box's text when there is a box.
void SetTextIfPresent(forms::TextBox* box, const QString& value);

// The grid's current row counted from its first row: the current row plus
// the first visible row when that is known.
bool GridCellIndex(const forms::FlexGrid& grid, qint16& index);
