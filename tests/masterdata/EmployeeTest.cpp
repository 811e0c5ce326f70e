// The employee window: a code that cannot be typed, the insured tick, and
// pay shown to administrators only.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmEmployee.h"
#include "platform/forms/Constants.h"

using namespace mastertest;

namespace {

struct Employee : EngineMasterDataFixture {};

const QString kEmployeeTable = QStringLiteral("EMPLOYEE");
const QString kPay = QStringLiteral("EMPLOYEE_NO, SALARY, HARKPASE, IS_PSK");
// What everyone sees, and the pay.
const Typed kShown = {{1, QStringLiteral("นายสมชาย ใจดี")}, {2, QStringLiteral("กรุงเทพฯ")},
                      {3, QStringLiteral("3100500123456")}, {5, QStringLiteral("พนักงานบัญชี")}};
const Typed kPayTyped = {{6, QStringLiteral("18500")}, {9, QStringLiteral("350")}};
// Insured, not insured, and one whose flag was never set.
const QStringList kThreeEmployees = {
    QStringLiteral("'0001', 'ก', 'x', '3100500123456', '', 'a', 1000, '', '1', 10"),
    QStringLiteral("'0002', 'ข', 'x', '3100500123457', '', 'b', 2000, '', NULL, 20"),
    QStringLiteral("'0003', 'ค', 'x', '3100500123458', '', 'c', 3000, '', '0', 30"),
};

}  // namespace

TEST_P(Employee, ChecksBeforeTheSave)
{
    Typed valid = kShown;
    valid.insert(valid.end(), kPayTyped.begin(), kPayTyped.end());
    checkSaves<frmEmployee>(
        kEmployeeTable, {}, valid,
        {
            {"a tax id of nine digits", {{4, QStringLiteral("310050012")}}, "11027"},
            {"a tax id with letters", {{4, QStringLiteral("31005001AB")}}, "11006"},
            {"a tax id of ten digits", {{4, QStringLiteral("3100500123")}}, nullptr},
            {"an identity card of twelve digits", {{3, QStringLiteral("310050012345")}}, "11028"},
            {"an identity card with a hyphen", {{3, QStringLiteral("3-1005-00123-45")}}, "11010"},
            {"letters as salary", {{6, QStringLiteral("หนึ่งหมื่น")}}, "11012"},
            {"no salary", {{6, QString()}}, "11012"},
            {"no monthly tax", {{9, QString()}}, "11050"},
            {"a salary with separators", {{6, QStringLiteral("18,500.50")}}, nullptr},
            // The forms print pay with no sign.
            {"a negative salary", {{6, QStringLiteral("-1000")}}, "11098"},
            {"a negative salary with separators", {{6, QStringLiteral("-1,000.00")}}, "11098"},
            {"a salary between -1 and 0", {{6, QStringLiteral("-0.50")}}, "11098"},
            {"a negative monthly tax", {{9, QStringLiteral("-350")}}, "11099"},
            {"a monthly tax between -1 and 0", {{9, QStringLiteral(" -0.01")}}, "11099"},
            {"a salary of zero with a sign", {{6, QStringLiteral("-0.00")}}, nullptr},
            // The controller's test, with the label of each box's index.
            {"no identity card", {{3, QString()}}, "11010"},
            {"no name", {{1, QString()}}, "10036"},
            {"no address", {{2, QString()}}, "10037"},
            {"no position", {{5, QString()}}, "11048"},
        });
}

TEST_P(Employee, ANewEmployeeGetsTheNextCodeAndZeroPay)
{
    reset(kEmployeeTable, kThreeEmployees);
    frmEmployee& w = window<frmEmployee>();
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0004"));
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("-+++++++++"));
    EXPECT_TRUE(w.Check1.Enabled());
    EXPECT_EQ(w.Check1.Value(), forms::vbUnchecked);
    EXPECT_EQ(w.txtFieldData(6).Text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("0"));
}

TEST_P(Employee, PayIsShownToAdministratorsOnly)
{
    for (qint16 admin : {qint16(-1), qint16(0)}) {
        SCOPED_TRACE(admin ? "administrator" : "other user");
        reset(kEmployeeTable, kThreeEmployees);
        gIsAdmin = admin;
        frmEmployee& w = window<frmEmployee>();
        for (int box : {6, 9})
            EXPECT_EQ(w.txtFieldData(box).Visible(), bool(admin)) << box;
        for (int label : {6, 8})
            EXPECT_EQ(w.lblName(label).Visible(), bool(admin)) << label;
        // Anyone may edit; what is not shown stays as stored.
        click(w, QStringLiteral("Edit"));
        type(w, {{7, QStringLiteral("081-000-0000")}});
        click(w, QStringLiteral("Save"));
        // A new employee of anyone starts at zero pay.
        click(w, QStringLiteral("Add"));
        type(w, kShown);
        if (admin)
            type(w, kPayTyped);
        click(w, QStringLiteral("Save"));
        const QStringList rows = stored(kEmployeeTable, QStringLiteral("EMPLOYEE_NO, SALARY, HARKPASE, TELNO"));
        EXPECT_EQ(rows.first(), QStringLiteral("0001|1000|10|081-000-0000"));
        EXPECT_EQ(rows.last(), admin ? QStringLiteral("0004|18500|350|") : QStringLiteral("0004|0|0|"));
    }
}

TEST_P(Employee, TheInsuredTickShowsAndSetsItsFlag)
{
    reset(kEmployeeTable, kThreeEmployees);
    frmEmployee& w = window<frmEmployee>();
    EXPECT_EQ(w.Check1.Value(), forms::vbChecked);
    EXPECT_FALSE(w.Check1.Enabled());
    // A flag never set shows no tick; the tick of the record before is
    // neither shown nor saved with it.
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.Check1.Value(), forms::vbUnchecked);
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.Check1.Enabled());
    click(w, QStringLiteral("Save"));
    EXPECT_FALSE(w.Check1.Enabled());
    EXPECT_EQ(stored(kEmployeeTable, kPay).at(1), QStringLiteral("0002|2000|20|0"));
    // Ticked and saved; shown again when the record is revisited.
    click(w, QStringLiteral("Edit"));
    w.Check1.setValue(forms::vbChecked);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(kEmployeeTable, kPay).at(1), QStringLiteral("0002|2000|20|1"));
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.Check1.Value(), forms::vbUnchecked);
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(w.Check1.Value(), forms::vbChecked);
    // A tick given up with Cancel is not shown as though it were kept.
    click(w, QStringLiteral("Edit"));
    w.Check1.setValue(forms::vbUnchecked);
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.Check1.Value(), forms::vbChecked);
    EXPECT_FALSE(w.Check1.Enabled());
}

TEST_P(Employee, TheSaveKeyRunsTheChecksAndKeepsTheTick)
{
    // The function keys work wherever the focus is, and a key does what
    // the click of its button does.
    reset(kEmployeeTable, kThreeEmployees);
    frmEmployee& w = shownWindow<frmEmployee>();
    press(w, Qt::Key_F2);
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0004"));
    EXPECT_TRUE(w.txtFieldData(1).HasFocus());
    type(w, kShown);
    type(w, kPayTyped);
    type(w, {{9, QStringLiteral("ไม่มี")}});
    w.Check1.setValue(forms::vbChecked);
    QString shown;
    expectMessage(shown);
    press(w, Qt::Key_F7);
    EXPECT_EQ(shown, QStringLiteral("11050"));
    EXPECT_EQ(rowCount(kEmployeeTable), 3);
    type(w, {{9, QStringLiteral("0")}});
    press(w, Qt::Key_F7);
    EXPECT_EQ(stored(kEmployeeTable, kPay).last(), QStringLiteral("0004|18500|0|1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Employee, bothEngines(), engineCaseName);
