#pragma once

#include "core/lines/LineColumn.h"
#include "core/values/Money.h"

#include <QString>

#include <optional>
#include <vector>

class LineTable;

namespace sps110 {

// The columns of the SPS1-10 employee grid, as numbered on screen.
struct GridColumns {
    int tick = 0;          // "q" or the ticked mark
    int cardId = 1;        // identity number
    int name = 2;          // employee's name
    int wage = 3;          // an amount, shown "#,##0.00"; empty without a salary
    int contribution = 4;  // an amount in its value's form: "#,##0" computed, "#,##0.00" from a saved line
    int returnId = 5;      // the return's ID at the time of the fill
    int employeeNo = 6;    // employee code
};
inline constexpr GridColumns Grid{};

// The grid's seven columns as the window declares them: captions, widths
// and alignments; the wage and the contribution hold amounts, the others
// texts.
std::vector<LineColumn> gridColumns();

// The tick cell's two texts, drawn in a symbol font: "q" shows an empty
// box, U+F8C7 (byte 0xFE in code page 874) a ticked one. A cell counts
// only when it equals one of them exactly.
inline const QString UntickedMark = QStringLiteral("q");
inline const QString TickedMark = QString(QChar(0xF8C7));

bool isTicked(const LineTable& grid, int line);
bool isUnticked(const LineTable& grid, int line);

// The lines whose tick cell is the ticked mark.
int CountTickedRows(const LineTable& grid);

// A line's wage or contribution: the amount it holds; none when the cell
// is empty or holds a stored text that is no amount (the caller says
// which it cannot use, with the cell's text as shown).
std::optional<Money> lineAmount(const LineTable& grid, int line, int column);
// Whether a wage or contribution cell shows nothing but blanks.
bool isBlankAmount(const LineTable& grid, int line, int column);

// "รายการที่ n (name)": line `line` as the refusals name it (numbered from
// 1, as the grid shows it).
QString lineLabel(const LineTable& grid, int line);
// "รายการที่ n (name): caption "text" <verdict>": a cell of line `line`
// refused, named by its column's caption and its text as shown.
QString cellRefusal(const LineTable& grid, int line, int column, const QString& verdict);

}  // namespace sps110
