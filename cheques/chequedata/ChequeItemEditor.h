#pragma once

#include "cheques/chequedata/ChequeTemplateBoxes.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the template editor's item editor edits (frmBank): for each item,
// the bound box behind each edit box and switch, and what each edit box
// takes. An edit box or switch the chosen item has no value for is emptied
// and takes no typing, so that nothing typed is bound to nothing.
namespace chequebox {

// The item list's entries, in ChequeItem order.
const QStringList& ItemCaptions();

// The item editor's boxes, in the editor's order: the box, its caption,
// and its up-down arrows (0: none).
struct EditBox {
    int box;
    const char* caption;
    int upDown;
};
inline constexpr std::array<EditBox, 6> kEditBoxes = {{{kEditX, "ตำแหน่งซ้าย", 1},
                                                       {kEditY, "ตำแหน่งบน", 2},
                                                       {kEditFont, "แบบตัวอักษร", 0},
                                                       {kEditSize, "ขนาดตัวอักษร", 3},
                                                       {kEditWidth, "ความยาวช่อง", 4},
                                                       {kEditHeight, "ความสูงโลโก้", 5}}};

// The caption of an edit box.
QString EditCaption(int editBox);

// The bound box that edit box `editBox` edits for `item`; nothing when the
// item has no such value (the logo has no font, a text item no height).
std::optional<int> EditedBox(ChequeItem item, int editBox);

// The editor's switches: a text item's bold, the logo's showing, the
// company name's showing.
enum class ChequeSwitch { Bold, Logo, Company };
inline constexpr std::array<ChequeSwitch, 3> kSwitches = {ChequeSwitch::Bold, ChequeSwitch::Logo,
                                                          ChequeSwitch::Company};
// The bound box a switch sets for `item`; nothing when the item has none.
std::optional<int> SwitchBox(ChequeItem item, ChequeSwitch which);

// A font name is kept in a column of this many characters.
inline constexpr int kFontNameLength = 50;
// A font size is a number of points from the printer's least up to the
// most a cheque's line takes, of at most two decimals.
inline constexpr double kMinFontSize = 1;
inline constexpr double kMaxFontSize = 72;

// The text an edit box stores: what was typed, without the blanks around
// it.
QString StoredEditText(const QString& typed);

// The refusal of `typed` in edit box `editBox` of `item`: a Thai message
// that begins with the box's caption, names the item, quotes the text and
// says what the box takes; empty when the box takes it.
QString EditRefusal(ChequeItem item, int editBox, const QString& typed);

}  // namespace chequebox
