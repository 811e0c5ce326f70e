// The social-security forms filled as a real company fills them print whole
// on paper: the employer block the windows take from the profile, the
// insured person and the signer by the person's long name, a wage of the
// ten millions and, on SPS1-03/1, a company's long name as the last and
// the other workplace. Every value stands in its cell, at 7 points at
// least, its ink off the form's own print.

#include "Sps110WindowSupport.h"
#include "FormOnPaper.h"
#include "RealCompany.h"

#include <tuple>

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

// The drawn values of a page, in drawing order.
std::vector<const reports::DrawItem*> drawnValues(reports::Report& report, int page)
{
    std::vector<const reports::DrawItem*> values;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.value && item.kind == reports::DrawKind::Text && !item.text.trimmed().isEmpty())
            values.push_back(&item);
    }
    return values;
}

// The value drawn whole, at `leastPoints` at least, its ink off the form's
// print (none of `faults` names it).
void expectWholeValue(reports::Report& report, const std::vector<formonpaper::Fault>& faults, const QString& value,
                      double leastPoints)
{
    SCOPED_TRACE(value.toStdString());
    const std::vector<const reports::DrawItem*> values = drawnValues(report, 0);
    const auto drawn = std::find_if(values.begin(), values.end(),
                                    [&](const reports::DrawItem* item) { return item->text == value; });
    ASSERT_NE(drawn, values.end());
    EXPECT_GE(reports::ReportFonts::drawnSize((*drawn)->font), leastPoints);
    for (const formonpaper::Fault& f : faults)
        EXPECT_NE(f.value, value) << f.what.toStdString();
}

// SPS1-10: the employer's name whole, the address on the blank's two
// lines of dots, the telephone clear of "โทรสาร"; on the attachment page
// the contribution's satang only on the rows with a person and the sums.
TEST_F(SpsRealCompanyPrint, Sps110PrintsWholeInItsCellsAndOffTheFormsPrint)
{
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(realcompany::kPerson);
    for (const char* code : {"E1", "E2", "E3"})
        tick(w, QString::fromLatin1(code));
    const QString address = w.txtFieldData(frmSPS110::BoxAddress).Text();
    const std::vector<reports::Report*> reports = saveAndPrint(w);
    ASSERT_EQ(reports.size(), 2u) << prompts(msgs).join(u'|').toStdString();
    reports::Report& head = *reports[0];
    reports::Report& pages = *reports[1];
    formonpaper::expectWholeAndClear(head, "สปส.1-10 ส่วนที่ 1");
    formonpaper::expectWholeAndClear(pages, "สปส.1-10 ส่วนที่ 2");

    const std::vector<formonpaper::Fault> faults = formonpaper::pageFaults(head, 0);
    expectWholeValue(head, faults, realcompany::kName, 8.8);
    expectWholeValue(head, faults, realcompany::kPhone, 7.5);
    {
        // The telephone ends half a millimetre before "โทรสาร" (at 104.4 mm).
        SCOPED_TRACE("telephone");
        const std::vector<const reports::DrawItem*> values = drawnValues(head, 0);
        const auto tel = std::find_if(values.begin(), values.end(), [](const reports::DrawItem* item) {
            return item->text == realcompany::kPhone;
        });
        ASSERT_NE(tel, values.end());
        EXPECT_LE((*tel)->rect.right(), 103.9);
    }
    {
        // The address: its first line beside the label, above the first
        // dots; its second from the form's left, above the second dots;
        // nothing lost.
        SCOPED_TRACE("address");
        for (const QString& part : realcompany::kAddressParts)
            ASSERT_TRUE(address.contains(part)) << part.toStdString();
        std::vector<const reports::DrawItem*> lines;
        for (const reports::DrawItem* item : drawnValues(head, 0)) {
            if (item->rect.top() > 44 && item->rect.bottom() < 60 && item->rect.left() < 70)
                lines.push_back(item);
        }
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_GE(lines[0]->rect.left(), 63.0);
        EXPECT_NEAR(lines[0]->rect.bottom(), 52.03, 0.3);
        EXPECT_LE(lines[1]->rect.left(), 26.0);
        EXPECT_NEAR(lines[1]->rect.bottom(), 59.62, 0.3);
        QString drawn = lines[0]->text + lines[1]->text;
        EXPECT_EQ(drawn.remove(u' '), QString(address).remove(u' '));
        for (const reports::DrawItem* line : lines) {
            EXPECT_GE(reports::ReportFonts::drawnSize(line->font), 8.5);
            for (const formonpaper::Fault& f : faults)
                EXPECT_NE(f.value, line->text) << f.what.toStdString();
        }
    }
    {
        // Three persons: their three rows and the sums' row print "00".
        SCOPED_TRACE("satang of the contributions");
        int satang = 0;
        for (const reports::DrawItem* item : drawnValues(pages, 0))
            satang += item->text == QStringLiteral("00") && item->rect.left() > 276 ? 1 : 0;
        int fixed = 0;
        for (const reports::DrawItem& item : pages.page(0).items)
            fixed += !item.value && item.text == QStringLiteral("00") && item.rect.left() > 276 ? 1 : 0;
        EXPECT_EQ(satang + fixed, 4);
    }
}

// SPS1-10: a company with two telephone numbers and an extension prints
// them whole on the telephone's dots, clear of "โทรสาร" (at 104.4 mm).
TEST_F(SpsRealCompanyPrint, Sps110TwoTelephoneNumbersPrintWhole)
{
    const QString phones = QStringLiteral("02-123-4567, 02-123-4568 ต่อ 101");
    run(QStringLiteral("UPDATE Company SET COMPANY_PHONE = ?"), {vb::Variant(phones)});
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Add"));
    w.DcboPayPerson.setText(realcompany::kPerson);
    tick(w, QStringLiteral("E1"));
    const std::vector<reports::Report*> reports = saveAndPrint(w);
    ASSERT_EQ(reports.size(), 2u) << prompts(msgs).join(u'|').toStdString();
    reports::Report& head = *reports[0];
    formonpaper::expectWholeAndClear(head, "สปส.1-10 ส่วนที่ 1");
    expectWholeValue(head, formonpaper::pageFaults(head, 0), phones, 7.0);
    for (const reports::DrawItem* item : drawnValues(head, 0)) {
        if (item->text == phones) {
            EXPECT_GE(item->stretch, 0.6 - 1e-6);
            EXPECT_LE(item->rect.right(), 103.9);
        }
    }
}

// SPS1-03/1: the employer block whole, the soi too; a company's name as
// the last and as the other workplace is taken as it is typed, and prints
// whole in its cell of the person's row: on the row's two lines where one
// does not hold it, at 7 points and 60 % of its width at least, between
// the row's rules.
TEST_F(SpsRealCompanyPrint, Sps1031PrintsWholeInItsCellsAndOffTheFormsPrint)
{
    const QString other = QStringLiteral("บริษัท สยามการช่างอุตสาหกรรม (ประเทศไทย) จำกัด");
    size_t refusals = 0;
    const std::vector<reports::Report*> reports = twinPrint<frmSPS1031>([&](TwinLinesPanel& panel) {
        for (const auto& [column, box, name] : {std::tuple{3, panel.TextLastCompanyName.get(), realcompany::kName},
                                                std::tuple{7, panel.TextOtherCompanyName.get(), other}}) {
            const size_t before = msgs.shown().size();
            typeInto(panel, column, *box, name);
            refusals += msgs.shown().size() - before;
            EXPECT_EQ(panel.lines().shownText(0, column), name);
        }
    });
    EXPECT_EQ(refusals, 0u) << prompts(msgs).join(u'|').toStdString();
    ASSERT_EQ(reports.size(), 1u) << prompts(msgs).join(u'|').toStdString();
    reports::Report& form = *reports[0];
    formonpaper::expectWholeAndClear(form, "สปส.1-03/1");
    const std::vector<formonpaper::Fault> faults = formonpaper::pageFaults(form, 0);
    expectWholeValue(form, faults, realcompany::kSoi, 8.8);

    // The first row, between the rules at 80.77 and 87.62 mm; the columns'
    // rules at 212.85, 247.06 and 289.05 mm.
    const struct {
        const char* what;
        double left, right;
        QString name;
    } cells[] = {{"last workplace", 212.85, 247.06, realcompany::kName}, {"other workplace", 247.06, 289.05, other}};
    for (const auto& cell : cells) {
        SCOPED_TRACE(cell.what);
        std::vector<const reports::DrawItem*> lines;
        for (const reports::DrawItem* item : drawnValues(form, 0)) {
            if (item->rect.left() > cell.left && item->rect.right() < cell.right && item->rect.top() > 80
                && item->rect.bottom() < 88.5)
                lines.push_back(item);
        }
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(QString(lines[0]->text + lines[1]->text).remove(u' '), QString(cell.name).remove(u' '));
        for (const reports::DrawItem* line : lines) {
            SCOPED_TRACE(line->text.toStdString());
            EXPECT_GE(reports::ReportFonts::drawnSize(line->font), 7 - 0.01);
            EXPECT_GE(line->stretch, 0.6 - 1e-6);
            EXPECT_FALSE(line->clip || line->cut);
        }
    }
}

// SPS6-09: the employer block whole, the soi too.
TEST_F(SpsRealCompanyPrint, Sps609PrintsWholeInItsCellsAndOffTheFormsPrint)
{
    const std::vector<reports::Report*> reports = twinPrint<frmSPS609>([](TwinLinesPanel& panel) {
        panel.MSHFlexGrid1.setRow(1);
        panel.MSHFlexGrid1.setCol(6);  // "3. เลิกจ้าง"
        panel.MSHFlexGrid1.Click();
    });
    ASSERT_EQ(reports.size(), 1u) << prompts(msgs).join(u'|').toStdString();
    reports::Report& form = *reports[0];
    formonpaper::expectWholeAndClear(form, "สปส.6-09");
    expectWholeValue(form, formonpaper::pageFaults(form, 0), realcompany::kSoi, 8.8);
}

}  // namespace
