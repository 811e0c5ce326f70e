// The PND1 grid edited in place, wired as the return window wires it: the
// type and condition lists hold the form's entries with their codes, a type
// pick moves the line's amounts to its new type in the totals at once, a
// condition pick changes no total, an income typed is written "#,##0.00"
// and what is no amount is refused with message 11052, and the totals
// follow when the income box loses the focus.

#include "Pnd1LineTestSupport.h"
#include "WindowFixture.h"

#include "core/linegrid/LineCellEditors.h"
#include "core/linegrid/LineGridView.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "withholding/returns/LineEntryLines.h"

#include <gtest/gtest.h>

#include <memory>

using namespace pnd1test;
using namespace pnd1lines;

namespace {

// Drives the in-place cell editors over a real grid on a shown form and reads what lands in the
// cells and the totals. A click brings up the list or box of its column; a pick or typed text goes
// to the line table, and the view shows it in the grid. Two hooks decide when ComputeTotals runs,
// and its figures land in boxes, where the tests read them. Members are built in the order
// declared, so the grid and the lines must stand above the view made from them.
struct Pnd1GridEditing : windowtest::WindowFixture {
    forms::Form form{QStringLiteral("frmPND1")};
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    forms::ComboBox cboType{form, QStringLiteral("CboType")};
    forms::ComboBox cboCase{form, QStringLiteral("CboCase")};
    forms::TextBox textSalary{form, QStringLiteral("TextSalary")};
    forms::TextBox textPase{form, QStringLiteral("TextPase")};
    LineEntryLines lines{Data()};
    LineGridView view{grid, lines.table(), {}};
    MapBoxes boxes;
    int totalsRuns = 0;
    std::unique_ptr<LineCellEditors> editors;

    void SetUp() override
    {
        WindowFixture::SetUp();
        form.Move(0, 0, 9615, 5640);
        grid.Move(120, 720, 9375, 2775);
        view.setUp();
        view.layOut();
        lines.setView(&view);
        // Both lines start under type 1, so its income total opens at 1,000.00 + 500.00 =
        // 1,500.00.
        lines.table().assign({line(1, "นาย ก", "1,000.00", "30.00"), line(1, "นาง ข", "500.00", "5.00")});
        view.showAll();
        boxes.setBoxText(lineentry::BoxSurcharge, QStringLiteral("0.00"));
        const auto totals = [this] {
            ++totalsRuns;
            lines.ComputeTotals(boxes);
        };
        LineCellEditors::Hooks hooks;
        // A write recounts only in the type column. An income is written on each change of its
        // text, so its totals wait for lineEditEnded below.
        hooks.lineWritten = [this, totals](int, int column) {
            if (column == ColType)
                totals();
        };
        hooks.lineEditEnded = [this, totals](int, int column) {
            if (lines.changesTotals(column))
                totals();
        };
        LineCellEditors::Options options;
        // An idle editor goes to 3360, 4080: the grid ends at 720 + 2775 = 3495, so it covers no
        // cell there.
        options.parkColumn = ColLineId;
        options.parkLeft = 3360;
        options.parkTop = 4080;
        editors = std::make_unique<LineCellEditors>(
            lines.table(), view,
            LineCellEditors::Controls{{{ColType, &cboType}, {ColCondition, &cboCase}},
                                      {{ColIncome, &textSalary}, {ColTax, &textPase}}},
            hooks, options);
        show(form);
        // Called directly, not through the lambda, so totalsRuns does not count it.
        lines.ComputeTotals(boxes);
    }
    void TearDown() override
    {
        // The editors work on the form's controls and the view, so they go before the base fixture
        // tears down.
        editors.reset();
        WindowFixture::TearDown();
    }
    void click(int row, int column)
    {
        grid.setRow(row);
        grid.setCol(column);
        grid.Click();
    }
    // Each type has three boxes: part 0 the count, 1 the income, 2 the tax. Type 3's tax is 3 * 2
    // + 2 = 8 boxes past the first.
    QString box(int type, int part) const { return boxes.boxText(lineentry::BoxFirstTypeTotal + 3 * (type - 1) + part); }
};

}  // namespace

TEST_F(Pnd1GridEditing, ATypePickMovesTheLineToItsNewTypeAndAConditionPickChangesNoTotal)
{
    ASSERT_EQ(cboType.ListCount(), 5);
    EXPECT_EQ(cboType.ItemData(2), 3);
    EXPECT_EQ(cboCase.ItemData(2), 3);

    click(1, ColType);
    ASSERT_TRUE(cboType.Visible());
    cboType.setListIndex(2);
    EXPECT_EQ(lines.table().shownText(0, ColType), QStringLiteral("ประเภท 3"));
    EXPECT_FALSE(cboType.Visible());
    EXPECT_EQ(cboType.Left(), 3360) << "the list waits below the grid";
    EXPECT_EQ(grid.Col(), ColType) << "the current cell stays on the cell picked";
    EXPECT_EQ(box(1, 0), QStringLiteral("1"));
    EXPECT_EQ(box(1, 1), QStringLiteral("500.00"));
    EXPECT_EQ(box(3, 0), QStringLiteral("1"));
    EXPECT_EQ(box(3, 2), QStringLiteral("30.00"));

    // Comparing runs catches a recount that comes out at the same figures, which the box texts
    // could not show.
    const int runs = totalsRuns;
    click(2, ColCondition);
    cboCase.setListIndex(1);
    EXPECT_EQ(lines.table().shownText(1, ColCondition), QStringLiteral("ออกให้ตลอดไป"));
    EXPECT_EQ(totalsRuns, runs) << "a condition pick changes no total";
}

TEST_F(Pnd1GridEditing, AnIncomeIsWrittenAsTypedAndTheTotalsFollowWhenTheBoxIsLeft)
{
    click(2, ColIncome);
    ASSERT_TRUE(textSalary.Visible());
    for (const char* typed : {"7", "75", "750"}) {
        SCOPED_TRACE(typed);
        textSalary.setText(QString::fromLatin1(typed));
        EXPECT_EQ(lines.table().shownText(1, ColIncome), QStringLiteral("%1.00").arg(QString::fromLatin1(typed)));
        EXPECT_EQ(grid.TextMatrix(2, ColIncome), lines.table().shownText(1, ColIncome));
    }
    QString code;
    expectMessage(code);
    textSalary.setText(QStringLiteral("750x"));
    EXPECT_EQ(code, QStringLiteral("11052"));
    EXPECT_EQ(lines.table().shownText(1, ColIncome), QStringLiteral("750.00"));
    EXPECT_EQ(box(1, 1), QStringLiteral("1,500.00")) << "not until the box is left";

    click(1, ColName);  // a click elsewhere hides the box
    // The loss of focus is raised by hand, and only then does 750.00 replace 500.00 in the total:
    // 1,000.00 + 750.00.
    textSalary.LostFocus();
    EXPECT_FALSE(textSalary.Visible());
    EXPECT_EQ(box(1, 1), QStringLiteral("1,750.00"));
    EXPECT_EQ(boxes.boxText(lineentry::BoxAllCount + 1), QStringLiteral("1,750.00"));
}
