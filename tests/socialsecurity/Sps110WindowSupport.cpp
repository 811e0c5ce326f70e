/*
 * Prepares the database for tests of the SPS1-10 window, drives that window as a user would, and
 * reads back what it shows and stores. Set-up seeds one company and four employees whose wages
 * fall below the floor, between the limits and above the ceiling, or are absent for the signer.
 * Tests then either store a return directly by SQL or build one through the window by adding,
 * ticking and saving. Grid rows and stored lines come back as texts joined with bars, so that a
 * whole state is compared at once. A table of openers lets the same test run over this form and
 * its two twin forms.
 */
#include "Sps110WindowSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/TwinLinesPanel.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

namespace sstest {

// The base fixture goes first, because the statements here need its connection and tables.
void Sps110Fixture::setUpOn(TestEngine engine)
{
    WindowFixture::setUpOn(engine);
    // With rate 5, floor 1,650 and ceiling 15,000, the employees below contribute 83 (5% of 1,650
    // is 82.50), 494 (5% of 9,870 is 493.50) and 750 (5% of 15,000). The address mixes NULL, empty
    // and filled parts, so both kinds of blank occur.
    run(QStringLiteral(
        "UPDATE Company SET COMPANY_NAME = 'บริษัท นายจ้าง จำกัด', COMPANY_BRANCH = '00000', "
        "COMPANY_ADDR1 = 'อาคาร ก', COMPANY_ADDR2 = NULL, COMPANY_ADDR3 = '', COMPANY_ADDR4 = '99', "
        "COMPANY_ADDR5 = NULL, COMPANY_ADDR6 = NULL, COMPANY_ADDR7 = 'สุขุมวิท', COMPANY_ADDR8 = NULL, "
        "COMPANY_ADDR9 = NULL, COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_POSTCODE = '10110', "
        "COMPANY_PHONE = '02-111', COMPANY_FAX = '02-222', BOOKBANK = '1234567890', BOOKBRANCH = '000001', "
        "PSP_RATE = '5', PSP_RATE2 = '5', PSP_RATE_COMPANY = 5, PSP_LOWSALARY = '1650', "
        "PSP_HIGHSALARY = '15000'"));
    // The signer is not insured, so E0 can be picked to sign but has no row in the employee grid.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, IS_PSK) VALUES ('E0', 'นาง ผู้ลงนาม', "
                       "'กรรมการผู้จัดการ', '0')"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                       "('E1', 'นาย หนึ่ง', '3100100000001', 1000, '1')"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                       "('E2', 'นาง สอง', '3100100000002', 9870, '1')"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                       "('E3', 'นางสาว สาม', '3100100000003', 20000, '1')"));
}

void Sps110Fixture::TearDown()
{
    // Windows and the shared report recordset go before the base teardown, since they may still be
    // using the connection.
    forms::FormRegistry::instance().clear();
    gReportRecordset.reset();
    WindowFixture::TearDown();
}

void Sps110Fixture::run(const QString& sql, const std::vector<vb::Variant>& values)
{
    gConnection->Execute(sql, values);
}

QString Sps110Fixture::scalar(const QString& sql, const std::vector<vb::Variant>& values)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, values);
    if (rs.IsEOF())
        return QStringLiteral("<none>");
    return vb::TextOf(rs.value(0));
}

void Sps110Fixture::addReturn(frmSPS110& w)
{
    click(w, QStringLiteral("Add"));
    // A return without a signer is refused on Save, so one is filled in here.
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
}

// Flips the tick, so a second call for the same employee takes it off again. Row 0 is the heading,
// hence the test for a row above 0; a failed assertion ends this helper but not the test that
// called it.
void Sps110Fixture::tick(frmSPS110& w, const QString& code)
{
    const int row = w.FindEmployeeRow(code);
    ASSERT_GT(row, 0) << "no employee " << code.toStdString();
    w.ToggleTick(row);
}

QStringList Sps110Fixture::gridRows(const frmSPS110& w)
{
    QStringList rows;
    const forms::FlexGrid& g = w.MSHFlexGrid1;
    // Starts at 1 to leave out the heading row.
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < sps110grid::ColumnCount; ++c) {
            QString text = g.TextMatrix(r, c);
            // The ticked mark is swapped for a readable X; any other text in that column, the
            // unticked mark included, is passed through as it is.
            if (c == sps110grid::ColTick && text == sps110::TickedMark)
                text = QStringLiteral("X");
            cells << text;
        }
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Sorted by employee number, so the expected list does not depend on the order of ticking or
// writing. A NULL shows as "<null>", apart from an empty text.
QStringList Sps110Fixture::storedLines(const QString& returnId)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, employee_total FROM "
                           "SPS110_DETAIL WHERE SPS_ID = ? ORDER BY EMPLOYEE_NO"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(returnId)});
    QStringList lines;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << (rs.value(c).isNull() ? QStringLiteral("<null>") : vb::TextOf(rs.value(c)));
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Bypasses the window, so the amounts are fixed whatever the employee earns: two codes give totals
// of 30000, 1500, 1500 and 3000. The period is always month 3 of 2567.
void Sps110Fixture::storeReturn(const QString& id, const QStringList& codes, const QString& payName)
{
    // Each line 15,000 / 750, and the totals of them.
    const qsizetype n = codes.size();
    run(QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, PRINT_DATE, PAY_NAME, TYPE1, TYPE2, TYPE3, "
                       "TYPE4, PUHARK_PSP_RATE, PUHARK_PSP_RATE2, PUHARK_PSP_RATE_COMPANY, SALARY_TOTAL, "
                       "EMPLOYEE_TOTAL, COMPANY_TOTAL, GRAND_TOTAL) VALUES (?, '3', '2567', '15/03/2567', ?, "
                       "'1', '0', '0', '0', 5, 5, 5, ?, ?, ?, ?)"),
        {vb::Variant(id), vb::Variant(payName), vb::Variant(qint32(15000 * n)), vb::Variant(qint32(750 * n)),
         vb::Variant(qint32(750 * n)), vb::Variant(qint32(1500 * n))});
    // The card number and name are copied from EMPLOYEE. A code not found there inserts no line,
    // though the header's totals have already counted it.
    for (const QString& code : codes) {
        run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                           "salary_total, employee_total) SELECT ?, EMPLOYEE_NO, CARDID, NAME, 15000, 750 FROM "
                           "EMPLOYEE WHERE EMPLOYEE_NO = ?"),
            {vb::Variant(id), vb::Variant(code)});
    }
}

// Takes a new return through Add, the ticks and Save, declining the print question, and returns
// the id that the window shows afterwards.
QString Sps110Fixture::saveNew(frmSPS110& w, const QStringList& codes)
{
    addReturn(w);
    for (const QString& code : codes)
        tick(w, code);
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    return w.txtFieldData(frmSPS110::BoxId).Text();
}

// Every message since the script began, oldest first, so back() is the latest.
QStringList Sps110Fixture::prompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList out;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        out << r.prompt;
    return out;
}

namespace {

// A new twin form shown, with the line of "นาย หนึ่ง" (E1).
template <class W>
W& twinWithALine(W& w)
{
    TwinLinesPanel& panel = w.linesPanel();
    click(w, QStringLiteral("Add"));
    // The employee is found by name, so the helper does not depend on the order of the list.
    for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
        if (panel.CboEmployee.List(i) == QStringLiteral("นาย หนึ่ง"))
            panel.CboEmployee.setListIndex(i);
    }
    panel.CmdAdd.Click();
    EXPECT_EQ(panel.lines().lineCount(), 1);
    return w;
}

}  // namespace

// Each entry names the form, its table and the boxes a shared test needs, with an opener that
// returns the window in add mode holding E1's line. The twins share one set of box numbers;
// SPS1-10 has its own.
std::vector<Sps110Fixture::FormKind> Sps110Fixture::formKinds()
{
    return {
        {"SPS1-10", "SPS110", frmSPS110::BoxPayName, frmSPS110::BoxPayPosition, frmSPS110::BoxBranch,
         [](Sps110Fixture& t) -> SocialSecurityForm& {
             frmSPS110& w = t.sps110();
             click(w, QStringLiteral("Add"));
             tick(w, QStringLiteral("E1"));
             return w;
         }},
        {"SPS1-03/1", "SPS1031", twinform::BoxPayName, twinform::BoxPayPosition, twinform::BoxBranch,
         [](Sps110Fixture& t) -> SocialSecurityForm& { return twinWithALine(t.shownWindow<frmSPS1031>()); }},
        {"SPS6-09", "SPS609", twinform::BoxPayName, twinform::BoxPayPosition, twinform::BoxBranch,
         [](Sps110Fixture& t) -> SocialSecurityForm& {
             frmSPS609& w = twinWithALine(t.shownWindow<frmSPS609>());
             // "3. เลิกจ้าง", the line's reason.
             forms::FlexGrid& grid = w.linesPanel().MSHFlexGrid1;
             // The click acts on the current cell, so row and column are set before it.
             grid.setRow(1);
             grid.setCol(6);
             grid.Click();
             return w;
         }},
    };
}

}  // namespace sstest
