#pragma once

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "platform/vb/Variant.h"
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110/Sps110Grid.h"

#include <QString>

#include <array>
#include <vector>

class LinesAsRead;

namespace forms {
class FlexGrid;
}

// The SPS1-10 employee grid: row 0 the captions, then one row per listed
// employee. Column 0 holds the tick: "q" (Wingdings' empty box) or the
// ticked mark U+F8C7 (sps110::UntickedMark, sps110::TickedMark), compared
// exactly.
namespace sps110grid {

enum Column {
    ColTick = 0,
    ColCardId = 1,
    ColName = 2,
    ColWage = 3,
    ColContribution = 4,
    ColReturnId = 5,
    ColEmployee = 6,
    ColumnCount = 7,
};

}  // namespace sps110grid

// The employee grid of frmSPS110 (MSHFlexGrid1): the insured employees and
// the saved lines of the return shown, held in a line table (its key the
// employee code, column 6) that the totals, the line save and the print
// read; the grid control only shows it, line n as grid row n + 1. A line
// without an employee code, and the blank row of an empty grid, has no
// tick and cannot be ticked.
class Sps110EmployeeGrid {
public:
    explicit Sps110EmployeeGrid(forms::FlexGrid& grid);

    forms::FlexGrid& grid() { return m_view.grid(); }
    const LineTable& lines() const { return m_table; }

    // Once, when the window is made: seven columns, the header, one blank
    // row.
    void setUp();
    // Captions, widths and alignments; the name column 3260 wide with more
    // than 10 rows (the header counted), else 3500. The current cell is
    // row 0, column 6.
    void layOutHeader();
    // Back to the header and one blank row.
    void clearGrid();

    // A new return: the insured employees in code order, unticked, with
    // their computed contributions; then the lines stored under
    // `returnId`, ticked, over their employee's row or appended.
    void setGridOperation(const QString& returnId, const sps110::ContributionRule& rule);
    // A saved return: its lines first, ticked, with their stored values;
    // then the other insured employees, unticked, computed. A return
    // without lines lists the insured employees unticked. The lines as
    // read go to `asRead` when given (every column, in the read's pass).
    void setGridOperationForEdit(const QString& returnId, const sps110::ContributionRule& rule,
                                 LinesAsRead* asRead = nullptr);

    // The first grid row (1..) whose employee code equals `code` exactly;
    // -1.
    int FindEmployeeRow(const QString& code) const;
    // Grid row `row` (1..): "q" becomes the ticked mark, any other text
    // "q"; a row without an employee code changes nothing (false).
    bool ToggleTick(int row);
    // Every "q" ticked, or every ticked mark back to "q".
    void setAllTicks(bool ticked);
    // The lines (from 0) ticked now, and the marks put back as they were
    // then.
    std::vector<int> tickedLines() const;
    void restoreTicks(const std::vector<int>& ticked);
    int tickedCount() const { return sps110::CountTickedRows(m_table); }

private:
    // The insured employees of a query, in its order: unticked rows with
    // their computed contributions.
    static std::vector<LineRow> employeeRows(const QString& sql, const std::vector<vb::Variant>& parameters,
                                             const QString& returnId, const sps110::ContributionRule& rule);
    // A saved line as a ticked line of the grid, and which of its four
    // values (columns 1 to 4) are stored rather than Null.
    struct SavedLine {
        LineRow row;
        std::array<bool, 4> stored{};
    };
    // The lines of the return, in their order; the contribution held and
    // shown in `contributionForm` (whole baht where a new return takes
    // them over its computed lines, to the satang for a saved return).
    // Each row read goes to `asRead` when given, begun and ended here.
    static std::vector<SavedLine> savedLines(const QString& returnId, LineAmountForm contributionForm,
                                             LinesAsRead* asRead = nullptr);
    // The table into the grid; the name column narrowed for more than ten
    // `listed` employees.
    void show(int listed);
    void setTick(int line, bool ticked);

    LineTable m_table;
    LineGridView m_view;
};
