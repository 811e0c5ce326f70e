#pragma once

// The flex grid alignments the social-security line tables declare their
// columns with (LineColumn::alignment), stated here so that the tables
// need no grid window to name them.
namespace ssgrid {

constexpr int AlignLeft = 1;    // flexAlignLeftCenter
constexpr int AlignCentre = 4;  // flexAlignCenterCenter

}  // namespace ssgrid
