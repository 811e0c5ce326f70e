// A new user's month on the shipped layout: a PND1 return saved through
// its window and a PND53 return saved, the monthly withholding summary
// opened from the menu, the month picked and shown, its two lines read,
// and the report saved as PDF; and how the summary window looks.

#include "Pnd1TestSupport.h"

#include "PictureCheck.h"

#include "core/startup/MenuRegistry.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportData.h"
#include "platform/vb/Convert.h"
#include "withholding/menu/WithholdingWindows.h"
#include "withholding/summary/frmPrintPaseSummary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pnd1test;

namespace {

// Adds to the PND1 fixture a PND53 return of the current month, a way to find the summary window
// and a reader for the report's lines.
struct PaseSummaryWalkThrough : Pnd1Fixture {
    // The return is written by SQL, not through a window. Its empty surcharge must come out as 0
    // in the summary.
    void savePnd53()
    {
        run(QStringLiteral("INSERT INTO PND53 (ID, PND_MONTH, PND_YEAR, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, "
                           "VAT_OTHER_TOTAL) VALUES ('0001', ?, ?, '12,500.00', '375.00', '', '375.00')"),
            {vb::Variant(QString::number(thisMonth())), vb::Variant(thisYear())});
    }
    // Finds the window among the loaded forms, as opening it from the menu hands back no pointer.
    // A form that is loaded but hidden does not count.
    static frmPrintPaseSummary* summaryShown()
    {
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* w = dynamic_cast<frmPrintPaseSummary*>(f); w && w->Visible())
                return w;
        }
        return nullptr;
    }
    // "id|paseType|pay|harkvi|other|amount" of each line the report holds.
    static QStringList reportLines(reports::Report& report)
    {
        QStringList out;
        reports::ReportData& data = *report.dataSource();
        for (int row = 0; row < data.rowCount(); ++row) {
            // The values are read from the current row, so the move has to come before them.
            data.moveTo(row);
            QStringList line;
            for (const char* field : {"id", "paseType", "pay", "harkvi", "other", "amount"})
                line << vb::CStr(data.value(data.fieldIndex(QString::fromLatin1(field))));
            out << line.join(QLatin1Char('|'));
        }
        return out;
    }
};

}  // namespace

// Follows the whole path from a saved return to a PDF file. The steps build on one another, so
// most checks on the way are assertions that end the test.
TEST_F(PaseSummaryWalkThrough, ANewUsersMonthOfPnd1AndPnd53SummedAndSavedAsPdf)
{
    frmPND1& pnd1Window = pnd1();
    saveNew(pnd1Window);
    ASSERT_TRUE(msgs.shown().size() <= 1u);
    forms::Unload(pnd1Window);
    savePnd53();

    // The windows are registered before the lookup, which would otherwise find no opener for the
    // name.
    registerWithholdingWindows();
    const WindowOpener open = MenuWindowOpener(QStringLiteral("frmPrintPaseSummary"));
    ASSERT_TRUE(open) << "the menu entry has no opener";
    open();
    frmPrintPaseSummary* w = summaryShown();
    ASSERT_NE(w, nullptr);
    open();
    EXPECT_EQ(summaryShown(), w) << "a second choice of the entry brings the same window forward";

    w->CboMonth.setListIndex(thisMonth() - 1);
    // The year is not picked: the window must already stand on the current one.
    ASSERT_EQ(w->CboYear.Text(), thisYear());
    // Saving the PND1 return may have left a message, so the record is cleared and the next check
    // covers the show alone.
    msgs.clear();
    QTest::mouseClick(forms::qtWidget(w->cmdPrint), Qt::LeftButton);
    ASSERT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    reports::Report* report = w->currentReport();
    ASSERT_NE(report, nullptr);
    // The second line is the return from savePnd53, its texts turned into plain amounts:
    // '12,500.00' reads 12500. The first comes from what saveNew entered.
    EXPECT_EQ(reportLines(*report),
              (QStringList{"1|ภ.ง.ด.1|79000.5|3000.25|0|3000.25", "2|ภ.ง.ด.53|12500|375|0|375"}));
    EXPECT_EQ(report->text(QStringLiteral("YearText")), thisYear());
    EXPECT_EQ(report->pageCount(), 1);
    EXPECT_TRUE(report->cuts().empty());

    // Saved in a folder of the user's: the program folder is refused.
    const QTemporaryDir saved;
    // The temporary folder goes away with its contents when the test ends; the environment
    // variable names another folder where the PDF can be kept.
    const QString pdf = QDir(qEnvironmentVariable("KESTROVA_PICTURES", saved.path()))
                            .filePath(QStringLiteral("kestrova-pase-summary.pdf"));
    // A PDF left by an earlier run in a kept folder would otherwise satisfy the checks below even
    // if nothing were written.
    QFile::remove(pdf);
    // The file dialog's answer has to be in place before ExportReport asks for it.
    dialogs->file(pdf);
    w->CRViewer1.ExportReport();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no PDF written";
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
}

TEST_F(PaseSummaryWalkThrough, TheSummaryWithItsReportPassesThePictureCheck)
{
    savePnd53();
    // Amounts in the millions and a surcharge give the picture wide figures in its columns:
    // 61,728.38 + 100.00 = 61,828.38.
    run(QStringLiteral("INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR, GAMOUNT2, GAMOUNT3, OTHER_MONEY, GRAND_TOTAL) "
                       "VALUES ('0001', ?, ?, '1,234,567.50', '61,728.38', '100.00', '61,828.38')"),
        {vb::Variant(QString::number(thisMonth())), vb::Variant(thisYear())});
    frmPrintPaseSummary& w = shownWindow<frmPrintPaseSummary>();
    // No month or year is chosen here, so the report is of the month the window opens on, and the
    // rows above are saved under the current one.
    w.cmdPrint.Click();
    ASSERT_NE(w.currentReport(), nullptr);
    picturecheck::CheckPicture(w, QStringLiteral("frmPrintPaseSummary"));
}
