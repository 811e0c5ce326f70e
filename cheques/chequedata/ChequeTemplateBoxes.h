#pragma once

#include "cheques/chequedata/PrintChequeUtil.h"

#include <array>
#include <optional>

// The entries of the template editor's item list, in list order.
enum class ChequeItem { Cross = 0, Date, Pay, Bearer, Amt, AmtText, Company, Logo };

// The template editor's boxes (frmBank): the bound boxes of each item's
// layout values (in ChequeItem order) and the item editor's boxes.
namespace chequebox {

// The bound boxes of a text item: X, Y, font, size, bold, width.
struct ItemBoxes {
    int x, y, font, size, bold, width;
};

inline constexpr std::array<ItemBoxes, 7> kTextItems = {{
    {28, 29, 30, 31, 32, 33},  // Cross
    {34, 35, 36, 37, 38, 39},  // Date
    {16, 17, 18, 19, 20, 21},  // Pay
    {22, 23, 24, 25, 26, 27},  // Bearer
    {4, 5, 6, 7, 8, 9},        // Amt
    {10, 11, 12, 13, 14, 15},  // AmtText
    {40, 41, 42, 43, 44, 45},  // Company
}};

// The logo's bound boxes.
inline constexpr int kLogoX = 46;
inline constexpr int kLogoY = 47;
inline constexpr int kLogoType = 48;
inline constexpr int kLogoHeight = 49;
inline constexpr int kLogoWidth = 50;
inline constexpr int kCompanyStatus = 51;
inline constexpr int kSizeBox = 3;
inline constexpr int kPictureBox = 2;

// The item editor's boxes.
inline constexpr int kEditX = 4;
inline constexpr int kEditY = 5;
inline constexpr int kEditFont = 6;
inline constexpr int kEditSize = 7;
inline constexpr int kEditWidth = 9;
inline constexpr int kEditHeight = 10;

// The item editor's boxes of a position or size, in whole millimetres within
// the cheque: an X or a width across it, a Y or the logo's height down it.
inline std::optional<double> positionLimit(int editBox)
{
    switch (editBox) {
    case kEditX:
    case kEditWidth: return ChequeWidthMm;
    case kEditY:
    case kEditHeight: return ChequeHeightMm;
    default: return std::nullopt;
    }
}

}  // namespace chequebox
