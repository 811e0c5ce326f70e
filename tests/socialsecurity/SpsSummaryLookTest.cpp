// How the monthly social-security summary looks: as it opens, and showing
// a year of returns in its viewer.
#include "Sps110WindowSupport.h"

#include "PictureCheck.h"

#include "platform/reports/Report.h"
#include "socialsecurity/window/frmPrintSPSSummary.h"

using namespace sstest;

namespace {

struct SpsSummaryLook : Sps110Fixture {};

TEST_F(SpsSummaryLook, TheWindowBeforeAndAfterShowingAYear)
{
    frmPrintSPSSummary& w = shownWindow<frmPrintSPSSummary>();
    picturecheck::CheckPicture(w, QStringLiteral("frmPrintSPSSummary"));

    // The returns go into whichever year the window opened on, so the show finds them without a
    // choice in either list.
    const QString year = w.CboYear.Text();
    // Three months stand for the year, each with one return whose ID is its month number, so no
    // two IDs are the same.
    for (const char* month : {"1", "3", "10"}) {
        run(QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, SALARY_TOTAL, EMPLOYEE_TOTAL, COMPANY_TOTAL, "
                           "GRAND_TOTAL) VALUES (?, ?, ?, 1234567.5, 61728.25, 61728.25, 123456.5)"),
            {vb::Variant(QString::fromLatin1(month)), vb::Variant(QString::fromLatin1(month)), vb::Variant(year)});
    }
    w.cmdPrint.Click();
    // A click that leaves no report ends the test here, before the pointer is followed.
    ASSERT_NE(w.currentReport(), nullptr);
    EXPECT_EQ(w.currentReport()->pageCount(), 1);
    picturecheck::CheckPicture(w, QStringLiteral("frmPrintSPSSummary-shown"));
}

}  // namespace
