// The PND2 and PND2K returns of a real company, printed on paper: the
// company profile, a payee and a signer with long Thai names and a full
// Bangkok address, amounts in the ten millions and a bank account, each
// form filled through the window's own print (the cover from the header
// the window fills from the company, the attachment pages from its lines)
// prints every value whole, at 7 points or more, off the form's print,
// but for what the covers' blanks cannot hold even at 7 points.

#include "Pnd2WindowTestSupport.h"
#include "RealCompany.h"
#include "FormOnPaper.h"

#include "platform/reports/Report.h"
#include "withholding/pnd2data/Pnd2Lines.h"

namespace {

using B = Pnd2Boxes;

struct Pnd2OnPaper : pnd2test::Pnd2WindowFixture {
    void setUpOn(TestEngine engine) override
    {
        Pnd2WindowFixture::setUpOn(engine);
        for (const auto& [column, value] : realcompany::companyColumns())
            run(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(value)});
        run(QStringLiteral("UPDATE Company SET PND_PT1 = ?"),
            {vb::Variant(QStringLiteral("สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12"))});
        run(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, EMP_POSITION) VALUES ('E9', ?, ?)"),
            {vb::Variant(realcompany::kPerson), vb::Variant(QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน"))});
        run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                           "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0009', ?, '', ?, ?, '0')"),
            {vb::Variant(realcompany::kPerson), vb::Variant(realcompany::kPersonId),
             vb::Variant(realcompany::oneLineAddress())});
    }
};

struct Pnd2LineCells {
    int type, name, rate, income, tax, bank, payeeNo;
};

// The covers' boxes for the room and the building lie between the form's
// words: they take this company's room and building drawn narrower, and
// nothing is cut.
const QStringList kCutOnThePnd2Cover = {};
const QStringList kCutOnThePnd2kCover = {};

// The report holds on paper but for the values `cut` (each of them cut,
// and nothing else wrong with it): a box mended since comes off the list.
void expectWholeAndClearBut(reports::Report& report, const std::string& form, const QStringList& cut)
{
    SCOPED_TRACE(form);
    std::vector<formonpaper::Fault> rest;
    QStringList seen;
    for (const formonpaper::Fault& f : formonpaper::faults(report)) {
        if (f.what == QLatin1String("cut") && cut.contains(f.value))
            seen << f.value;
        else
            rest.push_back(f);
    }
    EXPECT_TRUE(rest.empty()) << formonpaper::describe(rest);
    seen.sort();
    QStringList expected = cut;
    expected.sort();
    EXPECT_EQ(seen, expected);
}

}  // namespace

// Each form's cover and attachment pages, filled as the company files them:
// a full page of lines of the first income type, one line of each other
// type, every amount of the fixture and a bank account.
TEST_F(Pnd2OnPaper, EveryValueOfARealCompanyPrintsWholeAndClearOfTheForm)
{
    const struct {
        const char* form;
        bool annual;
        int firstType;
        int lastType;
        int pageLines;
        Pnd2LineCells cells;
    } cases[] = {
        {"PND2", false, 1, 5, 7, {pnd2lines::ColType, pnd2lines::ColName, pnd2lines::ColRate, pnd2lines::ColIncome, pnd2lines::ColTax, pnd2lines::ColBank, pnd2lines::ColPayeeNo}},
        {"PND2K", true, 2, 5, 5, {pnd2lines::KColType, pnd2lines::KColName, pnd2lines::KColRate, pnd2lines::KColIncome, pnd2lines::KColTax, pnd2lines::KColBank, pnd2lines::KColPayeeNo}},
    };
    const QString taxes[] = {QStringLiteral("1,234,567.89"), QStringLiteral("123,456.79"),
                             QStringLiteral("98,765.43"), QStringLiteral("4,567.81")};
    const QString otherPayees[] = {QStringLiteral("นายธนพัฒน์ เจริญรุ่งเรืองกิจ"), QStringLiteral("นางพรรณนิภา วงศ์สวัสดิ์สกุล"),
                                   QStringLiteral("นายเกียรติศักดิ์ อัครวัฒนไพศาล"), QStringLiteral("นางสาววรรณวิสาข์ ธนากรสกุลวงศ์"),
                                   QStringLiteral("นายสมศักดิ์ ประเสริฐวิทยากร"), QStringLiteral("นางสุภาวดี จันทร์เพ็ญศรีสุข")};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        forget();
        LineEntryReturnEditor& w = open(c.annual);
        recordtest::click(w, QStringLiteral("Add"));
        w.DcboPayPerson().setText(realcompany::kPerson);
        int entry = 0;
        while (entry < w.CboEmployee.ListCount() && w.CboEmployee.List(entry) != realcompany::kPerson)
            ++entry;
        ASSERT_LT(entry, w.CboEmployee.ListCount());
        w.CboEmployee.setListIndex(entry);
        w.CmdAdd.Click();
        LineTable& lines = w.lines().table();
        ASSERT_EQ(lines.lineCount(), 1);
        const LineRow payee = lines.line(0);
        const int count = c.pageLines + (c.lastType - c.firstType);
        for (int n = 0; n < count; ++n) {
            if (n > 0) {
                // Other payees at the same address (one line a payee and type).
                lines.addLine(payee);
                lines.setValue(n, c.cells.payeeNo, QStringLiteral("%1").arg(9 + n, 4, 10, QLatin1Char('0')));
                lines.setValue(n, c.cells.name, otherPayees[(n - 1) % 6]);
            }
            const int type = n < c.pageLines ? c.firstType : c.firstType + n - c.pageLines + 1;
            lines.setValue(n, c.cells.type, QStringLiteral("ประเภท %1").arg(type));
            lines.setValue(n, c.cells.rate, QStringLiteral("10.00"));
            lines.setValue(n, c.cells.income, realcompany::kAmounts.at(n % 4));
            lines.setValue(n, c.cells.tax, taxes[n % 4]);
            lines.setValue(n, c.cells.bank, QStringLiteral("123-4-56789-0"));
        }
        w.ComputeTotals();
        if (!c.annual)
            w.setText(B::BoxSurcharge, QStringLiteral("45,678.12"));
        msgs.answer(vb::vbYes);
        QString refused;
        expectMessage(refused);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(refused, QString());
        std::vector<ReportViewerWindow*> shown = viewers();
        ASSERT_EQ(shown.size(), 2u) << (msgs.shown().empty() ? std::string() : msgs.last().prompt.toStdString());
        for (ReportViewerWindow* viewer : shown)
            viewer->Show();
        reports::Report& cover = shown[0]->Report();
        EXPECT_EQ(cover.text(QStringLiteral("TextAddr2")), realcompany::kRoom);
        expectWholeAndClearBut(cover, std::string(c.form) + " cover", c.annual ? kCutOnThePnd2kCover : kCutOnThePnd2Cover);
        reports::Report& pages = shown[1]->Report();
        EXPECT_EQ(pages.pageCount(), 1 + c.lastType - c.firstType);
        formonpaper::expectWholeAndClear(pages, std::string(c.form) + " attachment");
    }
}
