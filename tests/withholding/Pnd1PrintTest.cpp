// Printing a PND1 return from its lines and header boxes: the cover
// viewer then the pages viewer, opened and filled before either is shown,
// on stand-in layouts holding the forms' object and field names; a missing
// layout, a missing object and pages that cannot be built each stop the
// print with a message naming them and leave no viewer open.
#include "Pnd1TestLines.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "withholding/pnd1/Pnd1PrintOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pnd1test;

namespace {

// Every object the cover table reaches, as texts and ticks.
QString coverLayout(const QString& leftOut)
{
    // The layout is made from the cover table itself, so an object added to the table gets into it
    // without a change here. The object named by leftOut is skipped; an empty name gives the whole
    // layout.
    QStringList layout = {"layout 1", "page A4 portrait", "margins 0", "section PageHeader height=280"};
    double y = 0;
    for (const returns::CoverEntry& e : pnd1CoverTable()) {
        // An entry of the table names either one object or a list of them; the list is used when
        // it is not empty.
        const QStringList objects = e.objects.isEmpty() ? QStringList{e.object} : e.objects;
        const bool picture = e.rule == returns::CoverRule::PictureIfFlag || e.rule == returns::CoverRule::PictureByNumber;
        for (const QString& object : objects) {
            if (object == leftOut)
                continue;
            // Ticks start suppressed, so one found showing after a print was turned on by the
            // filling.
            layout << (picture ? QStringLiteral("tick %1 190 %2 3 3 mark=check suppress").arg(object).arg(y)
                               : QStringLiteral("text %1 0 %2 150 2 \"-\"").arg(object).arg(y));
            y += 2.5;
        }
    }
    return layout.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Draws a few of the recordset's 101 fields, with slot 1 alone. The repeat block names its texts
// by j, from PayeeName1 to PayeeName8.
const char* kPagesLayout = R"(layout 1
page A4 landscape
margins 10
section Details height=100
field id 0 0 10 5
field Gtype 20 0 10 5
field gid1 0 10 10 5
field name1 20 10 100 5
field salary1 130 10 30 5
field salary1c 160 10 10 5
field salarysum 130 80 30 5
field salarysumc 160 80 10 5
repeat j=1..8 dy=5
  text PayeeName{j} 0 40 40 5
  text PayeeSurname{j} 50 40 40 5
end
)";

// Gives a test a temporary folder as the application path, with its layouts in Report beneath it.
// gAppPath, the registry of open forms and gReportRecordset are shared by the process, so TearDown
// clears or restores them for the next test.
struct Pnd1Print : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedAppPath = gAppPath;
        gAppPath = folder.path();
        // QFile creates a file but no folder, so Report must exist before the layouts are written.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        writeLayouts();
    }
    // Called again before each refusal case, to put back a layout that the case before removed or
    // changed.
    void writeLayouts()
    {
        write(QStringLiteral("reportpnd1head.rpt"), coverLayout(QString()).toUtf8());
        write(QStringLiteral("reportpnd1detail.rpt"), kPagesLayout);
    }
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    void write(const QString& file, const QByteArray& text)
    {
        // Opening for writing alone empties an existing file, so a changed layout replaces the
        // whole one. The file is closed when layout goes out of scope, before the print reads it.
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(text);
    }
    static size_t openWindows() { return forms::FormRegistry::instance().loadedForms().size(); }

    QTemporaryDir folder;
    QString savedAppPath;
};

}  // namespace

TEST_F(Pnd1Print, TheCoverThenThePagesFilledBeforeEitherIsShown)
{
    const LineTable lines = grid(linesOfType(1, 9));
    // The last argument counts months from 0: 11 ticks PicM12 and leaves PicM3 suppressed. Nine
    // lines of one type make two pages, the count that the cover prints and the recordset holds.
    const std::vector<ReportViewerWindow*> viewers = pnd1::openReturnViewers(lines, boxes(header()), 11);
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[0]->row().windowName, QStringLiteral("frmPrintPND1Head"));
    EXPECT_EQ(viewers[1]->row().windowName, QStringLiteral("frmPrintPND1Detail"));
    for (ReportViewerWindow* viewer : viewers)
        EXPECT_FALSE(viewer->Visible());

    reports::Report& cover = viewers[0]->Report();
    EXPECT_EQ(cover.text(QStringLiteral("TextPuharkName")), QStringLiteral("บริษัท ทดสอบเงินเดือน จำกัด"));
    EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QStringLiteral("2"));
    EXPECT_FALSE(cover.isSuppressed(QStringLiteral("PicM12")));
    EXPECT_TRUE(cover.isSuppressed(QStringLiteral("PicM3")));

    ASSERT_TRUE(viewers[1]->rs);
    ado::Recordset& pages = *viewers[1]->rs;
    EXPECT_EQ(pages.RecordCount(), 2);
    EXPECT_EQ(pages.fieldCount(), 101);

    // Shown in order, the pages in front; each print opens its own pair.
    for (ReportViewerWindow* viewer : viewers)
        viewer->Show();
    EXPECT_EQ(openWindows(), 2u);
    for (ReportViewerWindow* viewer : pnd1::openReturnViewers(lines, boxes(header()), 11))
        viewer->Show();
    EXPECT_EQ(openWindows(), 4u);
}

TEST_F(Pnd1Print, AReturnWithoutLinesPrintsTheCoverWithNoPage)
{
    const LineTable lines = grid({});
    // No month is chosen, given as -1, and there is no line. The cover still reads the filing
    // date, 05 giving day 5, and the pages viewer is still opened, with an empty recordset.
    const auto viewers = pnd1::openReturnViewers(lines, boxes(header({{"PRINT_DATE", "05/03/2549"}})), -1);
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_EQ(viewers[0]->Report().text(QStringLiteral("TextPages")), QStringLiteral("0"));
    EXPECT_EQ(viewers[0]->Report().text(QStringLiteral("TextPayDay")), QStringLiteral("5"));
    EXPECT_EQ(viewers[1]->rs->RecordCount(), 0);
}

TEST_F(Pnd1Print, WhatStopsThePrintIsNamedAndNoViewerStays)
{
    // arrange spoils the layouts before the print, and changes alters a header box; named is what
    // the message must then contain. The fixture is passed in because the lambdas capture nothing.
    struct Case {
        const char* name;
        std::function<void(Pnd1Print&)> arrange;
        QHash<QString, QString> changes;
        QString named;
    };
    Line bad;
    bad.tax = QStringLiteral("ห้าร้อย");
    const Case cases[] = {
        {"no cover layout",
         [](Pnd1Print&) { QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportpnd1head.rpt"))); },
         {},
         QStringLiteral("reportpnd1head.rpt")},
        {"no pages layout",
         [](Pnd1Print&) { QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportpnd1detail.rpt"))); },
         {},
         QStringLiteral("reportpnd1detail.rpt")},
        {"a cover without its page count",
         [](Pnd1Print& t) { t.write(QStringLiteral("reportpnd1head.rpt"), coverLayout(QStringLiteral("TextPages")).toUtf8()); },
         {},
         QStringLiteral("TextPages")},
        {"a cover without a month tick",
         [](Pnd1Print& t) { t.write(QStringLiteral("reportpnd1head.rpt"), coverLayout(QStringLiteral("PicM4")).toUtf8()); },
         {},
         QStringLiteral("PicM4")},
        {"a filing date that is no date", [](Pnd1Print&) {}, {{"PRINT_DATE", "15-2567"}}, QStringLiteral("15-2567")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeLayouts();
        c.arrange(*this);
        // These lines can all be printed, so the refusal has to come from the layout or the date.
        const LineTable lines = grid(linesOfType(1, 3));
        try {
            pnd1::openReturnViewers(lines, boxes(header(c.changes)), 3);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(c.named)) << e.description().toStdString();
        }
        // This holds also when just the pages layout is missing: the cover viewer must not be left
        // behind.
        EXPECT_EQ(openWindows(), 0u);
    }
    // A line that cannot be printed is named by its row.
    const LineTable lines = grid({Line{}, bad});
    // The bad tax is in the second of two lines, so the message must give row 2, although the
    // first line could be printed.
    try {
        pnd1::openReturnViewers(lines, boxes(header()), 3);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("บรรทัดที่ 2"))) << e.description().toStdString();
    }
    EXPECT_EQ(openWindows(), 0u);
}
