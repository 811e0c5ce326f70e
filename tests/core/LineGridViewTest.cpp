// The line grid view: a table's declared columns drawn in a flex grid
// (captions, widths, alignments, a tick column's symbol font), the cell
// made current by the layout, and single cells shown without moving the
// current cell.

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"

#include <gtest/gtest.h>

#include <functional>

using forms::FlexGrid;

namespace {

enum { GridColTick, GridColName, GridColAmount, GridColKey };

std::vector<LineColumn> tickColumns()
{
    LineColumn tick;
    tick.caption = QStringLiteral("เลือก");
    tick.width = 500;
    tick.alignment = FlexGrid::flexAlignCenterCenter;
    tick.editor = LineEditorKind::Tick;
    tick.cellFontName = QStringLiteral("Wingdings");
    tick.cellFontSize = 14;
    LineColumn name;
    name.caption = QStringLiteral("ประเภท");
    name.width = 1000;
    name.narrowWidth = 760;
    name.alignment = FlexGrid::flexAlignLeftCenter;
    LineColumn amount;
    amount.caption = QStringLiteral("จำนวนเงิน");
    amount.width = 1200;
    amount.alignment = FlexGrid::flexAlignLeftCenter;
    amount.format = LineFormat::Amount;
    LineColumn key;
    key.caption = QStringLiteral("ID");
    key.width = 1200;
    key.hidden = true;
    key.alignment = FlexGrid::flexAlignCenterCenter;
    return {tick, name, amount, key};
}

struct LineGridViewTest : ::testing::Test {
    forms::Form form{QStringLiteral("frmLines")};
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    LineTable table{tickColumns(), GridColKey};

    // A marked row, a row that continues it, and a second marked row.
    void fillThree()
    {
        table.assign({{QStringLiteral("q"), QStringLiteral("เงินเดือน"), QStringLiteral("1000"), QStringLiteral("7")},
                           {QString(), QStringLiteral("ค่าจ้าง"), QStringLiteral("500"), QStringLiteral("7")},
                           {QStringLiteral("q"), QStringLiteral("ค่าเช่า"), QStringLiteral("20"), QStringLiteral("8")}});
    }
};

// Every cell of the line rows of `shown` has the text and the formats of
// the same cell of `expected`; the current cells move.
void expectLineRowsAlike(FlexGrid& shown, FlexGrid& expected)
{
    for (int r = 1; r < shown.Rows(); ++r) {
        for (int col = GridColTick; col <= GridColKey; ++col) {
            SCOPED_TRACE(testing::Message() << "row " << r << " col " << col);
            EXPECT_EQ(shown.TextMatrix(r, col), expected.TextMatrix(r, col));
            shown.setRow(r);
            shown.setCol(col);
            expected.setRow(r);
            expected.setCol(col);
            EXPECT_EQ(shown.CellAlignment(), expected.CellAlignment());
            EXPECT_EQ(shown.CellFontName(), expected.CellFontName());
            EXPECT_EQ(shown.CellFontSize(), expected.CellFontSize());
            EXPECT_EQ(shown.CellFontBold(), expected.CellFontBold());
            EXPECT_EQ(shown.CellBackColor(), expected.CellBackColor());
            EXPECT_EQ(shown.CellForeColor(), expected.CellForeColor());
        }
    }
}

// Two grids alike: shape, current cell and selection, then each line
// cell's text and formats.
void expectSameGrids(forms::FlexGrid& grid, forms::FlexGrid& other)
{
    ASSERT_EQ(grid.Rows(), other.Rows());
    EXPECT_EQ(grid.Row(), other.Row());
    EXPECT_EQ(grid.Col(), other.Col());
    EXPECT_EQ(grid.RowSel(), other.RowSel());
    EXPECT_EQ(grid.ColSel(), other.ColSel());
    expectLineRowsAlike(grid, other);
}

}  // namespace

TEST_F(LineGridViewTest, TheLayoutDrawsTheHeaderAndMakesTheStartCellCurrent)
{
    struct Case {
        const char* name;
        int startRow;
        int rows;  // line rows shown before the layout
        int nameWidth;
    } cases[] = {
        {"the first line current, the wide name", 1, 1, 1000},
        {"the header current", 0, 1, 1000},
        {"more rows than the threshold: the narrow name", 1, 3, 760},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineGridView::Options options;
        options.columnAlignment = FlexGrid::flexAlignCenterTop;
        options.startRow = c.startRow;
        options.startColumn = GridColAmount;
        options.rowsOfWideColumns = 3;
        LineGridView view(grid, table, options);
        view.setUp();
        table.clear();
        if (c.rows > 1)
            fillThree();
        view.showAll();
        view.layOut();
        EXPECT_EQ(grid.Row(), c.startRow);
        EXPECT_EQ(grid.Col(), GridColAmount);
        const int widths[] = {500, c.nameWidth, 1200, 0};
        for (int col = GridColTick; col <= GridColKey; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(grid.TextMatrix(0, col), table.columns()[size_t(col)].caption);
            EXPECT_EQ(grid.ColWidth(col), widths[col]);
            EXPECT_EQ(grid.ColAlignment(col), FlexGrid::flexAlignCenterTop);
            grid.setRow(0);
            grid.setCol(col);
            EXPECT_EQ(grid.CellBackColor(), forms::vbButtonFace);
            EXPECT_EQ(grid.CellAlignment(), FlexGrid::flexAlignCenterCenter);
        }
    }
}

TEST_F(LineGridViewTest, CellsTakeTheirColumnsAlignmentAndATickColumnsMarksItsFont)
{
    LineGridView view(grid, table, {});
    view.setUp();
    fillThree();
    view.showAll();
    ASSERT_EQ(grid.Rows(), 4);
    struct Case {
        int row;
        int col;
        const char* text;
        int alignment;
        bool symbolFont;
    } cases[] = {
        {1, GridColTick, "q", FlexGrid::flexAlignCenterCenter, true},
        {2, GridColTick, "", FlexGrid::flexAlignCenterCenter, false},  // a continuation row has no mark
        {3, GridColTick, "q", FlexGrid::flexAlignCenterCenter, true},
        {1, GridColName, "เงินเดือน", FlexGrid::flexAlignLeftCenter, false},
        {2, GridColAmount, "500.00", FlexGrid::flexAlignLeftCenter, false},
        {3, GridColKey, "8", FlexGrid::flexAlignCenterCenter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        EXPECT_EQ(grid.TextMatrix(c.row, c.col), QString::fromUtf8(c.text));
        grid.setRow(c.row);
        grid.setCol(c.col);
        EXPECT_EQ(grid.CellAlignment(), c.alignment);
        EXPECT_EQ(grid.CellFontName() == QStringLiteral("Wingdings"), c.symbolFont);
        if (c.symbolFont) {
            EXPECT_EQ(grid.CellFontSize(), 14);
        }
    }
}

TEST_F(LineGridViewTest, ACellOrAColumnIsShownWithoutMovingTheCurrentCell)
{
    LineGridView view(grid, table, {});
    view.setUp();
    fillThree();
    view.showAll();
    grid.setRow(2);
    grid.setCol(GridColName);
    const QString ticked(QChar(0xF8C7));
    table.setValue(0, GridColTick, ticked);
    view.showCell(0, GridColTick);
    EXPECT_EQ(grid.TextMatrix(1, GridColTick), ticked);
    EXPECT_EQ(grid.TextMatrix(3, GridColTick), QStringLiteral("q")) << "only the cell named";
    table.setValue(2, GridColTick, ticked);
    view.showColumn(GridColTick);
    EXPECT_EQ(grid.TextMatrix(3, GridColTick), ticked);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), GridColName);
    // The mark keeps the font it was drawn in.
    grid.setRow(1);
    grid.setCol(GridColTick);
    EXPECT_EQ(grid.CellFontName(), QStringLiteral("Wingdings"));
}

TEST_F(LineGridViewTest, AllRowsShowAsWhenWrittenRowByRowTheLastCellCurrent)
{
    // The same table shown whole in one grid, again and again, and row by
    // row in a grid made for it.
    LineGridView view(grid, table, {});
    view.setUp();
    int leaves = 0;
    const auto listening = grid.LeaveCell.listen([&] { ++leaves; });
    struct Case {
        const char* name;
        int rows;  // lines in the table
    } cases[] = {{"three lines", 3}, {"two: the third row goes", 2}, {"three again", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::FlexGrid byRow{form, QStringLiteral("MSHFlexGrid2")};
        LineGridView rowView(byRow, table, {});
        rowView.setUp();
        fillThree();
        if (c.rows == 2)
            table.removeLine(1);
        leaves = 0;
        view.showAll();
        EXPECT_LE(leaves, 2) << "the current cell moves by its row and its column, not through every cell";
        byRow.setRows(table.lineCount() + 1);
        for (int l = 0; l < table.lineCount(); ++l)
            rowView.showLine(l);
        EXPECT_EQ(grid.Row(), c.rows);
        EXPECT_EQ(grid.Col(), GridColKey);
        expectSameGrids(grid, byRow);
    }
}

TEST_F(LineGridViewTest, ARowKeptForOtherLinesLooksAsARowNewlyMadeForThem)
{
    // Lines shown over a grid whose rows a window had marked (a colour on
    // the current cell, a bold cell, a tick in its symbol font) against the
    // same lines shown in a grid made for them.
    struct Case {
        const char* name;
        std::vector<LineRow> rows;
    };
    const QString none;
    const Case cases[] = {
        {"shorter, no ticks", {{none, QStringLiteral("ค่าเช่า"), QStringLiteral("20"), QStringLiteral("8")}}},
        {"longer, no ticks",
         {{none, QStringLiteral("ก"), QStringLiteral("1"), QStringLiteral("1")},
          {none, QStringLiteral("ข"), QStringLiteral("2"), QStringLiteral("2")},
          {none, QStringLiteral("ค"), QStringLiteral("3"), QStringLiteral("3")},
          {none, QStringLiteral("ง"), QStringLiteral("4"), QStringLiteral("4")}}},
        {"no line: the blank row", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forms::FlexGrid reused{form, QStringLiteral("MSHFlexGrid2")};
        forms::FlexGrid fresh{form, QStringLiteral("MSHFlexGrid3")};
        LineGridView view(reused, table, {});
        LineGridView freshView(fresh, table, {});
        view.setUp();
        freshView.setUp();
        fillThree();
        view.showLoaded();
        for (int r = 1; r <= 3; ++r) {
            for (int col = GridColTick; col <= GridColKey; ++col) {
                reused.setRow(r);
                reused.setCol(col);
                reused.setCellBackColor(forms::vbButtonFace);
                reused.setCellForeColor(forms::vbRed);
                reused.setCellFontBold(true);
                reused.setCellAlignment(FlexGrid::flexAlignRightBottom);
            }
        }
        table.assign(c.rows);
        view.showLoaded();
        freshView.showLoaded();
        ASSERT_EQ(reused.Rows(), fresh.Rows());
        expectLineRowsAlike(reused, fresh);
        reused.setRow(1);
        EXPECT_NE(reused.CellBackColor(), forms::vbButtonFace);
    }
}

TEST_F(LineGridViewTest, RowsAddedBelowShowAsWhenWrittenOneByOne)
{
    // Lines added after those shown, written in one pass in one grid and
    // row by row in another; the rows above keep what they had.
    forms::FlexGrid byRow{form, QStringLiteral("MSHFlexGrid2")};
    LineGridView view(grid, table, {});
    LineGridView rowView(byRow, table, {});
    view.setUp();
    rowView.setUp();
    const LineRow added{QStringLiteral("q"), QStringLiteral("ค่าแรง"), QStringLiteral("30.00"), QStringLiteral("9")};
    struct Case {
        const char* name;
        bool shownBefore;  // three lines shown before the add
        int first;         // the first line the add wrote
        int added;
    } cases[] = {
        {"into the blank row of an empty grid", false, 0, 2},
        {"after three lines", true, 3, 2},
        {"one after three lines", true, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.clear();
        view.showAll();
        rowView.showAll();
        if (c.shownBefore) {
            fillThree();
            view.showAll();
            rowView.showAll();
            // A cell's own format above the added rows stays.
            for (forms::FlexGrid* g : {&grid, &byRow}) {
                g->setRow(2);
                g->setCol(GridColName);
                g->setCellFontBold(true);
            }
        }
        for (int k = 0; k < c.added; ++k)
            table.addLine(added);
        int leaves = 0;
        const auto listening = grid.LeaveCell.listen([&] { ++leaves; });
        view.showLinesFrom(c.first);
        EXPECT_LE(leaves, 2) << "the current cell moves by its row and its column, not through every cell";
        for (int l = c.first; l < table.lineCount(); ++l)
            rowView.showLine(l);
        EXPECT_EQ(grid.Row(), table.lineCount());
        EXPECT_EQ(grid.Col(), GridColKey);
        expectSameGrids(grid, byRow);
    }
    const int rows = grid.Rows();
    view.showLinesFrom(table.lineCount());
    view.showLinesFrom(-1);
    EXPECT_EQ(grid.Rows(), rows) << "a line out of range shows nothing";
}

TEST_F(LineGridViewTest, AnEmptyTableShowsAsOneBlankRowUnderTheCaptions)
{
    // The table holds no blank row: the view puts one in place of no line,
    // whichever way the lines went.
    struct Case {
        const char* name;
        std::function<void(LineGridView&)> empty;
    };
    const std::vector<Case> cases = {
        {"cleared and shown whole",
         [&](LineGridView& view) {
             table.clear();
             view.showAll();
         }},
        {"the only line with no key",
         [&](LineGridView& view) {
             table.assign({{QString(), QStringLiteral("ค่าเช่า"), QStringLiteral("20"), QString()}});
             view.showAll();
         }},
        {"the lines removed one by one",
         [&](LineGridView& view) {
             for (int l = table.lineCount() - 1; l >= 0; --l) {
                 table.removeLine(l);
                 view.removeLine(l);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineGridView view(grid, table, {});
        view.setUp();
        view.layOut();
        fillThree();
        view.showAll();
        ASSERT_EQ(grid.Rows(), 4);
        c.empty(view);
        ASSERT_EQ(grid.Rows(), 2);
        for (int col = GridColTick; col <= GridColKey; ++col) {
            EXPECT_EQ(grid.TextMatrix(0, col), table.columns()[size_t(col)].caption);
            EXPECT_EQ(grid.TextMatrix(1, col), QString());
        }
        // A column shown over the blank row of no line leaves it blank.
        table.clear();
        view.showColumn(GridColName);
        EXPECT_EQ(grid.TextMatrix(1, GridColName), QString());
        // The first line added takes the blank row.
        table.addLine({QStringLiteral("q"), QStringLiteral("ค่าแรง"), Money::fromWhole(30), QStringLiteral("9")});
        view.showLine(0);
        EXPECT_EQ(grid.Rows(), 2);
        EXPECT_EQ(grid.TextMatrix(1, GridColAmount), QStringLiteral("30.00"));
        EXPECT_EQ(lineGridRow(0), 1);
        EXPECT_EQ(gridRowLine(1), 0);
    }
}
