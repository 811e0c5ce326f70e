// The SPS1-10 print through its two viewers, and the four social-security
// viewers as rows of the one report-viewer window: part 1 filled by name,
// part 2 bound to the pages; a missing layout, object or field, or a value
// the print cannot read, stops it naming what is wrong and leaves no
// viewer open.
#include "socialsecurity/sps110window/Sps110PrintOpen.h"

#include "core/lines/LineTable.h"
#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <tuple>

#include <gtest/gtest.h>

#include "Sps110PrintNames.h"
#include "Sps110TestGrid.h"

namespace {

using M = ReportViewerMember;
namespace Box = sps110::Box;

// Caption, file, kind, zoom and state are checked with every member of the
// family; the social-security viewers also open at their own place and size.
TEST(Sps110Viewers, OpenAtTheirOwnPlaceAndSize)
{
    struct Row {
        M member;
        int left, top, width, height;
    };
    const Row rows[] = {
        {M::frmPrintSPS110Head, 60, 345, 11595, 7080},
        {M::frmPrintSPS110Detail, 60, 345, 11595, 7080},
        {M::frmPrintSPS1031, 60, 375, 4680, 3165},
        {M::frmPrintSPS609, 60, 375, 4680, 3165},
    };
    for (const Row& r : rows) {
        const ReportViewerRow& row = reportViewerRow(r.member);
        SCOPED_TRACE(row.windowName.toStdString());
        // Comparing the four numbers as one tuple shows the whole placement when any of them
        // differs.
        EXPECT_EQ(std::make_tuple(row.left, row.top, row.width, row.height),
                  std::make_tuple(r.left, r.top, r.width, r.height));
    }
}

// Runs the print against a temporary folder put in place of gAppPath, so a case may delete or
// damage layouts freely. The globals and the loaded windows are reset after each test.
struct Sps110Print : ::testing::Test {
    QTemporaryDir folder;
    QString savedAppPath;
    LineTable grid = sps110test::threeEmployees();
    QHash<int, QString> boxes;

    // A shorter return than a real one: boxes left out, such as the branch name or the telephone,
    // read as empty strings, which the print accepts. Type1 is "1", so PicT1 is the mark that
    // shows.
    static QHash<int, QString> returnBoxes()
    {
        return {
        {Box::Year, "2551"}, {Box::Puhark, "บริษัท สยามส่งออก จำกัด"}, {Box::Type1, "1"},
        {Box::PayName, "นายสมชาย ใจดี"}, {Box::PayPosition, "กรรมการผู้จัดการ"}, {Box::PrintDate, "05/03/2551"},
        {Box::SalaryTotal, "30,870.00"}, {Box::EmployeeTotal, "1,327.00"}, {Box::CompanyTotal, "1,327.00"},
        {Box::GrandTotal, "2,654.00"}, {Box::Id, "7"}, {Box::BookBank, "1000123456"}, {Box::BookBranch, "000001"},
        {Box::PrintedRate, "5"}, {Box::InsuredRate, "5"}, {Box::EmployerRate, "5"},
        };
    }

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The old path is kept before it is replaced, since TearDown puts it back for the tests
        // that follow.
        savedAppPath = gAppPath;
        gAppPath = folder.path();
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        prepare();
    }
    // Both layouts whole, three employees ticked, the return's boxes.
    void prepare()
    {
        // Both files are written afresh on each call, because the failure cases remove or rewrite
        // them and call prepare() again before the next change.
        writeLayout(QStringLiteral("reportsps110head.rpt"), sps110test::coverLayoutText());
        writeLayout(QStringLiteral("reportsps110detail.rpt"), sps110test::pagesLayoutText());
        grid = sps110test::threeEmployees();
        for (int line = 0; line < 3; ++line)
            sps110test::tick(grid, line, true);
        boxes = returnBoxes();
    }
    void TearDown() override
    {
        // Windows left open by a test would otherwise be counted by shownViewers() in the next
        // one.
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    void writeLayout(const QString& file, const QString& text)
    {
        // WriteOnly truncates, so a shorter layout fully replaces a longer one. The file is
        // flushed and closed when the local QFile goes out of scope, before the print opens it.
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(text.toUtf8());
    }
    // Boxes are looked up through this at the time the print asks, with the line count fixed at 3
    // to match the grid.
    sps110::PrintSource source() const
    {
        return {[this](int box) { return boxes.value(box); }, QStringLiteral("กุมภาพันธ์"), grid,
                {true, Money::fromWhole(1650), Money::fromWhole(15000)}, 3};
    }
    // Counts viewers that are loaded, whether visible or not, so one that was created but never
    // shown is found too. The cast passes over other kinds of form.
    static int shownViewers()
    {
        int count = 0;
        for (forms::Form* form : forms::FormRegistry::instance().loadedForms())
            count += dynamic_cast<ReportViewerWindow*>(form) != nullptr ? 1 : 0;
        return count;
    }
};

TEST_F(Sps110Print, OpensPartOneThenPartTwoFilled)
{
    // A recordset is put into the global beforehand, so that the null expected after the print
    // proves it was cleared and not merely never set.
    gReportRecordset = std::make_shared<ado::Recordset>();
    const sps110::PrintSource print = source();
    const std::vector<ReportViewerWindow*> viewers = sps110::PrintSPS110(print);
    EXPECT_EQ(gReportRecordset, nullptr);
    ASSERT_EQ(viewers.size(), 2u);
    // The print hands back its windows in order, part 1 then part 2, and the caller shows them.
    for (ReportViewerWindow* viewer : viewers)
        viewer->Show();
    ReportViewerWindow& head = *viewers[0];
    ReportViewerWindow& detail = *viewers[1];
    EXPECT_EQ(head.Name(), QStringLiteral("frmPrintSPS110Head"));
    EXPECT_EQ(detail.Name(), QStringLiteral("frmPrintSPS110Detail"));
    EXPECT_EQ(std::make_tuple(head.Left(), head.Top(), head.Width(), head.Height()),
              std::make_tuple(60, 345, 11595, 7080));
    // The cover's values come from the boxes and the saved lines: 2,654.00 spelled out in Thai,
    // and 3 lines that fill 1 page.
    EXPECT_EQ(head.Report().text(QStringLiteral("TextTotalThai")), QStringLiteral("***สองพันหกร้อยห้าสิบสี่บาทถ้วน***"));
    EXPECT_EQ(head.Report().text(QStringLiteral("TextRecCount")), QStringLiteral("3"));
    EXPECT_EQ(head.Report().text(QStringLiteral("TextPages")), QStringLiteral("1"));
    EXPECT_FALSE(head.Report().isSuppressed(QStringLiteral("PicT1")));
    EXPECT_EQ(head.CRViewer1.zoomLevel(), 86);
    ASSERT_NE(detail.rs, nullptr);
    EXPECT_EQ(detail.rs->RecordCount(), 1);
    EXPECT_EQ(detail.Report().dataSource() != nullptr, true);
    // No missing fields means that each field the layout binds was found in the pages' recordset.
    EXPECT_EQ(detail.Report().missingFields(), QStringList());
    EXPECT_EQ(detail.Report().pageCount(), 1);
    EXPECT_EQ(detail.CRViewer1.zoomLevel(), 86);

    // A second print opens two more windows beside these.
    for (ReportViewerWindow* viewer : sps110::PrintSPS110(print))
        viewer->Show();
    // The first pair is still loaded, so 2 + 2 gives 4; a print that reused its windows would
    // leave 2.
    EXPECT_EQ(shownViewers(), 4);
}

TEST_F(Sps110Print, AFailingPrintIsNamedAndLeavesNoViewerOpen)
{
    struct Case {
        const char* name;
        // Gets the fixture itself, so a case can change files, boxes or grid alike.
        std::function<void(Sps110Print&)> change;
        const char* named;
    };
    const Case cases[] = {
        {"part 1's layout missing",
         [](Sps110Print&) {
             QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps110head.rpt")));
         },
         "reportsps110head.rpt"},
        {"part 2's layout missing",
         [](Sps110Print&) {
             // Part 1 is whole in this case, so the count of zero viewers below also covers a
             // cover that could have been filled.
             QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps110detail.rpt")));
         },
         "reportsps110detail.rpt"},
        {"an object part 1 lacks",
         [](Sps110Print& t) {
             QStringList texts = sps110test::coverTexts();
             texts.removeAll(QStringLiteral("TextB7"));
             t.writeLayout(QStringLiteral("reportsps110head.rpt"), sps110test::coverLayoutText(texts));
         },
         "TextB7"},
        {"a picture part 1 lacks",
         [](Sps110Print& t) {
             t.writeLayout(QStringLiteral("reportsps110head.rpt"),
                           sps110test::coverLayoutText(sps110test::coverTexts(), {"PicT2", "PicT3", "PicT4"}));
         },
         "PicT1"},
        {"a field part 2 binds that the pages lack",
         [](Sps110Print& t) {
             // Adds a 74th field to the layout only. The recordset keeps its 73, so binding must
             // stop at the one it cannot find.
             t.writeLayout(QStringLiteral("reportsps110detail.rpt"),
                           sps110test::pagesLayoutText(sps110test::pageFields() << QStringLiteral("paysumc")));
         },
         "paysumc"},
        {"a filing date without three parts", [](Sps110Print& t) { t.boxes[Box::PrintDate] = QStringLiteral("05/03"); },
         "05/03"},
        {"an amount shorter than its satang",
         [](Sps110Print& t) { t.boxes[Box::GrandTotal] = QStringLiteral("5"); }, "GRAND_TOTAL"},
        {"a ticked row without a wage",
         [](Sps110Print& t) { t.grid.setValue(1, sps110::Grid.wage, QString()); }, "นางสอง รักงาน"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous case's change first, so that one fault at a time is present.
        prepare();
        c.change(*this);
        try {
            const sps110::PrintSource print = source();
            sps110::PrintSPS110(print);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.named))) << e.description().toStdString();
        }
        // Checked after the error was caught: neither part may stay open, even when only the other
        // one failed.
        EXPECT_EQ(shownViewers(), 0);
        // Clears any viewer a failed case left behind, so the next case does not count it.
        forms::FormRegistry::instance().clear();
    }
}

}  // namespace
