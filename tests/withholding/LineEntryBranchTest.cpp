// The withholder's branch on the returns whose lines are typed into a grid
// (PND1, PND1K, PND2, PND2K), on both engines: the header's branch box
// takes the five digits of a branch number and no more, and the attachment
// pages carry the branch whole, as the cover prints it, a stored
// four-digit branch included.

#include "LineEntryWindowsTestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/returns/CoverFiller.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/TextBox.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportData.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <QTest>

#include <functional>

namespace {

struct LineEntryBranch : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {};

TEST_P(LineEntryBranch, TheBranchBoxTakesFiveDigits)
{
    for (const auto& [name, open] : windows()) {
        SCOPED_TRACE(name);
        forget();
        LineEntryReturnEditor& w = open();
        certtest::click(w, QStringLiteral("Add"));
        forms::TextBox& box = w.txtFieldData(lineentry::BoxBranch);
        EXPECT_EQ(box.MaxLength(), returns::BranchNumberCells);
        box.setText(QString());
        QTest::keyClicks(forms::qtWidget(box), QStringLiteral("000123"));
        EXPECT_EQ(box.Text(), QStringLiteral("00012")) << "a sixth digit is not taken";
    }
}

TEST_P(LineEntryBranch, ThePagesCarryTheBranchAsTheCoverPrintsIt)
{
    // The company's branch as the return copies it on Add; a four-digit
    // branch is what returns stored before the box took five.
    const char* branches[] = {"00012", "00000", "0012", "1"};
    for (const char* branch : branches) {
        SCOPED_TRACE(branch);
        run(QStringLiteral("UPDATE Company SET COMPANY_BRANCH = ?"), {QString::fromLatin1(branch)});
        for (const auto& [name, open] : windows()) {
            SCOPED_TRACE(name);
            forget();
            LineEntryReturnEditor& w = open();
            addReturnOf(w);
            ASSERT_EQ(w.text(lineentry::BoxBranch), QString::fromLatin1(branch));
            msgs.answer(vb::vbYes);
            certtest::click(w, QStringLiteral("Save"));
            ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            const std::vector<ReportViewerWindow*> shown = loadedWindows<ReportViewerWindow>();
            ASSERT_EQ(shown.size(), 2u) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
            EXPECT_EQ(shown[0]->Report().text(QStringLiteral("TextBranch")), QString::fromLatin1(branch));
            const std::shared_ptr<reports::ReportData>& pages = shown[1]->Report().dataSource();
            ASSERT_TRUE(pages);
            ASSERT_GE(pages->rowCount(), 1);
            for (int row = 0; row < pages->rowCount(); ++row) {
                SCOPED_TRACE(row);
                pages->moveTo(row);
                EXPECT_EQ(vb::TextOf(pages->value(QStringLiteral("branch_id"))), QString::fromLatin1(branch));
            }
        }
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, LineEntryBranch, bothEngines(), engineCaseName);
