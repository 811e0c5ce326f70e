// Saving an SPS1-10 return: its totals recomputed from the ticks, its
// lines written with the header in one transaction (a failure keeps
// neither), an unticked line deleted, and the print question opening part
// 1 and part 2 of the shipped forms that agree with what was saved.

#include "Sps110WindowSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QFile>

using namespace sstest;

namespace {

// Adds two readers to the window fixture: one takes a return's totals straight from the database,
// the other finds the report viewers that a print left open. Both look past the window, so a test
// compares what was stored or opened with what the window showed.
struct Sps110Save : Sps110Fixture {
    static QString storedTotals(const QString& id)
    {
        return scalar(QStringLiteral("SELECT SALARY_TOTAL & ' ' & EMPLOYEE_TOTAL & ' ' & COMPANY_TOTAL & ' ' & "
                                     "GRAND_TOTAL FROM SPS110 WHERE ID = ?"),
                      {vb::Variant(id)});
    }
    // Picks the viewers out of all loaded forms by their type, in the registry's order; the first
    // test relies on that order to find part 1 at index 0. The pointers are borrowed, so they hold
    // only while the forms stay loaded.
    static std::vector<ReportViewerWindow*> viewers()
    {
        std::vector<ReportViewerWindow*> out;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
                out.push_back(v);
        }
        return out;
    }
};

}  // namespace

TEST_F(Sps110Save, ANewReturnSavesItsTickedLinesAndTotalsAndPrintsBothPartsOnYes)
{
    frmSPS110& w = sps110();
    addReturn(w);
    w.SelectAll.Click();
    // The answer is queued before the press because the question is asked inside the click.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Save"));
    // An assertion that stops the test: after a refused save the window would still be adding, and
    // the checks below would have nothing to read.
    ASSERT_FALSE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(prompts(msgs).back(), QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    EXPECT_EQ(msgs.shown().back().title, QStringLiteral("ข้อมูล"));
    // Wages are summed uncapped: 1,000 + 9,870 + 20,000 = 30,870. Contributions are 83 + 494 + 750
    // = 1,327, and with both rates at 5 the company owes the same, so the grand total is 2,654.
    EXPECT_EQ(storedTotals(QStringLiteral("1")), QStringLiteral("30870 1327 1327 2654"));
    EXPECT_EQ(storedLines(QStringLiteral("1")), (QStringList{
                                                   QStringLiteral("E1|3100100000001|นาย หนึ่ง|1000|83"),
                                                   QStringLiteral("E2|3100100000002|นาง สอง|9870|494"),
                                                   QStringLiteral("E3|3100100000003|นางสาว สาม|20000|750"),
                                               }));
    // Part 1 then part 2, agreeing with the lines saved.
    const std::vector<ReportViewerWindow*> shown = viewers();
    // Must stop the test when it fails, since shown[0] and shown[1] are indexed below.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->Caption(), QStringLiteral("พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 1"));
    EXPECT_EQ(shown[1]->Caption(), QStringLiteral("พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 2"));
    reports::Report& cover = shown[0]->Report();
    // The cover prints the wage total in two fields, whole part and decimals, joined here with a
    // point.
    EXPECT_EQ(cover.text(QStringLiteral("TextAmount")) + QLatin1Char('.') + cover.text(QStringLiteral("TextAmount2")),
              QStringLiteral("30,870.00"));
    EXPECT_EQ(cover.text(QStringLiteral("TextTotal")), QStringLiteral("2,654"));
    EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QStringLiteral("1"));
    EXPECT_EQ(cover.text(QStringLiteral("TextRecCount")), QStringLiteral("3"));
    ASSERT_TRUE(shown[1]->rs);
    // The three saved lines share a single record, which fills a single page of part 2.
    EXPECT_EQ(shown[1]->rs->RecordCount(), 1);
    EXPECT_EQ(shown[1]->Report().pageCount(), 1);
    EXPECT_TRUE(cover.cuts().empty());
    EXPECT_TRUE(shown[1]->Report().cuts().empty());
}

TEST_F(Sps110Save, UntickingAnEmployeeAndSavingDeletesItsLine)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1"), QStringLiteral("E2")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Edit"));
    // The helper toggles, and a stored line is shown ticked, so this call unticks E1.
    tick(w, QStringLiteral("E1"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    // E2 keeps its stored 15000 and 750; its employee record, with a salary of 9870, would have
    // given 9870 and 494.
    EXPECT_EQ(storedLines(QStringLiteral("1")),
              QStringList{QStringLiteral("E2|3100100000002|นาง สอง|15000|750")});
    // The totals saved are those of the ticks saved.
    EXPECT_EQ(storedTotals(QStringLiteral("1")), QStringLiteral("15000 750 750 1500"));
    // The next rebuild lists the employee unticked, computed afresh.
    click(w, QStringLiteral("NextRecord"));
    // The ticked row comes first with its stored amounts. E1 returns with the wage of its employee
    // record, 1,000, and a contribution of 83 in place of the 750 its deleted line held.
    EXPECT_EQ(gridRows(w), (QStringList{
                               QStringLiteral("X|3100100000002|นาง สอง|15,000.00|750.00|1|E2"),
                               QStringLiteral("q|3100100000001|นาย หนึ่ง|1,000.00|83|1|E1"),
                               QStringLiteral("q|3100100000003|นางสาว สาม|20,000.00|750|1|E3"),
                           }));
}

TEST_F(Sps110Save, ALineWriteThatFailsKeepsNeitherHeaderNorLines)
{
    frmSPS110& w = sps110();
    addReturn(w);
    tick(w, QStringLiteral("E1"));
    tick(w, QStringLiteral("E3"));
    // Only the line insert is refused, not the header's, so a count of 0 in SPS110 shows that the
    // header is not kept without its lines.
    refuse(QStringLiteral("INSERT"), QStringLiteral("SPS110_DETAIL"), QStringLiteral("the disk is full"));
    click(w, QStringLiteral("Save"));
    // Lifted before the second press of Save, which has to get through.
    allow(QStringLiteral("INSERT"), QStringLiteral("SPS110_DETAIL"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110_DETAIL")), QStringLiteral("0"));
    // Reported, no print question; the window keeps what was typed and ticked.
    for (const QString& prompt : prompts(msgs))
        EXPECT_NE(prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    // Still adding, so pressing Save again repeats the whole save without typing or ticking anew.
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(w.CountTickedRows(), 2);
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxPayName).Text(), QStringLiteral("นาง ผู้ลงนาม"));
    // Saved once the database takes it.
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(w.txtFieldData(frmSPS110::BoxId).Text()).size(), 2);
}

TEST_F(Sps110Save, TotalsThatCannotBeComputedRefuseTheSave)
{
    // One line of 15000 and 750, so correct totals at rates 5 and 5 would be 15000 750 750 1500.
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    // Stored totals that disagree with its line.
    run(QStringLiteral("UPDATE SPS110 SET SALARY_TOTAL = 1, EMPLOYEE_TOTAL = 1, COMPANY_TOTAL = 1, GRAND_TOTAL = 2"));
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Edit"));
    // The two refused cases come first, because they must find the stale 1 1 1 2 still stored. The
    // last one saves and replaces it: 750 x 4.5 / 5 = 675 for the company, and 750 + 675 = 1425 in
    // all.
    struct Case {
        const char* what;
        const char* insuredRate;
        const char* employerRate;
        bool saved;
        const char* totals;
    } cases[] = {
        {"insured rate 0", "0", "5", false, "1 1 1 2"},
        {"insured rate empty", "", "5", false, "1 1 1 2"},
        {"employer rate 4.5: the stale totals are recomputed", "5", "4.5", true, "15000 750 675 1425"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A refused save leaves the window in edit mode, so Edit is pressed only when that mode
        // has ended.
        if (!w.PrimaryCLS->IsEditRec())
            click(w, QStringLiteral("Edit"));
        w.txtFieldData(frmSPS110::BoxInsuredRate).setText(QString::fromLatin1(c.insuredRate));
        w.txtFieldData(frmSPS110::BoxEmployerRate).setText(QString::fromLatin1(c.employerRate));
        // Counted first so that a message from an earlier case cannot satisfy the check below.
        const size_t before = msgs.shown().size();
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->IsEditRec(), !c.saved);
        EXPECT_GT(msgs.shown().size(), before);
        EXPECT_EQ(storedTotals(QStringLiteral("1")), QString::fromLatin1(c.totals));
    }
}

TEST_F(Sps110Save, AMissingLayoutStopsThePrintNamingItAndLeavesNoViewer)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    // Only part 2's layout is removed. Part 1's stays, yet no viewer may open, so half a form is
    // never shown.
    QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps110detail.rpt")));
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Print"));
    EXPECT_TRUE(viewers().empty());
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_TRUE(msgs.shown().back().prompt.contains(QStringLiteral("reportsps110detail.rpt")))
        << msgs.shown().back().prompt.toStdString();
}
