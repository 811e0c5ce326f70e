// Printing PND2 and PND2K returns through the program folder's layouts:
// the cover viewer then the pages viewer of each return, opened and filled
// before either is shown, at the viewers' own place; a missing layout, a
// filing date that is no date and a line that cannot be printed each stop
// the print with a message naming them and leave no viewer open.
#include "Pnd2TestLines.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "withholding/pnd2/Pnd2PrintOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pnd2test;

namespace {

struct Layouts {
    // Bare file names; layoutPath puts them under the Report folder of the current program folder.
    const char* cover;
    const char* pages;
};

Layouts layoutsOf(Pnd2Form form)
{
    return form == Pnd2Form::PND2 ? Layouts{"reportpnd2head.rpt", "reportpnd2detail.rpt"}
                                  : Layouts{"reportpnd2khead.rpt", "reportpnd2kdetail.rpt"};
}

// A program folder holding copies of the shipped layouts.
struct Pnd2Print : ::testing::Test {
    // Points the global program path at a temporary folder for the length of one test. The old
    // path is saved before it is overwritten, so TearDown can put it back. Working on copies lets
    // a test delete a layout without touching the shipped file.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedAppPath = gAppPath;
        gAppPath = folder.path();
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        copyLayouts();
    }
    // Also called between the cases of one test, where it brings back a layout that the case
    // before has removed.
    void copyLayouts()
    {
        const QDir shipped(QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report")));
        for (Pnd2Form form : kPnd2Forms) {
            for (const char* file : {layoutsOf(form).cover, layoutsOf(form).pages}) {
                const QString to = layoutPath(file);
                // QFile::copy does not overwrite an existing file and would fail on a second call,
                // so the old copy goes first.
                QFile::remove(to);
                ASSERT_TRUE(QFile::copy(shipped.filePath(QString::fromLatin1(file)), to)) << file;
            }
        }
    }
    // The form registry, the report recordset and the program path are globals that outlive the
    // fixture, so anything left in them would reach the next test.
    void TearDown() override
    {
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    static QString layoutPath(const char* file)
    {
        return QDir(gAppPath).filePath(QStringLiteral("Report/") + QString::fromLatin1(file));
    }
    // Counts the forms the registry holds as loaded, so that a viewer left behind by a print shows
    // in the number.
    static size_t openWindows() { return forms::FormRegistry::instance().loadedForms().size(); }

    // The directory and the layouts in it are deleted when the fixture is destroyed.
    QTemporaryDir folder;
    QString savedAppPath;
};

}  // namespace

TEST_F(Pnd2Print, TheCoverThenThePagesFilledBeforeEitherIsShown)
{
    struct Case {
        Pnd2Form form;
        const char* coverWindow;
        const char* pagesWindow;
        const char* coverCaption;
        const char* pagesCaption;
        int pages;
        int fields;
        // The picture on the cover that marks the filing month, or null for the annual return,
        // where no month is checked. The month passed below counts from 0, so 11 is December and
        // must show PicM12.
        const char* monthShown;
    } cases[] = {
        {Pnd2Form::PND2, "frmPrintPND2Head", "frmPrintPND2Detail", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบประหน้า : รายเดือน",
         "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบรายละเอียด : รายเดือน", 2, 104, "PicM12"},
        {Pnd2Form::PND2K, "frmPrintPND2KHead", "frmPrintPND2KDetail", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบประหน้า : รายปี",
         "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบรายละเอียด : รายปี", 2, 78, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(formName(c.form));
        // The window counts at the end of the loop are totals, so the viewers of the return before
        // have to be gone first.
        forms::FormRegistry::instance().clear();
        // Nine lines of type 2: two pages on either return.
        const LineTable lines = grid(c.form, pnd2LinesOfType(2, 9));
        const std::vector<ReportViewerWindow*> viewers =
            pnd2::openReturnViewers(c.form, lines, boxes(c.form, header(c.form)), 11);
        // The order of the two viewers is part of the result: the cover is at 0 and the pages at
        // 1. The assert guards the indexing that follows.
        ASSERT_EQ(viewers.size(), 2u);
        EXPECT_EQ(viewers[0]->row().windowName, QString::fromLatin1(c.coverWindow));
        EXPECT_EQ(viewers[1]->row().windowName, QString::fromLatin1(c.pagesWindow));
        EXPECT_EQ(viewers[0]->Caption(), QString::fromUtf8(c.coverCaption));
        EXPECT_EQ(viewers[1]->Caption(), QString::fromUtf8(c.pagesCaption));
        for (ReportViewerWindow* viewer : viewers) {
            // Checked before Show is called, so the texts and records read below must have been
            // filled in while the viewers were still hidden.
            EXPECT_FALSE(viewer->Visible());
            EXPECT_EQ(viewer->row().zoom, 100);
            EXPECT_EQ(viewer->row().left, 60);
            EXPECT_EQ(viewer->row().top, 345);
            EXPECT_EQ(viewer->row().width, 11595);
            EXPECT_EQ(viewer->row().height, 7080);
        }

        reports::Report& cover = viewers[0]->Report();
        EXPECT_EQ(cover.text(QStringLiteral("TextPuharkName")), QStringLiteral("บริษัท ทดสอบดอกเบี้ย จำกัด"));
        // The cover's page count has to agree with the records in the other viewer, which are
        // compared with the same number below.
        EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QString::number(c.pages));
        if (c.monthShown) {
            EXPECT_FALSE(cover.isSuppressed(QString::fromLatin1(c.monthShown)));
        }

        ASSERT_TRUE(viewers[1]->rs);
        ado::Recordset& pages = *viewers[1]->rs;
        EXPECT_EQ(pages.RecordCount(), c.pages);
        EXPECT_EQ(pages.fieldCount(), c.fields);

        // Shown in order; the pages layout binds every field it names.
        for (ReportViewerWindow* viewer : viewers)
            viewer->Show();
        // Read after Show: an empty list means that the recordset has a column for each field the
        // layout refers to.
        EXPECT_EQ(viewers[1]->Report().missingFields(), QStringList());
        EXPECT_EQ(viewers[1]->Report().pageCount(), c.pages);
        EXPECT_EQ(openWindows(), 2u);
        // Each print opens its own pair.
        for (ReportViewerWindow* viewer : pnd2::openReturnViewers(c.form, lines, boxes(c.form, header(c.form)), 11))
            viewer->Show();
        // The second call neither reuses nor closes the first pair, so two windows become four.
        EXPECT_EQ(openWindows(), 4u);
    }
}

TEST_F(Pnd2Print, AReturnWithoutLinesPrintsTheCoverWithNoPage)
{
    for (Pnd2Form form : kPnd2Forms) {
        SCOPED_TRACE(formName(form));
        const LineTable lines = grid(form, {});
        // Both viewers open even when there is nothing to attach. The month argument is -1 here,
        // which the opener must accept as well.
        const auto viewers = pnd2::openReturnViewers(form, lines, boxes(form, header(form)), -1);
        ASSERT_EQ(viewers.size(), 2u);
        EXPECT_EQ(viewers[0]->Report().text(QStringLiteral("TextPages")), QStringLiteral("0"));
        EXPECT_EQ(viewers[1]->rs->RecordCount(), 0);
    }
}

TEST_F(Pnd2Print, WhatStopsThePrintIsNamedAndNoViewerStays)
{
    // Each case spoils one thing and leaves the rest printable, so the message can be tied to it.
    // A null in removed means that the folder stays complete.
    struct Case {
        const char* name;
        Pnd2Form form;
        const char* removed;  // a layout taken out of the folder
        QHash<QString, QString> changes;
        Pnd2Line line;
        QString named;
    };
    Pnd2Line badTax;
    // Five hundred written as a word, which cannot be read as an amount.
    badTax.tax = QStringLiteral("ห้าร้อย");
    const Case cases[] = {
        {"no PND2 cover", Pnd2Form::PND2, "reportpnd2head.rpt", {}, Pnd2Line{}, "reportpnd2head.rpt"},
        {"no PND2 pages", Pnd2Form::PND2, "reportpnd2detail.rpt", {}, Pnd2Line{}, "reportpnd2detail.rpt"},
        {"no PND2K cover", Pnd2Form::PND2K, "reportpnd2khead.rpt", {}, Pnd2Line{}, "reportpnd2khead.rpt"},
        {"no PND2K pages", Pnd2Form::PND2K, "reportpnd2kdetail.rpt", {}, Pnd2Line{}, "reportpnd2kdetail.rpt"},
        {"a filing date that is no date", Pnd2Form::PND2K, nullptr, {{"PRINT_DATE", "15-2567"}}, Pnd2Line{}, "15-2567"},
        {"a tax that is no amount", Pnd2Form::PND2, nullptr, {}, badTax, "บรรทัดที่ 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the layout that the previous case took out; otherwise two would be missing and
        // the message could name the wrong one.
        copyLayouts();
        if (c.removed) {
            ASSERT_TRUE(QFile::remove(layoutPath(c.removed)));
        }
        const LineTable lines = grid(c.form, {Pnd2Line{}, c.line});
        try {
            pnd2::openReturnViewers(c.form, lines, boxes(c.form, header(c.form, c.changes)), 3);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(c.named)) << e.description().toStdString();
        }
        // Holds even when the cover's layout is present and the one for the pages is missing, so a
        // print that fails halfway must not leave its cover open. The registry is not cleared
        // between cases, so a viewer left by one would also fail the next.
        EXPECT_EQ(openWindows(), 0u);
    }
}
