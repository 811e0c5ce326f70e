// The SPS1-10 employee grid: the new return's fill with the saved lines
// merged, the saved return's fill, ticking by the keys, select and clear
// all, and the blank row of an empty grid.

#include "Sps110WindowSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

#include <sqlite3.h>

using namespace sstest;

namespace {

struct Sps110Grid : Sps110Fixture {
    static QStringList ticks(const frmSPS110& w)
    {
        QStringList out;
        for (const QString& row : gridRows(w))
            out << row.section(QLatin1Char('|'), 0, 0);
        return out;
    }
};

const QString kOne = QStringLiteral("3100100000001|นาย หนึ่ง");
const QString kTwo = QStringLiteral("3100100000002|นาง สอง");
const QString kThree = QStringLiteral("3100100000003|นางสาว สาม");

}  // namespace

TEST_F(Sps110Grid, ANewReturnListsTheInsuredEmployeesUntickedWithTheirContributions)
{
    // Not insured, and insured without a salary.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                       "('E4', 'นาย สี่', '3100100000004', NULL, '1')"));
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, SALARY, IS_PSK) VALUES ('E5', 'นาย ห้า', 5000, NULL)"));
    frmSPS110& w = sps110();
    addReturn(w);
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("q|") + kOne + QStringLiteral("|1,000.00|83|1|E1"),
                               QStringLiteral("q|") + kTwo + QStringLiteral("|9,870.00|494|1|E2"),
                               QStringLiteral("q|") + kThree + QStringLiteral("|20,000.00|750|1|E3"),
                               QStringLiteral("q|3100100000004|นาย สี่|||1|E4"),
                           }));
    // The current cell is row 1, column 6; only the ticks are drawn as marks.
    EXPECT_EQ(w.MSHFlexGrid1.Row(), 1);
    EXPECT_EQ(w.MSHFlexGrid1.Col(), sps110grid::ColEmployee);
    EXPECT_NE(w.MSHFlexGrid1.CellFontName(), QStringLiteral("Wingdings"));
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.setCol(0);
    EXPECT_EQ(w.MSHFlexGrid1.CellFontName(), QStringLiteral("Wingdings"));
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(sps110grid::ColName), 3500);
}

TEST_F(Sps110Grid, LinesStoredUnderTheNewNumberAreMergedTicked)
{
    // Lines left under the number the new return draws: one of an insured
    // employee, one of an employee no longer insured.
    run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, IS_PSK) VALUES ('E9', 'นาย เก้า', "
                       "'3100100000009', '0')"));
    run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                       "salary_total, employee_total) VALUES ('1', 'E9', '3100100000009', 'นาย เก้า', 8000, 400)"));
    run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                       "salary_total, employee_total) VALUES ('1', 'E2', '3100100000002', 'นาง สอง (เดิม)', 9000, "
                       "450)"));
    frmSPS110& w = sps110();
    addReturn(w);
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("q|") + kOne + QStringLiteral("|1,000.00|83|1|E1"),
                               QStringLiteral("X|3100100000002|นาง สอง (เดิม)|9,000.00|450|1|E2"),
                               QStringLiteral("q|") + kThree + QStringLiteral("|20,000.00|750|1|E3"),
                               QStringLiteral("X|3100100000009|นาย เก้า|8,000.00|400|1|E9"),
                           }));
    EXPECT_EQ(w.FindEmployeeRow(QStringLiteral("E9")), 4);
    EXPECT_EQ(w.FindEmployeeRow(QStringLiteral("e9")), -1);
    // The totals follow the merged ticks.
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxSalaryTotal).Text(), QStringLiteral("17,000.00"));
}

TEST_F(Sps110Grid, ASavedReturnShowsItsLinesFirstThenTheOtherInsuredUnticked)
{
    // Stored lines of E3 and E1 (in that order), each 15,000 / 750.
    storeReturn(QStringLiteral("1"), {QStringLiteral("E3"), QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    // A return without lines lists every insured employee, unticked.
    storeReturn(QStringLiteral("2"), {}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("X|") + kThree + QStringLiteral("|15,000.00|750.00|1|E3"),
                               QStringLiteral("X|") + kOne + QStringLiteral("|15,000.00|750.00|1|E1"),
                               QStringLiteral("q|") + kTwo + QStringLiteral("|9,870.00|494|1|E2"),
                           }));
    // Browsing shows the stored totals; no tick reaches them.
    EXPECT_FALSE(w.Frame1.Enabled());
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("q|") + kOne + QStringLiteral("|1,000.00|83|2|E1"),
                               QStringLiteral("q|") + kTwo + QStringLiteral("|9,870.00|494|2|E2"),
                               QStringLiteral("q|") + kThree + QStringLiteral("|20,000.00|750|2|E3"),
                           }));
    // Edit keeps the grid shown; ticking one of them and saving makes it a
    // line.
    click(w, QStringLiteral("Edit"));
    tick(w, QStringLiteral("E2"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(QStringLiteral("2")), QStringList{QStringLiteral("E2|") + kTwo + QStringLiteral("|9870|494")});
}

TEST_F(Sps110Grid, TheSpaceAndEnterKeysTickInTheFirstTwoColumnsOnly)
{
    frmSPS110& w = sps110();
    addReturn(w);
    forms::FlexGrid& g = w.MSHFlexGrid1;
    w.SSTab1.setTab(1);
    g.SetFocus();
    // Keys pressed on the keyboard, the current cell set as a user moves it.
    const struct {
        const char* name;
        int row;
        int col;
        int qtKey;
        const char* marks;
    } presses[] = {
        {"Space on the name", 1, 2, Qt::Key_Space, "q q q"},
        {"Enter on the identity number", 1, 1, Qt::Key_Return, "X q q"},
        {"Space on the tick of the last row", 3, 0, Qt::Key_Space, "X q X"},
        {"a letter on a tick", 2, 0, Qt::Key_A, "X q X"},
        {"Space on the employee code", 2, 6, Qt::Key_Space, "X q X"},
        {"Space on a ticked tick", 1, 0, Qt::Key_Space, "q q X"},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.name);
        g.setRow(p.row);
        g.setCol(p.col);
        press(w, p.qtKey);
        EXPECT_EQ(ticks(w).join(QLatin1Char(' ')), QString::fromLatin1(p.marks));
    }
    EXPECT_EQ(w.CountTickedRows(), 1);
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxEmployeeTotal).Text(), QStringLiteral("750.00"));
    // A right-button press, and a press on the header, change nothing.
    g.MouseDown(2, 0, 10, 10);
    g.MouseDown(1, 0, 10, 10);
    EXPECT_EQ(ticks(w), (QStringList{"q", "q", "X"}));
}

TEST_F(Sps110Grid, SelectAllAndClearAllFollowedByTheTotals)
{
    frmSPS110& w = sps110();
    addReturn(w);
    using B = frmSPS110;
    const auto totals = [&w] {
        QStringList out;
        for (int box : {B::BoxSalaryTotal, B::BoxEmployeeTotal, B::BoxCompanyTotal, B::BoxGrandTotal})
            out << w.txtFieldData(box).Text();
        return out.join(QLatin1Char(' '));
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList marks;
        const char* totals;
    } cases[] = {
        {"one ticked", [&] { tick(w, QStringLiteral("E2")); }, {"q", "X", "q"}, "9,870.00 494.00 494.00 988.00"},
        {"all", [&] { w.SelectAll.Click(); }, {"X", "X", "X"}, "30,870.00 1,327.00 1,327.00 2,654.00"},
        {"all again: nothing changes", [&] { w.SelectAll.Click(); }, {"X", "X", "X"},
         "30,870.00 1,327.00 1,327.00 2,654.00"},
        {"none", [&] { w.ClearAll.Click(); }, {"q", "q", "q"}, "0.00 0.00 0.00 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(ticks(w), c.marks);
        EXPECT_EQ(totals(), QString::fromUtf8(c.totals));
    }
}

TEST_F(Sps110Grid, TheBlankRowOfAnEmptyGridCannotBeTicked)
{
    run(QStringLiteral("UPDATE EMPLOYEE SET IS_PSK = '0'"));
    frmSPS110& w = sps110();
    addReturn(w);
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("||||||")});
    for (int press = 0; press < 2; ++press) {
        w.ToggleTick(1);
        w.SelectAll.Click();
    }
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("||||||")});
    EXPECT_EQ(w.CountTickedRows(), 0);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(msgs.shown().back().prompt, QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110_DETAIL")), QStringLiteral("0"));
}

TEST_F(Sps110Grid, AMonthPickedWhileEditingShowsTheSavedTicksAgain)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Edit"));
    tick(w, QStringLiteral("E2"));
    ASSERT_EQ(w.CountTickedRows(), 2);
    w.CboMonth.setListIndex(5);
    EXPECT_EQ(w.CountTickedRows(), 1);
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxMonth).Text(), QStringLiteral("6"));
    // The totals agree with the ticks shown.
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxEmployeeTotal).Text(), QStringLiteral("750.00"));
}

TEST_F(Sps110Grid, AMissingCompanySettingLeavesTheContributionsEmptyAndIsSaidOnce)
{
    run(QStringLiteral("UPDATE Company SET PSP_LOWSALARY = NULL"));
    frmSPS110& w = sps110();
    const size_t before = msgs.shown().size();
    addReturn(w);
    EXPECT_EQ(gridRows(w).value(0), QStringLiteral("q|") + kOne + QStringLiteral("|1,000.00||1|E1"));
    ASSERT_EQ(msgs.shown().size(), before + 1);
    EXPECT_TRUE(msgs.shown().back().prompt.contains(QStringLiteral("ค่าจ้างขั้นต่ำ")))
        << msgs.shown().back().prompt.toStdString();
    // Rebuilt for another month: said already.
    w.CboMonth.setListIndex((w.CboMonth.ListIndex() + 1) % 12);
    EXPECT_EQ(msgs.shown().size(), before + 1);
    // A row without its contribution cannot be totalled: ticking it says so
    // in Thai, the row stays unticked and the totals as they were.
    EXPECT_NO_THROW(tick(w, QStringLiteral("E1")));
    ASSERT_EQ(msgs.shown().size(), before + 2);
    EXPECT_TRUE(msgs.shown().back().prompt.contains(QStringLiteral("ไม่มีเงินสมทบ")))
        << msgs.shown().back().prompt.toStdString();
    EXPECT_EQ(w.CountTickedRows(), 0);
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxSalaryTotal).Text(), QStringLiteral("0.00"));
}

// A wage stored as a text that is no amount (written into the file by
// another program: the file's number columns take a text) is shown as it
// was read; the totals never count it as nought: the tick of its line is
// refused naming the line, the column and the text, and a save with such a
// line ticked is refused the same way, nothing stored.
TEST_F(Sps110Grid, AStoredWageThatIsNoAmountIsShownAsReadAndNeverTotalled)
{
    const QString refusal = QStringLiteral("รายการที่ 2 (นาง สอง): เงินเดือน \"ไม่ระบุ\" ไม่ใช่ตัวเลข");
    const auto writeAround = [](const char* sql) {
        ASSERT_EQ(sqlite3_exec(gConnection->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    };
    // On file: the employee's salary.
    writeAround("UPDATE EMPLOYEE SET SALARY = 'ไม่ระบุ' WHERE EMPLOYEE_NO = 'E2'");
    frmSPS110& w = sps110();
    addReturn(w);
    EXPECT_EQ(gridRows(w).value(1), QStringLiteral("q|") + kTwo + QStringLiteral("|ไม่ระบุ||1|E2"));
    tick(w, QStringLiteral("E3"));
    msgs.clear();
    tick(w, QStringLiteral("E2"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusal);
    EXPECT_EQ(w.CountTickedRows(), 1);
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxSalaryTotal).Text(), QStringLiteral("20,000.00"));
    click(w, QStringLiteral("Cancel"));

    // On a line stored under the number the new return draws: listed
    // ticked, told at once, and the save refused.
    writeAround("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, "
                "employee_total) VALUES ('1', 'E2', '3100100000002', 'นาง สอง', 'ไม่ระบุ', 400)");
    msgs.clear();
    addReturn(w);
    EXPECT_EQ(gridRows(w).value(1), QStringLiteral("X|") + kTwo + QStringLiteral("|ไม่ระบุ|400|1|E2"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusal);
    msgs.clear();
    click(w, QStringLiteral("Save"));
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_EQ(msgs.shown().front().prompt, refusal);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));
}
