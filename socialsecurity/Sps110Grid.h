#pragma once

#include <QString>

class LineTable;

namespace sps110 {

// The columns of the SPS1-10 employee grid, as numbered on screen.
struct GridColumns {
    int tick = 0;          // "q" or the ticked mark
    int cardId = 1;        // identity number
    int name = 2;          // employee's name
    int wage = 3;          // "#,##0.00", empty without a salary
    int contribution = 4;  // "#,##0" computed, "#,##0.00" from a saved line
    int returnId = 5;      // the return's ID at the time of the fill
    int employeeNo = 6;    // employee code
};
inline constexpr GridColumns Grid{};

// The tick cell's two texts, drawn in a symbol font: "q" shows an empty
// box, U+F8C7 (byte 0xFE in code page 874) a ticked one. A cell counts
// only when it equals one of them exactly.
inline const QString UntickedMark = QStringLiteral("q");
inline const QString TickedMark = QString(QChar(0xF8C7));

bool isTicked(const LineTable& grid, int row);
bool isUnticked(const LineTable& grid, int row);

// Rows 1 to the last whose tick cell is the ticked mark.
int CountTickedRows(const LineTable& grid);

}  // namespace sps110
