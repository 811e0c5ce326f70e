#pragma once

// Widths, in twips, of the return grids' columns whose cells hold a text
// of a known widest form, measured in the grids' font (MS Sans Serif 8.25
// as drawn), the cell's margins and a few pixels to spare included.
namespace returngrid {

// A 13-digit card id or tax id ("8888888888888", 85 px), and the
// captions "บัตรประชาชน" and "เลขผู้เสียภาษี".
constexpr int kIdWidth = 1350;

// A line's withholding condition, edited in a drop-down laid over its
// cell and as wide as it: "หักภาษี ณ ที่จ่าย" beside the drop-down's
// arrow (105 px).
constexpr int kConditionWidth = 1650;

// A certificate line's income type, the longest the program ships:
// "เงินปันผล กำไรส่วนที่ได้รับยกเว้น" (158 px), whatever the rows.
constexpr int kIncomeTypeWidth = 2550;

}  // namespace returngrid
