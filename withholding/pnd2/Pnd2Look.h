#pragma once

#include <QString>

// What the PND2 and PND2K windows lay alike: a window wider than PND1's,
// the grid as wide as its columns up to the bank account, a wider label
// before the payee chooser, and the totals page's income head.
namespace pnd2 {

constexpr int WindowWidth = 12000;
constexpr int GridWidth = 11115;
constexpr int PayeeLabelWidth = 1300;
inline const QString TotalsIncomeHead = QStringLiteral("เงินได้ทั้งสิ้น  ");

}  // namespace pnd2
