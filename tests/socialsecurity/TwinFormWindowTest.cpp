// The SPS1-03/1 and SPS6-09 windows driven as a user drives them: lines
// added from the employee list, workplaces typed into the cell editors, a
// start date picked, a reason switched, saved with the header and shown
// again after a move; a record without lines shows the blank row and
// cannot be saved.

#include "Sps110WindowSupport.h"
#include "StoredRows.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twins/TwinLines.h"

using namespace sstest;

namespace {

struct TwinFormWindow : Sps110Fixture {
    static void clickCell(TwinLinesPanel& panel, int row, int column)
    {
        panel.MSHFlexGrid1.setRow(row);
        panel.MSHFlexGrid1.setCol(column);
        panel.MSHFlexGrid1.Click();
    }
    static void addForm(TwinLinesForm& w)
    {
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    }
    // The chosen list entry's employees added.
    static void addEmployees(TwinLinesPanel& panel, const QString& entry)
    {
        for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
            if (panel.CboEmployee.List(i) == entry)
                panel.CboEmployee.setListIndex(i);
        }
        panel.CmdAdd.Click();
    }
    // The stored lines in their order, the columns of each joined by "|",
    // a Null as "", the lines by ";".
    static QString storedLines(const QString& table, const QString& columns)
    {
        return storedRows(QStringLiteral("select %1 from %2 order by id").arg(columns, table)).join(QLatin1Char(';'));
    }
};

}  // namespace

TEST_F(TwinFormWindow, Sps1031LinesAreTypedSavedAndShownAgain)
{
    frmSPS1031& w = shownWindow<frmSPS1031>();
    TwinLinesPanel& panel = w.linesPanel();
    ASSERT_EQ(panel.CboEmployee.ListCount(), 5);
    EXPECT_EQ(panel.CboEmployee.List(0), QStringLiteral(" พนักงานทุกคน"));
    panel.pickDate = [] { return vb::Variant(vb::Date::fromParts(2024, 2, 29)); };

    addForm(w);
    addEmployees(panel, QStringLiteral("นาย หนึ่ง"));
    addEmployees(panel, QStringLiteral("นาง สอง"));
    addEmployees(panel, QStringLiteral("นาง สอง"));  // listed already
    ASSERT_EQ(panel.lines().lineCount(), 2);

    // The last workplace typed into its editor, Enter parks the cell.
    clickCell(panel, 1, 3);
    ASSERT_TRUE(panel.TextLastCompanyName->Visible());
    panel.TextLastCompanyName->setText(QStringLiteral("บริษัท เก่า"));
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 3), QStringLiteral("บริษัท เก่า"));
    int enter = 13;
    panel.TextLastCompanyName->KeyPress(enter);
    EXPECT_FALSE(panel.TextLastCompanyName->Visible());
    EXPECT_EQ(panel.MSHFlexGrid1.Col(), 8);
    // The other workplace; a click elsewhere hides the editor, the text stays.
    clickCell(panel, 2, 7);
    ASSERT_TRUE(panel.TextOtherCompanyName->Visible());
    panel.TextOtherCompanyName->setText(QStringLiteral("ร้าน อื่น"));
    clickCell(panel, 2, 1);
    EXPECT_FALSE(panel.TextOtherCompanyName->Visible());
    // The start date from the calendar, in the Buddhist era.
    clickCell(panel, 1, 4);
    EXPECT_EQ(panel.lines().shownText(0, 4), QStringLiteral("29/02/2567"));

    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    const QString id = w.txtFieldData(twinform::BoxId).Text();
    EXPECT_EQ(storedLines(QStringLiteral("SPS1031_DETAIL"),
                          QStringLiteral("SPS_ID, EMPLOYEE_NO, lastcompanyname, othercompanyname, indate")),
              QStringLiteral("%1|E1|บริษัท เก่า||29/02/2567;%1|E2||ร้าน อื่น|%2")
                  .arg(id, twinlines::buddhistDate(QDate::currentDate())));

    // A second form, then back: the lines as saved.
    addForm(w);
    EXPECT_EQ(panel.lines().lineCount(), 0);
    EXPECT_EQ(panel.CountTickedRows(), 0);
    click(w, QStringLiteral("Cancel"));
    click(w, QStringLiteral("FirstRecord"));
    ASSERT_EQ(panel.lines().lineCount(), 2);
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 4), QStringLiteral("29/02/2567"));
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(2, 7), QStringLiteral("ร้าน อื่น"));
}

TEST_F(TwinFormWindow, Sps609SavesTheReasonPicked)
{
    frmSPS609& w = shownWindow<frmSPS609>();
    TwinLinesPanel& panel = w.linesPanel();
    addForm(w);
    // Without a line the form is refused.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from SPS609")), QStringLiteral("0"));

    addEmployees(panel, QStringLiteral("นางสาว สาม"));
    ASSERT_EQ(panel.CountTickedRows(), 1);
    EXPECT_EQ(twinlines::GetTerminationReason(panel.lines(), panel.layout(), 0), 1);
    clickCell(panel, 1, 6);  // reason 3
    EXPECT_EQ(twinlines::GetTerminationReason(panel.lines(), panel.layout(), 0), 3);
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 4), twinlines::EmptyBox);
    EXPECT_EQ(panel.MSHFlexGrid1.TextMatrix(1, 6), twinlines::TickMark);

    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(QStringLiteral("SPS609_DETAIL"), QStringLiteral("EMPLOYEE_NO, stype")),
              QStringLiteral("E3|3"));
}

TEST_F(TwinFormWindow, DeleteTakesTheSelectedLineAndTheNameColumnFollowsTheLines)
{
    frmSPS609& w = shownWindow<frmSPS609>();
    TwinLinesPanel& panel = w.linesPanel();
    addForm(w);
    addEmployees(panel, QStringLiteral(" พนักงานทุกคน"));
    ASSERT_EQ(panel.lines().lineCount(), 4);
    EXPECT_EQ(panel.MSHFlexGrid1.ColWidth(2), 2290);
    panel.MSHFlexGrid1.setRow(2);
    panel.CmdDelete.Click();
    EXPECT_EQ(panel.lines().lineCount(), 3);
    EXPECT_EQ(panel.lines().shownText(1, 11), QStringLiteral("E2"));
    // On the heading row nothing goes.
    panel.MSHFlexGrid1.setRow(0);
    panel.CmdDelete.Click();
    EXPECT_EQ(panel.lines().lineCount(), 3);
}
