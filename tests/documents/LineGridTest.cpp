// The document's line grid: its layout, a stored document's lines shown in
// it, renumbering, clearing and the width of the name column.

#include "LineEntryTestForm.h"

#include "platform/forms/Constants.h"

using forms::FlexGrid;
using linestest::line;
using linestest::LinesFixture;
using linestest::rowText;
using linestest::rowTexts;

namespace {

// Adds nothing to the shared fixture but gives these tests their suite name. The inherited
// TearDown empties the form registry after each test.
struct DocumentLineGrid : LinesFixture {};

// CellAlignment and the other Cell properties speak of the current cell only, so this has to move
// it to the cell asked for and leaves it there. A test that checks Row or Col must read them
// before calling this.
int cellAlignment(FlexGrid& g, int row, int col)
{
    g.setRow(row);
    g.setCol(col);
    return g.CellAlignment();
}

// n named lines as a query returns them.
std::vector<DocumentLine> storedLines(int n)
{
    std::vector<DocumentLine> out;
    // Counts from 1 so that the item numbers match the grid rows the lines land in, row 0 being
    // the header. With n = 0 the result is empty.
    for (int i = 1; i <= n; ++i)
        out.push_back({QString::number(i), QStringLiteral("item %1").arg(i), QString(), QStringLiteral("1"),
                       QStringLiteral("pcs"), QStringLiteral("10"), QStringLiteral("10")});
    return out;
}

// Everything a load leaves in the grid: the current cell, the shape, the
// name column's width, and every cell's text and alignment, a line a row.
std::string gridState(FlexGrid& g)
{
    // Row and Col are taken first, because the loop below moves the current cell through the whole
    // grid by way of cellAlignment.
    QStringList state{QStringLiteral("current %1,%2 rows %3 name width %4 resizing %5")
                          .arg(g.Row())
                          .arg(g.Col())
                          .arg(g.Rows())
                          .arg(g.ColWidth(1))
                          .arg(g.AllowUserResizing())};
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c) + QLatin1Char('@') + QString::number(cellAlignment(g, r, c));
        state << cells.join(QLatin1Char('|'));
    }
    return state.join(QLatin1Char('\n')).toStdString();
}

}  // namespace

TEST_F(DocumentLineGrid, SetUpAndActivationLayTheGridOut)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    EXPECT_EQ(g.Cols(), 7);
    EXPECT_EQ(g.FixedRows(), 1);
    // The header and one blank row: the grid's empty state, which clearGrid comes back to as well.
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(rowText(g, 0), QStringLiteral("No.|Name|Description|Quantity|UOM|Unit Price (Baht)|Amount"));
    EXPECT_EQ(rowText(g, 1), QStringLiteral("||||||"));
    // The description column is 0 wide: its text is kept in the grid and can be read from it, but
    // the user does not see it.
    const int widths[] = {500, 3670, 0, 900, 1000, 1500, 1500};
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(g.ColWidth(c), widths[c]);
        EXPECT_EQ(g.ColAlignment(c), FlexGrid::flexAlignCenterTop);
    }
    // The current cell, left by the activation, before the header is looked at.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(f.txtFieldAmount.Text(), QStringLiteral("0"));
    EXPECT_EQ(f.txtFieldUnit.Text(), QStringLiteral("0.00"));
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        // The header cells carry an alignment of their own, which differs from the CenterTop just
        // checked for their columns.
        EXPECT_EQ(cellAlignment(g, 0, c), FlexGrid::flexAlignCenterCenter);
        // Reads the cell that cellAlignment made current on the line before, so the two checks
        // must stay in this order. The cast is needed because the constant does not fit a signed
        // 32-bit number and compares as a negative one.
        EXPECT_EQ(g.CellBackColor(), qint32(0x8000000F));
    }
}

TEST_F(DocumentLineGrid, StoredLinesShowAsStoredInTheGivenOrder)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    f.lines.clearGrid();
    f.lines.fill({
        line("1", "desk", "2", "pcs", "1500", "3000", "oak"),
        line("3", "", "1", "set", "10", "10"),               // a line without a name
        line("4", "fee", "3", "job", "1,234.5", "999"),      // the stored amount, not 3 x 1,234.50
        line("", "chair", "", "", "", ""),                   // Null everywhere
        line("10", "note", "two", "pcs", "abc", "1,000.00"), // texts that are no number stay
    });
    // Quantity, price and amount that parse as numbers gain separators and two decimals: 1500
    // becomes 1,500.00 and 1,234.5 becomes 1,234.50. Empty texts stay empty and do not turn into
    // 0.00. The item numbers are shown as given, gaps and the missing one included.
    EXPECT_EQ(rowTexts(g), (QStringList{
                               "1|desk|oak|2.00|pcs|1,500.00|3,000.00",
                               "3|||1.00|set|10.00|10.00",
                               "4|fee||3.00|job|1,234.50|999.00",
                               "|chair|||||",
                               "10|note||two|pcs|abc|1,000.00",
                           }));
    EXPECT_EQ(g.AllowUserResizing(), FlexGrid::flexResizeBoth);
    // A fill ends with the current cell in the last column of the last line, here row 5 for five
    // lines.
    EXPECT_EQ(g.Row(), 5);
    EXPECT_EQ(g.Col(), 6);
    // Five lines but four items: the one without a name is not counted, and isBlank holds for it
    // although it has a quantity and an amount. isBlank and line count from 0, so index 1 is grid
    // row 2 and index 2 is the fee in grid row 3.
    EXPECT_EQ(f.lines.CountItems(), 4);
    EXPECT_TRUE(f.lines.isBlank(1));
    EXPECT_EQ(f.lines.line(2), line("4", "fee", "3.00", "job", "1,234.50", "999.00"));
    EXPECT_EQ(f.lines.lines().size(), 5u);
    const auto m = [](const char* amount) { return Money::parse(QString::fromLatin1(amount)); };
    // One amount for each row, the nameless line's 10.00 included. The empty amount of the chair
    // gives a default Money, so positions still match the rows.
    EXPECT_EQ(f.lines.amounts(), (std::vector<Money>{m("3,000.00"), m("10.00"), m("999.00"), Money(), m("1,000.00")}));
    const int aligned[] = {4, 1, 4, 4, 4, 4, 4};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(cellAlignment(g, 2, c), aligned[c]) << "column " << c;
    // Filling by code does not run the callback the form gave to its LineEntry.
    EXPECT_EQ(f.linesChanged, 0);

    // A line added renumbers every row.
    addLine(f, "lamp", "1", "pcs", "250");
    QStringList numbers;
    for (int r = 1; r < g.Rows(); ++r)
        numbers << g.TextMatrix(r, 0);
    EXPECT_EQ(numbers, (QStringList{"1", "2", "3", "4", "5", "6"}));
    // Only the number changed, from 4 to 3. The amount is still the stored 999.00, so adding a
    // line does not recalculate the others.
    EXPECT_EQ(rowText(g, 3), QStringLiteral("3|fee||3.00|job|1,234.50|999.00"));
}

TEST_F(DocumentLineGrid, NoStoredLineLeavesTheGridAsItIs)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    f.lines.clearGrid();
    f.lines.fill({});
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(rowText(g, 1), QStringLiteral("||||||"));
    // A fill with lines turns on resizing of both rows and columns; an empty one does not get that
    // far.
    EXPECT_EQ(g.AllowUserResizing(), FlexGrid::flexResizeNone);
    EXPECT_EQ(f.lines.CountItems(), 0);
}

TEST_F(DocumentLineGrid, TheNameColumnNarrowsBeyondSevenRows)
{
    struct Case {
        const char* window;
        int wide, narrow;
        int lines;
        int afterFill;  // the rule on the row count found before filling
        int afterRule;  // once the toolbar applies the rule on the lines loaded
    } cases[] = {
        {"invoice, 6 lines", 3670, 3430, 6, 3670, 3670},
        {"invoice, 7 lines", 3670, 3430, 7, 3670, 3430},
        {"delivery note, 6 lines", 3800, 3560, 6, 3800, 3800},
        {"delivery note, 7 lines", 3800, 3560, 7, 3800, 3560},
        {"quotation, 7 lines", 3190, 2950, 7, 3190, 2950},
    };
    // The rule counts the header: 6 lines make 7 rows and stay wide, 7 lines make 8 and narrow.
    // The fill itself starts from the 2 rows of a cleared grid, so the column is still wide after
    // it, until applyNameWidth looks at the new count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        frmLinesTest& f = open(c.wide, c.narrow);
        FlexGrid& g = f.MSHFlexGrid1;
        EXPECT_EQ(g.ColWidth(1), c.wide);
        f.lines.clearGrid();
        f.lines.fill(storedLines(c.lines));
        EXPECT_EQ(g.Rows(), c.lines + 1);
        EXPECT_EQ(g.ColWidth(1), c.afterFill);
        f.lines.applyNameWidth();
        EXPECT_EQ(g.ColWidth(1), c.afterRule);
        // A further load over the full grid finds its rows before clearing.
        f.lines.fill(storedLines(2));
        // For 7 lines the fill met 8 rows, so the column stays narrow although only 3 rows are
        // left afterwards.
        EXPECT_EQ(g.ColWidth(1), c.afterRule);
        // Activation applies it too.
        f.lines.fill(storedLines(c.lines));
        f.lines.layOut();
        // The fill before layOut met just 3 rows, so the narrow width in the 7-line cases comes
        // from layOut counting the 8 rows now there.
        EXPECT_EQ(g.ColWidth(1), c.afterRule);
        // Each case opens a form of its own, so it is dropped here and not only in TearDown. The
        // references f and g must not be used after this.
        forms::FormRegistry::instance().clear();
    }
}

TEST_F(DocumentLineGrid, ClearingTwelveRowsLeavesTheHeaderAndOneEmptyRow)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    f.lines.fill(storedLines(11));
    // The fill started on 2 rows, so the rule has to run again on the 12 for the column to be
    // narrow before the clearing.
    f.lines.applyNameWidth();
    ASSERT_EQ(g.Rows(), 12);
    f.lines.clearGrid();
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(rowText(g, 1), QStringLiteral("||||||"));
    EXPECT_EQ(rowText(g, 0), QStringLiteral("No.|Name|Description|Quantity|UOM|Unit Price (Baht)|Amount"));
    const int widths[] = {500, 3430, 0, 900, 1000, 1500, 1500};  // the name column keeps its width
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g.ColWidth(c), widths[c]) << "column " << c;
    EXPECT_EQ(f.lines.CountItems(), 0);
}

TEST_F(DocumentLineGrid, ShowingLinesLeavesTheGridAsClearingThenFilling)
{
    struct Case {
        const char* what;
        int before;  // lines shown before; 0: the blank grid
        int shown;
    } cases[] = {
        {"fewer", 11, 3}, {"more", 3, 11}, {"as many", 10, 10}, {"none", 5, 0}, {"onto the blank row", 0, 4},
        {"beyond seven rows onto fewer", 2, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& cleared = open();
        frmLinesTest& shown = open();
        for (frmLinesTest* f : {&cleared, &shown}) {
            f->lines.fill(storedLines(c.before));
            f->lines.applyNameWidth();
            // Both grids start from the same cell, away from where a fill ends, so that a current
            // cell left unmoved shows up in the comparison.
            f->MSHFlexGrid1.setRow(1);
            f->MSHFlexGrid1.setCol(2);
        }
        std::vector<DocumentLine> lines = storedLines(c.shown);
        // storedLines gives row n the same texts every time. The changed names make a row left
        // over from the earlier fill differ from a newly shown one.
        for (DocumentLine& l : lines)
            l.name += QStringLiteral(" shown");
        // Clearing cuts the grid to 2 rows before the fill applies its width rule. For 11 lines
        // before, the rule thus sees 2 rows and not 12, and showLines has to end at that same
        // width.
        cleared.lines.clearGrid();
        cleared.lines.fill(lines);
        shown.lines.showLines(lines);
        EXPECT_EQ(gridState(shown.MSHFlexGrid1), gridState(cleared.MSHFlexGrid1));
        forms::FormRegistry::instance().clear();
    }
}

// A move shows the lines and applies the width rule at once: the grid
// ends as showing them and then applying the rule, across the seven-row
// bound both ways and for a name column that never narrows.
TEST_F(DocumentLineGrid, ShowingLinesWithTheWidthRuleLeavesTheGridAsShowingThenTheRule)
{
    struct Case {
        const char* what;
        int narrow;  // -1: no narrow width
        int before;
        int shown;
    } cases[] = {
        {"as many, narrow", 3430, 10, 10}, {"as many, wide", 3430, 3, 3}, {"wide to narrow", 3430, 3, 11},
        {"narrow to wide", 3430, 11, 3},   {"narrow to none", 3430, 11, 0}, {"none to narrow", 3430, 0, 8},
        {"never narrows", -1, 11, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& stepwise = open(3670, c.narrow);
        frmLinesTest& atOnce = open(3670, c.narrow);
        for (frmLinesTest* f : {&stepwise, &atOnce}) {
            f->lines.fill(storedLines(c.before));
            f->lines.applyNameWidth();
            f->MSHFlexGrid1.setRow(1);
            f->MSHFlexGrid1.setCol(2);
        }
        // In the "as many" cases these equal the lines already in the grid. The current cell, set
        // to 1,2 above, must still end where a full showing leaves it.
        const std::vector<DocumentLine> lines = storedLines(c.shown);
        stepwise.lines.showLines(lines);
        stepwise.lines.applyNameWidth();
        // With 11 lines before and 3 shown, the width must follow the 4 rows at the end and not
        // the 12 at the start; with 3 before and 11 shown, the reverse.
        atOnce.lines.showLinesAndWidth(lines);
        EXPECT_EQ(gridState(atOnce.MSHFlexGrid1), gridState(stepwise.MSHFlexGrid1));
        forms::FormRegistry::instance().clear();
    }
}

TEST_F(DocumentLineGrid, RenumberingNumbersEveryRowTheBlankOneToo)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    f.lines.RenumberRows();
    // The blank row gets a number but stays blank otherwise, and the fill that follows replaces it
    // instead of adding below it.
    EXPECT_EQ(rowText(g, 1), QStringLiteral("1||||||"));
    f.lines.fill({line("7", "a", "1", "u", "1", "1"), line("", "b", "1", "u", "1", "1"),
                  line("7", "c", "1", "u", "1", "1")});
    f.lines.RenumberRows();
    // Numbers come from the row's position alone: the stored 7, empty and 7 become 1, 2 and 3, and
    // the order of the lines is kept.
    EXPECT_EQ(rowTexts(g), (QStringList{"1|a||1.00|u|1.00|1.00", "2|b||1.00|u|1.00|1.00",
                                        "3|c||1.00|u|1.00|1.00"}));
}
