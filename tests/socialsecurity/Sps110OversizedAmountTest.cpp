// The SPS1-10 form prints each line's wage and the return's totals in whole
// baht beside a satang cell, at 7 points at least as drawn: the window refuses, as
// it is ticked, an employee whose salary the form cannot print, naming the
// line (it stays unticked); at Save a stored line of that kind, and a total
// the form cannot print, naming the line or the total box (nothing is
// stored). Real wages are taken, and the grid's wage cell and the totals'
// boxes show the largest amounts taken whole.

#include "Sps110WindowSupport.h"
#include "DrawnText.h"

#include "core/returns/FormAmountFit.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/QtBridge.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

#include <functional>

using namespace sstest;

namespace {

const QString kHeadLayout = QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportsps110head.rpt");
const QString kLinesLayout = QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportsps110detail.rpt");

struct Sps110OversizedAmount : windowtest::OnBothEngines<Sps110Fixture> {
    void setUpOn(TestEngine engine) override
    {
        Sps110Fixture::setUpOn(engine);
        // The shipped forms in the program folder the window measures by.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const QString& layout : {kHeadLayout, kLinesLayout})
            QFile::copy(layout, QDir(gAppPath).filePath(QStringLiteral("Report/") + QFileInfo(layout).fileName()));
    }

    static QString wageRefusal(int line, const QString& name, const QString& shown)
    {
        return QStringLiteral("รายการที่ %1 (%2): เงินเดือน \"%3\" มากเกินกว่าที่ช่องของแบบ สปส.1-10 พิมพ์ได้ "
                              "กรุณาตรวจสอบจำนวนเงิน")
            .arg(line)
            .arg(name, shown);
    }

    static QStringList ticks(const frmSPS110& w)
    {
        QStringList out;
        for (const QString& row : gridRows(w))
            out << row.section(QLatin1Char('|'), 0, 0);
        return out;
    }
};

}  // namespace

TEST_P(Sps110OversizedAmount, AWageTheFormCannotPrintIsRefusedAtTheTickNamingItsLine)
{
    const struct {
        const char* what;
        const char* salary;
        const char* shown;
        bool refused;
    } cases[] = {
        {"a salary of fourteen digits", "99999999999999", "99,999,999,999,999.00", true},
        {"a salary above the largest wage", "100000000", "100,000,000.00", true},
        {"the largest wage is taken", "99999999.99", nullptr, false},
        {"a high real salary is taken", "2500000", nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM SPS110_DETAIL"));
        run(QStringLiteral("DELETE FROM SPS110"));
        run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = ? WHERE EMPLOYEE_NO = 'E1'"),
            {vb::CCur(vb::Variant(QString::fromLatin1(c.salary)))});
        frmSPS110& w = sps110();
        addReturn(w);
        tick(w, QStringLiteral("E3"));
        const QString wagesBefore = w.txtFieldData(frmSPS110::BoxSalaryTotal).Text();
        msgs.clear();
        // Ticked with the keyboard, as a user ticks it.
        w.SSTab1.setTab(1);
        w.MSHFlexGrid1.SetFocus();
        w.MSHFlexGrid1.setRow(w.FindEmployeeRow(QStringLiteral("E1")));
        w.MSHFlexGrid1.setCol(sps110grid::ColTick);
        press(w, Qt::Key_Space);
        if (!c.refused) {
            EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(ticks(w), (QStringList{"X", "q", "X"}));
            continue;
        }
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.last().prompt, wageRefusal(1, QStringLiteral("นาย หนึ่ง"), QString::fromLatin1(c.shown)));
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        EXPECT_EQ(ticks(w), (QStringList{"q", "q", "X"}));
        EXPECT_EQ(w.txtFieldData(frmSPS110::BoxSalaryTotal).Text(), wagesBefore);

        // Select all leaves it unticked too, and names it.
        msgs.clear();
        w.SelectAll.Click();
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(wageRefusal(1, QStringLiteral("นาย หนึ่ง"),
                                                            QString::fromLatin1(c.shown))))
            << msgs.last().prompt.toStdString();
        EXPECT_EQ(ticks(w), (QStringList{"q", "X", "X"}));

        // The others are saved.
        msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(storedLines(w.txtFieldData(frmSPS110::BoxId).Text()).size(), 2);
    }
}

// A stored line whose wage the form cannot print, brought into a return
// being edited, and an employer's rate that would make a share the form
// cannot print: Save is refused naming the line or the rate's box, and
// nothing is stored.
TEST_P(Sps110OversizedAmount, ALineOrTotalTheFormCannotPrintIsRefusedAtSave)
{
    const struct {
        const char* what;
        std::function<void()> stored;
        std::function<void(frmSPS110&)> act;
        QString refusal;
        RecordMode mode;
        QString title;
        int tab;  // the tab showing the refused box
    } cases[] = {
        {"a stored line's wage",
         [] {
             storeReturn(QStringLiteral("1"), {QStringLiteral("E1"), QStringLiteral("E3")}, QStringLiteral("นาง ผู้ลงนาม"));
             run(QStringLiteral("UPDATE SPS110_DETAIL SET salary_total = 99999999999999 WHERE EMPLOYEE_NO = 'E1'"));
         },
         [](frmSPS110& w) { click(w, QStringLiteral("Edit")); },
         wageRefusal(1, QStringLiteral("นาย หนึ่ง"), QStringLiteral("99,999,999,999,999.00")), RecordMode::Editing,
         QStringLiteral("พบข้อผิดพลาด"), 1},
        // The rate is refused before any share is worked out from it.
        {"an employer rate mistyped", [] {},
         [](frmSPS110& w) {
             addReturn(w);
             tick(w, QStringLiteral("E3"));
             w.txtFieldData(frmSPS110::BoxEmployerRate).setText(QStringLiteral("99999999"));
         },
         QStringLiteral("อัตราสมทบนายจ้าง 99999999 % เกิน 100 % กรุณาใส่อัตราร้อยละตั้งแต่ 0 ถึง 100"),
         RecordMode::Adding, vb::programTitle(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM SPS110_DETAIL"));
        run(QStringLiteral("DELETE FROM SPS110"));
        c.stored();
        frmSPS110& w = sps110();
        c.act(w);
        const QString storedBefore = scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110"));
        const QStringList linesBefore = storedLines(QStringLiteral("1"));
        w.SSTab1.setTab(0);
        msgs.clear();
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.last().prompt, c.refusal);
        EXPECT_EQ(msgs.last().title, c.title);
        EXPECT_EQ(w.SSTab1.Tab(), c.tab);
        EXPECT_EQ(w.PrimaryCLS->mode(), c.mode);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), storedBefore);
        EXPECT_EQ(storedLines(QStringLiteral("1")), linesBefore);
    }
}

// The largest wage taken shows whole in the grid's wage cell, the largest
// total in the totals' boxes: no leading digit is hidden.
TEST_P(Sps110OversizedAmount, TheLargestAmountsTakenShowWholeInTheWindow)
{
    frmSPS110& w = sps110();
    addReturn(w);
    w.SSTab1.setTab(1);
    QApplication::processEvents();
    auto* view = qobject_cast<QTableView*>(forms::qtWidget(w.MSHFlexGrid1));
    if (!view)
        view = forms::qtWidget(w.MSHFlexGrid1)->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    const QString wage = sps110::LargestWage().format();
    EXPECT_EQ(wage, QStringLiteral("99,999,999.99"));
    // The cell less the item's text margins on either side.
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    EXPECT_LE(view->fontMetrics().horizontalAdvance(wage), view->columnWidth(sps110grid::ColWage) - 2 * margin);

    const QString total = sps110::LargestTotal().format();
    EXPECT_EQ(total, QStringLiteral("9,999,999,999.99"));
    for (int box : {frmSPS110::BoxSalaryTotal, frmSPS110::BoxEmployeeTotal, frmSPS110::BoxCompanyTotal,
                    frmSPS110::BoxGrandTotal}) {
        SCOPED_TRACE(box);
        QLineEdit* line = qobject_cast<QLineEdit*>(forms::qtWidget(w.txtFieldData(box)));
        ASSERT_NE(line, nullptr);
        const int room = line->contentsRect().width() - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                         - 4 - line->textMargins().left() - line->textMargins().right();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(total), room);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Sps110OversizedAmount, bothEngines(), engineCaseName);

// The forms themselves: the largest wage prints whole in every line's wage
// column, the largest total in the four totals' boxes and in a page's sums
// (never more than the return's totals), all at 7 points at least as drawn.
TEST(Sps110AmountFitLayout, TheLargestAmountsTakenPrintWholeAtEightPoints)
{
    const std::shared_ptr<const reports::Report> head(reports::Report::open(kHeadLayout));
    const std::shared_ptr<const reports::Report> lines(reports::Report::open(kLinesLayout));
    ASSERT_EQ(head->layout().smallestSize, 7);
    ASSERT_EQ(lines->layout().smallestSize, 7);
    const returns::FormAmountFit headFit(head);
    const returns::FormAmountFit linesFit(lines);

    for (int slot = 1; slot <= 10; ++slot) {
        SCOPED_TRACE(slot);
        const QString object = QStringLiteral("salary%1").arg(slot);
        EXPECT_TRUE(linesFit.printsBahtWhole(object, sps110::LargestWage()));
        EXPECT_EQ(lines->layout().object(*lines->layout().find(object)).rect.width(),
                  lines->layout().object(*lines->layout().find(sps110::LineWageObject)).rect.width());
    }
    for (const QString& sum : {sps110::PageWageSumObject, sps110::PageContributionSumObject}) {
        SCOPED_TRACE(sum.toStdString());
        EXPECT_TRUE(linesFit.printsBahtWhole(sum, sps110::LargestTotal()));
    }
    for (int box : {sps110::Box::SalaryTotal, sps110::Box::EmployeeTotal, sps110::Box::CompanyTotal,
                    sps110::Box::GrandTotal}) {
        SCOPED_TRACE(box);
        const QString object = sps110::TotalObject(box);
        EXPECT_TRUE(headFit.printsBahtWhole(object, sps110::LargestTotal()));

        // Drawn: the whole baht inside its box, at 7 points at least as drawn.
        auto drawn = reports::Report::open(kHeadLayout);
        const QString baht = sps110::LargestTotal().format().section(QLatin1Char('.'), 0, 0);
        drawn->SetText(object, vb::Variant(baht));
        drawntext::expectDrawnWholeOnce(*drawn, baht);
    }
}
