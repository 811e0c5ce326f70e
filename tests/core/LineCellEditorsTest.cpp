// The in-cell editors of a line grid: a click on an editable cell of a line
// lays the column's editor over the cell, and what it takes goes into the
// line table, as a value of the column's type, and the grid at once, the
// owner told of the line. A list pick writes its entry's code (its text in
// a text column), and text typed into the list only as an entry's text,
// refused otherwise naming the column; an amount box writes the amount, shown "#,##0.00", or
// refuses what is no amount with a message naming the column; the calendar
// writes the date, shown in the column's date form; code's own list picks stay out of the grid while
// the flag is lowered, and the flag comes back whichever way the code ends.

#include "TypedKeys.h"
#include "WindowFixture.h"

#include "core/linegrid/LineCellEditors.h"
#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Date.h"
#include "platform/vb/Variant.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using forms::FlexGrid;

namespace {

// The enumerators index the columns, the cells of the rows assigned in SetUp and the keys of the
// Controls lists, so all three must change together. ColName is also the table's key column, where
// a row without a name counts as no line, and ColId has to stay last because a finished edit moves
// the current cell there. ColumnCount is a size, not a column.
enum { ColName, ColKind, ColAmount, ColDate, ColNote, ColCode, ColTax, ColId, ColumnCount };

// Declares one column for each editor kind under test. ColName, ColCode and ColId keep the default
// editor, which is how the tests get cells that open nothing when clicked.
std::vector<LineColumn> columns()
{
    std::vector<LineColumn> c(ColumnCount);
    const char* captions[] = {"ชื่อ", "ประเภท", "จำนวนเงิน", "วันที่", "หมายเหตุ", "รหัส", "ภาษี", "ID"};
    for (int k = 0; k < ColumnCount; ++k) {
        c[size_t(k)].caption = QString::fromUtf8(captions[k]);
        c[size_t(k)].width = 1200;
    }
    c[ColKind].editor = LineEditorKind::List;
    // Codes start at 1 and list indexes at 0, so an index written by mistake for a code shows up:
    // picking index 1 must store code 2.
    c[ColKind].entries = {{QStringLiteral("เงินเดือน"), 1}, {QStringLiteral("ค่าจ้าง"), 2}};
    c[ColKind].format = LineFormat::Code;
    c[ColAmount].editor = LineEditorKind::Amount;
    c[ColAmount].format = LineFormat::Amount;
    c[ColDate].editor = LineEditorKind::Calendar;
    c[ColDate].format = LineFormat::Date;
    c[ColNote].editor = LineEditorKind::Text;
    c[ColTax].editor = LineEditorKind::Amount;
    // With a refusal code the column reports that catalogue message instead of the one composed
    // from its caption, which ColAmount, having no code, still gets.
    c[ColTax].refusalCode = QStringLiteral("11053");
    return c;
}

// Members are built in order of declaration: the form before its controls, the table before the
// view, both before the editors that work on them. The editors sit behind a pointer so that a test
// can replace them with a set given other controls or hooks. Both `written` and `ended` hold
// (line, column) pairs, where a line counts from 0 and is one less than its grid row.
struct LineCellEditorsTest : windowtest::WindowFixture {
    forms::Form form{QStringLiteral("frmLines")};
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    forms::ComboBox kind{form, QStringLiteral("CboType")};
    forms::TextBox amount{form, QStringLiteral("TextSalary")};
    forms::TextBox tax{form, QStringLiteral("TextPase")};
    forms::TextBox note{form, QStringLiteral("TextNote")};
    LineTable table{columns(), ColName};
    LineGridView view{grid, table, {}};
    std::vector<std::pair<int, int>> written;
    std::vector<std::pair<int, int>> ended;
    vb::Variant nextDate;
    std::unique_ptr<LineCellEditors> editors;

    void SetUp() override
    {
        WindowFixture::SetUp();
        form.Move(0, 0, 12000, 6000);
        grid.Move(120, 720, 9375, 2775);
        view.setUp();
        view.layOut();
        table.assign({{QStringLiteral("นาย ก"), QStringLiteral("เงินเดือน"), QStringLiteral("100.00"),
                       QStringLiteral("01/01/67"), {}, QStringLiteral("1"), QStringLiteral("3.00"),
                       QStringLiteral("7")},
                      {QStringLiteral("นาง ข"), QStringLiteral("ค่าจ้าง"), QStringLiteral("200.00"), {}, {},
                       QStringLiteral("2"), {}, QStringLiteral("8")},
                      {{}, QStringLiteral("เงินเดือน"), QStringLiteral("5.00")}});
        view.showAll();
        LineCellEditors::Hooks hooks;
        hooks.lineWritten = [this](int l, int c) { written.emplace_back(l, c); };
        hooks.lineEditEnded = [this](int l, int c) { ended.emplace_back(l, c); };
        // The hook reads nextDate when it is called, so a test sets the date before the click; an
        // empty Variant stands for a calendar closed without a pick.
        hooks.pickDate = [this] { return nextDate; };
        // The first list maps columns to combo boxes, the second to text boxes. Amount and tax
        // have a box each, so one can be open while the other is asked for.
        LineCellEditors::Controls controls{{{ColKind, &kind}},
                                           {{ColAmount, &amount}, {ColTax, &tax}, {ColNote, &note}}};
        editors = std::make_unique<LineCellEditors>(table, view, controls, hooks);
        show(form);
    }
    void TearDown() override
    {
        // The editors go first, while the windows and controls they work on are still up; left to
        // the destructor they would outlast the base class's TearDown.
        editors.reset();
        WindowFixture::TearDown();
    }
    // A click on the cell of the grid's row, as the grid raises it.
    LineEditorKind click(int row, int column)
    {
        // Click carries no cell, so the row and column must be made current before it is raised.
        // The result is the editor left showing, None when the click opened nothing.
        grid.setRow(row);
        grid.setCol(column);
        grid.Click();
        return editors->shownEditor();
    }
};

}  // namespace

TEST_F(LineCellEditorsTest, AClickOpensTheColumnsEditorOverTheCellOfALine)
{
    struct Case {
        int row;
        int column;
        LineEditorKind shown;
    } cases[] = {
        {1, ColKind, LineEditorKind::List},
        {2, ColAmount, LineEditorKind::Amount},
        {1, ColNote, LineEditorKind::Text},
        {1, ColName, LineEditorKind::None},
        {1, ColId, LineEditorKind::None},
        {3, ColKind, LineEditorKind::None},  // no name: no line
        {3, ColAmount, LineEditorKind::None},
        {0, ColAmount, LineEditorKind::None},  // the header
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
        // Each case starts with the tax editor showing, so the cases that open nothing also prove
        // that a click closes what was open.
        click(1, ColTax);  // an editor open before the click
        ASSERT_TRUE(tax.Visible());
        EXPECT_EQ(click(c.row, c.column), c.shown);
        EXPECT_FALSE(tax.Visible()) << "opening hides any other editor";
        EXPECT_EQ(kind.Visible(), c.shown == LineEditorKind::List);
        if (c.shown == LineEditorKind::None)
            continue;
        // Two columns share the look of a text box but not the control, so the column decides
        // which one is measured.
        forms::Control& editor = c.shown == LineEditorKind::List ? static_cast<forms::Control&>(kind)
                                 : c.column == ColNote          ? static_cast<forms::Control&>(note)
                                                                : static_cast<forms::Control&>(amount);
        // The cell's position is relative to the grid and the editor's to the form, hence the
        // grid's own offset (120, 720) is added.
        EXPECT_EQ(editor.Left(), grid.Left() + grid.CellLeft());
        EXPECT_EQ(editor.Top(), grid.Top() + grid.CellTop());
        EXPECT_EQ(editor.Width(), grid.CellWidth());
    }
    EXPECT_TRUE(written.empty()) << "opening writes nothing";
    EXPECT_GE(grid.RowHeightMin(), kind.Height()) << "a list covers a cell";
}

TEST_F(LineCellEditorsTest, AListPickWritesTheEntrysCode)
{
    ASSERT_EQ(kind.ListCount(), 2);
    EXPECT_EQ(kind.ItemData(1), 2);
    // The row was assigned as text; a Code column looks the text up among its entries, so the
    // first entry's text is held as code 1.
    EXPECT_EQ(table.value(0, ColKind), LineValue(LineCode{1})) << "a stored entry's text reads as its code";
    click(1, ColKind);
    // Setting the index from code raises the same click as a user's pick, and that click does the
    // writing: index 1 gives code 2, shown as the second entry's text.
    kind.setListIndex(1);
    EXPECT_EQ(table.value(0, ColKind), LineValue(LineCode{2}));
    EXPECT_EQ(table.code(0, ColKind), 2);
    EXPECT_EQ(grid.TextMatrix(1, ColKind), QStringLiteral("ค่าจ้าง"));
    EXPECT_FALSE(kind.Visible());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), ColKind) << "the current cell stays on the cell picked";
    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{0, ColKind}}));

    // Typed into the list's edit field, a text writes nothing yet.
    click(2, ColKind);
    kind.setText(QStringLiteral("ประเภทใหม่"));
    EXPECT_EQ(table.value(1, ColKind), LineValue(LineCode{2}));
    // Still the one write from the pick above.
    EXPECT_EQ(written.size(), 1u);
}

// A list takes only its entries: what is typed into its field is taken, when
// the editors end, as a pick of the entry it names, and is refused
// otherwise with a message naming the column, the cell keeping its entry;
// Escape gives the typing up without a word.
TEST_F(LineCellEditorsTest, AListTakesOnlyItsEntriesTyped)
{
    QLineEdit* edit = static_cast<QComboBox*>(forms::qtWidget(kind))->lineEdit();
    ASSERT_TRUE(edit);
    const auto typeIn = [&](const QString& keys) {
        ASSERT_EQ(click(1, ColKind), LineEditorKind::List);
        kind.SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(kind.HasFocus());
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typedkeys::typeText(edit, keys);
        ASSERT_EQ(kind.Text(), keys);
    };
    // A fatal assertion inside the lambda only leaves the lambda; this wrapper makes it end the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(typeIn(QStringLiteral("ประเภทใหม่")));
    // False means the typing was refused. The editor is hidden all the same, and the table, the
    // grid and the list of writes stay as they were.
    EXPECT_FALSE(editors->endEdit());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("ประเภท: \"ประเภทใหม่\" ไม่มีในรายการ กรุณาเลือกประเภทจากรายการ"));
    EXPECT_EQ(table.value(0, ColKind), LineValue(LineCode{1}));
    EXPECT_EQ(grid.TextMatrix(1, ColKind), QStringLiteral("เงินเดือน"));
    EXPECT_FALSE(kind.Visible());
    EXPECT_TRUE(written.empty());

    // The typed text equals the second entry's, so ending the edit acts as a pick of it: code 2 is
    // stored, the owner is told once and no further message comes.
    ASSERT_NO_FATAL_FAILURE(typeIn(QStringLiteral("ค่าจ้าง")));
    EXPECT_TRUE(editors->endEdit());
    EXPECT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(table.value(0, ColKind), LineValue(LineCode{2}));
    EXPECT_EQ(grid.TextMatrix(1, ColKind), QStringLiteral("ค่าจ้าง"));
    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{0, ColKind}}));

    ASSERT_NO_FATAL_FAILURE(typeIn(QStringLiteral("อื่น")));
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(kind.Visible());
    // Nothing is pending after Escape, so ending succeeds and the code 2 stored before stays.
    EXPECT_TRUE(editors->endEdit());
    EXPECT_EQ(msgs.shown().size(), 1u) << "Escape gives the typing up without a word";
    EXPECT_EQ(table.value(0, ColKind), LineValue(LineCode{2}));
}

TEST_F(LineCellEditorsTest, AListPickIntoATextColumnWritesTheEntrysText)
{
    table.column(ColKind).format = LineFormat::Text;
    // Set again after the format changed, because the value assigned in SetUp was already turned
    // into a code.
    table.setValue(0, ColKind, QStringLiteral("เงินเดือน"));
    click(1, ColKind);
    kind.setListIndex(1);
    EXPECT_EQ(table.value(0, ColKind), LineValue(QStringLiteral("ค่าจ้าง")));
    EXPECT_EQ(grid.TextMatrix(1, ColKind), QStringLiteral("ค่าจ้าง"));
    EXPECT_EQ(table.code(0, ColKind), 2) << "its entry's code read from the text";
}

TEST_F(LineCellEditorsTest, APickOnlyListShowsTheCellsEntryWithoutWritingIt)
{
    forms::ComboBox pickOnly{form, QStringLiteral("CboCase")};
    pickOnly.setStyle(forms::vbComboDropdownList);
    LineCellEditors::Hooks hooks;
    hooks.lineWritten = [this](int l, int c) { written.emplace_back(l, c); };
    editors = std::make_unique<LineCellEditors>(table, view, LineCellEditors::Controls{{{ColKind, &pickOnly}}, {}},
                                                hooks);
    EXPECT_EQ(click(2, ColKind), LineEditorKind::List);
    EXPECT_EQ(pickOnly.ListIndex(), 1);
    EXPECT_TRUE(written.empty());
    pickOnly.setListIndex(0);
    EXPECT_EQ(table.value(1, ColKind), LineValue(LineCode{1}));
    EXPECT_EQ(grid.TextMatrix(2, ColKind), QStringLiteral("เงินเดือน"));
}

TEST_F(LineCellEditorsTest, CodesOwnPicksDoNotReachTheGridWhileTheFlagIsLowered)
{
    click(1, ColKind);
    {
        // The guard lowers the flag for as long as it lives, so the inner braces decide when picks
        // count again.
        const auto guard = editors->lowerPicks();
        EXPECT_FALSE(editors->comboClickEnabled);
        kind.setListIndex(1);
    }
    EXPECT_TRUE(editors->comboClickEnabled);
    EXPECT_EQ(table.shownText(0, ColKind), QStringLiteral("เงินเดือน"));
    EXPECT_TRUE(written.empty());

    // Raised again when the code that lowered it fails.
    EXPECT_THROW(
        {
            const auto guard = editors->lowerPicks();
            throw std::runtime_error("a fill that failed");
        },
        std::runtime_error);
    EXPECT_TRUE(editors->comboClickEnabled);
    // The list was already put on index 1 while the flag was lowered; setting the same index again
    // must still count as a pick.
    kind.setListIndex(1);
    EXPECT_EQ(table.shownText(0, ColKind), QStringLiteral("ค่าจ้าง"));
}

// The cases run in order on one open box, and a refused text leaves the cell with the last amount
// accepted: "12a" and the empty text keep 1,234.50 from the first case, "1e3" keeps 1,000.25 from
// the case before it.
TEST_F(LineCellEditorsTest, AnAmountBoxWritesAmountsAndRefusesTheRest)
{
    struct Case {
        const char* typed;
        const char* cell;  // what the cell then holds
        bool refused;
    } cases[] = {
        {"1234.5", "1,234.50", false},
        {"12a", "1,234.50", true},
        {"", "1,234.50", true},
        {"-5", "-5.00", false},
        {"1,000.25", "1,000.25", false},
        {"1e3", "1,000.25", true},
    };
    EXPECT_EQ(click(2, ColAmount), LineEditorKind::Amount);
    EXPECT_EQ(amount.Text(), QStringLiteral("200.00"));
    EXPECT_TRUE(msgs.shown().empty()) << "opening refuses nothing";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared for each case, so the count below is this case's messages alone.
        msgs.clear();
        // Every change of the text is taken or refused at once, without waiting for Enter or for
        // the focus to leave.
        amount.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(table.shownText(1, ColAmount), QString::fromUtf8(c.cell));
        EXPECT_EQ(table.amount(1, ColAmount), Money::parse(QString::fromUtf8(c.cell)));
        EXPECT_EQ(grid.TextMatrix(2, ColAmount), QString::fromUtf8(c.cell));
        ASSERT_EQ(msgs.shown().size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("จำนวนเงิน"))) << "names the column";
        }
        EXPECT_EQ(amount.Text(), QString::fromUtf8(c.typed)) << "the box keeps what was typed";
    }
}

TEST_F(LineCellEditorsTest, AColumnWithACatalogueRefusalShowsItsMessage)
{
    click(1, ColTax);
    QString code;
    // Has to be set up before the refusal, since `code` is filled in when the message is shown.
    expectMessage(code);
    tax.setText(QStringLiteral("สาม"));
    EXPECT_EQ(code, QStringLiteral("11053"));
    EXPECT_EQ(table.shownText(0, ColTax), QStringLiteral("3.00"));
}

TEST_F(LineCellEditorsTest, EnterEndsAnAmountEditOnTheLastColumn)
{
    click(1, ColAmount);
    amount.setText(QStringLiteral("50"));
    int enter = 13;
    amount.KeyPress(enter);
    // The handler gets the key by reference and sets it to 0 to swallow it.
    EXPECT_EQ(enter, 0);
    EXPECT_FALSE(amount.Visible());
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_EQ(grid.Col(), ColId);
    amount.LostFocus();  // hidden with the focus, it lost it already: no second end
    EXPECT_EQ(ended, (std::vector<std::pair<int, int>>{{0, ColAmount}})) << "the totals follow";
    EXPECT_EQ(table.value(0, ColAmount), LineValue(Money::fromWhole(50)));

    // A click elsewhere ends the edit the same way.
    click(2, ColTax);
    click(1, ColName);
    tax.LostFocus();
    EXPECT_EQ(ended.back(), std::make_pair(1, int(ColTax)));
}

TEST_F(LineCellEditorsTest, TheCalendarWritesThePickedDateInTheColumnsForm)
{
    // The order matters: the second case picks nothing and must find the first case's date still
    // in the cell. The short form shows the Buddhist year in two digits, 2007 + 543 = 2550, so
    // "50".
    struct Case {
        const char* name;
        vb::Variant picked;
        const char* cell;
    } cases[] = {
        {"5 March 2007", vb::Variant(vb::Date::fromDate(QDate(2007, 3, 5))), "05/03/50"},
        {"closed without a pick", vb::Variant(), "05/03/50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nextDate = c.picked;
        EXPECT_EQ(click(1, ColDate), LineEditorKind::None) << "the calendar is a dialog, not a shown editor";
        EXPECT_EQ(table.shownText(0, ColDate), QString::fromUtf8(c.cell));
        EXPECT_EQ(table.date(0, ColDate), QDate(2007, 3, 5));
        EXPECT_EQ(grid.TextMatrix(1, ColDate), QString::fromUtf8(c.cell));
        EXPECT_EQ(grid.Col(), ColId);
    }
    // Two calendars were opened but only one date was picked, so only one write is reported.
    EXPECT_EQ(written, (std::vector<std::pair<int, int>>{{0, ColDate}}));

    // A text column takes the picked date's text in its form.
    table.column(ColDate).format = LineFormat::Text;
    // In this mode the year is written in full: 2024 + 543 = 2567. The text column then stores
    // that text itself, not a date.
    table.column(ColDate).dateMode = 4;
    nextDate = vb::Variant(vb::Date::fromDate(QDate(2024, 2, 29)));
    click(2, ColDate);
    EXPECT_EQ(table.value(1, ColDate), LineValue(QStringLiteral("29/02/2567")));
    EXPECT_EQ(grid.TextMatrix(2, ColDate), QStringLiteral("29/02/2567"));
}

TEST_F(LineCellEditorsTest, ATickCellTellsTheOwnerOfALineOnly)
{
    std::vector<std::pair<int, int>> ticked;
    // The name column becomes the tick column but is still the key, so the row without a name
    // remains no line and its click is not reported.
    table.column(ColName).editor = LineEditorKind::Tick;
    LineCellEditors::Hooks hooks;
    hooks.lineTickClicked = [&ticked](int l, int c) { ticked.emplace_back(l, c); };
    // No controls are needed, as a tick opens no editor; the click only reaches the owner through
    // the hook.
    editors = std::make_unique<LineCellEditors>(table, view, LineCellEditors::Controls{}, hooks);
    EXPECT_EQ(click(2, ColName), LineEditorKind::None);
    click(3, ColName);  // the row without a name
    EXPECT_EQ(ticked, (std::vector<std::pair<int, int>>{{1, ColName}}));
}
