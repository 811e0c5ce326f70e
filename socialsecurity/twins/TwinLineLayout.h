#pragma once

#include "core/lines/LineColumn.h"

#include <QString>

#include <vector>

// The lines of the SPS1-03/1 and SPS6-09 forms, one implementation set up
// by data: which columns the grid has and how they show, what a click on a
// cell does, the name column's width rule, the note and legend beside the
// grid, which employees an add takes in which order, and how the lines are
// read from and written to their table. Each form states its own data; the
// shared code never asks which form it serves.
namespace twinlines {

// What a click on a line's cell does.
enum class CellClick {
    None,
    Grey,                 // the cell turns grey until another cell is current
    LastCompanyEditor,    // TextLastCompanyName over the cell (made for it)
    OtherCompanyEditor,   // TextOtherCompanyName over the cell (made for it)
    Calendar,             // the calendar; the picked day in the Buddhist era
    Reason,               // ticks or clears the reason (CheckReasonColumn)
};

// A column of the line table and the grid cell it is written from.
struct StoredColumn {
    QString name;
    int gridColumn = 0;
};

// A line of the legend beside the grid: its caption and how many text
// lines it wraps to in the legend's strip.
struct LegendLine {
    QString caption;
    int textLines = 1;
};

struct TwinLineLayout {
    std::vector<LineColumn> columns;
    std::vector<CellClick> clicks;  // per column
    int gridWidth = 0;              // twips
    int gridHeight = 0;
    int minRowHeight = 340;
    // Columns given the column alignment centre-top: 0 to this one.
    int lastAlignedColumn = 7;

    int tick = 0;
    int cardId = 1;
    int name = 2;
    int date = 4;          // start or end date, "dd/mm/yyyy" Buddhist era
    int recordId = 5;      // the record's ID in loaded rows; never read back
    int employeeNo = 6;
    int parkColumn = 8;    // the current cell after an edit
    int firstReason = -1;  // SPS6-09: reasons 1..6 in columns 4..9

    // The name column: `wideName` twips, `narrowName` while the grid has
    // more than 8 rows, the heading row counted.
    int wideName = 2530;
    int narrowName = 2300;

    // The note under the grid (Label2).
    QString gridNote;
    // The legend in the strip beside the grid: a bold title (lblReason)
    // over its lines (lblReason1..); none when `legend` is empty.
    QString legendTitle;
    std::vector<LegendLine> legend;

    // The ORDER BY of the employees an add of all of them takes; empty:
    // in the order read.
    QString allEmployeesOrder;

    QString lineTable;       // "SPS1031_DETAIL"
    QString order;           // ORDER BY of the lines of a record
    // Text columns written as the grid's cell stands; an empty cell as ''.
    std::vector<StoredColumn> texts;
    // The date column: the grid's text as it stands, Null when empty.
    QString dateColumn;
    // SPS6-09: the reason number column.
    QString reasonColumn;
};

// The two forms' lines.
const TwinLineLayout& registrationLayout();
const TwinLineLayout& terminationLayout();

// The cell marks, drawn in Wingdings 14: a ticked box and an empty box.
inline const QString TickMark = QString(QChar(0xF8C7));
inline const QString EmptyBox = QStringLiteral("q");
inline const QString MarkFont = QStringLiteral("Wingdings");
inline constexpr double MarkFontSize = 14;

inline constexpr int ReasonCount = 6;

}  // namespace twinlines
