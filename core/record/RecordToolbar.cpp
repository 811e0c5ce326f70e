/*
 * Holds the layout of the record toolbar in two tables and answers lookups from them. kPositions
 * says what sits at each place and kActionPositions ties a RecordAction to its place, so actions,
 * positions and key texts are translated through the same data. Build turns the first table into
 * real buttons, while one switch over key codes serves both ButtonOfKey and IsMoveKey. The
 * counter's left edge is measured from the live toolbar, its width from the table alone.
 */
#include "core/record/RecordToolbar.h"

#include "platform/forms/Constants.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Picture.h"
#include "platform/forms/Toolbar.h"
#include "platform/os/Screen.h"

#include <cmath>

#include <iterator>

namespace {

// One toolbar position. A placeholderWidth above 0 is what makes Build add a placeholder; such an
// entry leaves its texts and icon empty.
struct Slot {
    const char* key;          // empty for a placeholder
    const char* description;
    const char* toolTip;
    const char* icon;
    int placeholderWidth;     // twips
};

// The fifteen positions, in order.
const Slot kPositions[RecordToolbar::Count] = {
    {"Add", "Add New Record", "เพิ่มข้อมูลใหม่", "new", 0},
    {"Edit", "Edit Current Record", "แก้ไขข้อมูลปัจจุบัน", "edit", 0},
    {"Delete", "Delete Current Record", "ลบข้อมูลปัจจุบัน", "delete", 0},
    {"Cancel", "Cancel Current Record", "ยกเลิกการจัดเก็บข้อมูลปัจจุบัน", "cancel", 0},
    {"Search", "Search Data", "ค้นหาข้อมูล", "search", 0},
    {"Print", "Print", "พิมพ์", "print", 0},
    {"Save", "Save Current Record", "จัดเก็บข้อมูลปัจจุบัน", "save", 0},
    {"Exit", "Exit From Program", "ออกจากหน้าจอ", "exit", 0},
    {"", "", "", "", 500},
    {"FirstRecord", "First Record", "เรคคอร์ดแรกสุด", "first", 0},
    {"PreviousRecord", "Previous Record", "เรคคอร์ดก่อนหน้านี้ ", "previous", 0},
    {"", "", "", "", 650},
    {"", "", "", "", 650},
    {"NextRecord", "Next Record", "เรคคอร์ดถัดไป", "next", 0},
    {"LastRecord", "Last Record", "เรคคอร์ดสุดท้าย", "last", 0},
};

// Where each action's button sits, in the order of RecordAction.
constexpr int kActionPositions[] = {
    RecordToolbar::Add,         RecordToolbar::Edit,           RecordToolbar::Delete,
    RecordToolbar::Cancel,      RecordToolbar::Search,         RecordToolbar::Print,
    RecordToolbar::Save,        RecordToolbar::Exit,           RecordToolbar::FirstRecord,
    RecordToolbar::PreviousRecord, RecordToolbar::NextRecord,  RecordToolbar::LastRecord,
};
constexpr int kActionCount = int(std::size(kActionPositions));
// This checks the number of entries, not their order: two swapped entries would still compile, so
// a new action must be put at the same index here as in RecordAction.
static_assert(kActionCount == int(RecordAction::LastRecord) + 1, "every action has its button");

// The toolbar's own margin before its first button, twips.
constexpr int kToolbarMargin = 2 * os::Screen::TwipsPerPixelX;

// A placeholder's width as the toolbar draws it: whole pixels.
int drawnWidth(int twips)
{
    constexpr int perPixel = os::Screen::TwipsPerPixelX;
    // Dividing as double rounds to the nearest pixel instead of cutting off. If a pixel were 15
    // twips, 500 would be 33.3 pixels, drawn as 33, which is 495 twips.
    return int(std::lround(double(twips) / perPixel)) * perPixel;
}

}  // namespace

int RecordToolbar::PositionOf(RecordAction action)
{
    return kActionPositions[int(action)];
}

std::optional<RecordAction> RecordToolbar::ActionAt(int position)
{
    // Placeholders and numbers outside the toolbar appear in no entry, so they fall through to the
    // empty result.
    for (int a = 0; a < kActionCount; ++a) {
        if (kActionPositions[a] == position)
            return RecordAction(a);
    }
    return std::nullopt;
}

QString RecordToolbar::Key(RecordAction action)
{
    // Positions count from 1 and the table from 0: FirstRecord is position 10 and is read from
    // kPositions[9].
    return QString::fromLatin1(kPositions[PositionOf(action) - 1].key);
}

std::optional<RecordAction> RecordToolbar::ActionOfKey(const QString& key)
{
    // Searching by action rather than by slot keeps the placeholders out, so an empty key finds no
    // action instead of matching their empty texts.
    for (int a = 0; a < kActionCount; ++a) {
        if (key == QLatin1String(kPositions[kActionPositions[a] - 1].key))
            return RecordAction(a);
    }
    return std::nullopt;
}

void RecordToolbar::Build(forms::Toolbar& toolbar, forms::ImageList& icons)
{
    // Icons go in first, since the buttons added below refer to them by key. An index of 0 is
    // taken as not yet in the list, so an icon already there is not loaded again.
    for (const Slot& p : kPositions) {
        const QString icon = QString::fromUtf8(p.icon);
        if (!icon.isEmpty() && icons.IndexOf(icon) == 0)
            icons.Add(icon, forms::LoadPicture(QStringLiteral(":/recordtoolbar/%1.png").arg(icon)));
    }
    toolbar.setImageList(&icons);
    // The order of adding fixes each button's position, and the rest of the class addresses
    // buttons by those numbers.
    for (const Slot& p : kPositions) {
        if (p.placeholderWidth > 0) {
            toolbar.AddButton({}, {}, forms::ToolbarButton::tbrPlaceholder).setWidth(p.placeholderWidth);
            continue;
        }
        forms::ToolbarButton& b = toolbar.AddButton(QString::fromUtf8(p.key), {},
                                                     forms::ToolbarButton::tbrDefault,
                                                     QString::fromUtf8(p.icon));
        b.setDescription(QString::fromUtf8(p.description));
        b.setToolTipText(QString::fromUtf8(p.toolTip));
    }
    // Indexing by the enum value finds the right button only because the toolbar was empty before
    // the loop.
    toolbar.Buttons(Cancel).setEnabled(false);
    toolbar.Buttons(Save).setEnabled(false);
}

namespace {

int buttonOfKeyCode(int keyCode)
{
    // 0 can stand for no button because positions start at 1.
    switch (keyCode) {
    case forms::vbKeyF2: return RecordToolbar::Add;
    case forms::vbKeyF3: return RecordToolbar::Edit;
    case forms::vbKeyF4: return RecordToolbar::Delete;
    case forms::vbKeyF5: return RecordToolbar::Cancel;
    case forms::vbKeyF7: return RecordToolbar::Save;
    case forms::vbKeyF8: return RecordToolbar::Print;
    case forms::vbKeyF9: return RecordToolbar::Exit;
    case forms::vbKeyF10: return RecordToolbar::Search;
    case forms::vbKeyHome: return RecordToolbar::FirstRecord;
    case forms::vbKeyEnd: return RecordToolbar::LastRecord;
    // The left arrow goes on to the next record, the right arrow back.
    case forms::vbKeyLeft:
    case forms::vbKeyPageDown: return RecordToolbar::NextRecord;
    case forms::vbKeyRight:
    case forms::vbKeyPageUp: return RecordToolbar::PreviousRecord;
    default: return 0;
    }
}

}  // namespace

int RecordToolbar::ButtonOfKey(int keyCode, int shift)
{
    // Only the Ctrl and Alt bits are tested, so Shift alone does not stop a key.
    if ((shift & (forms::vbCtrlMask | forms::vbAltMask)) != 0)
        return 0;
    return buttonOfKeyCode(keyCode);
}

bool RecordToolbar::IsMoveKey(int keyCode)
{
    // No shift state is considered here: Home counts as a move key even when Ctrl is held,
    // although ButtonOfKey then answers 0.
    const int button = buttonOfKeyCode(keyCode);
    return button == FirstRecord || button == PreviousRecord || button == NextRecord
        || button == LastRecord;
}

int RecordToolbar::CounterLeft(forms::Toolbar& toolbar)
{
    int left = kToolbarMargin;
    // PreviousRecord is the last button before the counter's placeholders. The second bound keeps
    // a toolbar with fewer buttons from being indexed past its end.
    for (int i = 1; i <= PreviousRecord && i <= toolbar.ButtonCount(); ++i) {
        forms::ToolbarButton& b = toolbar.Buttons(i);
        if (!b.Visible())
            continue;
        // With everything visible the sum is the margin, ten button widths and the drawn width of
        // placeholder 9; hiding one button takes one button width off.
        left += b.Style() == forms::ToolbarButton::tbrPlaceholder ? drawnWidth(b.Width()) : toolbar.ButtonWidth();
    }
    return left;
}

// Indexes 11 and 12 are positions 12 and 13. Each width is rounded before adding, as each is drawn
// by itself: at 15 twips to a pixel that gives 645 + 645 = 1290, while rounding 1300 in one go
// would give 1305.
int RecordToolbar::CounterWidth()
{
    // Exactly the two placeholders, so the counter keeps off the Next button.
    return drawnWidth(kPositions[11].placeholderWidth) + drawnWidth(kPositions[12].placeholderWidth);
}
