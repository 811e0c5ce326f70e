// The line entry: lines typed into five boxes and moved into the grid by
// three buttons; a click on the grid picks a row, and a pending edit of the
// picked row is settled by a question.

#include "LineEntryTestForm.h"

#include "platform/forms/Constants.h"

#include <QAbstractItemModel>
#include <QTableView>

#include <functional>

using forms::FlexGrid;
using linestest::boxes;
using linestest::buttons;
using linestest::line;
using linestest::LinesFixture;
using linestest::rowText;
using linestest::rowTexts;

namespace {

// Drives the line entry through typed keys, clicks and button presses on a test form, then
// compares short texts of the whole state. The boxes read as name, description, quantity, unit and
// unit price; the buttons as edit, add and delete, with a minus for one that is off or hidden; a
// grid row as number, name, description, quantity, unit, unit price and amount. Three things move
// separately through the tests: the picked row, the grid's current row and the mark of a pending
// edit. An answer to a question has to be queued before the step that asks it.
struct DocumentLineEntry : LinesFixture {
    // Stored numbers 1, 5 and 9 (renumbered only by a line change), and a
    // fourth row without a name.
    frmLinesTest& openWithLines()
    {
        frmLinesTest& f = open();
        f.lines.clearGrid();
        // The gaps in the stored numbers show whether a row was rewritten: chair keeps its 5 while
        // untouched and turns into 2, its position, once it is written or the grid is renumbered.
        f.lines.fill({line("1", "desk", "1", "pcs", "3000", "3000"), line("5", "chair", "2", "pcs", "1500", "3000"),
                      line("9", "lamp", "1", "pcs", "250", "250"), line("10", "", "", "", "", "")});
        f.lines.applyNameWidth();
        return f;
    }

    static const QString kChair;
    static const QString kLamp;
};

// The texts of rows 2 and 3 as filled, for checks that a row was left alone. The leading 5 and 9
// are part of that check, since a rewritten row would begin with 2 or 3.
const QString DocumentLineEntry::kChair = QStringLiteral("5|chair||2.00|pcs|1,500.00|3,000.00");
const QString DocumentLineEntry::kLamp = QStringLiteral("9|lamp||1.00|pcs|250.00|250.00");

}  // namespace

TEST_F(DocumentLineEntry, StartsWithNoRowPickedAndTheBoxesSetUp)
{
    frmLinesTest& f = open();
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    // Quantity and unit price start with figures in them, so at this point only the empty name and
    // unit keep the add button off.
    EXPECT_EQ(boxes(f), QStringLiteral("||0||0.00"));
    EXPECT_FALSE(f.entry.editShown());
    EXPECT_FALSE(f.entry.isItemEditPending());
    EXPECT_EQ(f.txtFieldListName.MaxLength(), 100);
    EXPECT_EQ(f.txtFieldListName.Alignment(), forms::vbLeftJustify);
    EXPECT_TRUE(f.txtFieldDescription.MultiLine());
    EXPECT_EQ(f.txtFieldDescription.ScrollBars(), 2);
    EXPECT_EQ(f.txtFieldDescription.MaxLength(), 1000);
    EXPECT_EQ(f.txtFieldUOM.MaxLength(), 20);
    // Streaming the box's name tells which of the three failed, as the loop shares one line
    // number.
    for (forms::TextBox* box : {&f.txtFieldAmount, &f.txtFieldUOM, &f.txtFieldUnit})
        EXPECT_EQ(box->Alignment(), forms::vbCenter) << box->Name().toStdString();
    // The line table stores each figure as at most 20 characters.
    EXPECT_EQ(f.txtFieldAmount.MaxLength(), 20);
    EXPECT_EQ(f.txtFieldUnit.MaxLength(), 20);
}

// Works through the table by filling the five boxes and reading the add button after each fill.
// The rule is about empty or not empty only: the description has no say, and the last case enables
// the button with texts that are no numbers. Those are refused later, when the button is pressed.
TEST_F(DocumentLineEntry, AddIsEnabledExactlyWhileNameQuantityUnitAndPriceAreFilled)
{
    struct Case {
        const char* name;
        const char* description;
        const char* quantity;
        const char* uom;
        const char* price;
        bool enabled;
    } cases[] = {
        {"desk", "", "1", "pcs", "10", true},  {"desk", "oak", "1", "pcs", "10", true},
        {"", "oak", "1", "pcs", "10", false},  {"desk", "oak", "", "pcs", "10", false},
        {"desk", "oak", "1", "", "10", false}, {"desk", "oak", "1", "pcs", "", false},
        {"", "oak", "", "", "", false},        {" ", "", ".", "-", "x", true},  // no other check
    };
    frmLinesTest& f = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(c.name, c.description, c.quantity, c.uom, c.price)
                         .toStdString());
        fillBoxes(f, c.name, c.quantity, c.uom, c.price, c.description);
        EXPECT_EQ(f.Command1.Enabled(), c.enabled);
    }
    // Changes made by the window count too: the clearing, the activation.
    f.entry.ClearItemEntry();
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    EXPECT_EQ(boxes(f), QStringLiteral("||||"));
    // Name and unit are filled, quantity and price are not, so the button is off. The activation
    // then puts 0 and 0.00 into the two empty boxes, and the button must follow that change
    // although nobody typed.
    fillBoxes(f, "desk", "", "pcs", "");
    EXPECT_FALSE(f.Command1.Enabled());
    f.entry.activate();
    EXPECT_EQ(boxes(f), QStringLiteral("desk||0|pcs|0.00"));
    EXPECT_TRUE(f.Command1.Enabled());
}

// Types each text key by key and compares what stays. The filter judges a key without looking at
// the text so far, which is why 1.2. and 1-2 get through; whether the whole is a number is checked
// only when the line is written. The quantity takes digits and the point, the unit price the minus
// as well, and the comma is dropped in both, so 1,500 becomes 1500.
TEST_F(DocumentLineEntry, QuantityAndUnitPriceKeepOnlyNumberKeys)
{
    frmLinesTest& f = open();
    struct Case {
        forms::TextBox* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {&f.txtFieldAmount, "12.5", "12.5"},    {&f.txtFieldAmount, "-3", "3"},
        {&f.txtFieldAmount, "1a2 b,0", "120"},  {&f.txtFieldAmount, "1.2.", "1.2."},  // each key alone
        {&f.txtFieldUnit, "-250", "-250"},      {&f.txtFieldUnit, "1-2", "1-2"},
        {&f.txtFieldUnit, "1,500", "1500"},     {&f.txtFieldUnit, "+7e3", "73"},
        {&f.txtFieldListName, "A-1 x.", "A-1 x."}, {&f.txtFieldUOM, "box/2", "box/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->Name().toStdString() + " " + c.typed);
        // The text has to arrive as key presses, because text set by code goes past the filter: a
        // later test sets 1,500.00 and the comma stays.
        retype(*c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.kept));
    }
    // Backspace passes; Enter does not reach the quantity.
    retype(f.txtFieldAmount, QStringLiteral("12"));
    // From 12 the backspace leaves 1, and the Enter after it must add nothing.
    QTest::keyClick(forms::qtWidget(f.txtFieldAmount), Qt::Key_Backspace);
    QTest::keyClick(forms::qtWidget(f.txtFieldAmount), Qt::Key_Return);
    EXPECT_EQ(f.txtFieldAmount.Text(), QStringLiteral("1"));

    // Every key marks the picked row as edited, a dropped one too.
    f.lines.fill({line("1", "desk", "1", "pcs", "10", "10")});
    clickRow(f, 1);
    EXPECT_FALSE(f.entry.isItemEditPending());
    // The x is dropped, so the box still shows the 1.00 copied from the row, yet the edit counts
    // as pending. The mark hangs on the key press and not on a changed text.
    QTest::keyClicks(forms::qtWidget(f.txtFieldAmount), QStringLiteral("x"));
    EXPECT_EQ(f.txtFieldAmount.Text(), QStringLiteral("1.00"));
    EXPECT_TRUE(f.entry.isItemEditPending());
    // Texts set by code are no typing.
    clickRow(f, 1);
    f.txtFieldListName.setText(QStringLiteral("table"));
    // The click above has cleared the mark left by the dropped key, so a true here could only come
    // from setting the text.
    EXPECT_FALSE(f.entry.isItemEditPending());
}

TEST_F(DocumentLineEntry, FocusSelectsTheWholeTextAndLeavingTheUnitPriceFormatsIt)
{
    frmLinesTest& f = open();
    fillBoxes(f, "desk", "12", "pcs", "1500", "oak");
    // The unit price is left out of this loop and checked at the end, because leaving it rewrites
    // its text.
    for (forms::TextBox* box : {&f.txtFieldListName, &f.txtFieldDescription, &f.txtFieldAmount, &f.txtFieldUOM}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->SetFocus();
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), box->Text().size());
    }
    // The shown text is the one after the focus has left. 0.125 becomes 0.13, where rounding to
    // the even digit would give 0.12, and a text that is no number stays as it was typed.
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"1500", "1,500.00"}, {"-250", "-250.00"}, {"0.125", "0.13"},
                 {"1.2.3", "1.2.3"},   {"-", "-"},          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The box must hold the focus before the text is set, as the formatting runs when the
        // focus leaves it for the name.
        f.txtFieldUnit.SetFocus();
        f.txtFieldUnit.setText(QString::fromUtf8(c.typed));
        f.txtFieldListName.SetFocus();
        EXPECT_EQ(f.txtFieldUnit.Text(), QString::fromUtf8(c.shown));
    }
    f.txtFieldUnit.setText(QStringLiteral("1,500.00"));
    f.txtFieldUnit.SetFocus();
    // 1,500.00 has eight characters, so the selection covers the separator and the decimals too.
    EXPECT_EQ(f.txtFieldUnit.SelLength(), 8);
}

// Adds lines to an empty grid and follows the row count, the current row and the change counter.
// Figures are rounded to two decimals first and multiplied afterwards: 1.234 is stored as 1.23 and
// gives 12.30 at a price of 10, and 0.335 is stored as 0.34 and gives 340.00 for 1,000.
TEST_F(DocumentLineEntry, AddedLinesFillTheBlankRowThenFollowIt)
{
    frmLinesTest& f = open();
    FlexGrid& g = f.MSHFlexGrid1;
    struct Case {
        const char* quantity;
        const char* price;
        const char* row;  // as the grid shows it
    } cases[] = {
        {"2", "1500", "1|item||2.00|pcs|1,500.00|3,000.00"},
        {"1.234", "10", "2|item||1.23|pcs|10.00|12.30"},  // from the rounded cells, not 12.34
        {"1", "-250", "3|item||1.00|pcs|-250.00|-250.00"},
        {"1,000", "0.335", "4|item||1,000.00|pcs|0.34|340.00"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        f.txtFieldListName.SetFocus();  // away from the buttons, as typing would be
        addLine(f, "item", c.quantity, "pcs", c.price);
        ++n;
        // One row is the header. After the first line the count is 2, which shows that the line
        // went into the blank row and was not appended below it.
        EXPECT_EQ(g.Rows(), n + 1);
        EXPECT_EQ(rowText(g, n), QString::fromUtf8(c.row));
        EXPECT_EQ(g.Row(), n);
        EXPECT_EQ(f.linesChanged, n);
        EXPECT_EQ(boxes(f), QStringLiteral("||||"));
        EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
        EXPECT_EQ(f.ActiveControl(), &f.txtFieldListName);
    }
    // The written row's alignments; the description kept in its hidden column.
    addLine(f, "desk", "1", "pcs", "10", "oak\r\n120 x 60");
    // The line break inside the description must survive in the cell, since the column is the only
    // place in the grid that keeps it.
    EXPECT_EQ(g.TextMatrix(5, LineGrid::ColDescription), QStringLiteral("oak\r\n120 x 60"));
    const int aligned[] = {4, 1, 4, 4, 4, 4, 4};
    for (int c = 0; c < 7; ++c) {
        // The alignment is read from the current cell, so row and column have to be set before
        // each reading.
        g.setRow(5);
        g.setCol(c);
        EXPECT_EQ(g.CellAlignment(), aligned[c]) << "column " << c;
    }
    // Six lines keep the wide name column, the seventh narrows it.
    EXPECT_EQ(g.ColWidth(LineGrid::ColName), 3670);
    addLine(f, "desk", "1", "pcs", "10");
    // Seven rows are the header and six lines, the last count with the wide column. The next line
    // brings eight rows, and the width drops from 3670 to 3430.
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.ColWidth(LineGrid::ColName), 3670);
    addLine(f, "desk", "1", "pcs", "10");
    EXPECT_EQ(g.ColWidth(LineGrid::ColName), 3430);
    EXPECT_TRUE(msgs.shown().empty());
}

// The fourth row has a number but no name, and the name alone decides that it is free. The line
// goes there instead of into a fifth row, and the stored numbers 1, 5 and 9 become 1, 2 and 3
// because adding renumbers the grid.
TEST_F(DocumentLineEntry, TheLastRowTakesTheLineWhenItHasNoName)
{
    frmLinesTest& f = openWithLines();
    addLine(f, "fan", "1", "pcs", "900");
    EXPECT_EQ(rowTexts(f.MSHFlexGrid1),
              (QStringList{"1|desk||1.00|pcs|3,000.00|3,000.00", "2|chair||2.00|pcs|1,500.00|3,000.00",
                           "3|lamp||1.00|pcs|250.00|250.00", "4|fan||1.00|pcs|900.00|900.00"}));
}

// Shows that the picked row and the current row can part. A click on a nameless row moves only the
// current row, and the delete button works on that one, while the boxes and the edit button stay
// with the earlier pick.
TEST_F(DocumentLineEntry, PickingCopiesANamedRowIntoTheBoxes)
{
    frmLinesTest& f = openWithLines();
    FlexGrid& g = f.MSHFlexGrid1;
    clickRow(f, 2);
    EXPECT_EQ(boxes(f), QStringLiteral("chair||2.00|pcs|1,500.00"));
    EXPECT_EQ(buttons(f), QStringLiteral("edit + +"));
    EXPECT_EQ(f.entry.itemEditRow(), 2);

    // A row without a name picks nothing, but becomes current.
    clickRow(f, 4);
    EXPECT_EQ(boxes(f), QStringLiteral("chair||2.00|pcs|1,500.00"));
    EXPECT_EQ(buttons(f), QStringLiteral("edit + +"));
    EXPECT_EQ(f.entry.itemEditRow(), 2);
    EXPECT_EQ(g.Row(), 4);
    // ... so Delete removes that empty row, not the picked one.
    press(f.Command2);
    // Header and three lines are left. Chair now carries 2 instead of 5, as a deletion renumbers
    // the rows that stay.
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(rowText(g, 2), QStringLiteral("2|chair||2.00|pcs|1,500.00|3,000.00"));

    // A picked complete row can be added again as a copy.
    clickRow(f, 3);
    press(f.Command1);
    // The blank row was deleted above, so the copy is appended as row 4 and not written into an
    // existing row.
    EXPECT_EQ(rowText(g, 4), QStringLiteral("4|lamp||1.00|pcs|250.00|250.00"));
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));

    // In a grid with no line nothing is picked.
    f.lines.clearGrid();
    // Row 1 still exists in a cleared grid, but it has no name, so the click must leave the
    // buttons off.
    clickRow(f, 1);
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(DocumentLineEntry, AMouseClickOnARowPicksIt)
{
    frmLinesTest& f = openWithLines();
    // The cast is unchecked and relies on the grid's widget being a table view. The click goes to
    // the viewport, because Qt's item views take mouse events there and give cell rectangles in
    // its coordinates.
    auto* view = static_cast<QTableView*>(forms::qtWidget(f.MSHFlexGrid1));
    // The model leaves the header out and counts from 0, so model row 2 is grid row 3.
    const QRect cell = view->visualRect(view->model()->index(2, LineGrid::ColUOM));  // row 3
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    EXPECT_EQ(f.entry.itemEditRow(), 3);
    EXPECT_EQ(boxes(f), QStringLiteral("lamp||1.00|pcs|250.00"));
}

// The edit button writes to the picked row, wherever the current row has gone in the meantime, and
// makes it current again. The amount is worked out anew, 3 times 1,500.00 being 4,500.00, and the
// number becomes the row's position.
TEST_F(DocumentLineEntry, WritingBackRewritesThePickedRowWithItsPosition)
{
    frmLinesTest& f = openWithLines();
    FlexGrid& g = f.MSHFlexGrid1;
    clickRow(f, 2);
    retype(f.txtFieldAmount, QStringLiteral("3"));
    g.setRow(1);  // the current row does not matter
    press(f.CmdEdit);
    EXPECT_EQ(rowText(g, 2), QStringLiteral("2|chair||3.00|pcs|1,500.00|4,500.00"));
    EXPECT_EQ(rowText(g, 1), QStringLiteral("1|desk||1.00|pcs|3,000.00|3,000.00"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(f.linesChanged, 1);
    EXPECT_EQ(boxes(f), QStringLiteral("||||"));
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    EXPECT_EQ(f.ActiveControl(), &f.txtFieldListName);
    EXPECT_TRUE(msgs.shown().empty());

    // An emptied name is written as it is: the row counts as empty from then on.
    clickRow(f, 3);
    f.txtFieldListName.setText(QString());
    press(f.CmdEdit);
    EXPECT_EQ(rowText(g, 3), QStringLiteral("3|||1.00|pcs|250.00|250.00"));
    // Only rows with a name are counted, so emptying the name takes lamp out of the count although
    // its figures are still in the grid.
    EXPECT_EQ(f.lines.CountItems(), 2);
    clickRow(f, 3);
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
}

// Runs one event from one starting state per case and checks the buttons, the picked row, the
// pending mark and the number of named lines. Write-back, add, delete and clearing switch the
// buttons off but leave the row number and the mark as they were, so neither of these two tells by
// itself that a pick is still on show.
TEST_F(DocumentLineEntry, TheStatesFollowTheirEvents)
{
    enum Start { NoPick, Picked, Pending };  // picked: row 2; pending: a key typed since
    using Event = std::function<void(frmLinesTest&)>;
    const Event clickNamed = [](frmLinesTest& f) { clickRow(f, 3); };
    const Event clickEmpty = [](frmLinesTest& f) { clickRow(f, 4); };
    // The key goes to the unit box, which has no number filter.
    const Event key = [](frmLinesTest& f) { QTest::keyClicks(forms::qtWidget(f.txtFieldUOM), QStringLiteral("s")); };
    const Event edit = [](frmLinesTest& f) { press(f.CmdEdit); };
    const Event add = [](frmLinesTest& f) {
        // Set by code and not typed, so that adding from a picked row leaves the pending mark
        // false. Quantity and price are not touched: they hold 0 and 0.00 without a pick, or the
        // picked row's figures, and that is enough to enable the button.
        f.txtFieldListName.setText(QStringLiteral("fan"));
        f.txtFieldUOM.setText(QStringLiteral("pcs"));
        press(f.Command1);
    };
    const Event remove = [](frmLinesTest& f) { press(f.Command2); };
    const Event clear = [](frmLinesTest& f) { f.entry.ClearItemEntry(); };
    const Event activate = [](frmLinesTest& f) { f.entry.activate(); };
    struct Case {
        const char* what;
        Start start;
        Event event;
        const char* buttons;
        int picked;
        bool pending;
        int lines;
    } cases[] = {
        {"no pick, click on a named row", NoPick, clickNamed, "edit + +", 3, false, 3},
        {"no pick, click on a row without a name", NoPick, clickEmpty, "- - -", 0, false, 3},
        {"picked, click on a named row", Picked, clickNamed, "edit + +", 3, false, 3},
        {"picked, click on a row without a name", Picked, clickEmpty, "edit + +", 2, false, 3},
        {"picked, a key", Picked, key, "edit + +", 2, true, 3},
        {"picked, write-back", Picked, edit, "- - -", 2, false, 3},
        {"pending, write-back", Pending, edit, "- - -", 2, true, 3},
        {"no pick, add", NoPick, add, "- - -", 0, false, 4},
        {"picked, add", Picked, add, "- - -", 2, false, 4},
        {"pending, add", Pending, add, "- - -", 2, true, 4},
        {"picked, delete", Picked, remove, "- - -", 2, false, 2},
        {"pending, delete", Pending, remove, "- - -", 2, true, 2},
        {"pending, the toolbar's clearing", Pending, clear, "- - -", 2, true, 3},
        {"picked, activation", Picked, activate, "edit + +", 2, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& f = openWithLines();
        if (c.start != NoPick)
            clickRow(f, 2);
        if (c.start == Pending)
            retype(f.txtFieldAmount, QStringLiteral("4"));
        c.event(f);
        EXPECT_EQ(buttons(f), QString::fromUtf8(c.buttons));
        EXPECT_EQ(f.entry.itemEditRow(), c.picked);
        EXPECT_EQ(f.entry.isItemEditPending(), c.pending);
        EXPECT_EQ(f.lines.CountItems(), c.lines);
        EXPECT_TRUE(msgs.shown().empty());
        // The next case opens a form of its own, so the registry is emptied first and no pick or
        // counter is carried over.
        forms::FormRegistry::instance().clear();
    }
}

// With a pending edit, Yes writes row 2 and keeps it picked and current, so the clicked row is not
// taken. No goes on with the click as if nothing had been typed. If the clicked row has no name
// there is nothing to copy, and the typed 5 stays in the box unformatted while row 4 becomes
// current.
TEST_F(DocumentLineEntry, AnEditedPickIsSettledByAQuestionWhenAnotherRowIsClicked)
{
    struct Case {
        const char* what;
        bool typed;
        vb::MsgBoxResult answer;
        int clicked;
        size_t questions;
        const char* row2;
        int picked;
        int current;
        const char* boxes;
        const char* buttons;
    } cases[] = {
        {"no key pressed", false, vb::vbYes, 3, 0, "5|chair||2.00|pcs|1,500.00|3,000.00", 3, 3,
         "lamp||1.00|pcs|250.00", "edit + +"},
        {"Yes: the edited row rewritten and still picked", true, vb::vbYes, 3, 1,
         "2|chair||5.00|pcs|1,500.00|7,500.00", 2, 2, "chair||5.00|pcs|1,500.00", "edit + +"},
        {"No: the clicked row picked", true, vb::vbNo, 3, 1, "5|chair||2.00|pcs|1,500.00|3,000.00", 3, 3,
         "lamp||1.00|pcs|250.00", "edit + +"},
        {"No on a row without a name: the typing stays", true, vb::vbNo, 4, 1,
         "5|chair||2.00|pcs|1,500.00|3,000.00", 2, 4, "chair||5|pcs|1,500.00", "edit + +"},
        {"Yes on a row without a name", true, vb::vbYes, 4, 1, "2|chair||5.00|pcs|1,500.00|7,500.00", 2, 2,
         "chair||5.00|pcs|1,500.00", "edit + +"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& f = openWithLines();
        FlexGrid& g = f.MSHFlexGrid1;
        // The message recorder belongs to the fixture and outlives the forms, so questions from
        // the case before would spoil the count.
        msgs.clear();
        clickRow(f, 2);
        if (c.typed) {
            retype(f.txtFieldAmount, QStringLiteral("5"));
            // The question is asked and answered inside the click, which is why the answer is
            // queued ahead of it.
            msgs.answer(c.answer);
        }
        clickRow(f, c.clicked);
        // A failed assertion leaves the test at once, so the last message is not read when none
        // was shown.
        ASSERT_EQ(msgs.shown().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการแก้ไขข้อมูลหรือไม่"));
            EXPECT_EQ(msgs.last().title, QStringLiteral("ผลการทำงาน"));
            EXPECT_EQ(msgs.last().style, vb::vbYesNo | vb::vbInformation | vb::vbDefaultButton1);
        }
        EXPECT_EQ(rowText(g, 2), QString::fromUtf8(c.row2));
        // Lamp keeps its 9 even when row 2 was rewritten as number 2. Writing back numbers just
        // the written row, unlike adding and deleting.
        EXPECT_EQ(rowText(g, 3), kLamp);
        EXPECT_EQ(f.entry.itemEditRow(), c.picked);
        EXPECT_EQ(g.Row(), c.current);
        EXPECT_EQ(boxes(f), QString::fromUtf8(c.boxes));
        EXPECT_EQ(buttons(f), QString::fromUtf8(c.buttons));
        EXPECT_FALSE(f.entry.isItemEditPending());
        // The condition as a whole picks 1 or 0. The first case carries a Yes that is never asked
        // for, so the question count must be part of it.
        EXPECT_EQ(f.linesChanged, c.answer == vb::vbYes && c.questions ? 1 : 0);
        // Until a key is pressed again no question comes.
        clickRow(f, 1);
        EXPECT_EQ(msgs.shown().size(), c.questions);
        forms::FormRegistry::instance().clear();
    }
}

// The confirmation asks the same question as a grid click but picks no other row. Either answer
// ends the pending state; Yes writes the row, and the boxes keep the typed text in both cases.
TEST_F(DocumentLineEntry, ConfirmingBeforeASaveWritesOnYesAndKeepsTheBoxes)
{
    frmLinesTest& f = openWithLines();
    FlexGrid& g = f.MSHFlexGrid1;
    clickRow(f, 2);
    f.entry.ConfirmItemEdit();  // nothing typed: no question
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_TRUE(f.entry.editShown());

    retype(f.txtFieldUnit, QStringLiteral("1600"));
    msgs.answer(vb::vbNo);
    f.entry.ConfirmItemEdit();
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(rowText(g, 2), kChair);
    EXPECT_EQ(boxes(f), QStringLiteral("chair||2.00|pcs|1600"));
    EXPECT_EQ(buttons(f), QStringLiteral("edit + +"));
    EXPECT_FALSE(f.entry.isItemEditPending());

    // The box already shows 1600, but the No has cleared the pending mark. The keys must be
    // pressed again or the next confirmation would not ask.
    retype(f.txtFieldUnit, QStringLiteral("1600"));
    // Moves the current row away, to show that the write goes to picked row 2: 2 times 1,600.00
    // gives 3,200.00.
    g.setRow(4);
    msgs.answer(vb::vbYes);
    f.entry.ConfirmItemEdit();
    EXPECT_EQ(msgs.shown().size(), 2u);
    EXPECT_EQ(rowText(g, 2), QStringLiteral("2|chair||2.00|pcs|1,600.00|3,200.00"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(boxes(f), QStringLiteral("chair||2.00|pcs|1600"));  // not emptied
    // The edit button is gone after the write, while add stays enabled because the boxes are still
    // filled.
    EXPECT_EQ(buttons(f), QStringLiteral("- + +"));
    EXPECT_FALSE(f.entry.isItemEditPending());
    EXPECT_EQ(f.linesChanged, 1);
}

TEST_F(DocumentLineEntry, AYesOverAnEmptiedNameLeavesDeleteEnabled)
{
    frmLinesTest& f = openWithLines();
    clickRow(f, 2);
    f.txtFieldListName.setText(QString());
    f.txtFieldListName.SetFocus();
    // Backspace in the empty box changes no text, but the key press marks the edit as pending,
    // which setting the empty name did not do.
    QTest::keyClick(forms::qtWidget(f.txtFieldListName), Qt::Key_Backspace);
    msgs.answer(vb::vbYes);
    clickRow(f, 3);
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(rowText(f.MSHFlexGrid1, 2), QStringLiteral("2|||2.00|pcs|1,500.00|3,000.00"));
    EXPECT_EQ(f.MSHFlexGrid1.Row(), 2);
    // After the Yes the row is to be picked again, but it has no name any more. So the edit button
    // goes, add is off for the empty name box, and delete stays on for current row 2.
    EXPECT_EQ(buttons(f), QStringLiteral("- - +"));
    EXPECT_EQ(f.lines.CountItems(), 2);
}

// Walks one form through deletions until no line is left, so each block starts from the rows the
// one before it left. The button removes the current row, renumbers the rest and asks nothing.
TEST_F(DocumentLineEntry, DeleteRemovesTheCurrentRowWithoutAsking)
{
    frmLinesTest& f = openWithLines();
    FlexGrid& g = f.MSHFlexGrid1;
    clickRow(f, 2);
    press(f.Command2);
    EXPECT_EQ(rowTexts(g), (QStringList{"1|desk||1.00|pcs|3,000.00|3,000.00", "2|lamp||1.00|pcs|250.00|250.00",
                                        "3||||||"}));
    EXPECT_EQ(f.linesChanged, 1);
    EXPECT_EQ(boxes(f), QStringLiteral("||||"));
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    EXPECT_TRUE(msgs.shown().empty());

    // The header row current: Delete only hides the edit button.
    clickRow(f, 1);
    // Row 0 is the header and cannot be deleted: the row count, the change counter and the boxes
    // stay as they were.
    g.setRow(0);
    press(f.Command2);
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(f.linesChanged, 1);
    EXPECT_EQ(boxes(f), QStringLiteral("desk||1.00|pcs|3,000.00"));
    EXPECT_EQ(buttons(f), QStringLiteral("- + +"));

    // Back from another window: the picked row stays current and Delete
    // removes it, not row 1.
    clickRow(f, 2);
    // An activation that moved the current row would make the next press remove desk instead of
    // lamp.
    f.Activate();
    EXPECT_EQ(f.entry.itemEditRow(), 2);
    EXPECT_EQ(buttons(f), QStringLiteral("edit + +"));
    press(f.Command2);
    EXPECT_EQ(rowTexts(g), (QStringList{"1|desk||1.00|pcs|3,000.00|3,000.00", "2||||||"}));

    // The only line left: its row is emptied, number included, and stays.
    clickRow(f, 1);
    // The click on row 1 is needed first: it enables the delete button, and the click on nameless
    // row 2 then only changes which row is current.
    clickRow(f, 2);
    press(f.Command2);  // the row without a name, current after the pick
    ASSERT_EQ(g.Rows(), 2);
    clickRow(f, 1);
    press(f.Command2);
    // The grid keeps the header and one row at least, so the last line is blanked in place.
    EXPECT_EQ(g.Rows(), 2);
    EXPECT_EQ(rowText(g, 1), QStringLiteral("||||||"));
    EXPECT_EQ(f.lines.CountItems(), 0);
    EXPECT_TRUE(msgs.shown().empty());
}

// Activates the window after a pick and then presses delete or edit, to see that both still reach
// the picked row. A quantity typed before the activation stays as typed, 4 and not 4.00, and gets
// its decimals only when the row is written.
TEST_F(DocumentLineEntry, ComingBackToTheWindowKeepsThePickedRowAndItsTexts)
{
    enum Then { Delete, Edit };
    struct Case {
        const char* what;
        int picked;         // 0: none
        const char* typed;  // typed into the quantity box after the pick
        Then then;
        const char* boxes;  // after the activation
        const char* rows;   // the named rows after the button
    } cases[] = {
        {"picked, delete", 2, nullptr, Delete, "chair||2.00|pcs|1,500.00", "desk lamp"},
        {"picked, edit", 2, nullptr, Edit, "chair||2.00|pcs|1,500.00", "desk chair:2.00x1,500.00 lamp"},
        {"typed over the pick, edit", 2, "4", Edit, "chair||4|pcs|1,500.00", "desk chair:4.00x1,500.00 lamp"},
        {"the last row picked, delete", 3, nullptr, Delete, "lamp||1.00|pcs|250.00", "desk chair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& f = openWithLines();
        FlexGrid& g = f.MSHFlexGrid1;
        clickRow(f, c.picked);
        if (c.typed)
            retype(f.txtFieldAmount, QString::fromUtf8(c.typed));
        f.Activate();
        EXPECT_EQ(g.Row(), c.picked);
        EXPECT_EQ(boxes(f), QString::fromUtf8(c.boxes));
        EXPECT_EQ(buttons(f), QStringLiteral("edit + +"));
        press(c.then == Delete ? f.Command2 : f.CmdEdit);
        QStringList named;
        // Starts below the header and skips rows without a name, so the blank fourth row does not
        // appear. Only chair in the edit cases also shows its figures, as quantity x unit price.
        for (int r = 1; r < g.Rows(); ++r) {
            const DocumentLine l = f.lines.line(gridRowLine(r));
            if (l.name.isEmpty())
                continue;
            named << (l.name == QStringLiteral("chair") && c.then == Edit ? l.name + ":" + l.quantity + "x" + l.unitPrice
                                                                           : l.name);
        }
        EXPECT_EQ(named.join(QLatin1Char(' ')), QString::fromUtf8(c.rows));
        EXPECT_TRUE(msgs.shown().empty());
        forms::FormRegistry::instance().clear();
    }
    // No row picked: the boxes start a line and Delete waits for a click.
    frmLinesTest& f = openWithLines();
    f.Activate();
    EXPECT_EQ(boxes(f), QStringLiteral("||0||0.00"));
    // Row 1 is current but was not clicked, so delete has to stay off or it would remove a line
    // nobody chose.
    EXPECT_EQ(buttons(f), QStringLiteral("- - -"));
    EXPECT_EQ(f.MSHFlexGrid1.Row(), 1);
}

// The two widths are passed in here, which shows that they belong to the form and are not fixed in
// the grid.
TEST_F(DocumentLineEntry, DeletingTheSeventhLineWidensTheNameColumn)
{
    frmLinesTest& f = open(3800, 3560);
    FlexGrid& g = f.MSHFlexGrid1;
    for (int i = 0; i < 7; ++i)
        addLine(f, "item", "1", "pcs", "10");
    EXPECT_EQ(g.ColWidth(LineGrid::ColName), 3560);
    clickRow(f, 4);
    press(f.Command2);
    // Seven rows are six lines again, so the wide column returns, and the last row is renumbered
    // from 7 to 6.
    EXPECT_EQ(g.Rows(), 7);
    EXPECT_EQ(g.ColWidth(LineGrid::ColName), 3800);
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("6"));
}

TEST_F(DocumentLineEntry, AQuantityOrUnitPriceThatIsNoNumberIsRefused)
{
    // The order matters: the two ways that ask a question first come last, and the message count
    // below compares against ConfirmYes.
    enum Where { Add, WriteBack, ConfirmYes, GridClickYes };
    struct Case {
        const char* what;
        Where where;
        const char* quantity;
        const char* price;
        bool priceIsBad;
    } cases[] = {
        {"add, a lone point", Add, ".", "10", false},
        {"add, two points", Add, "1.2.3", "10", false},
        {"add, a lone minus", Add, "1", "-", true},
        {"add, a pasted text", Add, "1", "ten", true},
        {"write-back, an empty quantity", WriteBack, "", "10", false},
        {"write-back, an empty unit price", WriteBack, "2", "", true},
        {"write-back, two points", WriteBack, "2", "1.5.0", true},
        {"Yes, an empty quantity", ConfirmYes, "", "10", false},
        {"Yes, a lone point", ConfirmYes, "2", ".", true},
        {"Yes in a grid click", GridClickYes, "1..", "10", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& f = openWithLines();
        FlexGrid& g = f.MSHFlexGrid1;
        if (c.where != Add)
            clickRow(f, 2);
        // The focus starts in a box that is never the refused one, so finding it in quantity or
        // unit price later proves that the refusal moved it.
        f.txtFieldListName.SetFocus();
        fillBoxes(f, "chair", c.quantity, "pcs", c.price);
        if (c.where != Add)
            QTest::keyClicks(forms::qtWidget(f.txtFieldListName), QStringLiteral("s"));  // an edit pending
        // Taken after the extra key, as the state the refusal must leave behind. The buttons
        // differ from case to case, an empty quantity for instance turning add off, so they are
        // compared with this copy and not with a fixed text.
        const QString typed = boxes(f);
        const QString shownButtons = buttons(f);
        const QStringList rows = rowTexts(g);
        msgs.clear();
        switch (c.where) {
        case Add:
            press(f.Command1);
            break;
        case WriteBack:
            press(f.CmdEdit);
            break;
        case ConfirmYes:
            msgs.answer(vb::vbYes);
            f.entry.ConfirmItemEdit();
            break;
        case GridClickYes:
            msgs.answer(vb::vbYes);
            clickRow(f, 3);
            break;
        }
        ASSERT_FALSE(msgs.shown().empty());
        const vb::MsgBoxRequest& refusal = msgs.last();
        EXPECT_EQ(refusal.prompt, c.priceIsBad ? QStringLiteral("กรุณาใส่ราคาต่อหน่วยเป็นตัวเลข")
                                                : QStringLiteral("กรุณาใส่จำนวนเป็นตัวเลข"));
        EXPECT_EQ(refusal.title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(refusal.style, vb::vbOKOnly | vb::vbExclamation);
        // The last two ways show the question and then the refusal, the others the refusal alone.
        EXPECT_EQ(msgs.shown().size(), c.where >= ConfirmYes ? 2u : 1u);
        EXPECT_EQ(rowTexts(g), rows);
        EXPECT_EQ(boxes(f), typed);
        EXPECT_EQ(buttons(f), shownButtons);
        EXPECT_EQ(f.linesChanged, 0);
        EXPECT_EQ(f.ActiveControl(), c.priceIsBad ? &f.txtFieldUnit : &f.txtFieldAmount);
        if (c.where != Add) {
            // The edit stays pending on the picked row, which stays current.
            EXPECT_EQ(f.entry.itemEditRow(), 2);
            EXPECT_EQ(g.Row(), 2);
            EXPECT_TRUE(f.entry.isItemEditPending());
        }
        forms::FormRegistry::instance().clear();
    }
}

// The limits follow from the 20 characters a figure may take in the line table.
// 9,999,999,999,999.99 has exactly 20, and 10,000,000,000,000.00 has 21. Below zero the sign takes
// a place: -999,999,999,999.99 has 19, and -1,000,000,000,000.00 already 21. The check applies to
// the rounded figure, so 9999999999999.995 is refused.
TEST_F(DocumentLineEntry, AFigureTooLargeIsToldSoWithTheLargestTheBoxTakes)
{
    const QString priceAbove = QStringLiteral(
        "ราคาต่อหน่วย มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99) กรุณาแก้ไขก่อนเพิ่มรายการ");
    const QString priceBelow = QStringLiteral(
        "ราคาต่อหน่วย ติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า -999,999,999,999.99) กรุณาแก้ไขก่อนเพิ่มรายการ");
    const QString quantityAbove = QStringLiteral(
        "จำนวน มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99) กรุณาแก้ไขก่อนเพิ่มรายการ");
    struct Case {
        const char* what;
        const char* quantity;
        const char* price;
        QString refusal;  // empty: added as `row`
        const char* row;
    } cases[] = {
        {"a price that is no number", "1", "12a", QStringLiteral("กรุณาใส่ราคาต่อหน่วยเป็นตัวเลข"), nullptr},
        {"a quantity that is no number", "1.2.3", "10", QStringLiteral("กรุณาใส่จำนวนเป็นตัวเลข"), nullptr},
        {"a price beyond what an amount holds", "1", "99999999999999999", priceAbove, nullptr},
        {"a price one satang over the largest", "1", "10000000000000", priceAbove, nullptr},
        {"a price that rounds over the largest", "1", "9999999999999.995", priceAbove, nullptr},
        {"a negative price beyond what an amount holds", "1", "-99999999999999999", priceBelow, nullptr},
        {"a negative price one satang under the smallest", "1", "-1000000000000", priceBelow, nullptr},
        {"a quantity beyond what an amount holds", "99999999999999999", "1", quantityAbove, nullptr},
        {"a quantity one satang over the largest", "10000000000000", "1", quantityAbove, nullptr},
        {"the largest price", "1", "9999999999999.99", {},
         "1|item||1.00|pcs|9,999,999,999,999.99|9,999,999,999,999.99"},
        {"the smallest price", "1", "-999,999,999,999.99", {},
         "1|item||1.00|pcs|-999,999,999,999.99|-999,999,999,999.99"},
        {"the largest quantity", "9,999,999,999,999.99", "1", {},
         "1|item||9,999,999,999,999.99|pcs|1.00|9,999,999,999,999.99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLinesTest& f = open();
        f.txtFieldListName.SetFocus();
        msgs.clear();
        fillBoxes(f, "item", c.quantity, "pcs", c.price);
        press(f.Command1);
        if (c.refusal.isEmpty()) {
            // The message is streamed only when the check fails, and then there is at least one to
            // read.
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(rowText(f.MSHFlexGrid1, 1), QString::fromUtf8(c.row));
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.refusal);
            EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
            // The refusal names the box it is about, so the words for unit price in it decide
            // where the focus is expected.
            EXPECT_EQ(f.ActiveControl(), c.refusal.contains(QStringLiteral("ราคาต่อหน่วย")) ? &f.txtFieldUnit
                                                                                          : &f.txtFieldAmount);
            EXPECT_EQ(f.linesChanged, 0);
            EXPECT_EQ(boxes(f), QStringLiteral("item||%1|pcs|%2").arg(QLatin1String(c.quantity), QLatin1String(c.price)));
        }
        forms::FormRegistry::instance().clear();
    }
}

TEST_F(DocumentLineEntry, AnAmountBeyondTheRangeChangesNothing)
{
    frmLinesTest& f = openWithLines();
    const QStringList rows = rowTexts(f.MSHFlexGrid1);
    // Both figures are within the limits by themselves, but their product is
    // 9,999,999,800,000,001, which is too large. The amount has to be worked out before any cell
    // is written, or half a line would stay in the grid.
    fillBoxes(f, "ship", "99,999,999", "pcs", "99,999,999");
    press(f.Command1);
    ASSERT_EQ(msgs.shown().size(), 1u);  // the overflow, as handler errors show
    EXPECT_EQ(rowTexts(f.MSHFlexGrid1), rows);
    EXPECT_EQ(boxes(f), QStringLiteral("ship||99,999,999|pcs|99,999,999"));
    EXPECT_EQ(f.linesChanged, 0);
}

TEST_F(DocumentLineEntry, APickWhoseRowWentIsDroppedWithoutWriting)
{
    frmLinesTest& f = openWithLines();
    clickRow(f, 3);
    // Row 3 is still the picked one when the grid shrinks to a single line, so the remembered row
    // number points past the end.
    f.lines.clearGrid();  // an import replaces the lines
    f.lines.fill({line("1", "fan", "1", "pcs", "900", "900")});
    retype(f.txtFieldAmount, QStringLiteral("5"));
    msgs.answer(vb::vbYes);
    f.entry.ConfirmItemEdit();
    // The question still comes and is answered with Yes, but there is no row 3 to write to. The
    // pick is dropped, fan stays untouched, and the typed texts remain in the boxes.
    EXPECT_EQ(rowTexts(f.MSHFlexGrid1), (QStringList{"1|fan||1.00|pcs|900.00|900.00"}));
    EXPECT_FALSE(f.entry.editShown());
    EXPECT_EQ(boxes(f), QStringLiteral("lamp||5|pcs|250.00"));
    EXPECT_TRUE(msgs.shown().size() == 1u);
    EXPECT_EQ(f.linesChanged, 0);
}
