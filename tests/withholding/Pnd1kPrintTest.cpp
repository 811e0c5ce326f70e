// Printing a PND1K return through the program folder's layouts: the
// annual cover viewer then the pages viewer, opened and filled before
// either is shown; a missing layout stops the print with a message naming
// it and leaves no viewer open.
#include "Pnd1kTestLines.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/pnd1k/Pnd1kPrintOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pnd1ktest;

namespace {

// The missing-layout test expects the error text to contain exactly these names, so they must stay
// equal to the file names the opener asks for.
const QString kCover = QStringLiteral("reportpnd1khead.rpt");
const QString kPages = QStringLiteral("reportpnd1kdetail.rpt");

// Resolved from the source tree and not from gAppPath, so a layout can be found while gAppPath
// points at a temporary folder.
QString shippedLayout(const QString& file)
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/") + file);
}

// The tests change the global gAppPath and leave viewers in the form registry, so TearDown clears
// the registry, drops the shared report recordset and puts the path back before the next test.
struct Pnd1kPrint : ::testing::Test {
    void SetUp() override { savedAppPath = gAppPath; }
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    // Counts every loaded form, not just viewers, so 0 means that nothing at all was left open.
    static size_t openWindows() { return forms::FormRegistry::instance().loadedForms().size(); }

    QString savedAppPath;
};

}  // namespace

TEST_F(Pnd1kPrint, TheShippedCoverThenPagesFilledBeforeEitherIsShown)
{
    gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
    // Nine lines of type 1 fill a page of 7 and a page of 2, and the two of type 4 start a page of
    // their own: 3 pages, with type 4 beginning at entry 10.
    std::vector<Line> lines = linesOfType(1, 9);
    const std::vector<Line> type4 = linesOfType(4, 2);
    lines.insert(lines.end(), type4.begin(), type4.end());
    const LineTable grid = pnd1ktest::annualGrid(lines, {QStringLiteral("1 ถนนสีลม กรุงเทพมหานคร")});
    const auto box = annualBoxes(annualHeader({{"PT2", "สรรพากรจังหวัด ลำพูน"}, {"OTHER_MONEY", "500.00"}}));

    const std::vector<ReportViewerWindow*> viewers = pnd1k::openReturnViewers(grid, box);
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[0]->row().windowName, QStringLiteral("frmPrintPND1KHead"));
    EXPECT_EQ(viewers[1]->row().windowName, QStringLiteral("frmPrintPND1KDetail"));
    for (ReportViewerWindow* viewer : viewers)
        EXPECT_FALSE(viewer->Visible());

    reports::Report& cover = viewers[0]->Report();
    EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QStringLiteral("3"));
    EXPECT_EQ(cover.text(QStringLiteral("TextPT2")), QStringLiteral("สรรพากรจังหวัด ลำพูน"));
    EXPECT_FALSE(cover.isSuppressed(QStringLiteral("PT1")));
    EXPECT_FALSE(cover.isSuppressed(QStringLiteral("PT2")));
    // The words spell 12,845 baht and 67 satang.
    EXPECT_EQ(cover.text(QStringLiteral("TextTotalThai")),
              QStringLiteral("***หนึ่งหมื่นสองพันแปดร้อยสี่สิบห้าบาทหกสิบเจ็ดสตางค์***"));

    ASSERT_TRUE(viewers[1]->rs);
    ado::Recordset& pages = *viewers[1]->rs;
    EXPECT_EQ(pages.fieldCount(), 90);
    ASSERT_EQ(pages.RecordCount(), 3);
    pages.MoveFirst();
    EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("address1"))), QStringLiteral("1 ถนนสีลม กรุงเทพมหานคร"));
    pages.MoveLast();
    EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("Gtype"))), QStringLiteral("4"));
    EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("gid1"))), QStringLiteral("10"));

    // Shown in order; each print opens its own pair.
    for (ReportViewerWindow* viewer : viewers)
        viewer->Show();
    // The first pair is still loaded here, so a second print has to add two viewers (2 + 2 = 4)
    // and not reuse the open ones.
    for (ReportViewerWindow* viewer : pnd1k::openReturnViewers(grid, box))
        viewer->Show();
    EXPECT_EQ(openWindows(), 4u);
}

TEST_F(Pnd1kPrint, AMissingLayoutIsNamedAndNoViewerStays)
{
    // Each layout is missing in turn. With the pages layout missing, the cover's is still there to
    // be opened, so this round shows that a cover already opened is taken away again.
    for (const QString& missing : {kCover, kPages}) {
        SCOPED_TRACE(missing.toStdString());
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        QDir(folder.path()).mkpath(QStringLiteral("Report"));
        for (const QString& file : {kCover, kPages}) {
            if (file != missing) {
                ASSERT_TRUE(QFile::copy(shippedLayout(file), folder.filePath(QStringLiteral("Report/") + file)));
            }
        }
        gAppPath = folder.path();
        const LineTable grid = pnd1ktest::annualGrid(linesOfType(2, 3));
        try {
            pnd1k::openReturnViewers(grid, annualBoxes(annualHeader()));
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(missing)) << e.description().toStdString();
        }
        // Checked inside the loop, because TearDown clears the registry only after both rounds.
        EXPECT_EQ(openWindows(), 0u);
    }
}

// The fill a window hands to its own viewers: the cover reads the page
// count of the one page build that the pages viewer shows.
TEST_F(Pnd1kPrint, TheFillBuildsThePagesOnce)
{
    gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
    // Eight lines of one type make pages of 7 and 1.
    const LineTable grid = pnd1ktest::annualGrid(linesOfType(3, 8));
    const returns::PrintFill fill = pnd1k::printFill(grid, annualBoxes(annualHeader()));
    // The report is opened directly, so the fill is tested without a viewer window.
    auto cover = reports::Report::open(shippedLayout(kCover));
    fill.cover(*cover);
    EXPECT_EQ(cover->text(QStringLiteral("TextPages")), QStringLiteral("2"));
    const auto rs = fill.pages();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->RecordCount(), 2);
    // Compares the recordset handles, not their rows: a second build with equal contents would
    // fail here.
    EXPECT_EQ(fill.pages(), rs);
}
