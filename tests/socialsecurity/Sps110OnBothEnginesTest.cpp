// The SPS1-10 window on SQLite and on the server alike: the returns in
// year and month order, the employee grid of a saved return and of a new
// one, a new return saved with its lines under the number drawn again, an
// employee unticked and saved, and a delete that takes the lines with the
// header; each contribution shown as its line holds it.

#include "Sps110WindowSupport.h"

#include "core/lines/LineTable.h"
#include "socialsecurity/sps110/Sps110Totals.h"

#include <functional>

using namespace sstest;

namespace {

struct Sps110Engines : windowtest::OnBothEngines<Sps110Fixture> {};

// Each row of the grid as the window's line table shows it, marked as
// gridRows marks it: what the view alone writes into the grid.
QStringList contributionHeldRows(const frmSPS110& w)
{
    QStringList rows;
    const LineTable& lines = w.employeeGrid().lines();
    for (int line = 0; line < lines.lineCount(); ++line) {
        QStringList cells;
        for (const QString& text : lines.shownLine(line))
            cells << (text == sps110::TickedMark ? QStringLiteral("X") : text);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace

TEST_P(Sps110Engines, ReturnsAreListedByYearThenMonthNumerically)
{
    const struct {
        const char* id;
        const char* month;
        const char* year;
    } stored[] = {{"1", "10", "2567"}, {"2", "1", "2568"}, {"3", "2", "2567"}};
    for (const auto& r : stored) {
        storeReturn(QString::fromLatin1(r.id), {}, QStringLiteral("นาง ผู้ลงนาม"));
        run(QStringLiteral("UPDATE SPS110 SET SPS_MONTH = ?, SPS_YEAR = ? WHERE ID = ?"),
            {vb::Variant(QString::fromLatin1(r.month)), vb::Variant(QString::fromLatin1(r.year)),
             vb::Variant(QString::fromLatin1(r.id))});
    }
    frmSPS110& w = sps110();
    QStringList order{w.txtFieldData(frmSPS110::BoxId).Text()};
    click(w, QStringLiteral("NextRecord"));
    order << w.txtFieldData(frmSPS110::BoxId).Text();
    click(w, QStringLiteral("NextRecord"));
    order << w.txtFieldData(frmSPS110::BoxId).Text();
    EXPECT_EQ(order, (QStringList{"3", "1", "2"}));
    // The next number counts numerically too.
    storeReturn(QStringLiteral("10"), {});
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("11"));
}

TEST_P(Sps110Engines, TheGridShowsStoredLinesAsStoredAndTheOthersComputed)
{
    storeReturn(QStringLiteral("1"), {});
    // Return 1: E3 with amounts of its own, then E1 with only its card
    // number; under the number a new return draws, a line of E2 without
    // its name and one of an employee no longer insured.
    const auto line = [](const char* id, const char* code, const char* card, const vb::Variant& name,
                         const vb::Variant& wage, const vb::Variant& contribution) {
        run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                           "salary_total, employee_total) VALUES (?, ?, ?, ?, ?, ?)"),
            {vb::Variant(QString::fromLatin1(id)), vb::Variant(QString::fromLatin1(code)),
             vb::Variant(QString::fromLatin1(card)), name, wage, contribution});
    };
    line("1", "E3", "3100100000003", vb::Variant(QStringLiteral("นางสาว สาม (เดิม)")), vb::Variant(12345.5),
         vb::Variant(617.25));
    line("1", "E1", "3100100000001", vb::Null, vb::Null, vb::Null);
    line("2", "E2", "3100100000002", vb::Null, vb::Variant(qint32(8000)), vb::Variant(qint32(400)));
    line("2", "E9", "3100100000009", vb::Variant(QStringLiteral("นาย เก้า")), vb::Variant(qint32(7000)),
         vb::Variant(qint32(350)));
    frmSPS110& w = sps110();
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("X|3100100000003|นางสาว สาม (เดิม)|12,345.50|617.25|1|E3"),
                               QStringLiteral("X|3100100000001||||1|E1"),
                               QStringLiteral("q|3100100000002|นาง สอง|9,870.00|494|1|E2"),
                           }));
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("q|3100100000001|นาย หนึ่ง|1,000.00|83|2|E1"),
                               QStringLiteral("X|3100100000002|นาง สอง|8,000.00|400|2|E2"),
                               QStringLiteral("q|3100100000003|นางสาว สาม|20,000.00|750|2|E3"),
                               QStringLiteral("X|3100100000009|นาย เก้า|7,000.00|350|2|E9"),
                           }));
}

TEST_P(Sps110Engines, EachContributionShowsAsItsLineHoldsIt)
{
    // Return 1 holds E3 with a contribution to the satang; a line of E2
    // with satang waits under the number a new return draws.
    storeReturn(QStringLiteral("1"), {QStringLiteral("E3")});
    run(QStringLiteral("UPDATE SPS110_DETAIL SET employee_total = ? WHERE SPS_ID = ?"),
        {vb::Variant(617.25), vb::Variant(QStringLiteral("1"))});
    run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                       "salary_total, employee_total) VALUES (?, 'E2', '3100100000002', 'นาง สอง', ?, ?)"),
        {vb::Variant(QStringLiteral("2")), vb::Variant(qint32(9600)), vb::Variant(480.5)});
    frmSPS110& w = sps110();
    // The grid as the table shows it, and the ticked contributions' sum.
    const auto expectShown = [&w](const QStringList& rows, const char* ticked) {
        EXPECT_EQ(gridRows(w), rows);
        EXPECT_EQ(contributionHeldRows(w), rows);
        const LineTable& lines = w.employeeGrid().lines();
        EXPECT_EQ(sps110::computeContributionTotals(lines, QStringLiteral("5"), QStringLiteral("5")).contributions,
                  Money::parse(QString::fromLatin1(ticked)));
    };
    // The saved line to the satang, the computed ones in whole baht.
    expectShown({QStringLiteral("X|3100100000003|นางสาว สาม|15,000.00|617.25|1|E3"),
                 QStringLiteral("q|3100100000001|นาย หนึ่ง|1,000.00|83|1|E1"),
                 QStringLiteral("q|3100100000002|นาง สอง|9,870.00|494|1|E2")},
                "617.25");
    // A new return takes the stored line over its computed one, in whole
    // baht, halves up.
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    expectShown({QStringLiteral("q|3100100000001|นาย หนึ่ง|1,000.00|83|2|E1"),
                 QStringLiteral("X|3100100000002|นาง สอง|9,600.00|481|2|E2"),
                 QStringLiteral("q|3100100000003|นางสาว สาม|20,000.00|750|2|E3")},
                "481");
}

TEST_P(Sps110Engines, LinesAreSavedAndDeletedWithTheirReturn)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E3")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    w.SelectAll.Click();
    // Another installation takes number 2 meanwhile.
    storeReturn(QStringLiteral("2"), {});
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("3"));
    EXPECT_EQ(storedLines(QStringLiteral("3")).size(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GRAND_TOTAL FROM SPS110 WHERE ID = '3'")), QStringLiteral("2654"));

    click(w, QStringLiteral("Edit"));
    tick(w, QStringLiteral("E2"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(QStringLiteral("3")),
              (QStringList{QStringLiteral("E1|3100100000001|นาย หนึ่ง|1000|83"),
                           QStringLiteral("E3|3100100000003|นางสาว สาม|20000|750")}));

    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110 WHERE ID = '3'")), QStringLiteral("0"));
    EXPECT_TRUE(storedLines(QStringLiteral("3")).isEmpty());
    EXPECT_EQ(storedLines(QStringLiteral("1")).size(), 1);
}

// The form prints wages with no sign: an employee whose salary on file is
// negative is refused when ticked, naming the line, and stays unticked;
// the totals and the stored return do not take it.
TEST_P(Sps110Engines, ATickedNegativeWageIsRefusedNamingItsLine)
{
    const struct {
        const char* salary;
        const char* shown;
    } cases[] = {{"-1000", "-1,000.00"}, {"-0.5", "-0.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.salary);
        forget();
        run(QStringLiteral("DELETE FROM SPS110_DETAIL"));
        run(QStringLiteral("DELETE FROM SPS110"));
        run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = ? WHERE EMPLOYEE_NO = 'E1'"),
            {vb::CCur(vb::Variant(QString::fromLatin1(c.salary)))});
        const QString refusal = QStringLiteral("รายการที่ 1 (นาย หนึ่ง): เงินเดือน \"%1\" เป็นจำนวนติดลบ "
                                               "กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป")
                                    .arg(QString::fromLatin1(c.shown));
        frmSPS110& w = sps110();
        addReturn(w);
        tick(w, QStringLiteral("E3"));
        const QString wagesBefore = w.txtFieldData(frmSPS110::BoxSalaryTotal).Text();
        // Ticked with the keyboard, as a user ticks it.
        w.SSTab1.setTab(1);
        w.MSHFlexGrid1.SetFocus();
        w.MSHFlexGrid1.setRow(w.FindEmployeeRow(QStringLiteral("E1")));
        w.MSHFlexGrid1.setCol(sps110grid::ColTick);
        press(w, Qt::Key_Space);
        ASSERT_FALSE(msgs.shown().empty());
        EXPECT_TRUE(msgs.last().prompt.contains(refusal)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.txtFieldData(frmSPS110::BoxSalaryTotal).Text(), wagesBefore);
        // The refused line stays unticked, so the save stores the others.
        EXPECT_EQ(gridRows(w).first().section(QLatin1Char('|'), 0, 0), QStringLiteral("q"));
        msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(storedLines(w.txtFieldData(frmSPS110::BoxId).Text()),
                  (QStringList{QStringLiteral("E3|3100100000003|นางสาว สาม|20000|750")}));
    }
}

// The form prints its contribution rate with no sign: a negative rate typed
// in the return is refused at the save as a rate below 0, naming its box,
// and nothing is stored.
TEST_P(Sps110Engines, ANegativeContributionRateIsRefusedNamingItsBox)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"-5", true}, {"-0.50", true}, {"-0.00", false}, {"5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        forget();
        run(QStringLiteral("DELETE FROM SPS110_DETAIL"));
        run(QStringLiteral("DELETE FROM SPS110"));
        frmSPS110& w = sps110();
        addReturn(w);
        tick(w, QStringLiteral("E3"));
        w.txtFieldData(frmSPS110::BoxRate).setText(QString::fromLatin1(c.typed));
        if (!c.refused)
            msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        if (!c.refused) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("1"));
            continue;
        }
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.last().prompt,
                  QStringLiteral("อัตราเงินสมทบ %1 % ต่ำกว่า 0 % กรุณาใส่อัตราร้อยละตั้งแต่ 0 ถึง 100")
                      .arg(QString::fromLatin1(c.typed)));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));
    }
}

// An employee without a salary on file cannot be counted: selecting all
// ticks the others and names the line it leaves, a tick of it alone is
// refused, both in Thai without a run-time error report, and the totals
// agree with the ticks shown.
TEST_P(Sps110Engines, AnEmployeeWithoutSalaryIsLeftUntickedAndNamed)
{
    const QString refusal = QStringLiteral("รายการที่ 2 (นาง สอง) ไม่มีเงินเดือน");
    const struct {
        const char* what;
        std::function<void(frmSPS110&)> act;
        QStringList ticks;
        const char* totals;
    } cases[] = {
        {"select all", [](frmSPS110& w) { w.SelectAll.Click(); }, {"X", "q", "X"},
         "21,000.00 833.00 833.00 1,666.00"},
        {"a tick of that line by key", [this](frmSPS110& w) {
             w.SSTab1.setTab(1);
             w.MSHFlexGrid1.SetFocus();
             w.MSHFlexGrid1.setRow(w.FindEmployeeRow(QStringLiteral("E2")));
             w.MSHFlexGrid1.setCol(sps110grid::ColTick);
             press(w, Qt::Key_Space);
         },
         {"q", "q", "q"}, "0.00 0.00 0.00 0.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM SPS110"));
        run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = NULL WHERE EMPLOYEE_NO = 'E2'"));
        frmSPS110& w = sps110();
        addReturn(w);
        msgs.clear();
        c.act(w);
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(refusal)) << msgs.last().prompt.toStdString();
        EXPECT_FALSE(msgs.last().prompt.contains(QStringLiteral("Error"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        QStringList ticks;
        for (const QString& row : gridRows(w))
            ticks << row.section(QLatin1Char('|'), 0, 0);
        EXPECT_EQ(ticks, c.ticks);
        QStringList totals;
        for (int box : {frmSPS110::BoxSalaryTotal, frmSPS110::BoxEmployeeTotal, frmSPS110::BoxCompanyTotal,
                        frmSPS110::BoxGrandTotal})
            totals << w.txtFieldData(box).Text();
        EXPECT_EQ(totals.join(QLatin1Char(' ')), QString::fromLatin1(c.totals));
    }
}

// A branch name longer than its column is refused at the save in Thai with
// the box's label, the column's name after it; nothing is stored. One as
// long as the company's branch name is stored whole.
TEST_P(Sps110Engines, ABranchLongerThanItsColumnIsRefusedNamingTheBox)
{
    frmSPS110& w = sps110();
    addReturn(w);
    tick(w, QStringLiteral("E3"));
    msgs.clear();
    const QString longest = QStringLiteral("สาขา") + QString(246, u'ก');
    w.txtFieldData(frmSPS110::BoxBranch).setText(longest + QStringLiteral("ข"));
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(msgs.last().prompt.compare(QStringLiteral("ชื่อสาขา ยาว 251 ตัวอักษร ซึ่งเกินกว่าที่เก็บได้ 250 ตัวอักษร "
                                                        "กรุณาแก้ไขให้สั้นลง"),
                                         Qt::CaseInsensitive),
              0)
        << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));

    w.txtFieldData(frmSPS110::BoxBranch).setText(longest);
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PUHARK_BRANCH FROM SPS110")), longest);
}

// A line stored under the number a new return draws, without its wage
// (nor one on file), is told in Thai when the new return lists it, not as a run-time error; the
// return goes on being added.
TEST_P(Sps110Engines, AStoredLineWithoutWageIsToldWhenListed)
{
    run(QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                       "salary_total, employee_total) VALUES ('1', 'E2', '3100100000002', 'นาง สอง', NULL, 400)"));
    run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = NULL WHERE EMPLOYEE_NO = 'E2'"));
    frmSPS110& w = sps110();
    msgs.clear();
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("1"));
    ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("รายการที่ 2 (นาง สอง) ไม่มีเงินเดือน"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(Engines, Sps110Engines, bothEngines(), engineCaseName);
