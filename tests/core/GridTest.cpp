// The unbound grid's rows in memory, served to and taken back from a grid.

#include "CoreTestDatabase.h"

#include "core/grid/GridRowBuffer.h"
#include "core/grid/UnboundGrid.h"
#include "core/grid/clsGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <gtest/gtest.h>

namespace {

// A grid that records what it is told and shows what a test sets.
class FakeGrid : public UnboundGrid {
public:
    void setApproxCount(int rows) override { approxCount = rows; }
    void ReBind() override { ++rebinds; }
    void Refresh() override { ++refreshes; }
    int Row() const override { return row; }
    // Keeps every row set, in order, so a test can see a move away and back that the final row
    // alone would hide.
    void setRow(int r) override
    {
        row = r;
        rowsSet.push_back(r);
    }
    vb::Variant FirstRow() const override { return firstRow; }
    void setFirstRow(const vb::Variant& bookmark) override { firstRow = bookmark; }
    // A column past the end of `shown` gives an empty Variant, so a test sets just the columns it
    // needs.
    vb::Variant ColumnValue(int column) const override
    {
        return column < int(shown.size()) ? vb::Variant(shown[size_t(column)]) : vb::Variant();
    }
    void setRedrawHeld(int held) override { heldSettings.push_back(held); }

    // Starts at -1 so that a count of 0 reported for an empty result differs from no report at
    // all.
    int approxCount = -1;
    int rebinds = 0;
    int refreshes = 0;
    int row = 0;
    vb::Variant firstRow = qint16(0);
    std::vector<QString> shown;  // the current row as the grid shows it
    std::vector<int> rowsSet;
    std::vector<int> heldSettings;
};

// Item 2 has a NULL price, which covers loading Null as empty text and adding it up as nothing.
const QStringList kItems = {
    QStringLiteral("CREATE TABLE Item (NO VARCHAR(5), NAME VARCHAR(50), PRICE CURRENCY)"),
    QStringLiteral("INSERT INTO Item VALUES ('1', 'pen', 10)"),
    QStringLiteral("INSERT INTO Item VALUES ('2', 'ink', NULL)"),
    QStringLiteral("INSERT INTO Item VALUES ('3', 'pad', 2.5)"),
    QStringLiteral("INSERT INTO Item VALUES ('4', 'cap', 1)"),
    QStringLiteral("INSERT INTO Item VALUES ('5', 'box', 100)"),
};

// Each test calls Init itself, because the queries differ; that call ties `rows` to `grid`.
// Afterwards a test plays the user by setting the grid's row, first row and shown texts. Bookmarks
// are zero-based row numbers held as qint16.
struct Grid : ::testing::Test {
    CoreTestDatabase db{kItems};
    FakeGrid grid;
    clsGrid rows;
    vb::ScriptedMsgBox msgs;

    // Sends one row the way a grid hands over a new one. The buffer takes its width from the
    // loaded columns, so Init must have run. The bookmark handed back is not used.
    void add(const QStringList& values)
    {
        GridRowBuffer buf(1, rows.GetMaxGrdCol());
        for (int c = 0; c < values.size(); ++c)
            buf.setValue(0, c, values[c]);
        vb::Variant bookmark;
        rows.UnboundAddData(buf, bookmark);
    }

    QString names() const
    {
        QStringList out;
        for (qint16 r = 0; r < rows.GetMaxGrdRow(); ++r)
            out << vb::TextOf(rows.GetGrdRow(r, 1));
        return out.join(QLatin1Char(' '));
    }
};

}  // namespace

TEST_F(Grid, LoadsServesAndFindsRows)
{
    ASSERT_TRUE(rows.Init(QStringLiteral("SELECT NO, NAME, PRICE FROM Item ORDER BY NO"), grid));
    EXPECT_EQ(rows.GetMaxGrdRow(), 5);
    EXPECT_EQ(rows.GetMaxGrdCol(), 3);
    // Slots are storage, not rows: five rows are loaded, yet 31 slots exist.
    EXPECT_EQ(rows.RowSlots(), 31);
    EXPECT_EQ(grid.approxCount, 5);
    EXPECT_EQ(rows.GetGrdRow(1, 2), vb::Variant(QString()));
    EXPECT_TRUE(rows.GetGrdRow(-1, 0).isEmpty());
    EXPECT_TRUE(rows.IsDbRow(0) && rows.IsNormalRow(4));
    EXPECT_FALSE(rows.IsUpdate());

    // From the last row backwards; a buffer larger than what is left.
    GridRowBuffer back(3, 3);
    // A Null start read backwards begins at the last row, so the buffer gets rows 4, 3 and 2: box,
    // cap, pad.
    rows.UnboundReadData(back, vb::Null, true);
    EXPECT_EQ(back.RowCount, 3);
    EXPECT_EQ(back.Value(0, 1), vb::Variant(QStringLiteral("box")));
    EXPECT_EQ(back.Bookmark(2), vb::Variant(qint16(2)));
    GridRowBuffer rest(10, 3);
    // The start row itself is left out: from bookmark 2 the read gives rows 3 and 4, and RowCount
    // drops from 10 to 2.
    rows.UnboundReadData(rest, qint16(2), false);
    EXPECT_EQ(rest.RowCount, 2);
    EXPECT_EQ(rest.Value(1, 1), vb::Variant(QStringLiteral("box")));

    struct Case {
        vb::Variant start;
        qint32 offset;
        vb::Variant bookmark;
        qint32 position;
    };
    // From Null, a positive offset counts from before the first row and a negative one from behind
    // the last: 1 gives row 0, -1 gives row 4. The position is one-based, so bookmark 1 plus 2
    // gives bookmark 3 at position 4. A target outside the five rows gives a Null bookmark and
    // leaves the position as it was, here -7.
    const Case cases[] = {
        {vb::Null, 1, qint16(0), 1},   {vb::Null, -1, qint16(4), 5}, {vb::Null, 6, vb::Null, -7},
        {vb::Null, -6, vb::Null, -7},  {qint16(1), 2, qint16(3), 4},  {qint16(4), 1, vb::Null, -7},
    };
    for (const Case& c : cases) {
        vb::Variant bookmark = QStringLiteral("unset");
        qint32 position = -7;
        rows.UnboundGetRelativeBookmark(c.start, c.offset, bookmark, position);
        EXPECT_EQ(bookmark, c.bookmark) << c.offset;
        EXPECT_EQ(position, c.position) << c.offset;
    }

    // The current row (1 + first row 1 = row 2, "ink") against the others.
    grid.row = 1;
    grid.firstRow = qint16(1);
    grid.shown = {QStringLiteral("9"), QStringLiteral("pen"), QString()};
    // Column 1 alone clashes with row 0, also "pen". With column 0 added, the pair "9" and "pen"
    // matches no other row, since all listed columns must agree for a duplicate.
    EXPECT_FALSE(rows.Unique({1}));
    EXPECT_TRUE(rows.Unique({0, 1}));
    EXPECT_FALSE(rows.CurRowIsMem());
    // Without a first row the current row cannot be worked out, and Unique throws. ComputeTotal
    // returns no value in the same state.
    grid.firstRow = vb::Null;
    EXPECT_THROW(rows.Unique({1}), vb::Error);
}

TEST_F(Grid, AddsEditsAndDeletesWithTheirFlags)
{
    ASSERT_TRUE(rows.Init(QStringLiteral("SELECT NO, NAME, PRICE FROM Item ORDER BY NO"), grid));
    add({QStringLiteral("6"), QStringLiteral("mug"), QStringLiteral("7")});
    EXPECT_EQ(rows.GetMaxGrdRow(), 6);
    EXPECT_TRUE(rows.IsMemRow(5) && rows.IsAddRow(5));
    EXPECT_TRUE(rows.IsUpdate());

    // Edited: an added row stays added, a loaded one becomes edited; a
    // column the buffer leaves Null keeps its text.
    GridRowBuffer edit(1, 3);
    edit.setValue(0, 0, vb::Null);
    edit.setValue(0, 1, QStringLiteral("cup"));
    edit.setValue(0, 2, vb::Null);
    rows.UnboundWriteData(edit, qint16(5));
    rows.UnboundWriteData(edit, qint16(0));
    EXPECT_TRUE(rows.IsAddRow(5));
    EXPECT_TRUE(rows.IsDbRow(0) && rows.IsEditRow(0));
    EXPECT_EQ(rows.GetGrdRow(0, 0), vb::Variant(QStringLiteral("1")));
    EXPECT_EQ(rows.GetGrdRow(0, 1), vb::Variant(QStringLiteral("cup")));

    // Deleting row 2 of the loaded rows keeps it apart; the rows behind
    // move up with their own flags.
    rows.UnboundDeleteRow(qint16(2));
    // Both "cup" entries come from the edits above: the loaded pen at the front and the added mug
    // at the end, which moves from row 5 to row 4.
    EXPECT_EQ(names(), QStringLiteral("cup ink cap box cup"));
    EXPECT_EQ(rows.GetMaxGrdDelRow(), 1);
    EXPECT_EQ(rows.GetGrdDelRow(0, 1), QStringLiteral("pad"));
    EXPECT_EQ(grid.approxCount, 5);
    EXPECT_TRUE(rows.IsAddRow(4));
    std::vector<QString> deleted(3);
    rows.GetAllGrdDelRow(0, deleted);
    EXPECT_EQ(deleted, (std::vector<QString>{"3", "pad", "2.5"}));
    // The caller sizes the vector; two places for three columns is an error, not a shortened copy.
    std::vector<QString> tooSmall(2);
    EXPECT_THROW(rows.GetAllGrdRow(0, tooSmall), vb::Error);

    // An added row deleted leaves nothing behind.
    rows.UnboundDeleteRow(qint16(4));
    EXPECT_EQ(rows.GetMaxGrdDelRow(), 1);

    // Saving makes the edited row a normal loaded one and empties the list of deleted rows. The
    // four remaining rows stay, so the 40 added next end at 44, with "n0" in row 4 and "n39" in
    // row 43.
    rows.SaveData();
    EXPECT_FALSE(rows.IsUpdate());
    EXPECT_EQ(rows.GetMaxGrdDelRow(), 0);
    EXPECT_TRUE(rows.IsDbRow(0) && rows.IsNormalRow(0));

    // Beyond the 31st slot the store grows and keeps every row.
    for (int i = 0; i < 40; ++i)
        add({QString::number(100 + i), QStringLiteral("n%1").arg(i), QStringLiteral("1")});
    EXPECT_EQ(rows.GetMaxGrdRow(), 44);
    EXPECT_GE(rows.RowSlots(), 44);
    EXPECT_EQ(rows.GetGrdRow(43, 1), vb::Variant(QStringLiteral("n39")));
    EXPECT_EQ(rows.GetGrdRow(4, 1), vb::Variant(QStringLiteral("n0")));

    // The first character of a flag is the row's origin, the second its state, and "?" leaves its
    // place unchanged. Row 0 thus goes from loaded and normal to loaded and deleted, then to
    // memory and deleted.
    rows.SetRowFlag(0, QStringLiteral("?D"));
    EXPECT_TRUE(rows.IsDbRow(0) && rows.IsDelRow(0));
    rows.SetRowFlag(0, QStringLiteral("M?"));
    EXPECT_TRUE(rows.IsMemRow(0) && rows.IsDelRow(0));
}

TEST_F(Grid, TheOnlyAddedRowDeletedLeavesNothingChanged)
{
    ASSERT_TRUE(rows.Init(QStringLiteral("SELECT NO, NAME, PRICE FROM Item WHERE NO = 'none'"), grid));
    EXPECT_EQ(rows.GetMaxGrdRow(), 0);
    EXPECT_EQ(rows.RowSlots(), 31);
    EXPECT_EQ(grid.approxCount, 0);
    // With no rows there is nothing to clash with, and the current row counts as a memory row.
    // Moving to another row and setting a cell must then leave the grid's row alone.
    EXPECT_TRUE(rows.Unique({0}));
    EXPECT_TRUE(rows.CurRowIsMem());
    rows.ActiveAnotherRow();
    rows.SetCurGrdRow(0, QStringLiteral("x"));
    EXPECT_TRUE(grid.rowsSet.empty());
    add({QStringLiteral("1"), QStringLiteral("one"), QString()});
    EXPECT_TRUE(rows.IsUpdate());
    rows.UnboundDeleteRow(qint16(0));
    // The added row never was in the database, so its deletion takes the pending change away with
    // it.
    EXPECT_FALSE(rows.IsUpdate());
    EXPECT_EQ(rows.GetMaxGrdDelRow(), 0);
}

TEST_F(Grid, TotalsRunOnOverTheListedColumns)
{
    ASSERT_TRUE(rows.Init(QStringLiteral("SELECT NO, NAME, PRICE FROM Item ORDER BY NO"), grid));
    // The current row (row 0) shows 20 in PRICE while it is typed into.
    grid.shown = {QStringLiteral("1"), QStringLiteral("pen"), QStringLiteral("20")};
    forms::Form form(QStringLiteral("frmTotals"));
    forms::TextBox t0(form, QStringLiteral("t0")), t1(form, QStringLiteral("t1")), t2(form, QStringLiteral("t2"));
    t2.setText(QStringLiteral("old"));
    // The sum carries on from column to column. PRICE gives 20 + 0 + 2.5 + 1 + 100 = 123.5, using
    // the typed 20 instead of the stored 10; NO then adds 15 for 138.5. The third box has no
    // column and is emptied.
    ASSERT_TRUE(rows.ComputeTotalToTextBox({2, 0}, &t0, &t1, &t2));
    EXPECT_EQ(t0.Text(), QStringLiteral("123.5"));
    EXPECT_EQ(t1.Text(), QStringLiteral("138.5"));
    EXPECT_EQ(t2.Text(), QString());
    // A column may be listed twice: the second PRICE adds another 123.5 to 138.5, giving 262.
    const auto totals = rows.ComputeTotal({2, 0, 2});
    ASSERT_TRUE(totals);
    ASSERT_EQ(totals->size(), 3u);
    EXPECT_EQ((*totals)[0].format(), QStringLiteral("123.50"));
    EXPECT_EQ((*totals)[1].format(), QStringLiteral("138.50"));
    EXPECT_EQ((*totals)[2].format(), QStringLiteral("262.00"));
    // A column the rows do not have, more columns than boxes.
    EXPECT_THROW(rows.ComputeTotal({3}), vb::Error);
    EXPECT_THROW(rows.ComputeTotalToTextBox({2, 2, 2, 2, 2}, &t0), vb::Error);
    EXPECT_EQ(t0.Text(), QStringLiteral("123.5"));
    // No usable current row: the boxes stay.
    grid.firstRow = vb::Null;
    EXPECT_FALSE(rows.ComputeTotal({2}));
    EXPECT_FALSE(rows.ComputeTotalToTextBox({2}, &t0));
    EXPECT_EQ(t0.Text(), QStringLiteral("123.5"));

    grid.firstRow = qint16(0);
    grid.row = 2;
    rows.SetCurGrdRow(1, QStringLiteral("pads"));
    EXPECT_EQ(rows.GetGrdRow(2, 1), vb::Variant(QStringLiteral("pads")));
    rows.ActiveAnotherRow();
    // The grid is sent to row 0 and back to row 2, so it ends where it began.
    EXPECT_EQ(grid.rowsSet, (std::vector<int>{0, 2}));

    rows.Clear();
    EXPECT_EQ(rows.GetMaxGrdRow(), 0);
    // Over the whole test redraw is held once and released once; a missing release would leave the
    // 1 last.
    EXPECT_EQ(grid.heldSettings, (std::vector<int>{1, 0}));
}

TEST_F(Grid, AQueryThatFailsIsShown)
{
    // A failing query does not throw out of Init: it returns false after a single message.
    EXPECT_FALSE(rows.Init(QStringLiteral("SELECT X FROM Nowhere"), grid));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("Proc: Init")));
}

// Runs without the fixture because Init is never called: with no grid attached, ComputeTotal must
// return no value.
TEST(GridTotals, NoneBeforeTheGridIsKnown)
{
    clsGrid rows;
    EXPECT_FALSE(rows.ComputeTotal({0}));
}
