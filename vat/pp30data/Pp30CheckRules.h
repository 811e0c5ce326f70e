#pragma once

#include <QString>

#include <array>

// The fourteen check boxes of a PP30 return, their group rules and their
// flag columns.
//
// The boxes, in order: Check1 "(1) สำนักงานใหญ่", Check2 "(2) สาขาที่",
// Check3 "(3) เป็นสำนักงานใหญ่", Check4 "(4) เป็นสาขา" (one of the four);
// Check5 "ยื่นปกติ", Check6 "ยื่นเพิ่มเติมครั้งที่", Check7 "ภายในกำหนด",
// Check8 "เกินกำหนดเวลา"; the pairs Check9/Check10 (1.1, 1.2) and
// Check11/Check12 (6.1, 6.2); Check13 and Check14, the net-tax boxes,
// which the computation sets (pp30computation::netBoxToggled).
namespace pp30checks {

enum class Box { Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9, Check10, Check11,
                 Check12, Check13, Check14 };
constexpr int BoxCount = 14;

// Ticks by box (Check1 first).
using Ticks = std::array<bool, BoxCount>;
// Flag texts by box, as stored: "1" ticked, "0" unticked.
using Flags = std::array<QString, BoxCount>;

// What a rule does to the entry box beside a group: the branch number of
// a joint filing (box 15) beside Check2, the number of an additional
// filing (box 10) beside Check6 to Check8.
enum class EntryBox { Unchanged, Enable, DisableAndEmpty };

struct RuleEffect {
    EntryBox branchNumber = EntryBox::Unchanged;      // box 15
    EntryBox additionalNumber = EntryBox::Unchanged;  // box 10
};

// The ticks of a return the window creates: Check1 and Check5.
Ticks initialTicks();

// The rule of `box`, run on a key press in it or a mouse release over it;
// `ticks` holds the states as the user sees them after the toggle and
// becomes the states the rule leaves. Check13 and Check14 change nothing
// here.
RuleEffect apply(Box box, Ticks& ticks);

// The column of a box's flag ("Chk_Head" for Check1) and the bound box
// that holds it (14 for Check1).
QString column(Box box);
int fieldIndex(Box box);
// The caption of a box's check box in the window; of the box whose flag is
// `column` (empty for a column that holds no flag).
QString caption(Box box);
QString captionOfColumn(const QString& column);

// The flags written before a save.
Flags saveCheckFlags(const Ticks& ticks);
// The ticks of stored flags: a box is ticked exactly when its flag is "1"
// (empty and any other text untick it). The window calls it only while
// the table has rows.
Ticks loadCheckFlags(const Flags& flags);

}  // namespace pp30checks
