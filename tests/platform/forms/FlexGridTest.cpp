/*
 * Drives the FlexGrid control through a window laid out as a certificate list, with a tick column
 * and an amount box placed over column 6. The tests act by code or by Qt mouse and key events,
 * then compare what the control answers with what its Qt table view shows, and where order matters
 * with the event log the window keeps. The control counts the header as row 0 while the view's
 * model starts below it, so grid row 3 is model row 2. Sizes are in twips, 15 to a pixel. Showing
 * the window runs its activation, which sets up the header, so tests that need both call fill()
 * after Show().
 */
#include "FormsTestSupport.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FlexGridModel.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

using namespace forms;
using formstest::FormsFixture;

namespace {

// The grid stores these marks as texts of its tick column and compares them as such, but draws box
// characters for them: U+2610 for this one and U+2611 for the ticked one.
const QString kEmptyBox = QStringLiteral("q");
const QString kTicked = QString(QChar(vb::cp874::TickMark));

// A certificate grid with ticks in column 0 and an amount editor laid over
// column 6, written as the return windows write theirs.
class frmTickGrid : public Form {
public:
    frmTickGrid() : Form(QStringLiteral("frmTickGrid"))
    {
        Move(0, 0, 11000, 6000);
        Frame1.Move(120, 120, 10500, 4500);
        MSHFlexGrid1.Move(120, 300, 9855, 2895);
        MSHFlexGrid1.setCols(13);
        txtAmount.Move(3360, 4080, 1200, 315);
        txtAmount.setVisible(false);
        SelectAll.Move(120, 3300, 1500, 255);
        SelectAll.setCaption(QStringLiteral("เลือกทั้งหมด"));

        Activate = [this] { Form_Activate(); };
        // Space (32) and Enter (13) toggle the current row while the current cell is in one of the
        // first two columns.
        MSHFlexGrid1.KeyPress = [this](int& ascii) {
            if ((ascii == 32 || ascii == 13) && MSHFlexGrid1.Col() <= 1)
                toggle(MSHFlexGrid1.Row());
        };
        // Relies on the pressed cell being current already: the row comes from the mouse, but the
        // column from Col(). MouseRow() > 0 keeps a press on the header from toggling.
        MSHFlexGrid1.MouseDown = [this](int button, int, float, float) {
            events << QStringLiteral("MouseDown %1,%2").arg(MSHFlexGrid1.MouseRow()).arg(MSHFlexGrid1.Col());
            if (button == vbLeftButton && MSHFlexGrid1.MouseRow() > 0 && MSHFlexGrid1.Col() <= 1)
                toggle(MSHFlexGrid1.MouseRow());
        };
        // Row() and Col() still give the old cell here and already the new one in EnterCell, so
        // the log shows both ends of a move.
        MSHFlexGrid1.LeaveCell = [this] {
            events << QStringLiteral("LeaveCell %1,%2").arg(MSHFlexGrid1.Row()).arg(MSHFlexGrid1.Col());
        };
        MSHFlexGrid1.EnterCell = [this] {
            events << QStringLiteral("EnterCell %1,%2").arg(MSHFlexGrid1.Row()).arg(MSHFlexGrid1.Col());
        };
        MSHFlexGrid1.MouseUp = [this](int, int, float, float) { events << QStringLiteral("MouseUp"); };
        MSHFlexGrid1.Click = [this] {
            events << QStringLiteral("Click");
            openEditor();
        };
        // Writes to the current cell, so that cell must stay the one the box lies over while the
        // user types. Text that is no number leaves the cell as it was; 1234 is written as
        // 1,234.00.
        txtAmount.Change = [this] {
            if (vb::IsNumeric(txtAmount.Text()))
                MSHFlexGrid1.setText(vb::Format(vb::CDbl(txtAmount.Text()), QStringLiteral("#,##0.00")));
        };
        // Enter closes the box and moves the current cell to column 8. The amount needs no saving
        // here, as Change has already written it.
        txtAmount.KeyPress = [this](int& ascii) {
            if (ascii == 13) {
                txtAmount.setVisible(false);
                MSHFlexGrid1.setCol(8);
            }
        };
        SelectAll.Click = [this] {
            for (int r = 1; r < MSHFlexGrid1.Rows(); ++r)
                if (MSHFlexGrid1.TextMatrix(r, 0) == kEmptyBox)
                    MSHFlexGrid1.setTextMatrix(r, 0, kTicked);
        };
    }

    // Formats the header through the current cell, one column after the other, so it leaves the
    // current cell at row 0, column 12, where a test expects it.
    void Form_Activate()
    {
        static const char* captions[] = {"เลือก", "เลขที่ใบหักภาษี", "ผู้ถูกหักภาษี", "วันที่หัก", "ประเภท",
                                         "อัตราภาษี", "จำนวนที่จ่าย", "จำนวนที่หักไว้", "ID",
                                         "VATID", "CARDID", "ADDR", "TYPE"};
        // In twips, one for each of the 13 columns; the loop reads both arrays by column, so they
        // must keep the same length and order.
        static const int widths[] = {500, 1300, 2500, 1000, 1000, 900, 1200, 1200, 1200, 1200, 1200, 1200, 1200};
        for (int c = 0; c < 13; ++c) {
            MSHFlexGrid1.setRow(0);
            MSHFlexGrid1.setCol(c);
            MSHFlexGrid1.setColWidth(c, widths[c]);
            MSHFlexGrid1.setCellBackColor(vbButtonFace);
            MSHFlexGrid1.setCellAlignment(FlexGrid::flexAlignCenterCenter);
            MSHFlexGrid1.setText(QString::fromUtf8(captions[c]));
        }
        // The column -1 stands for the whole set of columns. The header cells keep the alignment
        // given to them in the loop, since a cell's own setting and its column's are held apart.
        MSHFlexGrid1.setColAlignment(-1, FlexGrid::flexAlignCenterTop);
    }

    // Adds one row for the header. The font, size and alignment go to the current cell, so row and
    // column are set first; setTextMatrix writes without moving it. Afterwards the current cell is
    // column 0 of the last certificate.
    void fill(int certificates)
    {
        MSHFlexGrid1.setRows(certificates + 1);
        for (int r = 1; r <= certificates; ++r) {
            MSHFlexGrid1.setRow(r);
            MSHFlexGrid1.setCol(0);
            MSHFlexGrid1.setCellFontName(QStringLiteral("Wingdings"));
            MSHFlexGrid1.setCellFontSize(14);
            MSHFlexGrid1.setCellAlignment(FlexGrid::flexAlignCenterCenter);
            MSHFlexGrid1.setText(kEmptyBox);
            MSHFlexGrid1.setTextMatrix(r, 1, QStringLiteral("1/%1").arg(r));
            MSHFlexGrid1.setTextMatrix(r, 2, QStringLiteral("นายทดสอบ ใจดี"));
            MSHFlexGrid1.setTextMatrix(r, 6, QStringLiteral("1,000.00"));
        }
        MSHFlexGrid1.setAllowUserResizing(FlexGrid::flexResizeBoth);
    }

    void toggle(int row)
    {
        // Any other text, such as the blank of a row not yet filled, is left alone.
        const QString mark = MSHFlexGrid1.TextMatrix(row, 0);
        if (mark == kEmptyBox)
            MSHFlexGrid1.setTextMatrix(row, 0, kTicked);
        else if (mark == kTicked)
            MSHFlexGrid1.setTextMatrix(row, 0, kEmptyBox);
    }

    void openEditor()
    {
        // Only amounts below the header are edited; a click elsewhere leaves the box as it is.
        if (MSHFlexGrid1.Col() != 6 || MSHFlexGrid1.Row() < 1)
            return;
        // CellLeft and CellTop count from the grid's corner. The box and the grid are both
        // children of Frame1, so adding the grid's own position gives the box's place in the
        // frame.
        txtAmount.Move(MSHFlexGrid1.Left() + MSHFlexGrid1.CellLeft(),
                       MSHFlexGrid1.Top() + MSHFlexGrid1.CellTop(), MSHFlexGrid1.CellWidth(),
                       txtAmount.Height());
        txtAmount.setText(MSHFlexGrid1.Text());
        txtAmount.setVisible(true);
        txtAmount.ZOrder(0);
        // Comes last, because a hidden widget cannot take the focus.
        txtAmount.SetFocus();
    }

    // Declared before the grid, the box and the label, which take it as their parent: members are
    // built in the order of declaration.
    Frame Frame1{*this, QStringLiteral("Frame1")};
    FlexGrid MSHFlexGrid1{Frame1, QStringLiteral("MSHFlexGrid1")};
    TextBox txtAmount{Frame1, QStringLiteral("txtAmount")};
    Label SelectAll{Frame1, QStringLiteral("SelectAll")};
    QStringList events;
};

QTableView* viewOf(FlexGrid& g)
{
    return static_cast<QTableView*>(qtWidget(g));
}

// Where a cell is drawn, in the grid widget's pixels.
QRect cellRect(FlexGrid& g, int row, int col)
{
    QTableView* v = viewOf(g);
    // The header is drawn by the view's own header widget and not as a model row, so its cells are
    // measured there.
    if (row == 0) {
        QHeaderView* h = v->horizontalHeader();
        return QRect(h->mapTo(v, QPoint(h->sectionViewportPosition(col), 0)),
                     QSize(h->sectionSize(col), h->height()));
    }
    // Model rows start below the fixed rows: with one of them, grid row 3 is model row 2.
    // visualRect answers in the viewport's pixels, and the viewport begins below the header, hence
    // the mapping to the view.
    const QRect r = v->visualRect(v->model()->index(row - g.FixedRows(), col));
    return QRect(v->viewport()->mapTo(v, r.topLeft()), r.size());
}

}  // namespace

TEST_F(FormsFixture, GridShapeTextsAndRowRemoval)
{
    auto& f = Default<frmTickGrid>();
    FlexGrid& g = f.MSHFlexGrid1;
    // The window is not shown here, so the activation has not run; two rows are what the grid has
    // from the start.
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(g.Cols(), 13);
    g.setTextMatrix(1, 12, QStringLiteral("1"));
    g.setRows(4);
    g.setTextMatrix(3, 0, QStringLiteral("last"));
    g.setTextMatrix(2, 1, QStringLiteral("middle"));
    EXPECT_EQ(g.TextMatrix(1, 12), QStringLiteral("1"));
    EXPECT_EQ(g.TextMatrix(3, 5), QString());
    // Takes out the row with "middle", and "last" moves up from row 3 to row 2.
    g.RemoveItem(2);
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("last"));
    // Clearing to the blank state the windows keep: header and one row.
    while (g.Rows() > 2)
        g.RemoveItem(g.Rows() - 1);
    // Only the header and one row are left, and the last row below the header cannot be removed.
    EXPECT_THROW(g.RemoveItem(1), vb::Error);
    // Rows are now 0 and 1 and columns 0 to 12, so this index and the next one are each just past
    // the end and must raise an error, not return an empty text.
    EXPECT_THROW(g.TextMatrix(2, 0), vb::Error);
    EXPECT_THROW(g.setTextMatrix(0, 13, QString()), vb::Error);
    g.setCols(7);
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    EXPECT_EQ(viewOf(g)->model()->columnCount(), 7);
    // Two grid rows less the header row.
    EXPECT_EQ(viewOf(g)->model()->rowCount(), 1);
}

TEST_F(FormsFixture, GridHeaderSetUpAtActivationAndHiddenColumns)
{
    auto& f = Default<frmTickGrid>();
    f.Show();
    FlexGrid& g = f.MSHFlexGrid1;
    EXPECT_EQ(g.TextMatrix(0, 2), QStringLiteral("ผู้ถูกหักภาษี"));
    EXPECT_EQ(g.Row(), 0);
    EXPECT_EQ(g.Col(), 12);
    g.setRow(0);
    g.setCol(4);
    EXPECT_EQ(g.CellBackColor(), vbButtonFace);
    // The cell's own alignment and its column's differ here: the -1 call of the activation changed
    // the column and left the header cell centred.
    EXPECT_EQ(g.CellAlignment(), FlexGrid::flexAlignCenterCenter);
    EXPECT_EQ(g.ColAlignment(4), FlexGrid::flexAlignCenterTop);
    EXPECT_EQ(g.ColWidth(2), 2500);
    // 2500 / 15 is 166.67, so 167 pixels.
    EXPECT_EQ(viewOf(g)->horizontalHeader()->sectionSize(2), 167);  // 2500 twips, rounded
    // Width 0 hides the column and reads back as 0; its caption must still be in the model.
    g.setColWidth(2, 0);
    EXPECT_TRUE(viewOf(g)->horizontalHeader()->isSectionHidden(2));
    EXPECT_EQ(g.ColWidth(2), 0);
    EXPECT_EQ(viewOf(g)->model()->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("ผู้ถูกหักภาษี"));
}

TEST_F(FormsFixture, GridCurrentCellEventsRunForCodeAndCollapseTheSelection)
{
    auto& f = Default<frmTickGrid>();
    FlexGrid& g = f.MSHFlexGrid1;
    g.setRows(5);
    g.setRow(1);
    g.setCol(0);
    // Drops the moves that led to the starting cell 1,0.
    f.events.clear();
    g.setRow(2);
    g.setCol(3);
    g.setCol(3);  // the same cell: nothing
    // Setting the row and then the column is two moves, so the log has two pairs and passes
    // through the cell 2,0 between them.
    EXPECT_EQ(f.events, (QStringList{"LeaveCell 1,0", "EnterCell 2,0", "LeaveCell 2,0", "EnterCell 2,3"}));
    g.setRowSel(4);
    g.setColSel(5);
    // The selection reached to row 4, column 5. Moving the current cell shrinks it to that cell,
    // in both directions though only the row was set.
    g.setRow(1);
    EXPECT_EQ(g.RowSel(), 1);
    EXPECT_EQ(g.ColSel(), 3);
    // "Row 1, column 9 the current cell and the whole selection".
    g.setRow(1);
    g.setCol(9);
    g.setRowSel(1);
    g.setColSel(9);
    EXPECT_EQ(g.Text(), QString());
}

TEST_F(FormsFixture, GridTicksToggleBySpaceEnterAndMouseAndDrawAsBoxes)
{
    auto& f = Default<frmTickGrid>();
    f.Show();
    formstest::activate(f);
    FlexGrid& g = f.MSHFlexGrid1;
    f.fill(3);
    EXPECT_EQ(g.TextMatrix(1, 0), kEmptyBox);
    // fill() left the current cell in the tick column of the last row, so this reads the font of a
    // tick cell.
    EXPECT_EQ(g.CellFontName(), QStringLiteral("Wingdings"));
    // The grid shows a box picture for the stored letter.
    const QAbstractItemModel* model = viewOf(g)->model();
    EXPECT_EQ(model->index(0, 0).data().toString(), QString(QChar(0x2610)));

    g.SetFocus();
    g.setRow(2);
    // The current cell is in column 1, yet the mark that changes is the one in column 0 of its
    // row.
    g.setCol(1);
    formstest::key(g, Qt::Key_Space);
    EXPECT_EQ(g.TextMatrix(2, 0), kTicked);
    EXPECT_EQ(model->index(1, 0).data().toString(), QString(QChar(0x2611)));
    formstest::key(g, Qt::Key_Return);
    EXPECT_EQ(g.TextMatrix(2, 0), kEmptyBox);
    g.setCol(2);
    formstest::key(g, Qt::Key_Space);
    EXPECT_EQ(g.TextMatrix(2, 0), kEmptyBox);  // column 2 toggles nothing
    // Arrow keys move the current row.
    formstest::key(g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 3);

    // A press on row 3, column 0: the cell becomes current first, then MouseDown.
    QApplication::processEvents();
    f.events.clear();
    QTest::mouseClick(viewOf(g)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      viewOf(g)->viewport()->mapFrom(viewOf(g), cellRect(g, 3, 0).center()));
    EXPECT_EQ(g.TextMatrix(3, 0), kTicked);
    // The cell was 3,2. Had MouseDown come before the move, Col() would still have been 2 and the
    // press would have ticked nothing.
    EXPECT_EQ(f.events, (QStringList{"LeaveCell 3,2", "EnterCell 3,0", "MouseDown 3,0", "MouseUp", "Click"}));

    // Row 3 is ticked already and must stay so: the label's handler changes empty boxes only and
    // does not toggle.
    formstest::click(f.SelectAll);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.TextMatrix(r, 0), kTicked) << r;
}

TEST_F(FormsFixture, GridEditorLaidOverTheCellWritesBackAndClosesOnEnter)
{
    auto& f = Default<frmTickGrid>();
    f.Show();
    formstest::activate(f);
    FlexGrid& g = f.MSHFlexGrid1;
    f.fill(4);
    // Lets pending layout finish, so that the cell's rectangle is where the click will land.
    QApplication::processEvents();
    QTest::mouseClick(viewOf(g)->viewport(), Qt::LeftButton, Qt::NoModifier,
                      viewOf(g)->viewport()->mapFrom(viewOf(g), cellRect(g, 2, 6).center()));
    ASSERT_TRUE(f.txtAmount.Visible());
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 6);
    EXPECT_EQ(f.txtAmount.Text(), QStringLiteral("1,000.00"));
    // The editor covers the cell exactly (in the frame's pixels).
    QWidget* editor = qtWidget(f.txtAmount);
    const QRect cell = cellRect(g, 2, 6);
    // The box's geometry counts from Frame1, so the cell's corner is mapped there before the two
    // are compared.
    const QPoint cellInFrame = qtWidget(g)->mapTo(qtWidget(f.Frame1), cell.topLeft());
    EXPECT_EQ(editor->geometry().topLeft(), cellInFrame);
    EXPECT_EQ(editor->width(), cell.width() + 1);  // the cell plus its grid line
    EXPECT_EQ(f.ActiveControl(), &f.txtAmount);

    // Selects the old 1,000.00 so that the typed digits replace it. Each key rewrites the cell,
    // ending with 1,234.00, while the box keeps the digits as typed.
    f.txtAmount.setSelStart(0);
    f.txtAmount.setSelLength(f.txtAmount.Text().size());
    formstest::type(f.txtAmount, QStringLiteral("1234"));
    EXPECT_EQ(g.TextMatrix(2, 6), QStringLiteral("1,234.00"));
    formstest::key(f.txtAmount, Qt::Key_Return);
    EXPECT_FALSE(f.txtAmount.Visible());
    EXPECT_EQ(g.Col(), 8);
}

TEST_F(FormsFixture, GridTabMovesBetweenCellsOrLeavesTheGridByItsTabBehavior)
{
    auto& f = Default<frmTickGrid>();
    f.Show();
    formstest::activate(f);
    FlexGrid& g = f.MSHFlexGrid1;
    f.fill(2);
    g.setRow(1);
    g.setCol(0);
    g.SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), qtWidget(g));
    // The default: Tab leaves the grid for the next control.
    f.txtAmount.setVisible(true);
    // The box is made visible for this step because Tab passes over hidden controls.
    formstest::key(g, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qtWidget(f.txtAmount));
    f.txtAmount.setVisible(false);

    g.setTabBehavior(FlexGrid::flexTabCells);
    // Names the columns where Tab stops, not their order: from 1,0 it goes to 1,6 and then to 2,0,
    // left to right and on to the next row.
    g.setTabColumns({6, 0});
    // Makes the grid take care of Tab in this box too; the end of the test relies on it.
    g.addCellEditor(f.txtAmount);
    g.SetFocus();
    struct Step {
        Qt::KeyboardModifiers modifiers;
        int row, col;
    };
    // Each step starts where the one before ended. At the last stop Tab stays, at the first one
    // Shift+Tab stays, and the focus remains in the grid throughout.
    const Step steps[] = {{Qt::NoModifier, 1, 6}, {Qt::NoModifier, 2, 0}, {Qt::NoModifier, 2, 6},
                          {Qt::NoModifier, 2, 6},  // the last cell: it stays
                          {Qt::ShiftModifier, 2, 0}, {Qt::ShiftModifier, 1, 6}, {Qt::ShiftModifier, 1, 0},
                          {Qt::ShiftModifier, 1, 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(QStringLiteral("to %1,%2").arg(step.row).arg(step.col).toStdString());
        formstest::key(g, Qt::Key_Tab, step.modifiers);
        EXPECT_EQ(g.Row(), step.row);
        EXPECT_EQ(g.Col(), step.col);
        EXPECT_EQ(QApplication::focusWidget(), qtWidget(g));
    }
    // Tab in the editor laid over a cell brings the focus back and moves on.
    g.setRow(1);
    g.setCol(6);
    f.openEditor();
    ASSERT_EQ(QApplication::focusWidget(), qtWidget(f.txtAmount));
    // The box lies over 1,6, and the next stop after that is 2,0; one Tab both returns the focus
    // and moves the cell.
    formstest::key(f.txtAmount, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), qtWidget(g));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 0);
}

TEST_F(FormsFixture, GridClickScrollsAPartlyShownCellIntoViewBeforeClick)
{
    auto& f = Default<frmTickGrid>();
    f.Show();
    formstest::activate(f);
    FlexGrid& g = f.MSHFlexGrid1;
    f.fill(2);
    QApplication::processEvents();
    QTableView* v = viewOf(g);
    // Column 8 starts inside the view and ends beyond its right edge.
    const QRect before = v->visualRect(v->model()->index(0, 8));
    // The two checks make sure the case is the one meant. Columns 0 to 7 take 9600 twips, about
    // 640 pixels, in a grid 657 wide, so the 80 pixels of column 8 are cut off at the right edge.
    ASSERT_LT(before.left(), v->viewport()->width());
    ASSERT_GT(before.right(), v->viewport()->width());
    QRect atClick;
    // Replaces the window's own Click, so no box opens, and measures the cell at the moment Click
    // runs; scrolling later would be too late for a box laid over it.
    g.Click = [&] { atClick = v->visualRect(v->model()->index(g.Row() - 1, g.Col())); };
    // Three pixels inside the column's left edge, as its middle may lie outside the view.
    QTest::mouseClick(v->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(before.left() + 3, before.center().y()));
    EXPECT_EQ(g.Col(), 8);
    EXPECT_TRUE(v->viewport()->rect().contains(atClick)) << "what Click lays over the cell lies over it";
}

TEST_F(FormsFixture, GridRowHeightsAndUserResizedWidths)
{
    auto& f = Default<frmTickGrid>();
    FlexGrid& g = f.MSHFlexGrid1;
    g.setRows(3);
    g.setRowHeightMin(315);
    EXPECT_EQ(g.RowHeight(1), 315);
    // 315 / 15 is 21 pixels; view row 0 is grid row 1.
    EXPECT_EQ(viewOf(g)->rowHeight(0), 21);
    g.setRow(1);
    g.setCol(0);
    EXPECT_EQ(g.CellHeight(), 315);
    g.setColWidth(0, 500);
    // The user drags a border: the width reads back in twips.
    viewOf(g)->horizontalHeader()->resizeSection(0, 60);
    // 60 pixels times 15 is 900 twips: the width follows the user's drag and not the 500 set by
    // code.
    EXPECT_EQ(g.ColWidth(0), 900);
}

TEST_F(FormsFixture, GridRowTextsWriteTextsAndColumnFormatsWithoutMovingTheCurrentCell)
{
    auto& f = Default<frmTickGrid>();
    FlexGrid& g = f.MSHFlexGrid1;
    g.setCols(3);
    g.setRows(4);
    // Row 3 had a bold cell and a coloured one before the write.
    g.setRow(3);
    g.setCol(0);
    g.setCellFontBold(true);
    g.setCol(1);
    g.setCellBackColor(vbRed);
    // Parks the current cell at 1,2, outside the rows to be written, so that a move made by
    // setRowTexts would show in Row(), Col() or the log.
    g.setRow(1);
    g.setCol(2);
    f.events.clear();
    std::vector<FlexGrid::ColumnCells> columns(3);
    // Each column gives an alignment, a font name and a font size. With no font name the cell's
    // font is left alone, and -1 leaves the alignment.
    columns[0] = {FlexGrid::flexAlignCenterCenter, QStringLiteral("Wingdings"), 14};
    columns[1] = {FlexGrid::flexAlignLeftCenter, QString(), 0};
    columns[2] = {-1, QString(), 0};  // keeps the cells' alignment
    // Writing starts at row 2, so the two lists fill rows 2 and 3. The first has two texts for
    // three columns, which leaves cell 2,2 empty.
    g.setRowTexts(2, {{kEmptyBox, QStringLiteral("เงินเดือน")}, {kTicked, QStringLiteral("ค่าจ้าง"), QStringLiteral("500.00")}},
                  columns);
    EXPECT_TRUE(f.events.isEmpty()) << f.events.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 2);
    struct Case {
        int row;
        int col;
        const char* text;
        int alignment;
        const char* font;
        bool bold;
        qint32 back;
    } cases[] = {
        {1, 0, "", FlexGrid::flexAlignGeneral, "", false, vbWindowBackground},  // above the rows written
        {2, 0, "q", FlexGrid::flexAlignCenterCenter, "Wingdings", false, vbWindowBackground},
        {2, 1, "เงินเดือน", FlexGrid::flexAlignLeftCenter, "", false, vbWindowBackground},
        {2, 2, "", FlexGrid::flexAlignGeneral, "", false, vbWindowBackground},  // a missing text is empty
        {3, 0, "\xEF\xA3\x87", FlexGrid::flexAlignCenterCenter, "Wingdings", true, vbWindowBackground},
        {3, 1, "ค่าจ้าง", FlexGrid::flexAlignLeftCenter, "", false, vbRed},
        {3, 2, "500.00", FlexGrid::flexAlignGeneral, "", false, vbWindowBackground},
    };
    // In row 3 the bold of column 0 and the red of column 1 are still there: by default a write
    // changes only what the column's formats name.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " col " << c.col);
        EXPECT_EQ(g.TextMatrix(c.row, c.col), QString::fromUtf8(c.text));
        g.setRow(c.row);
        g.setCol(c.col);
        EXPECT_EQ(g.CellAlignment(), c.alignment);
        if (*c.font) {
            EXPECT_EQ(g.CellFontName(), QString::fromUtf8(c.font));
            EXPECT_EQ(g.CellFontSize(), 14);
        } else {
            // A cell without a font of its own answers with the grid's.
            EXPECT_EQ(g.CellFontName(), g.FontName());
        }
        EXPECT_EQ(g.CellFontBold(), c.bold);
        EXPECT_EQ(g.CellBackColor(), c.back);
    }
    // An empty text keeps the font its cell had; rows the grid has not are refused.
    g.setRowTexts(3, {{QString(), QStringLiteral("x"), QStringLiteral("y")}}, columns);
    g.setRow(3);
    g.setCol(0);
    EXPECT_EQ(g.CellFontName(), QStringLiteral("Wingdings"));
    // Two rows from row 3 on would need a row 4, but the grid ends at row 3.
    EXPECT_THROW(g.setRowTexts(3, {{}, {}}, columns), vb::Error);
    // Fresh: the cells drop what they had (the symbol font, bold, the
    // colour) and take only their column's formats.
    g.setRow(3);
    g.setCol(2);
    // Gives column 2 an alignment and a text colour for the fresh write to drop; its column entry
    // is -1, so the alignment must go back to general.
    g.setCellAlignment(FlexGrid::flexAlignRightBottom);
    g.setCellForeColor(vbRed);
    g.setRowTexts(3, {{QString(), QStringLiteral("x")}}, columns, FlexGrid::OtherFormats::Fresh);
    for (int col = 0; col < 3; ++col) {
        SCOPED_TRACE(testing::Message() << "fresh col " << col);
        // A text the row leaves out empties its cell ("y" before).
        EXPECT_EQ(g.TextMatrix(3, col), col == 1 ? QStringLiteral("x") : QString());
        g.setCol(col);
        // Holds for column 0 as well, though its column names Wingdings: the column's font goes to
        // a cell only together with a text, and this one is empty.
        EXPECT_EQ(g.CellFontName(), g.FontName());
        EXPECT_FALSE(g.CellFontBold());
        EXPECT_EQ(g.CellBackColor(), vbWindowBackground);
        EXPECT_EQ(g.CellForeColor(), vbWindowText);
        // The alignment, unlike the font, is applied to an empty cell too, so column 0 is centred.
        EXPECT_EQ(g.CellAlignment(), col == 0 ? FlexGrid::flexAlignCenterCenter
                                              : col == 1 ? FlexGrid::flexAlignLeftCenter : FlexGrid::flexAlignGeneral);
    }
}
