// A new user's PND1 month, start to end on the shipped layouts: a return
// of every employee, one tax typed in its cell, the totals read, the save
// answered Yes to printing (cover and pages open and agree with the
// return), then the online-filing file written.

#include "Pnd1TestSupport.h"

#include "core/linegrid/LineGridView.h"
#include "core/printing/ReportViewerWindow.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/TextBox.h"
#include "platform/reports/Report.h"
#include "withholding/pnd1data/Pnd1Lines.h"

#include <QDir>
#include <QFile>

using namespace pnd1test;

namespace {

using F = frmPND1;

struct Pnd1WalkThrough : Pnd1Fixture {
    static std::vector<ReportViewerWindow*> viewers()
    {
        std::vector<ReportViewerWindow*> out;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
            if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
                out.push_back(v);
        }
        return out;
    }
    static int rowOf(frmPND1& w, const QString& name)
    {
        const LineTable& t = w.lines().table();
        for (int line = 0; line < t.lineCount(); ++line) {
            if (t.shownText(line, pnd1lines::ColName) == name)
                return lineGridRow(line);
        }
        return -1;
    }
};

}  // namespace

TEST_F(Pnd1WalkThrough, ANewUsersMonthFromTheLinesToThePrintAndTheFile)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    frmPND1& w = pnd1();
    addReturn(w);
    addLines(w);
    ASSERT_EQ(gridLines(w).size(), 3);

    // The employee without a monthly tax on file: her tax typed in its cell.
    const int row = rowOf(w, QStringLiteral("นางสาว สาม"));
    ASSERT_GT(row, 0);
    w.MSHFlexGrid1.setRow(row);
    w.MSHFlexGrid1.setCol(pnd1lines::ColTax);
    w.MSHFlexGrid1.Click();
    auto& tax = static_cast<forms::TextBox&>(w.cellEditor(QStringLiteral("TextPase")));
    ASSERT_TRUE(tax.Visible());
    tax.setText(QStringLiteral("120"));
    w.MSHFlexGrid1.setCol(pnd1lines::ColName);
    w.MSHFlexGrid1.Click();
    tax.LostFocus();
    EXPECT_EQ(w.lines().table().shownText(gridRowLine(row), pnd1lines::ColTax), QStringLiteral("120.00"));

    // The totals: 50,000.00 + 20,000.50 + 9,000.00 and 2,500.00 + 500.25 + 120.00.
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal), QStringLiteral("3"));
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal + 1), QStringLiteral("79,000.50"));
    EXPECT_EQ(w.text(F::BoxFirstTypeTotal + 2), QStringLiteral("3,120.25"));
    EXPECT_EQ(w.text(F::BoxAllTax), QStringLiteral("3,120.25"));
    EXPECT_EQ(w.text(F::BoxGrandTotal), QStringLiteral("3,120.25"));

    // Saved, and Yes to printing: the cover and the one page of lines.
    msgs.answer(vb::vbYes);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QString id = w.text(F::BoxId);
    EXPECT_EQ(storedLines(id).size(), 3);
    const std::vector<ReportViewerWindow*> shown = viewers();
    ASSERT_EQ(shown.size(), 2u) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
    reports::Report& cover = shown[0]->Report();
    EXPECT_EQ(cover.text(QStringLiteral("TextGAmount1")), QStringLiteral("3"));
    EXPECT_EQ(cover.text(QStringLiteral("TextGAmount3")), QStringLiteral("3,120"));
    EXPECT_EQ(cover.text(QStringLiteral("TextGAmount3c")), QStringLiteral("25"));
    EXPECT_EQ(cover.text(QStringLiteral("TextPages")), QStringLiteral("1"));
    EXPECT_EQ(shown[1]->Report().pageCount(), 1);
    EXPECT_TRUE(cover.cuts().empty());

    // The online-filing file: a line an employee, in code page 874.
    msgs.clear();
    const QString path = userFile(QStringLiteral("pnd1-walk.txt"));
    dialogs->file(path);
    w.CommandExport.Click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().count("\r\n"), 3);
    ASSERT_FALSE(msgs.shown().empty());
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารเรียบร้อย: "))) << msgs.last().prompt.toStdString();
}
