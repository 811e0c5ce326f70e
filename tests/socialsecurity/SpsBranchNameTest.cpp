// The social-security forms name the employer's branch where the form asks
// for "ชื่อสาขา": the branch's name from the company profile, taken into the
// form at Add and printed on SPS1-10, SPS1-03/1 and SPS6-09 through their
// report files; for the head office (branch number 00000, or a name that
// says head office) the box stays empty and nothing is printed. The
// account's branch sequence number keeps printing in its cells.

#include "Sps110WindowSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"

#include <QDir>
#include <QFile>

using namespace sstest;

namespace branchname {

struct SpsBranchName : Sps110Fixture {
    void setUpOn(TestEngine engine) override
    {
        Sps110Fixture::setUpOn(engine);
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const char* file : {"reportsps110head.rpt", "reportsps110detail.rpt", "reportsps1031.rpt",
                                 "reportsps609.rpt", "sps-logo.png"}) {
            const QString name = QString::fromLatin1(file);
            QFile::copy(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + name,
                        QDir(gAppPath).filePath(QStringLiteral("Report/") + name));
        }
    }

    // Saved, Yes to printing: the viewers the print opened.
    std::vector<ReportViewerWindow*> saveAndPrint(SocialSecurityForm& w)
    {
        const size_t before = loadedWindows<ReportViewerWindow>().size();
        msgs.answer(vb::vbYes);
        click(w, QStringLiteral("Save"));
        std::vector<ReportViewerWindow*> viewers = loadedWindows<ReportViewerWindow>();
        viewers.erase(viewers.begin(), viewers.begin() + std::ptrdiff_t(before));
        return viewers;
    }
};

// The texts the form's first page draws from its values.
QStringList drawnValues(reports::Report& report)
{
    QStringList values;
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.value && item.kind == reports::DrawKind::Text && !item.text.trimmed().isEmpty())
            values << item.text;
    }
    return values;
}

TEST_F(SpsBranchName, TheFormsNameTheBranchAndLeaveTheHeadOfficeEmpty)
{
    const struct Case {
        const char* what;
        QString number;  // COMPANY_BRANCH
        QString name;    // BRANCH
        QString named;   // in the form's box and on paper
    } cases[] = {
        {"a branch", QStringLiteral("00012"), QStringLiteral("สาขาบางคอแหลม"), QStringLiteral("สาขาบางคอแหลม")},
        {"a branch named with its number", QStringLiteral("00012"), QStringLiteral("สาขาที่ 00012 (สาขาบางคอแหลม)"),
         QStringLiteral("สาขาที่ 00012 (สาขาบางคอแหลม)")},
        {"a branch without a number", QString(), QStringLiteral("สาขาบางนา"), QStringLiteral("สาขาบางนา")},
        {"the head office", QStringLiteral("00000"), QStringLiteral("สาขาสำนักงานใหญ่"), QString()},
        {"the head office's number, whatever the name", QStringLiteral("00000"), QStringLiteral("สาขาบางนา"),
         QString()},
        {"the head office by its name alone", QString(), QStringLiteral("สำนักงานใหญ่"), QString()},
        {"a number with the head office's name", QStringLiteral("00012"), QStringLiteral("สาขาสำนักงานใหญ่"),
         QString()},
    };
    for (const FormKind& f : formKinds()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << f.name << ": " << c.what);
            forget();
            run(QStringLiteral("UPDATE Company SET COMPANY_BRANCH = ?, BRANCH = ?"),
                {vb::Variant(c.number), vb::Variant(c.name)});
            SocialSecurityForm& w = f.open(*this);
            EXPECT_EQ(w.txtFieldData(f.branch).Text(), c.named);
            w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
            const std::vector<ReportViewerWindow*> viewers = saveAndPrint(w);
            ASSERT_FALSE(viewers.empty()) << prompts(msgs).join(u'|').toStdString();
            EXPECT_EQ(scalar(QStringLiteral("SELECT PUHARK_BRANCH FROM %1").arg(f.table)), c.named);

            reports::Report& form = viewers.front()->Report();
            EXPECT_EQ(form.text(QStringLiteral("TextBranchName")), c.named);
            const QStringList drawn = drawnValues(form);
            if (!c.named.isEmpty()) {
                EXPECT_TRUE(drawn.contains(c.named)) << drawn.join(u'|').toStdString();
            } else {
                EXPECT_FALSE(drawn.contains(c.name)) << "the head office's name";
            }
            if (!c.number.isEmpty()) {
                EXPECT_FALSE(drawn.contains(c.number)) << "the branch number where the name belongs";
            }

            // The account's branch sequence number (000001) in its cells.
            if (QString::fromLatin1(f.table) == QStringLiteral("SPS110")) {
                EXPECT_EQ(form.text(QStringLiteral("TextP1")), QStringLiteral("0"));
                EXPECT_EQ(form.text(QStringLiteral("TextP6")), QStringLiteral("1"));
            } else {
                ASSERT_NE(viewers.front()->rs, nullptr);
                EXPECT_EQ(vb::TextOf(viewers.front()->rs->value(QStringLiteral("branch"))), QStringLiteral("000001"));
            }
            run(QStringLiteral("DELETE FROM %1_DETAIL").arg(f.table));
            run(QStringLiteral("DELETE FROM %1").arg(f.table));
        }
    }
}

}  // namespace branchname
