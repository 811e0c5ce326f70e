#pragma once

// The alignments the withholding returns' tables declare their grid
// columns (LineColumn::alignment) and header boxes (HeaderBox::alignment)
// with, stated here so that the tables need no window to name them.
namespace whalign {

constexpr int GridLeft = 1;    // a flex grid's flexAlignLeftCenter
constexpr int GridCentre = 4;  // a flex grid's flexAlignCenterCenter
constexpr int BoxCentre = 2;   // a text box's vbCenter

}  // namespace whalign
