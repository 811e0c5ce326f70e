// The social-security forms filled as a real company fills them print whole
// on paper: the employer block the windows take from the profile, the
// insured person and the signer by the person's long name, a wage of the
// ten millions and, on SPS1-03/1, a company's long name as the last and
// the other workplace. Every value stands in its cell, at 7 points at
// least, its ink off the form's own print.

#include "Sps110WindowSupport.h"
#include "FormOnPaper.h"
#include "RealCompany.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/ReportViewerWindow.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "socialsecurity/twinwindows/TwinLinesPanel.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

#include <QDir>
#include <QFile>

using namespace sstest;

namespace {

const QStringList kRealCompanyForms{QStringLiteral("reportsps110head.rpt"), QStringLiteral("reportsps110detail.rpt"),
                         QStringLiteral("reportsps1031.rpt"), QStringLiteral("reportsps609.rpt"),
                         QStringLiteral("sps-logo.png")};

struct SpsRealCompanyPrint : Sps110Fixture {
    void setUpOn(TestEngine engine) override
    {
        Sps110Fixture::setUpOn(engine);
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const QString& file : kRealCompanyForms)
            QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + file,
                        QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        for (const auto& [column, value] : realcompany::companyColumns())
            run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(value)});
        // The first insured employee is the person, at a wage of the ten
        // millions; the person signs too.
        run(QStringLiteral("UPDATE EMPLOYEE SET NAME = ?, CARDID = ?, SALARY = 12345678.90, "
                           "EMP_POSITION = 'ผู้อำนวยการฝ่ายทรัพยากรบุคคล' WHERE EMPLOYEE_NO = 'E1'"),
            {vb::Variant(realcompany::kPerson), vb::Variant(realcompany::kPersonId)});
    }

    // The viewers a print opened since `before`, their reports laid out.
    static std::vector<reports::Report*> printed(size_t before)
    {
        std::vector<reports::Report*> reports;
        const std::vector<ReportViewerWindow*> viewers = loadedWindows<ReportViewerWindow>();
        for (size_t i = before; i < viewers.size(); ++i)
            reports.push_back(&viewers[i]->Report());
        return reports;
    }

    // Saved, Yes to printing: the reports of the viewers it opened.
    template <class W>
    std::vector<reports::Report*> saveAndPrint(W& w)
    {
        const size_t before = loadedWindows<ReportViewerWindow>().size();
        msgs.answer(vb::vbYes);
        click(w, QStringLiteral("Save"));
        return printed(before);
    }

    // A twin form of the person's line, the signer picked; `fill` types
    // into the line.
    template <class W>
    std::vector<reports::Report*> twinPrint(const std::function<void(TwinLinesPanel&)>& fill)
    {
        W& w = shownWindow<W>();
        TwinLinesPanel& panel = w.linesPanel();
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(realcompany::kPerson);
        for (int i = 0; i < panel.CboEmployee.ListCount(); ++i) {
            if (panel.CboEmployee.List(i) == realcompany::kPerson)
                panel.CboEmployee.setListIndex(i);
        }
        panel.CmdAdd.Click();
        EXPECT_EQ(panel.lines().lineCount(), 1);
        fill(panel);
        return saveAndPrint(w);
    }

    // Types `text` into the editor of the line's cell.
    static void typeInto(TwinLinesPanel& panel, int column, forms::TextBox& box, const QString& text)
    {
        panel.MSHFlexGrid1.setRow(1);
        panel.MSHFlexGrid1.setCol(column);
        panel.MSHFlexGrid1.Click();
        box.setText(text);
    }
};

TEST_F(SpsRealCompanyPrint, EveryFormPrintsWholeInItsCellsAndOffTheFormsPrint)
{
    {
        SCOPED_TRACE("SPS1-10");
        frmSPS110& w = sps110();
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(realcompany::kPerson);
        for (const char* code : {"E1", "E2", "E3"})
            tick(w, QString::fromLatin1(code));
        const std::vector<reports::Report*> reports = saveAndPrint(w);
        ASSERT_EQ(reports.size(), 2u) << prompts(msgs).join(u'|').toStdString();
        EXPECT_EQ(reports[0]->text(QStringLiteral("TextPuharkName")), realcompany::kName);
        formonpaper::expectWholeAndClear(*reports[0], "สปส.1-10 ส่วนที่ 1");
        formonpaper::expectWholeAndClear(*reports[1], "สปส.1-10 ส่วนที่ 2");
    }
    {
        SCOPED_TRACE("SPS1-03/1");
        const std::vector<reports::Report*> reports = twinPrint<frmSPS1031>([](TwinLinesPanel& panel) {
            typeInto(panel, 3, *panel.TextLastCompanyName, realcompany::kName);
            typeInto(panel, 7, *panel.TextOtherCompanyName, realcompany::kName);
        });
        ASSERT_EQ(reports.size(), 1u) << prompts(msgs).join(u'|').toStdString();
        EXPECT_EQ(reports[0]->text(QStringLiteral("A6")), realcompany::kSoi);
        formonpaper::expectWholeAndClear(*reports[0], "สปส.1-03/1");
    }
    {
        SCOPED_TRACE("SPS6-09");
        const std::vector<reports::Report*> reports = twinPrint<frmSPS609>([](TwinLinesPanel& panel) {
            panel.MSHFlexGrid1.setRow(1);
            panel.MSHFlexGrid1.setCol(6);  // "3. เลิกจ้าง"
            panel.MSHFlexGrid1.Click();
        });
        ASSERT_EQ(reports.size(), 1u) << prompts(msgs).join(u'|').toStdString();
        formonpaper::expectWholeAndClear(*reports[0], "สปส.6-09");
    }
}

}  // namespace
