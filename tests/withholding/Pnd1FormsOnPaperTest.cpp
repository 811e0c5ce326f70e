// The PND1 and PND1K forms as a real company prints them: its profile, its
// employees and their amounts taken by the return windows, the return saved
// and printed, and every page of both viewers read on paper. Each value
// prints whole, at 7 points or more, off the form's own print.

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

using namespace pnd1test;

namespace {

// The employees' yearly address and position, as the company keeps them.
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
                 realcompany::oneLineAddress()});
        }
    }
    // The return added with every employee, its boxes filled as the
    // company fills them, saved and printed: the viewers the print opens.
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
        QString code;
        expectMessage(code);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(code.toStdString(), "");
        return loadedWindows<ReportViewerWindow>();
    }
};

void expectEveryPageOnPaper(const std::vector<ReportViewerWindow*>& viewers, const char* form)
{
    ASSERT_EQ(viewers.size(), 2u) << form;
    formonpaper::expectWholeAndClear(viewers[0]->Report(), std::string(form) + " cover");
    ASSERT_GE(viewers[1]->Report().pageCount(), 1);
    formonpaper::expectWholeAndClear(viewers[1]->Report(), std::string(form) + " attachment");
}

}  // namespace

TEST_F(Pnd1FormsOnPaper, ThePnd1CoverAndAttachmentHoldEveryValue)
{
    expectEveryPageOnPaper(printed<frmPND1>(), "PND1");
}

TEST_F(Pnd1FormsOnPaper, ThePnd1kCoverAndAttachmentHoldEveryValue)
{
    expectEveryPageOnPaper(printed<frmPND1K>(), "PND1K");
}
