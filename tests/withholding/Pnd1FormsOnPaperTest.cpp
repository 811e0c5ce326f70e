// The PND1 and PND1K forms as a real company prints them: its profile, its
// employees and their amounts taken by the return windows, the return saved
// and printed, and every page of both viewers read on paper. Each value
// prints whole, at 7 points or more, off the form's own print, and the
// payees' surnames stand under the attachments' own "ชื่อสกุล".

#include "Pnd1TestSupport.h"

#include "FormOnPaper.h"
#include "RealCompany.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/ReportViewerWindow.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1k/frmPND1K.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <set>

using namespace pnd1test;

namespace {

// The employees' position, and the area revenue office the company files
// the annual return with.
const QString kPosition = QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน");
const QString kAreaOffice = QStringLiteral("สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12");
// Eight employees, the company's person first: a full PND1 page, a PND1K
// page and one line more. A return takes an employee once a type.
const QStringList kEmployees{realcompany::kPerson,
                             QStringLiteral("นายธีรวัฒน์ เจริญรุ่งเรืองกิจการ"),
                             QStringLiteral("นางพรรณวดี สุขสวัสดิ์วงศ์ตระกูล"),
                             QStringLiteral("นายสมศักดิ์ ประเสริฐวิทยากร"),
                             QStringLiteral("นางสาวปวีณ์นุช อัครเศรษฐพงศ์"),
                             QStringLiteral("นายวรวิทย์ ธนากรพิพัฒน์กุล"),
                             QStringLiteral("นางสาวศิริลักษณ์ ทรัพย์สมบูรณ์ยิ่ง"),
                             QStringLiteral("นายณัฐพงษ์ วงศ์สวัสดิ์ศักดิ์ชัย")};

QString plainAmount(const QString& amount)
{
    return QString(amount).remove(QLatin1Char(','));
}

struct Pnd1FormsOnPaper : Pnd1Fixture {
    void setUpOn(TestEngine engine) override
    {
        Pnd1Fixture::setUpOn(engine);
        // The program folder's layouts, beside the database.
        const QDir shipped(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report"));
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const QString& file : shipped.entryList({QStringLiteral("reportpnd1*.rpt")}))
            QFile::copy(shipped.filePath(file), QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        for (const auto& [column, value] : realcompany::companyColumns())
            run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {value});
        run(QStringLiteral("UPDATE Company SET PND_PT1 = ?"), {kAreaOffice});
        run(QStringLiteral("DELETE FROM EMPLOYEE"));
        const QStringList& amounts = realcompany::kAmounts;
        for (int i = 0; i < kEmployees.size(); ++i) {
            const QString income = amounts.at(i % amounts.size());
            const QString tax = amounts.at(std::min(i % amounts.size() + 1, amounts.size() - 1));
            run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION, CARDID, SALARY, HARKPASE, "
                               "ADDRESS) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("E%1").arg(i + 1), kEmployees.at(i), kPosition, realcompany::kPersonId,
                 vb::CCur(vb::Variant(plainAmount(income))), vb::CCur(vb::Variant(plainAmount(tax))),
                 realcompany::roadAddress()});
        }
    }
    // The return added with every employee, its boxes filled as the
    // company fills them, saved and printed: the cover's viewer and the
    // pages' viewer the print opens.
    template <class Window>
    std::vector<ReportViewerWindow*> printed()
    {
        Window& w = shownWindow<Window>();
        certtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(realcompany::kPerson);
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        w.setText(Window::BoxMediaQuantity, QStringLiteral("12"));
        w.setText(Window::BoxMediaReceipt, QStringLiteral("0702/12345/2567"));
        msgs.answer(vb::vbYes);
        certtest::click(w, QStringLiteral("Save"));
        return loadedWindows<ReportViewerWindow>();
    }
};

// What the blanks have no room for at 7 points and 60 % of its width: none
// of the real company's values since they are drawn narrower (the room and
// the building between the covers' words included).
struct KnownCut {
    const char* form;
    QString value;
};
const std::vector<KnownCut> kKnownCuts = {};

bool knownCut(const std::string& form, const formonpaper::Fault& fault)
{
    return fault.what == QLatin1String("cut") && std::any_of(kKnownCuts.begin(), kKnownCuts.end(), [&](const KnownCut& k) {
               return form.find(k.form) != std::string::npos && fault.value == k.value;
           });
}

// The report holds every value whole and clear on paper but the known cuts,
// and those are still cut: a box mended since comes off the list.
void expectOnPaper(reports::Report& report, const std::string& form)
{
    SCOPED_TRACE(form);
    std::vector<formonpaper::Fault> faults = formonpaper::faults(report);
    std::set<QString> cut;
    for (const formonpaper::Fault& f : faults) {
        if (knownCut(form, f))
            cut.insert(f.value);
    }
    std::erase_if(faults, [&](const formonpaper::Fault& f) { return knownCut(form, f); });
    EXPECT_TRUE(faults.empty()) << form << ":\n" << formonpaper::describe(faults);
    for (const KnownCut& k : kKnownCuts) {
        if (form.find(k.form) != std::string::npos) {
            EXPECT_TRUE(cut.contains(k.value)) << "no longer cut: " << k.value.toStdString();
        }
    }
}

// The texts drawn on a page inside an area.
QStringList drawnWithin(reports::Report& report, int page, const QRectF& area)
{
    QStringList texts;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == reports::DrawKind::Text && area.contains(item.rect.center()))
            texts << item.text;
    }
    return texts;
}

// Where the first payee's name and surname stand on an attachment page:
// the blank's "ชื่อ" and "ชื่อสกุล" dots of its first row.
struct NameBlanks {
    QRectF name;
    QRectF surname;
};

void expectPrinted(const std::vector<ReportViewerWindow*>& viewers, const char* form, const NameBlanks& first)
{
    ASSERT_EQ(viewers.size(), 2u);
    expectOnPaper(viewers[0]->Report(), std::string(form) + " cover");
    reports::Report& pages = viewers[1]->Report();
    ASSERT_GE(pages.pageCount(), 1);
    expectOnPaper(pages, std::string(form) + " attachment");
    // The surname stands under its own words, beside the name.
    EXPECT_EQ(drawnWithin(pages, 0, first.name), QStringList{realcompany::kPersonFirstName});
    EXPECT_EQ(drawnWithin(pages, 0, first.surname), QStringList{realcompany::kPersonSurname});
}

}  // namespace

TEST_F(Pnd1FormsOnPaper, ThePnd1CoverAndAttachmentHoldEveryValueTheSurnameApart)
{
    expectPrinted(printed<frmPND1>(), "PND1", {{41.4, 63.5, 54.4, 6.3}, {106.4, 63.5, 58.8, 6.3}});
}

TEST_F(Pnd1FormsOnPaper, ThePnd1kCoverAndAttachmentHoldEveryValueTheSurnameApart)
{
    const std::vector<ReportViewerWindow*> viewers = printed<frmPND1K>();
    expectPrinted(viewers, "PND1K", {{105.9, 58.9, 41.8, 5.8}, {158.3, 58.9, 45.5, 5.8}});
    // The address stays in the name's column, off the amounts' columns.
    ASSERT_EQ(viewers.size(), 2u);
    reports::Report& pages = viewers[1]->Report();
    int addresses = 0;
    for (const reports::DrawItem& item : pages.page(0).items) {
        if (item.value && item.text == realcompany::roadAddress()) {
            ++addresses;
            EXPECT_LE(item.rect.right(), 204.3) << item.rect.y();
        }
    }
    EXPECT_EQ(addresses, 7) << "a full page of payees";
}
